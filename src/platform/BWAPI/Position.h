#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Position.h>.
#include "../Position.h"
