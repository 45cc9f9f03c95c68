#pragma once
// For bots that include the host's headers by their folder: <BWAPI/ExplosionType.h>.
#include "../ExplosionType.h"
