#pragma once
#include <vector>

#include "market/TaskGenerator.h"

// The market's generators in the order they run each frame, each under its
// timer label. The order is part of the game plan: a generator sees the
// tasks, and the money reserved by them, that the rows above it made in the
// same frame. Rows 2 and 5 share a label, and so one timer.
std::vector<TaskGenerator> generatorTable();
