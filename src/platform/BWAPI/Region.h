#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Region.h>.
#include "../Region.h"
