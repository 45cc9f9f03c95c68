#include "tasks/economy/TrainWraithTask.h"

#include "market/TaskType.h"

using namespace BWAPI;

TrainWraithTask::TrainWraithTask(Environment* environment) : TrainTask(UnitTypes::Terran_Wraith, TaskType::TrainWraith, environment) {}

// One open order for each finished producer.
void TrainWraithTask::generate(Environment* environment) {
    int producers = environment->countCompletedAgentsOfUnitType(UnitTypes::Terran_Starport);
    createUpTo<TrainWraithTask>(environment, TaskType::TrainWraith, producers);
}

void TrainWraithTask::updatePriority() { setPriority(armyWeight()); }
