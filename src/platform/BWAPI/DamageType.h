#pragma once
// For bots that include the host's headers by their folder: <BWAPI/DamageType.h>.
#include "../DamageType.h"
