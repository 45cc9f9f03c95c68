#pragma once
// For bots that include the host's headers by their folder: <BWAPI/GameType.h>.
#include "../GameType.h"
