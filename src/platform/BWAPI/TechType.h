#pragma once
// For bots that include the host's headers by their folder: <BWAPI/TechType.h>.
#include "../TechType.h"
