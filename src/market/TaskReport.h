#pragma once
#include <string>

#include "market/Taskset.h"

// The live tasks as compact JSON text, for a host that records the match:
// one array per task, most urgent first (as the market ranks them),
// [id, name, priority, status, message, [unit ids of its agents]], the
// priority rounded to a whole number. Built only when a host asks.
class TaskReport {
public:
    static std::string json(const Taskset& tasks);

private:
    static void appendString(std::string& out, const std::string& text);
};
