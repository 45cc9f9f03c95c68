#pragma once
#include <string>
#include <vector>

class Environment;

// The bookkeeping rules the world model and the task market must keep
// whatever the host does: no counter below zero, every promise counted
// once per live task, tasks and agents pointing at each other, and no
// record pointing at a deleted task, agent, memory or sector. It costs
// nothing unless asked; tests ask while the bot plays.
class ConsistencyCheck {
public:
    // One line for each rule found broken; empty when all hold.
    static std::vector<std::string> problems(const Environment& environment);
};
