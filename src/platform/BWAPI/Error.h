#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Error.h>.
#include "../Error.h"
