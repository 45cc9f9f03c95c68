#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Bullet.h>.
#include "../Bullet.h"
