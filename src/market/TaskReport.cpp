#include "market/TaskReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "agents/Agent.h"
#include "market/Task.h"

std::string TaskReport::json(const Taskset& tasks) {
    std::vector<const Task*> ranked(tasks.begin(), tasks.end());
    // The market's own order: a task goes ahead only on a strictly higher priority.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Task* a, const Task* b) { return a->priority > b->priority; });
    std::string out = "[";
    for (const Task* task : ranked) {
        if (out.size() > 1) out += ',';
        long priority = std::isfinite(task->priority) ? std::lround(task->priority) : 0;
        out += '[' + std::to_string(task->id) + ',';
        appendString(out, task->name);
        out += ',' + std::to_string(priority) + ',' + std::to_string(task->status) + ',';
        appendString(out, task->message);
        out += ",[";
        bool first = true;
        for (const Agent* agent : task->agents) {
            if (!first) out += ',';
            out += std::to_string(agent->unit->getID());
            first = false;
        }
        out += "]]";
    }
    out += ']';
    return out;
}

// JSON string escaping; bytes from 0x80 up pass through as they are.
void TaskReport::appendString(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(byte));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}
