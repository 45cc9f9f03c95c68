#include <gtest/gtest.h>

#include <string>
#include <vector>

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

namespace {

// The order is the game plan: a generator sees what the rows above it made
// in the same frame. The labels are the profiler's timer names.
TEST(GeneratorTableTest, HoldsTheTwentySevenRowsInTheirOrderUnderTheirLabels) {
    const std::vector<std::string> labels = {
        "Generate TrainWorkerTask",        "Generate RecollectMinTask",         "Generate RecollectGasTask",
        "Generate BuildTask",              "Generate RecollectMinTask",         "Generate BuildSupplyTask",
        "Generate BuildBarracksTask",      "Generate TrainMarineTask",          "Generate TrainMedicTask",
        "Generate TrainSiegeTankTask",     "Generate TrainWraithTask",          "Generate ExploreSectorTask",
        "Generate AssaultSectorTask",      "Generate AttackUnitTask",           "Generate ProtectUnitTask",
        "Generate MoveCommandTask",        "Generate BuildCommandTask",         "Generate BuildEngineeringTask",
        "Generate BuildAcademyTask",       "Generate BuildFactoryTask",         "Generate BuildStarportTask",
        "Generate BuildScienceFacilityTask", "Generate AddonBuildComSatTask",   "Generate AddonBuildMachineShopTask",
        "Generate AddonBuildControlTowerTask", "Generate ScanTargetTask",       "Generate ResearchTask",
    };
    std::vector<std::string> table;
    for (const TaskGenerator& row : generatorTable()) {
        table.push_back(row.label);
        EXPECT_TRUE(row.generate) << row.label << " has no generator";
    }
    EXPECT_EQ(table, labels);
}

// Each row runs its own family's generator: two rows share a label, and a
// swap there or anywhere would change the frame's plan unseen by the labels.
TEST(GeneratorTableTest, EachRowRunsItsFamilysGenerator) {
    typedef void (*Generate)(Environment*);
    const std::vector<Generate> expected = {
        TrainWorkerTask::generate,
        RecollectMinTask::generate,
        RecollectGasTask::generate,
        BuildTask::generate,
        BuildRefineryTask::generate,
        BuildSupplyTask::generate,
        BuildBarracksTask::generate,
        TrainMarineTask::generate,
        TrainMedicTask::generate,
        TrainSiegeTankTask::generate,
        TrainWraithTask::generate,
        ExploreSectorTask::generate,
        AssaultSectorTask::generate,
        AttackUnitTask::generate,
        ProtectUnitTask::generate,
        MoveCommandTask::generate,
        BuildCommandTask::generate,
        BuildEngineeringTask::generate,
        BuildAcademyTask::generate,
        BuildFactoryTask::generate,
        BuildStarportTask::generate,
        BuildScienceFacilityTask::generate,
        AddonBuildComSatTask::generate,
        AddonBuildMachineShopTask::generate,
        AddonBuildControlTowerTask::generate,
        ScanTargetTask::generate,
        ResearchTask::generate,
    };
    const std::vector<TaskGenerator> table = generatorTable();
    ASSERT_EQ(table.size(), expected.size());
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table[i].generate, expected[i]) << "row " << i + 1 << ", " << table[i].label;
}

}  // namespace
