#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tasks/GeneratorTable.h"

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

}  // namespace
