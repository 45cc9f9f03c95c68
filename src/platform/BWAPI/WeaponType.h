#pragma once
// For bots that include the host's headers by their folder: <BWAPI/WeaponType.h>.
#include "../WeaponType.h"
