#include "tasks/economy/AddonBuildComSatTask.h"

#include "agents/AgentType.h"
#include "market/TaskType.h"

using namespace BWAPI;

AddonBuildComSatTask::AddonBuildComSatTask(Environment* environment)
    : AddonBuildTask(UnitTypes::Terran_Comsat_Station, TaskType::AddonBuildComSat, environment) {}

// One open task for every free base, once the Comsat Station can be built at all.
void AddonBuildComSatTask::generate(Environment* environment) {
    if (!prerequisitesReady(environment, UnitTypes::Terran_Comsat_Station)) return;
    createForFreeBuildings<AddonBuildComSatTask>(environment, TaskType::AddonBuildComSat,
                                                 environment->completedAgents(AgentType::Base));
}

void AddonBuildComSatTask::updatePriority() { setAddonPriority(); }
