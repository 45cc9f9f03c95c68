#pragma once
// For bots that include the host's headers by their folder: <BWAPI/CoordinateType.h>.
#include "../CoordinateType.h"
