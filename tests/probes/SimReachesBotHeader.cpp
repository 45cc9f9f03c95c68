// Compiled by a test with the host library's include folders only: it must
// fail, because the host has no business with the bot's own headers.
#include "world/Environment.h"
