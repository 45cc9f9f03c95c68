#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Flag.h>.
#include "../Flag.h"
