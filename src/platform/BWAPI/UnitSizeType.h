#pragma once
// For bots that include the host's headers by their folder: <BWAPI/UnitSizeType.h>.
#include "../UnitSizeType.h"
