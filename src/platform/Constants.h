#pragma once

// Pixels along a side of a build tile. A macro, as the real host has it, so
// that a module may use it with or without the namespace.
#ifndef TILE_SIZE
#define TILE_SIZE 32
#endif
