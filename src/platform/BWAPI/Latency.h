#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Latency.h>.
#include "../Latency.h"
