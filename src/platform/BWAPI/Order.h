#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Order.h>.
#include "../Order.h"
