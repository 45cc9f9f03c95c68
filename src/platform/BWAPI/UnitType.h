#pragma once
// For bots that include the host's headers by their folder: <BWAPI/UnitType.h>.
#include "../UnitType.h"
