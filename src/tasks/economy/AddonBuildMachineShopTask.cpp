#include "tasks/economy/AddonBuildMachineShopTask.h"

#include "market/TaskType.h"

using namespace BWAPI;

AddonBuildMachineShopTask::AddonBuildMachineShopTask(Environment* environment)
    : AddonBuildTask(UnitTypes::Terran_Machine_Shop, TaskType::AddonBuildMachineShop, environment) {}

// One open task for every free Factory; the task itself waits for the prerequisites.
void AddonBuildMachineShopTask::generate(Environment* environment) {
    createForFreeBuildings<AddonBuildMachineShopTask>(
        environment, TaskType::AddonBuildMachineShop,
        environment->completedAgentsOfUnitType(UnitTypes::Terran_Factory));
}

void AddonBuildMachineShopTask::updatePriority() { setAddonPriority(); }
