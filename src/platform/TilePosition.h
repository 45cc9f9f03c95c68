#pragma once
// Build-tile coordinates live with the other coordinates.
#include "Position.h"
