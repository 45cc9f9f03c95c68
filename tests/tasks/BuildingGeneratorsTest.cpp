#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/economy/BuildAcademyTask.h"
#include "tasks/economy/BuildBarracksTask.h"
#include "tasks/economy/BuildCommandTask.h"
#include "tasks/economy/BuildEngineeringTask.h"
#include "tasks/economy/BuildFactoryTask.h"
#include "tasks/economy/BuildRefineryTask.h"
#include "tasks/economy/BuildScienceFacilityTask.h"
#include "tasks/economy/BuildStarportTask.h"
#include "tasks/economy/BuildSupplyTask.h"

using namespace BWAPI;

namespace {

// A revealed 64 x 64 map with a base in its top-left corner and eight
// mineral fields beside it. Units are placed in a row along the bottom,
// out of the base's way; the world model starts once they stand.
struct GeneratorWorld : MarketWorld {
    GeneratorWorld() {
        s.revealMap();
        for (int i = 0; i < 8; ++i)
            s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(2 + 2 * i, 1));
        base = agentFor(UnitTypes::Terran_Command_Center, Position(9 * 32, 6 * 32));
    }
    void place(UnitType type, int count) {
        for (int i = 0; i < count; ++i, ++placed)
            agentFor(type, Position(64 + (placed % 30) * 64, 1900 - (placed / 30) * 96));
    }
    // Workers on minerals: finished workers holding a mineral task.
    void gatherers(int count) {
        if (count == 0) return;
        ScriptedTask* mining = task();
        mining->types.insert(TaskType::RecollectMin);
        for (int i = 0; i < count; ++i, ++placed)
            give(agentFor(UnitTypes::Terran_SCV, Position(64 + (placed % 30) * 64, 1900 - (placed / 30) * 96)),
                 mining);
    }
    void start(int frame = 100) {
        s.setFrame(frame);
        environment->initialize();
        environment->refresh();
    }
    size_t live(int code) { return environment->tasksOfType(code).size(); }

    Agent* base = nullptr;
    int placed = 0;
};

class BuildingGeneratorsTest : public ::testing::Test, public GeneratorWorld {};

TEST_F(BuildingGeneratorsTest, GeneratorsActOnlyOnTheirFrames) {
    struct Case {
        const char* name;
        std::function<void(Environment*)> generate;
        int code, frame;
        size_t created;
    };
    const Case cases[] = {
        {"Barracks at 100", BuildBarracksTask::generate, TaskType::BuildBarracks, 100, 1},
        {"Barracks at 150", BuildBarracksTask::generate, TaskType::BuildBarracks, 150, 0},
        {"Supply at 199", BuildSupplyTask::generate, TaskType::BuildSupply, 199, 0},
        {"Supply at 200", BuildSupplyTask::generate, TaskType::BuildSupply, 200, 1},
        {"Command Center at 900", BuildCommandTask::generate, TaskType::BuildCommand, 900, 0},
        {"Command Center at 1000", BuildCommandTask::generate, TaskType::BuildCommand, 1000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorWorld w;
        w.place(UnitTypes::Terran_Marine, 10);
        w.gatherers(24);
        // Another field group for the expansion, and no supply to spare.
        for (int i = 0; i < 8; ++i)
            w.s.spawnAtTile(w.s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(40 + 2 * i, 40));
        w.s.setSupply(sim::Scenario::Self, 20, 20);
        w.start(c.frame);
        c.generate(w.environment.get());
        EXPECT_EQ(w.live(c.code), c.created);
    }
}

TEST_F(BuildingGeneratorsTest, BarracksFollowTheDepotsAndTheGatherers) {
    struct Case {
        int depots, gatherers, barracks, tasks;
        size_t created;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1},   // the first needs nothing
        {0, 0, 0, 1, 0},   // one more than the depots
        {3, 20, 1, 0, 1},  // 14 < 28, then 28 < 28 fails
        {8, 100, 6, 0, 0}, // six are enough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.depots) + " depots, " + std::to_string(c.gatherers) + " gatherers, " +
                     std::to_string(c.barracks) + " barracks, " + std::to_string(c.tasks) + " tasks");
        GeneratorWorld w;
        w.place(UnitTypes::Terran_Supply_Depot, c.depots);
        w.place(UnitTypes::Terran_Barracks, c.barracks);
        w.gatherers(c.gatherers);
        w.start();
        for (int i = 0; i < c.tasks; ++i)
            w.environment->addTask(new BuildBarracksTask(w.environment.get(), TilePosition(30 + 4 * i, 30)));
        BuildBarracksTask::generate(w.environment.get());
        EXPECT_EQ(w.live(TaskType::BuildBarracks), c.tasks + c.created);
    }
}

TEST_F(BuildingGeneratorsTest, FactoriesAndStarportsWaitForTheirPredecessorAndADepotEach) {
    GeneratorWorld noDepot;
    noDepot.place(UnitTypes::Terran_Barracks, 1);
    noDepot.gatherers(40);
    noDepot.start();
    BuildFactoryTask::generate(noDepot.environment.get());
    EXPECT_EQ(noDepot.live(TaskType::BuildFactory), 0u);

    GeneratorWorld w;
    w.place(UnitTypes::Terran_Supply_Depot, 2);
    w.place(UnitTypes::Terran_Barracks, 1);
    w.gatherers(20);
    w.start();
    BuildStarportTask::generate(w.environment.get());  // no Factory yet
    BuildFactoryTask::generate(w.environment.get());
    EXPECT_EQ(w.live(TaskType::BuildStarport), 0u);
    EXPECT_EQ(w.live(TaskType::BuildFactory), 2u);  // 0 < 28 and 18 < 28, then the depots
    // Each new task took its own site.
    auto tasks = w.environment->tasksOfType(TaskType::BuildFactory);
    EXPECT_NE(static_cast<BuildTask*>(*tasks.begin())->buildTile,
              static_cast<BuildTask*>(*std::next(tasks.begin()))->buildTile);
}

// Plenty of depots and gatherers: only the number of finished structures
// of the kind stops the generator, at three Factories and six Starports.
TEST_F(BuildingGeneratorsTest, NoFactoryPastThreeAndNoStarportPastSix) {
    struct Case {
        const char* name;
        UnitType type;
        int standing;
        void (*generate)(Environment*);
        int code;
        bool creates;
    };
    const Case cases[] = {
        {"two Factories", UnitTypes::Terran_Factory, 2, BuildFactoryTask::generate, TaskType::BuildFactory,
         true},
        {"three Factories", UnitTypes::Terran_Factory, 3, BuildFactoryTask::generate, TaskType::BuildFactory,
         false},
        {"five Starports", UnitTypes::Terran_Starport, 5, BuildStarportTask::generate,
         TaskType::BuildStarport, true},
        {"six Starports", UnitTypes::Terran_Starport, 6, BuildStarportTask::generate, TaskType::BuildStarport,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorWorld w;
        w.place(UnitTypes::Terran_Supply_Depot, 10);
        w.place(UnitTypes::Terran_Barracks, 1);
        if (c.type != UnitTypes::Terran_Factory) w.place(UnitTypes::Terran_Factory, 1);
        w.place(c.type, c.standing);
        w.gatherers(80);
        w.start();
        c.generate(w.environment.get());
        EXPECT_EQ(w.live(c.code) > 0, c.creates);
    }
}

TEST_F(BuildingGeneratorsTest, DepotsComeBeforeTheSupplyRunsOutAndNeverPast200) {
    struct Case {
        int used, total, committed, pending;
        size_t created;
    };
    const Case cases[] = {
        {18, 20, 2, 0, 1},   // free 2 - 4 = -2: one depot makes it 14
        {18, 20, 0, 0, 0},   // free 2 is enough
        {18, 20, 10, 0, 2},  // free 2 - 20 = -18: two depots
        {18, 20, 2, 1, 0},   // the pending depot already counts
        {398, 400, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + "/" + std::to_string(c.total) + ", committed " +
                     std::to_string(c.committed) + ", pending " + std::to_string(c.pending));
        GeneratorWorld w;
        w.s.setSupply(sim::Scenario::Self, c.used, c.total);
        w.start();
        w.environment->committedSupply = c.committed;
        for (int i = 0; i < c.pending; ++i)
            w.environment->addTask(new BuildSupplyTask(w.environment.get(), TilePosition(30, 30)));
        BuildSupplyTask::generate(w.environment.get());
        EXPECT_EQ(w.live(TaskType::BuildSupply), c.pending + c.created);
    }
}

TEST_F(BuildingGeneratorsTest, SingleStructuresWaitForTheArmyAndTheirPrerequisites) {
    struct Case {
        const char* name;
        std::function<void(GeneratorWorld&)> setUp;
        std::function<void(Environment*)> generate;
        int code;
        size_t created;
    };
    auto army = [](int n) { return [n](GeneratorWorld& w) { w.place(UnitTypes::Terran_Marine, n); }; };
    const Case cases[] = {
        {"Academy with 4", army(4), BuildAcademyTask::generate, TaskType::BuildAcademy, 0},
        {"Academy with 5", army(5), BuildAcademyTask::generate, TaskType::BuildAcademy, 1},
        {"Academy standing",
         [](GeneratorWorld& w) {
             w.place(UnitTypes::Terran_Marine, 9);
             w.place(UnitTypes::Terran_Academy, 1);
         },
         BuildAcademyTask::generate, TaskType::BuildAcademy, 0},
        {"Engineering Bay without Comsat", army(20), BuildEngineeringTask::generate, TaskType::BuildEngineering, 0},
        {"Engineering Bay with Comsat",
         [](GeneratorWorld& w) {
             w.place(UnitTypes::Terran_Marine, 15);
             w.place(UnitTypes::Terran_Comsat_Station, 1);
         },
         BuildEngineeringTask::generate, TaskType::BuildEngineering, 1},
        {"Science Facility with one base",
         [](GeneratorWorld& w) {
             w.place(UnitTypes::Terran_Marine, 20);
             w.place(UnitTypes::Terran_Starport, 1);
         },
         BuildScienceFacilityTask::generate, TaskType::BuildScienceFacility, 0},
        {"Science Facility with two bases",
         [](GeneratorWorld& w) {
             w.place(UnitTypes::Terran_Marine, 20);
             w.place(UnitTypes::Terran_Starport, 1);
             w.agentFor(UnitTypes::Terran_Command_Center, Position(1500, 1000));
         },
         BuildScienceFacilityTask::generate, TaskType::BuildScienceFacility, 1},
        // Workers are no army.
        {"Academy with workers", [](GeneratorWorld& w) { w.place(UnitTypes::Terran_SCV, 9); },
         BuildAcademyTask::generate, TaskType::BuildAcademy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorWorld w;
        c.setUp(w);
        w.start();
        c.generate(w.environment.get());
        c.generate(w.environment.get());  // one at a time
        EXPECT_EQ(w.live(c.code), c.created);
    }
}

TEST_F(BuildingGeneratorsTest, ANewBaseWaitsForNearlySaturatedFields) {
    struct Case {
        int gatherers, army;
        bool otherTask;
        size_t created;
    };
    const Case cases[] = {
        {12, 10, false, 1},  // 8 fields - 12 / 3 = 4 left: that will do
        {9, 10, false, 0},   // 5 left without workers
        {12, 9, false, 0},   // too small an army
        {12, 10, true, 0},   // one expansion at a time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gatherers) + " gatherers, army " + std::to_string(c.army));
        GeneratorWorld w;
        for (int i = 0; i < 8; ++i)
            w.s.spawnAtTile(w.s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(40 + 2 * i, 40));
        w.place(UnitTypes::Terran_Marine, c.army);
        w.gatherers(c.gatherers);
        w.start(1000);
        if (c.otherTask) w.environment->addTask(new BuildCommandTask(w.environment.get(), TilePosition(30, 20)));
        BuildCommandTask::generate(w.environment.get());
        EXPECT_EQ(w.live(TaskType::BuildCommand), c.created + (c.otherTask ? 1 : 0));
    }
}

TEST_F(BuildingGeneratorsTest, EveryFreeGeyserOfAFinishedBaseGetsOneRefinery) {
    Unit* first = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(14, 10));
    Unit* second = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(2, 10));
    Unit* far = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(50, 50));
    base->update();
    start();
    BuildRefineryTask::generate(environment.get());
    EXPECT_EQ(live(TaskType::BuildRefinery), 2u);
    EXPECT_TRUE(environment->isTargeted(first, TaskType::BuildRefinery));
    EXPECT_TRUE(environment->isTargeted(second, TaskType::BuildRefinery));
    EXPECT_FALSE(environment->isTargeted(far, TaskType::BuildRefinery));
    BuildRefineryTask::generate(environment.get());
    EXPECT_EQ(live(TaskType::BuildRefinery), 2u);
}

// A lifted base has left its geysers: they get no refinery from it.
TEST_F(BuildingGeneratorsTest, ALiftedBaseGetsNoRefinery) {
    s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(14, 10));
    base->update();
    start();
    s.state(base->unit).lifted = true;
    BuildRefineryTask::generate(environment.get());
    EXPECT_EQ(live(TaskType::BuildRefinery), 0u);
    s.state(base->unit).lifted = false;
    BuildRefineryTask::generate(environment.get());
    EXPECT_EQ(live(TaskType::BuildRefinery), 1u);
}

TEST_F(BuildingGeneratorsTest, PrioritiesRankTheEarlierTaskOfAKindFirst) {
    gatherers(12);
    start();
    auto* firstBarracks = new BuildBarracksTask(environment.get(), TilePosition(30, 30));
    s.setFrame(101);
    auto* secondBarracks = new BuildBarracksTask(environment.get(), TilePosition(40, 30));
    auto* depot = new BuildSupplyTask(environment.get(), TilePosition(30, 40));
    auto* refinery = new BuildRefineryTask(
        s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(50, 50)), environment.get());
    auto* academy = new BuildAcademyTask(environment.get(), TilePosition(40, 40));
    for (Task* task : {static_cast<Task*>(firstBarracks), static_cast<Task*>(secondBarracks),
                       static_cast<Task*>(depot), static_cast<Task*>(refinery), static_cast<Task*>(academy)}) {
        environment->addTask(task);
        task->updatePriority();
    }
    auto expected = [](double x) { return 60 + 10 * x / (x + 1000); };
    // D = 0: d1 = 1; n = 1 then 2; G = 12.
    EXPECT_DOUBLE_EQ(firstBarracks->priority, expected(3000.0 / 2 * 20 / 14));
    EXPECT_DOUBLE_EQ(secondBarracks->priority, expected(3000.0 / 3 * 20 / 28));
    // Nothing committed and no depot before: one unit against the free supply.
    double free = std::max(s.self()->supplyTotal() - s.self()->supplyUsed(), 1);
    EXPECT_DOUBLE_EQ(depot->priority, expected(1000.0 * 2 / free));
    EXPECT_DOUBLE_EQ(refinery->priority, expected(900.0 * 12 / 6));
    EXPECT_DOUBLE_EQ(academy->priority, 60.0);
}

}  // namespace
