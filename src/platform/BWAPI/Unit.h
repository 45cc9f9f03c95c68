#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Unit.h>.
#include "../Unit.h"
