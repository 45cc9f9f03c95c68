// In place of the Windows entry file a bot for the real host carries.
#include <ModuleEntry.h>

#include "GathererBot.h"

QUORBITAL_MODULE_ENTRY(GathererBot)
