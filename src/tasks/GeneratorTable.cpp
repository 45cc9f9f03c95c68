#include "tasks/GeneratorTable.h"

#include "tasks/economy/RecollectGasTask.h"
#include "tasks/economy/RecollectMinTask.h"

namespace {

// A family not built yet: its row keeps its place and label.
TaskGenerator toCome(const char* label) { return TaskGenerator{label, nullptr}; }

}  // namespace

std::vector<TaskGenerator> generatorTable() {
    return {
        toCome("Generate TrainWorkerTask"),
        {"Generate RecollectMinTask", RecollectMinTask::generate},
        {"Generate RecollectGasTask", RecollectGasTask::generate},
        toCome("Generate BuildTask"),
        toCome("Generate RecollectMinTask"),  // the Refinery's generator
        toCome("Generate BuildSupplyTask"),
        toCome("Generate BuildBarracksTask"),
        toCome("Generate TrainMarineTask"),
        toCome("Generate TrainMedicTask"),
        toCome("Generate TrainSiegeTankTask"),
        toCome("Generate TrainWraithTask"),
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
        toCome("Generate AddonBuildComSatTask"),
        toCome("Generate AddonBuildMachineShopTask"),
        toCome("Generate AddonBuildControlTowerTask"),
        toCome("Generate ScanTargetTask"),
        toCome("Generate ResearchTask"),
    };
}
