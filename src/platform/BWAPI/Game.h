#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Game.h>.
#include "../Game.h"
