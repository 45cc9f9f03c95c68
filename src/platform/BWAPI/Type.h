#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Type.h>.
#include "../TypeId.h"
