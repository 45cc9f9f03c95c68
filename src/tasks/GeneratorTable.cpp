#include "tasks/GeneratorTable.h"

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
#include "tasks/economy/TrainMarineTask.h"
#include "tasks/economy/TrainMedicTask.h"
#include "tasks/economy/TrainSiegeTankTask.h"
#include "tasks/economy/TrainWorkerTask.h"
#include "tasks/economy/TrainWraithTask.h"
#include "tasks/military/ExploreSectorTask.h"
#include "tasks/military/MoveCommandTask.h"

namespace {

// A family not built yet: its row keeps its place and label.
TaskGenerator toCome(const char* label) { return TaskGenerator{label, nullptr}; }

}  // namespace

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
        toCome("Generate AssaultSectorTask"),
        toCome("Generate AttackUnitTask"),
        toCome("Generate ProtectUnitTask"),
        {"Generate MoveCommandTask", MoveCommandTask::generate},
        {"Generate BuildCommandTask", BuildCommandTask::generate},
        {"Generate BuildEngineeringTask", BuildEngineeringTask::generate},
        {"Generate BuildAcademyTask", BuildAcademyTask::generate},
        {"Generate BuildFactoryTask", BuildFactoryTask::generate},
        {"Generate BuildStarportTask", BuildStarportTask::generate},
        {"Generate BuildScienceFacilityTask", BuildScienceFacilityTask::generate},
        toCome("Generate AddonBuildComSatTask"),
        toCome("Generate AddonBuildMachineShopTask"),
        toCome("Generate AddonBuildControlTowerTask"),
        toCome("Generate ScanTargetTask"),
        toCome("Generate ResearchTask"),
    };
}
