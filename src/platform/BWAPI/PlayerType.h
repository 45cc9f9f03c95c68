#pragma once
// For bots that include the host's headers by their folder: <BWAPI/PlayerType.h>.
#include "../PlayerType.h"
