#pragma once
// What our host interface adds to the real host's, for building the bot
// against the real headers: force-include this file (g++ -include, MSVC /FI)
// ahead of every bot source.
//
// The real host hands out its sets of units, players, forces, bullets and
// regions ordered by pointer value, which changes from run to run. The bot
// keeps its own sets ordered by the handle's id, so that the same game plays
// the same way; a set from the host becomes one of ours where the bot takes
// it in. The sets are the ones our own interface declares.
#include <BWAPI.h>

#include "../src/platform/Handles.h"
