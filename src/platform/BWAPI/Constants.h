#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Constants.h>.
#include "../Constants.h"
