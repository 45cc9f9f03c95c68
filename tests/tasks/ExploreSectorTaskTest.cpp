#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "agents/BaseAgent.h"
#include "market/Adjuntant.h"
#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/military/ExploreSectorTask.h"
#include "world/MapSector.h"
#include "world/Quadrant.h"

using namespace BWAPI;

namespace {

// A dark 64 x 64 map: only what own units see is in sight. Home is the
// top-left corner. The world model starts on frame 600, so sectors never
// seen have been unseen long enough.
struct ExploreWorld : MarketWorld {
    static constexpr int StartFrame = 600;

    ExploreWorld() { s.player(sim::Scenario::Self).startLocation = TilePosition(2, 2); }

    void start(int frame = StartFrame) {
        s.setFrame(frame);
        environment->initialize();
        environment->refresh();
    }
    // Workers in a row along the bottom edge.
    void workers(int count) {
        for (int i = 0; i < count; ++i) agentFor(UnitTypes::Terran_SCV, Position(64 + (i % 30) * 64, 1980));
    }
    MapSector* sector(int x, int y) const { return environment->sectors.at(Environment::tileKey(x, y)); }
    Quadrant* quadrantOf(const MapSector* sector) const { return environment->quadrantOf(sector); }
    // Every sector was just seen, but those named: they were never seen.
    void onlyUnseen(const std::vector<MapSector*>& unseen) {
        for (auto& entry : environment->sectors) entry.second->lastSeenFrame = s.engine().frame();
        for (MapSector* sector : unseen) sector->lastSeenFrame = -1;
    }
    ExploreSectorTask* explore(MapSector* sector) {
        auto* task = new ExploreSectorTask(sector, environment.get());
        environment->addTask(task);
        return task;
    }
    Taskset live() const { return environment->tasksOfType(TaskType::ExploreSector); }
    // The market's end of a task: its agents leave it, then it goes.
    void remove(Task* task) {
        environment->tasks.erase(task);
        task->releaseAgents();
        delete task;
    }
    // Puts an own unit where it sees the sector's centre.
    void lookAt(const MapSector* sector) {
        s.spawn(sim::Scenario::Self, UnitTypes::Terran_Marine, Position(sector->center) + Position(16, 16));
    }
};

class ExploreSectorTaskTest : public ::testing::Test, public ExploreWorld {};

// --- The generator ---

TEST_F(ExploreSectorTaskTest, OneExplorationPerComsatStationAndPerTwentyWorkersBeyondSix) {
    struct Case {
        int workers, comsats;
        size_t tasks;
    };
    const Case cases[] = {{6, 0, 0}, {7, 0, 1}, {26, 0, 1}, {27, 0, 2}, {6, 1, 1}, {27, 2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.workers) + " workers, " + std::to_string(c.comsats) + " Comsat Stations");
        ExploreWorld w;
        w.workers(c.workers);
        for (int i = 0; i < c.comsats; ++i)
            w.agentFor(UnitTypes::Terran_Comsat_Station, Position(400 + 100 * i, 1200));
        w.start();
        ExploreSectorTask::generate(w.environment.get());
        EXPECT_EQ(w.live().size(), c.tasks);
        // Already as many as wanted: a second call adds none.
        ExploreSectorTask::generate(w.environment.get());
        EXPECT_EQ(w.live().size(), c.tasks);
    }
}

TEST_F(ExploreSectorTaskTest, OnlyALongUnseenSafeSectorOfAnUntouchedQuadrantIsACandidate) {
    struct Case {
        const char* what;
        std::function<void(ExploreWorld&, MapSector*)> change;
        bool chosen;
    };
    const Case cases[] = {
        {"unseen for 501 frames", [](ExploreWorld&, MapSector* m) { m->lastSeenFrame = StartFrame - 501; }, true},
        {"unseen for 500 frames", [](ExploreWorld&, MapSector* m) { m->lastSeenFrame = StartFrame - 500; }, false},
        {"dangerous", [](ExploreWorld&, MapSector* m) { m->danger = 0.5; }, false},
        {"without ground", [](ExploreWorld&, MapSector* m) { m->center = TilePositions::None; }, false},
        {"in an explored quadrant", [](ExploreWorld& w, MapSector* m) { w.quadrantOf(m)->explored = true; }, false},
        {"in a quadrant being explored",
         [](ExploreWorld& w, MapSector* m) { w.quadrantOf(m)->exploreTaskPresent = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExploreWorld w;
        w.workers(7);
        w.start();
        MapSector* probe = w.sector(30, 30);
        w.onlyUnseen({probe});
        c.change(w, probe);
        ExploreSectorTask::generate(w.environment.get());
        ASSERT_EQ(w.live().size(), c.chosen ? 1u : 0u);
        if (!c.chosen) continue;
        auto* task = static_cast<ExploreSectorTask*>(*w.live().begin());
        EXPECT_EQ(task->sector, probe);
        EXPECT_EQ(probe->exploreTask, task);
        EXPECT_TRUE(w.quadrantOf(probe)->exploreTaskPresent);
        EXPECT_EQ(task->name, "Explore 3,3");
        EXPECT_EQ(task->types, (std::set<int>{TaskType::Any, TaskType::ExploreSector}));
        EXPECT_TRUE(task->preemptible);
        EXPECT_EQ(task->period, 100);
    }
}

TEST_F(ExploreSectorTaskTest, WithNoCandidateLeftEveryQuadrantMayBeScoutedAgain) {
    workers(7);
    start();
    MapSector* probe = sector(30, 30);
    onlyUnseen({probe});
    quadrantOf(probe)->explored = true;
    quadrantOf(sector(0, 0))->explored = true;
    ExploreSectorTask::generate(environment.get());
    EXPECT_TRUE(live().empty());
    for (const auto& entry : environment->quadrants) EXPECT_FALSE(entry.second->explored);
    // The next frame the sector is a candidate again.
    ExploreSectorTask::generate(environment.get());
    EXPECT_EQ(live().size(), 1u);
}

// The sectors at tiles (10, 30) and (30, 10) mirror each other across the
// diagonal through home: as far from home and from the corners.
TEST_F(ExploreSectorTaskTest, NeverSeenGroundWeighsMoreAndEqualScoresKeepTheKeyOrder) {
    struct Case {
        const char* what;
        int lastSeenLow, lastSeenHigh;  // of (10, 30) and of (30, 10)
        int chosenX;
    };
    const Case cases[] = {
        {"both never seen", -1, -1, 10},
        {"the first seen on frame 2", 2, -1, 30},
        {"the second seen on frame 2", -1, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExploreWorld w;
        w.workers(7);
        w.start();
        w.onlyUnseen({w.sector(10, 30), w.sector(30, 10)});
        w.sector(10, 30)->lastSeenFrame = c.lastSeenLow;
        w.sector(30, 10)->lastSeenFrame = c.lastSeenHigh;
        ExploreSectorTask::generate(w.environment.get());
        ASSERT_EQ(w.live().size(), 1u);
        EXPECT_EQ(static_cast<ExploreSectorTask*>(*w.live().begin())->sector->left, c.chosenX);
    }
}

// --- Priority and status ---

TEST_F(ExploreSectorTaskTest, OnlyExplorationsMadeOnEarlierFramesLowerThePriority) {
    workers(11);
    start();
    MapSector* neverSeen = sector(10, 30);
    MapSector* seen = sector(30, 10);
    seen->lastSeenFrame = 300;
    ExploreSectorTask* first = explore(neverSeen);
    ExploreSectorTask* sameFrame = explore(seen);
    s.setFrame(StartFrame + 100);
    ExploreSectorTask* later = explore(sector(50, 50));
    for (ExploreSectorTask* task : {first, sameFrame, later}) task->updatePriority();
    // 11 explorers (the workers) times the weight: 20, plus 50 for ground never seen.
    EXPECT_DOUBLE_EQ(first->priority, 70.0 + 10.0 * 770.0 / 1770.0);
    EXPECT_DOUBLE_EQ(sameFrame->priority, 70.0 + 10.0 * 220.0 / 1220.0);
    // Two earlier tasks claim twenty explorers: none is left for this one.
    EXPECT_DOUBLE_EQ(later->priority, 70.0);
}

TEST_F(ExploreSectorTaskTest, TheExplorationEndsWhenTheCentreIsSeenOrTimeRunsOutOrTheQuadrantIsDone) {
    struct Case {
        const char* what;
        std::function<void(ExploreWorld&, ExploreSectorTask*)> change;
        int status;
        const char* message;
        bool explored;
    };
    const Case cases[] = {
        {"nobody on it", [](ExploreWorld&, ExploreSectorTask*) {}, TaskStatus::Blocked, "No unit assigned.", false},
        {"an explorer on it",
         [](ExploreWorld& w, ExploreSectorTask* t) { give(w.agentFor(UnitTypes::Terran_SCV, Position(80, 80)), t); },
         TaskStatus::InProgress, "No issues.", false},
        {"1199 frames old", [](ExploreWorld& w, ExploreSectorTask*) { w.s.setFrame(StartFrame + 1199); },
         TaskStatus::Blocked, "No unit assigned.", false},
        {"1200 frames old", [](ExploreWorld& w, ExploreSectorTask*) { w.s.setFrame(StartFrame + 1200); },
         TaskStatus::Failed, "Timeout.", true},
        {"its centre in sight", [](ExploreWorld& w, ExploreSectorTask* t) { w.lookAt(t->sector); },
         TaskStatus::Completed, "Completed.", true},
        {"another exploration of the quadrant ended",
         [](ExploreWorld& w, ExploreSectorTask* t) { w.quadrantOf(t->sector)->explored = true; },
         TaskStatus::Failed, "Quadrant dangerous.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExploreWorld w;
        w.start();
        ExploreSectorTask* task = w.explore(w.sector(40, 40));
        c.change(w, task);
        task->evaluateStatus();
        EXPECT_EQ(task->status, c.status);
        EXPECT_EQ(task->message, c.message);
        EXPECT_EQ(w.quadrantOf(task->sector)->explored, c.explored);
        if (c.status == TaskStatus::InProgress || c.status == TaskStatus::Blocked) {
            EXPECT_EQ(task->canExecute, c.status == TaskStatus::InProgress);
        }
    }
}

// --- Who explores, and how ---

TEST_F(ExploreSectorTaskTest, FastFarSightedFlyersComeFirstAndWorkersLast) {
    start();
    ExploreSectorTask* task = explore(sector(40, 40));
    const Position centre(task->sector->center);
    struct Case {
        UnitType type;
        double factor;  // -1: unfit
    };
    const Case cases[] = {
        {UnitTypes::Terran_Marine, 1.0},          {UnitTypes::Terran_Wraith, 2.0},
        {UnitTypes::Terran_Science_Vessel, 2.0},  {UnitTypes::Terran_SCV, 0.05},
        {UnitTypes::Terran_Medic, -1.0},          {UnitTypes::Terran_Barracks, -1.0},
        {UnitTypes::Terran_Comsat_Station, -1.0},
    };
    int x = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.getName());
        Agent* agent = agentFor(c.type, Position(x += 150, 200));
        if (c.factor < 0) {
            EXPECT_EQ(task->computeAptitude(agent), -1.0);
            continue;
        }
        const double nearness = 100.0 / (agent->unit->getDistance(centre) + 1.0);
        EXPECT_DOUBLE_EQ(task->computeAptitude(agent),
                         nearness * c.factor * c.type.sightRange() * c.type.topSpeed());
    }
}

TEST_F(ExploreSectorTaskTest, OverADangerousSectorOnlyAComsatStationWithFullEnergyIsFitAndItScans) {
    start();
    MapSector* target = sector(40, 40);
    ExploreSectorTask* task = explore(target);
    target->danger = 10.0;
    Agent* comsat = agentFor(UnitTypes::Terran_Comsat_Station, Position(300, 300));
    buildingFor(comsat->unit);
    s.state(comsat->unit).energy = 199;
    EXPECT_EQ(task->computeAptitude(comsat), -1.0);
    s.state(comsat->unit).energy = 200;
    EXPECT_EQ(task->computeAptitude(comsat), 100000.0);
    EXPECT_EQ(task->computeAptitude(marine()), -1.0);

    give(comsat, task);
    EXPECT_TRUE(task->execute(comsat));
    ASSERT_EQ(s.ordersOf(comsat->unit).size(), 1u);
    const sim::OrderRecord scan = s.ordersOf(comsat->unit).back();
    EXPECT_EQ(scan.command, UnitCommandTypes::Use_Tech_Position);
    EXPECT_EQ(scan.extra, TechTypes::Scanner_Sweep.getID());
    EXPECT_EQ(scan.position, Position(target->center));
    EXPECT_TRUE(scan.accepted);
}

TEST_F(ExploreSectorTaskTest, GroundBeyondAWallIsForFlyersOnly) {
    // A wall from top to bottom at column 32.
    sim::MapData map = sim::Scenario::blankMap(64, 64);
    for (int y = 0; y < 64; ++y) map.tiles[size_t(y) * 64 + 32] = sim::TileKind::Blocked;
    sim::Scenario walled(map);
    walled.makeCurrent();
    walled.setFrame(StartFrame);
    Environment env;
    for (int i = 0; i < 7; ++i) env.addAgent(walled.spawn(0, UnitTypes::Terran_SCV, Position(64 + 64 * i, 1980)));
    env.initialize();
    env.refresh();
    // Nothing but the far side of the wall is worth a look.
    for (auto& entry : env.sectors) entry.second->lastSeenFrame = entry.second->left >= 40 ? -1 : StartFrame;

    ExploreSectorTask::generate(&env);
    EXPECT_TRUE(env.tasksOfType(TaskType::ExploreSector).empty());

    Unit* wraith = walled.spawn(0, UnitTypes::Terran_Wraith, Position(300, 1800));
    env.addAgent(wraith);
    ExploreSectorTask::generate(&env);
    ASSERT_EQ(env.tasksOfType(TaskType::ExploreSector).size(), 1u);
    Task* task = *env.tasksOfType(TaskType::ExploreSector).begin();
    EXPECT_GT(task->computeAptitude(env.agentOf(wraith)), 0.0);
    for (const auto& entry : env.completedAgents(AgentType::Worker))
        EXPECT_EQ(task->computeAptitude(entry.second), -1.0);
}

TEST_F(ExploreSectorTaskTest, TheExplorerIsSentToTheCentreOnceAndLeftAloneOnItsWay) {
    start();
    ExploreSectorTask* task = explore(sector(40, 40));
    const Position centre(task->sector->center);
    Agent* vessel = agentFor(UnitTypes::Terran_Science_Vessel, Position(300, 300));
    give(vessel, task);
    EXPECT_TRUE(task->execute(vessel));
    ASSERT_EQ(s.ordersOf(vessel->unit).size(), 1u);
    EXPECT_EQ(s.ordersOf(vessel->unit).back().command, UnitCommandTypes::Move);
    EXPECT_EQ(s.ordersOf(vessel->unit).back().position, centre);
    s.advance();
    EXPECT_TRUE(task->execute(vessel));
    EXPECT_EQ(s.ordersOf(vessel->unit).size(), 1u);

    // Stopped short, it is sent again; with the centre in sight, it is not.
    vessel->unit->stop();
    s.advance();
    EXPECT_TRUE(task->execute(vessel));
    EXPECT_EQ(s.ordersOf(vessel->unit).back().command, UnitCommandTypes::Move);
    vessel->unit->stop();
    s.advance();
    const size_t orders = s.ordersOf(vessel->unit).size();
    lookAt(task->sector);
    EXPECT_TRUE(task->execute(vessel));
    EXPECT_EQ(s.ordersOf(vessel->unit).size(), orders);

    // A refused order is the execution's answer.
    ExploreSectorTask* other = explore(sector(50, 10));
    give(vessel, other);
    s.refuse(UnitCommandTypes::Move);
    EXPECT_FALSE(other->execute(vessel));
}

// --- An explorer leaving ---

TEST_F(ExploreSectorTaskTest, EveryExplorerLeavingMarksTheQuadrantAndOneLostOrShotAtAddsToTheDanger) {
    struct Case {
        const char* what;
        std::function<void(ExploreWorld&, Agent*, ExploreSectorTask*)> leave;
        double penalty;
    };
    const Case cases[] = {
        {"released unhurt", [](ExploreWorld&, Agent*, ExploreSectorTask* t) { t->releaseAgents(); }, 0.0},
        {"reassigned", [](ExploreWorld& w, Agent* a, ExploreSectorTask*) { give(a, w.task()); }, 0.0},
        {"released under attack",
         [](ExploreWorld& w, Agent* a, ExploreSectorTask* t) {
             w.s.state(a->unit).underAttackUntil = w.s.engine().frame() + 48;
             t->releaseAgents();
         },
         50.0},
        {"destroyed",
         [](ExploreWorld& w, Agent* a, ExploreSectorTask*) {
             Unit* unit = a->unit;
             w.s.kill(unit);
             w.s.advance();
             w.environment->removeAgent(unit);
         },
         50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExploreWorld w;
        w.start();
        ExploreSectorTask* task = w.explore(w.sector(40, 40));
        Agent* scout = w.agentFor(UnitTypes::Terran_SCV, Position(1000, 200));
        give(scout, task);
        c.leave(w, scout, task);
        EXPECT_TRUE(task->agents.empty());
        EXPECT_TRUE(w.quadrantOf(task->sector)->explored);
        EXPECT_EQ(task->sector->deathPenalty, c.penalty);
    }
}

TEST_F(ExploreSectorTaskTest, AnAgentThatDoesNotHoldTheTaskLeavesNothingBehind) {
    start();
    ExploreSectorTask* task = explore(sector(40, 40));
    Agent* stranger = marine();
    s.state(stranger->unit).underAttackUntil = s.engine().frame() + 48;
    EXPECT_EQ(task->removeAgent(stranger), 0);
    EXPECT_FALSE(quadrantOf(task->sector)->explored);
    EXPECT_EQ(task->sector->deathPenalty, 0.0);
}

TEST_F(ExploreSectorTaskTest, AnExplorerShotAtMarksTheQuadrantDropsTheTaskAndHeadsHome) {
    Agent* home = agentFor(UnitTypes::Terran_Command_Center, Position(200, 200));
    start();
    ExploreSectorTask* task = explore(sector(40, 40));
    task->canExecute = true;
    Agent* scout = agentFor(UnitTypes::Terran_Science_Vessel, Position(1000, 1000));
    give(scout, task);
    s.state(scout->unit).underAttackUntil = s.engine().frame() + 48;
    scout->step();
    EXPECT_TRUE(quadrantOf(task->sector)->explored);
    EXPECT_EQ(scout->task, nullptr);
    EXPECT_TRUE(task->agents.empty());
    EXPECT_EQ(task->sector->deathPenalty, 50.0);
    // Its only order this step is the way home.
    ASSERT_EQ(s.ordersOf(scout->unit).size(), 1u);
    EXPECT_EQ(s.ordersOf(scout->unit).back().command, UnitCommandTypes::Right_Click_Unit);
    EXPECT_EQ(s.ordersOf(scout->unit).back().target, home->unit->getID());
}

// Kept on its task by a hold that forbids retreating, the explorer goes on,
// but the quadrant is marked all the same.
TEST_F(ExploreSectorTaskTest, AnExplorerShotAtThatMayNotRetreatStillMarksTheQuadrant) {
    agentFor(UnitTypes::Terran_Command_Center, Position(200, 200));
    start();
    ExploreSectorTask* task = explore(sector(40, 40));
    task->canExecute = true;
    Agent* scout = agentFor(UnitTypes::Terran_Science_Vessel, Position(1000, 1000));
    give(scout, task);
    scout->mayRetreat = 0;
    s.state(scout->unit).underAttackUntil = s.engine().frame() + 48;
    scout->step();
    EXPECT_TRUE(quadrantOf(task->sector)->explored);
    EXPECT_EQ(scout->task, task);
    ASSERT_EQ(s.ordersOf(scout->unit).size(), 1u);
    EXPECT_EQ(s.ordersOf(scout->unit).back().command, UnitCommandTypes::Move);
}

// --- The explorer's markers ---

TEST_F(ExploreSectorTaskTest, EveryKindOfExplorerMarksItsWayToTheSector) {
    struct Case {
        UnitType type;
        bool hasCentre;
        size_t boxes;
    };
    const Case cases[] = {
        {UnitTypes::Terran_Science_Vessel, true, 2},
        {UnitTypes::Terran_Marine, true, 2},
        {UnitTypes::Terran_SCV, true, 2},
        {UnitTypes::Terran_SCV, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.getName() + (c.hasCentre ? "" : ", sector without ground"));
        ExploreWorld w;
        w.start();
        MapSector* target = w.sector(40, 20);
        if (!c.hasCentre) target->center = TilePositions::None;
        Agent* scout = w.agentFor(c.type, Position(100, 150));
        give(scout, w.explore(target));
        w.s.advance();
        int line = 0;
        scout->drawStatus(line);

        std::vector<sim::DrawRecord> circles, lines, boxes;
        for (const sim::DrawRecord& d : w.s.drawings(0)) {
            if (d.coordinates != CoordinateType::Map) continue;
            if (d.shape == sim::DrawShape::Circle) circles.push_back(d);
            if (d.shape == sim::DrawShape::Line) lines.push_back(d);
            if (d.shape == sim::DrawShape::Box) boxes.push_back(d);
        }
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].x1, scout->unit->getPosition().x());
        EXPECT_EQ(circles[0].x2, c.type.dimensionRight());
        ASSERT_EQ(lines.size(), 1u);
        const Position end = c.hasCentre ? Position(target->center) : Position(1280 + 160, 640 + 160);
        EXPECT_EQ(Position(lines[0].x2, lines[0].y2), end);
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.hasCentre) {
            EXPECT_EQ(Position(boxes[0].x1, boxes[0].y1), end - Position(5, 5));
            EXPECT_EQ(Position(boxes[0].x2, boxes[0].y2), end + Position(5, 5));
        }
        EXPECT_EQ(Position(boxes.back().x1, boxes.back().y1), Position(1280, 640));
        EXPECT_EQ(Position(boxes.back().x2, boxes.back().y2), Position(1600, 960));
    }
}

// --- The task's end ---

TEST_F(ExploreSectorTaskTest, ATaskGoneLeavesNoPointerBehindAndTheQuadrantMarkedWhileAnotherLives) {
    start();
    MapSector* first = sector(50, 50);
    MapSector* second = sector(60, 60);  // the same quadrant
    ASSERT_EQ(quadrantOf(first), quadrantOf(second));
    ExploreSectorTask* held = explore(first);
    ExploreSectorTask* other = explore(second);
    Agent* scout = agentFor(UnitTypes::Terran_SCV, Position(1000, 200));
    give(scout, held);

    remove(held);
    EXPECT_EQ(scout->task, nullptr);
    EXPECT_EQ(first->exploreTask, nullptr);
    EXPECT_TRUE(quadrantOf(second)->exploreTaskPresent);
    remove(other);
    EXPECT_EQ(second->exploreTask, nullptr);
    EXPECT_FALSE(quadrantOf(second)->exploreTaskPresent);

    // The world's end takes the live tasks with it, held or not.
    give(scout, explore(first));
    explore(second);
    explore(sector(0, 0));
    environment.reset();
}

// The market makes an exploration, hands it to the best explorer and ends
// it once the centre is in sight; the next goes to another quadrant.
TEST_F(ExploreSectorTaskTest, TheMarketScoutsOneQuadrantAfterAnother) {
    workers(7);
    Agent* wraith = agentFor(UnitTypes::Terran_Wraith, Position(200, 1700));
    start();
    onlyUnseen({sector(30, 0), sector(60, 60)});
    // Not a candidate yet: it becomes one 100 frames on.
    sector(60, 60)->lastSeenFrame = StartFrame - 400;
    Adjuntant market(environment.get(), nullptr, {{"Generate ExploreSectorTask", ExploreSectorTask::generate}});
    market.process();
    ASSERT_EQ(live().size(), 1u);
    auto* first = static_cast<ExploreSectorTask*>(*live().begin());
    const int firstId = first->id;
    EXPECT_EQ(first->sector, sector(30, 0));
    EXPECT_EQ(wraith->task, first);

    // Once the first is gone, the wraith is free for the next.
    int frames = 0;
    while (wraith->task && wraith->task->id == firstId && frames++ < 1000) {
        s.advance();
        environment->refresh();
        market.process();
    }
    ASSERT_LT(frames, 1000);
    EXPECT_LT(s.engine().frame(), StartFrame + 500);  // long before the other sectors are due
    ASSERT_EQ(live().size(), 1u);
    auto* next = static_cast<ExploreSectorTask*>(*live().begin());
    EXPECT_NE(next->id, firstId);
    EXPECT_EQ(next->sector, sector(60, 60));
    EXPECT_TRUE(quadrantOf(sector(30, 0))->explored);
}

}  // namespace
