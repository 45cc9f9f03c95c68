#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Force.h>.
#include "../Force.h"
