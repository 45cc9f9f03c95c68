#pragma once
// For bots that include the host's headers by their folder: <BWAPI/Input.h>.
#include "../Input.h"
