#include "tasks/economy/TrainMarineTask.h"

#include "market/TaskType.h"

using namespace BWAPI;

TrainMarineTask::TrainMarineTask(Environment* environment) : TrainTask(UnitTypes::Terran_Marine, TaskType::TrainMarine, environment) {}

// One open order for each finished producer.
void TrainMarineTask::generate(Environment* environment) {
    int producers = environment->countCompletedAgentsOfUnitType(UnitTypes::Terran_Barracks);
    createUpTo<TrainMarineTask>(environment, TaskType::TrainMarine, producers);
}

void TrainMarineTask::updatePriority() { setPriority(armyWeight()); }
