#include "tasks/GeneratorTable.h"

#include "tasks/economy/AddonBuildComSatTask.h"
#include "tasks/economy/AddonBuildControlTowerTask.h"
#include "tasks/economy/AddonBuildMachineShopTask.h"
#include "tasks/economy/BuildAcademyTask.h"
#include "tasks/economy/BuildBarracksTask.h"
#include "tasks/economy/BuildCommandTask.h"
#include "tasks/economy/BuildEngineeringTask.h"
#include "tasks/economy/BuildFactoryTask.h"
#include "tasks/economy/BuildRefineryTask.h"
#include "tasks/economy/BuildScienceFacilityTask.h"
#include "tasks/economy/BuildStarportTask.h"
#include "tasks/economy/BuildSupplyTask.h"
#include "tasks/economy/BuildTask.h"
#include "tasks/economy/RecollectGasTask.h"
#include "tasks/economy/RecollectMinTask.h"
#include "tasks/economy/ResearchTask.h"
#include "tasks/economy/TrainMarineTask.h"
#include "tasks/economy/TrainMedicTask.h"
#include "tasks/economy/TrainSiegeTankTask.h"
#include "tasks/economy/TrainWorkerTask.h"
#include "tasks/economy/TrainWraithTask.h"
#include "tasks/military/AssaultSectorTask.h"
#include "tasks/military/AttackUnitTask.h"
#include "tasks/military/ExploreSectorTask.h"
#include "tasks/military/MoveCommandTask.h"
#include "tasks/military/ProtectUnitTask.h"
#include "tasks/military/ScanTargetTask.h"

std::vector<TaskGenerator> generatorTable() {
    return {
        {"Generate TrainWorkerTask", TrainWorkerTask::generate},
        {"Generate RecollectMinTask", RecollectMinTask::generate},
        {"Generate RecollectGasTask", RecollectGasTask::generate},
        {"Generate BuildTask", BuildTask::generate},
        // The refinery's generator runs under the label of the mineral one.
        {"Generate RecollectMinTask", BuildRefineryTask::generate},
        {"Generate BuildSupplyTask", BuildSupplyTask::generate},
        {"Generate BuildBarracksTask", BuildBarracksTask::generate},
        {"Generate TrainMarineTask", TrainMarineTask::generate},
        {"Generate TrainMedicTask", TrainMedicTask::generate},
        {"Generate TrainSiegeTankTask", TrainSiegeTankTask::generate},
        {"Generate TrainWraithTask", TrainWraithTask::generate},
        {"Generate ExploreSectorTask", ExploreSectorTask::generate},
        {"Generate AssaultSectorTask", AssaultSectorTask::generate},
        {"Generate AttackUnitTask", AttackUnitTask::generate},
        {"Generate ProtectUnitTask", ProtectUnitTask::generate},
        {"Generate MoveCommandTask", MoveCommandTask::generate},
        {"Generate BuildCommandTask", BuildCommandTask::generate},
        {"Generate BuildEngineeringTask", BuildEngineeringTask::generate},
        {"Generate BuildAcademyTask", BuildAcademyTask::generate},
        {"Generate BuildFactoryTask", BuildFactoryTask::generate},
        {"Generate BuildStarportTask", BuildStarportTask::generate},
        {"Generate BuildScienceFacilityTask", BuildScienceFacilityTask::generate},
        {"Generate AddonBuildComSatTask", AddonBuildComSatTask::generate},
        {"Generate AddonBuildMachineShopTask", AddonBuildMachineShopTask::generate},
        {"Generate AddonBuildControlTowerTask", AddonBuildControlTowerTask::generate},
        {"Generate ScanTargetTask", ScanTargetTask::generate},
        {"Generate ResearchTask", ResearchTask::generate},
    };
}
