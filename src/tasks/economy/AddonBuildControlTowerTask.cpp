#include "tasks/economy/AddonBuildControlTowerTask.h"

#include "market/TaskType.h"

using namespace BWAPI;

AddonBuildControlTowerTask::AddonBuildControlTowerTask(Environment* environment)
    : AddonBuildTask(UnitTypes::Terran_Control_Tower, TaskType::AddonBuildControlTower, environment) {}

// One open task for every free Starport; the task itself waits for the prerequisites.
void AddonBuildControlTowerTask::generate(Environment* environment) {
    createForFreeBuildings<AddonBuildControlTowerTask>(
        environment, TaskType::AddonBuildControlTower,
        environment->completedAgentsOfUnitType(UnitTypes::Terran_Starport));
}

void AddonBuildControlTowerTask::updatePriority() { setAddonPriority(); }
