#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Color.h>.
#include "../Color.h"
