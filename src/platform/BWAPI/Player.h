#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Player.h>.
#include "../Player.h"
