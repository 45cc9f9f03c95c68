#pragma once
// For bots that include the host's headers by their folder: <BWAPI/TilePosition.h>.
#include "../TilePosition.h"
