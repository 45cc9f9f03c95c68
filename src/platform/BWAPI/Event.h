#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Event.h>.
#include "../Event.h"
