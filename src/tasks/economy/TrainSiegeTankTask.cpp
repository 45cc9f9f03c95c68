#include "tasks/economy/TrainSiegeTankTask.h"

#include "market/TaskType.h"

using namespace BWAPI;

TrainSiegeTankTask::TrainSiegeTankTask(Environment* environment) : TrainTask(UnitTypes::Terran_Siege_Tank_Tank_Mode, TaskType::TrainSiegeTank, environment) {}

// One open order for each finished producer.
void TrainSiegeTankTask::generate(Environment* environment) {
    int producers = environment->countCompletedAgentsOfUnitType(UnitTypes::Terran_Machine_Shop);
    createUpTo<TrainSiegeTankTask>(environment, TaskType::TrainSiegeTank, producers);
}

void TrainSiegeTankTask::updatePriority() { setPriority(armyWeight()); }
