#pragma once
// For bots that include the host's headers by their folder: <BWAPI/BulletType.h>.
#include "../BulletType.h"
