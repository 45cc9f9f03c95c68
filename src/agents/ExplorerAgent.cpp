#include "agents/ExplorerAgent.h"

#include <cstddef>

#include "agents/BaseAgent.h"
#include "market/Task.h"
#include "market/TaskType.h"
#include "tasks/military/ExploreSectorTask.h"
#include "world/Environment.h"
#include "world/MapSector.h"
#include "world/Quadrant.h"

using namespace BWAPI;

ExplorerAgent::ExplorerAgent(BWAPI::Unit* unit, Environment* environment) : Agent(unit, environment) {
    types.insert(AgentType::Explorer);
}

void ExplorerAgent::act() {
    if (followsTask) retreat();
}

// A military task sets mayRetreat to 0 while it holds the unit: then the
// unit fights on and its task goes on. An explorer shot at on its way marks
// its quadrant explored, so that no other scout is sent into the fire.
void ExplorerAgent::retreat() {
    if (!unit->isUnderAttack()) return;
    if (task) {
        if (task->hasType(TaskType::ExploreSector)) {
            Quadrant* quadrant = environment->quadrantOf(static_cast<ExploreSectorTask*>(task)->sector);
            if (quadrant) quadrant->explored = true;
        }
        if (mayRetreat != 1) return;
        task->removeAgent(this);
        heldTime = 0;
        phase = 0;
        setTask(NULL);
    }
    if (mayRetreat != 1) return;
    BaseAgent* base = environment->nearestCompletedBase(unit->getPosition());
    if (base && unit->getOrderTarget() != base->unit) unit->rightClick(base->unit);
    followsTask = false;
}

void ExplorerAgent::drawStatus(int& line) {
    Agent::drawStatus(line);
    if (task && task->hasType(TaskType::ExploreSector))
        drawExploration(static_cast<const ExploreSectorTask&>(*task));
}

// A ring around the explorer, then the sector's marks.
void ExplorerAgent::drawExploration(const ExploreSectorTask& exploration) const {
    const Position at = unit->getPosition();
    Broodwar->drawCircle(CoordinateType::Map, at.x(), at.y(), unit->getType().dimensionRight(), Colors::Green);
    drawSector(exploration.sector, Colors::Green);
}
