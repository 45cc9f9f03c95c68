#pragma once
// For bots that include the host's headers by their folder: <BWAPI/TournamentAction.h>.
#include "../TournamentAction.h"
