#pragma once
// For bots that include the host's headers by their folder: <BWAPI/UnitCommand.h>.
#include "../UnitCommand.h"
