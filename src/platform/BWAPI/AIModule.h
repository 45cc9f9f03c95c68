#pragma once
// For bots that include the host's headers by their folder: <BWAPI/AIModule.h>.
#include "../AIModule.h"
