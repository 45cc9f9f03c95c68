#pragma once
// For bots that include the host's headers by their folder: <BWAPI/UpgradeType.h>.
#include "../UpgradeType.h"
