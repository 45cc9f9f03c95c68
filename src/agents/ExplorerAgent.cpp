#include "agents/ExplorerAgent.h"

#include "agents/BaseAgent.h"
#include "market/Task.h"
#include "world/Environment.h"

ExplorerAgent::ExplorerAgent(BWAPI::Unit* unit, Environment* environment) : Agent(unit, environment) {
    types.insert(AgentType::Explorer);
}

void ExplorerAgent::act() {
    if (followsTask) retreat();
}

// A military task sets mayRetreat to 0 while it holds the unit: then the
// unit fights on and its task goes on. The explore task's marking of its
// quadrant as explored comes with that task.
void ExplorerAgent::retreat() {
    if (!unit->isUnderAttack()) return;
    if (task) {
        if (mayRetreat != 1) return;
        task->removeAgent(this);
        heldTime = 0;
        phase = 0;
        task = nullptr;
    }
    if (mayRetreat != 1) return;
    BaseAgent* base = environment->nearestCompletedBase(unit->getPosition());
    if (base && unit->getOrderTarget() != base->unit) unit->rightClick(base->unit);
    followsTask = false;
}
