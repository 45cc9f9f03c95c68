#include "tasks/GeneratorTable.h"

#include "tasks/economy/AddonBuildComSatTask.h"
#include "tasks/economy/AddonBuildControlTowerTask.h"
#include "tasks/economy/AddonBuildMachineShopTask.h"
#include "tasks/economy/RecollectGasTask.h"
#include "tasks/economy/RecollectMinTask.h"
#include "tasks/economy/ResearchTask.h"
#include "tasks/economy/TrainMarineTask.h"
#include "tasks/economy/TrainMedicTask.h"
#include "tasks/economy/TrainSiegeTankTask.h"
#include "tasks/economy/TrainWorkerTask.h"
#include "tasks/economy/TrainWraithTask.h"

namespace {

// A family not built yet: its row keeps its place and label.
TaskGenerator toCome(const char* label) { return TaskGenerator{label, nullptr}; }

}  // namespace

std::vector<TaskGenerator> generatorTable() {
    return {
        {"Generate TrainWorkerTask", TrainWorkerTask::generate},
        {"Generate RecollectMinTask", RecollectMinTask::generate},
        {"Generate RecollectGasTask", RecollectGasTask::generate},
        toCome("Generate BuildTask"),
        toCome("Generate RecollectMinTask"),  // the Refinery's generator
        toCome("Generate BuildSupplyTask"),
        toCome("Generate BuildBarracksTask"),
        {"Generate TrainMarineTask", TrainMarineTask::generate},
        {"Generate TrainMedicTask", TrainMedicTask::generate},
        {"Generate TrainSiegeTankTask", TrainSiegeTankTask::generate},
        {"Generate TrainWraithTask", TrainWraithTask::generate},
        toCome("Generate ExploreSectorTask"),
        toCome("Generate AssaultSectorTask"),
        toCome("Generate AttackUnitTask"),
        toCome("Generate ProtectUnitTask"),
        toCome("Generate MoveCommandTask"),
        toCome("Generate BuildCommandTask"),
        toCome("Generate BuildEngineeringTask"),
        toCome("Generate BuildAcademyTask"),
        toCome("Generate BuildFactoryTask"),
        toCome("Generate BuildStarportTask"),
        toCome("Generate BuildScienceFacilityTask"),
        {"Generate AddonBuildComSatTask", AddonBuildComSatTask::generate},
        {"Generate AddonBuildMachineShopTask", AddonBuildMachineShopTask::generate},
        {"Generate AddonBuildControlTowerTask", AddonBuildControlTowerTask::generate},
        toCome("Generate ScanTargetTask"),
        {"Generate ResearchTask", ResearchTask::generate},
    };
}
