// The agents' own reflexes: retreating when attacked, and a worker taking
// home cargo that its task does not gather.
#include <gtest/gtest.h>

#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/economy/RecollectMinTask.h"

using namespace BWAPI;

namespace {

class ReflexTest : public ::testing::Test, public MarketWorld {
protected:
    ReflexTest() { s.revealMap(); }
    Agent* base(int x = 400, int y = 400) { return agentFor(UnitTypes::Terran_Command_Center, Position(x, y)); }
    Agent* scv(int x = 900, int y = 900) { return agentFor(UnitTypes::Terran_SCV, Position(x, y)); }
    void underAttack(Agent* agent) { s.state(agent->unit).underAttackUntil = s.engine().frame() + 48; }
    size_t ordersOf(Agent* agent) { return s.ordersOf(agent->unit).size(); }
};

// --- Retreat ---

TEST_F(ReflexTest, AnAttackedUnitThatMayRetreatDropsItsTaskAndHeadsHome) {
    Agent* home = base();
    Agent* marine = MarketWorld::marine(900, 900);
    ScriptedTask* work = task();
    give(marine, work);
    underAttack(marine);
    marine->step();
    EXPECT_EQ(marine->task, nullptr);
    EXPECT_TRUE(work->agents.empty());
    EXPECT_TRUE(work->executions.empty());
    ASSERT_EQ(ordersOf(marine), 1u);
    EXPECT_EQ(s.ordersOf(marine->unit).back().command, UnitCommandTypes::Right_Click_Unit);
    EXPECT_EQ(s.ordersOf(marine->unit).back().target, home->unit->getID());

    // Already on its way to that base: no second order.
    marine->step();
    EXPECT_EQ(ordersOf(marine), 1u);
}

TEST_F(ReflexTest, AUnitHeldByAMilitaryTaskFightsOn) {
    base();
    Agent* marine = MarketWorld::marine(900, 900);
    ScriptedTask* fight = task();
    fight->canExecute = true;
    give(marine, fight);
    marine->mayRetreat = 0;
    underAttack(marine);
    marine->step();
    EXPECT_EQ(marine->task, fight);
    EXPECT_EQ(fight->executions.size(), 1u);
    EXPECT_EQ(ordersOf(marine), 0u);
}

TEST_F(ReflexTest, WithoutABaseAnAttackedUnitGivesNoOrderButSkipsItsStep) {
    Agent* marine = MarketWorld::marine(900, 900);
    underAttack(marine);
    marine->step();
    EXPECT_FALSE(marine->followsTask);
    EXPECT_EQ(ordersOf(marine), 0u);
}

// --- Cargo return ---

TEST_F(ReflexTest, CargoGoesHomeUnlessTheTaskGathersThatKind) {
    struct Row {
        const char* name;
        bool gas;
        bool holdsMineralTask;
        bool returnsHome;
    };
    const Row rows[] = {
        {"minerals under a mineral task", false, true, false},
        {"minerals under another task", false, false, true},
        {"gas under a mineral task", true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MarketWorld w;
        w.s.revealMap();
        Agent* home = w.agentFor(UnitTypes::Terran_Command_Center, Position(400, 400));
        Agent* worker = w.agentFor(UnitTypes::Terran_SCV, Position(900, 900));
        Task* held = row.holdsMineralTask
                         ? static_cast<Task*>(new RecollectMinTask(
                               w.s.spawn(w.s.neutralId(), UnitTypes::Resource_Mineral_Field, Position(300, 250)),
                               w.environment.get()))
                         : static_cast<Task*>(new ScriptedTask(w.environment.get()));
        w.env().addTask(held);
        held->canExecute = false;  // only the reflex may order here
        MarketWorld::give(worker, held);
        (row.gas ? w.s.state(worker->unit).carryingGas : w.s.state(worker->unit).carryingMinerals) = true;

        worker->step();
        auto orders = w.s.ordersOf(worker->unit);
        if (row.returnsHome) {
            ASSERT_EQ(orders.size(), 1u);
            EXPECT_EQ(orders.back().command, UnitCommandTypes::Right_Click_Unit);
            EXPECT_EQ(orders.back().target, home->unit->getID());
            EXPECT_FALSE(worker->followsTask);
        } else {
            EXPECT_TRUE(orders.empty());
            EXPECT_TRUE(worker->followsTask);
        }
    }
}

TEST_F(ReflexTest, AWorkerAlreadyOnItsWayToACommandCenterIsNotOrderedAgain) {
    Agent* home = base();
    Agent* worker = scv();
    ScriptedTask* build = task();
    build->canExecute = true;
    give(worker, build);
    s.state(worker->unit).carryingMinerals = true;
    s.state(worker->unit).target = home->unit->getID();
    worker->step();
    EXPECT_EQ(ordersOf(worker), 0u);
    EXPECT_TRUE(build->executions.empty());  // its task still waits this step
}

TEST_F(ReflexTest, WithNoBaseACarryingWorkerGoesOnWithItsTask) {
    Agent* worker = scv();
    ScriptedTask* build = task();
    build->canExecute = true;
    give(worker, build);
    s.state(worker->unit).carryingMinerals = true;
    worker->step();
    EXPECT_EQ(ordersOf(worker), 0u);
    EXPECT_EQ(build->executions.size(), 1u);
}

// The nearest base the worker can walk to, not merely the nearest.
TEST_F(ReflexTest, CargoGoesToTheNearestReachableBase) {
    Agent* far = base(1600, 400);
    Agent* near = base(400, 400);
    Agent* worker = scv(700, 400);
    s.state(worker->unit).carryingMinerals = true;
    worker->step();
    ASSERT_EQ(ordersOf(worker), 1u);
    EXPECT_EQ(s.ordersOf(worker->unit).back().target, near->unit->getID());
    EXPECT_NE(s.ordersOf(worker->unit).back().target, far->unit->getID());
}

// The nearest base stands beyond a wall of rock: the cargo goes to the
// farther one that the worker can walk to.
TEST(ReflexWallTest, CargoSkipsANearerBaseBeyondAWall) {
    sim::MapData map = sim::Scenario::blankMap(64, 64);
    for (int y = 0; y < map.height; ++y) map.tiles[size_t(y * map.width + 30)] = sim::TileKind::Blocked;
    sim::Scenario s(map);
    s.makeCurrent();
    s.revealMap();
    Environment environment;
    Unit* beyond = s.spawn(sim::Scenario::Self, UnitTypes::Terran_Command_Center, Position(33 * 32, 400));
    Unit* reachable = s.spawn(sim::Scenario::Self, UnitTypes::Terran_Command_Center, Position(6 * 32, 400));
    Unit* worker = s.spawn(sim::Scenario::Self, UnitTypes::Terran_SCV, Position(26 * 32, 400));
    for (Unit* unit : {beyond, reachable, worker}) environment.addAgent(unit);
    s.state(worker).carryingMinerals = true;
    ASSERT_LT(worker->getDistance(beyond), worker->getDistance(reachable));
    environment.agentOf(worker)->step();
    ASSERT_EQ(s.ordersOf(worker).size(), 1u);
    EXPECT_EQ(s.ordersOf(worker).back().target, reachable->getID());
}

}  // namespace
