#pragma once
// For bots that include the host's headers by their folder: <BWAPI/EventType.h>.
#include "../EventType.h"
