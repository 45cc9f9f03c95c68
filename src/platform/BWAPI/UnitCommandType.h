#pragma once
// For bots that include the host's headers by their folder: <BWAPI/UnitCommandType.h>.
#include "../UnitCommandType.h"
