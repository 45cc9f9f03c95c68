#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Race.h>.
#include "../Race.h"
