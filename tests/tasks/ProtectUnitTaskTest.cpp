/*
 * Exercises the task that guards a Command Center: how guards are generated, how they divide the
 * fighters among themselves, where members gather and what they are ordered to do. Tests place
 * units, usually call start(), let generate() create the guards and then drive them by hand rather
 * than through a market loop. Priorities come before evaluation, because a guard's wanted count is
 * its share of their sum. Guards and agents point at each other, so the closing test takes them
 * apart in both orders.
 */
#include <gtest/gtest.h>

#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/military/ProtectUnitTask.h"

using namespace BWAPI;

namespace {

struct ProtectWorld : MarketWorld {
    ProtectWorld() { s.revealMap(); }
    void start() {
        environment->initialize();
        environment->refresh();
    }
    // Built anew on each call. The cast is unchecked and relies on the type code; tests also rely
    // on index 0 being the guard of the base placed first.
    std::vector<ProtectUnitTask*> guards() {
        std::vector<ProtectUnitTask*> found;
        for (Task* task : environment->tasksOfType(TaskType::ProtectUnit))
            found.push_back(static_cast<ProtectUnitTask*>(task));
        return found;
    }
    // Rows of ten, 20 pixels apart: with 24 units from (900, 900), the last has i = 23 and lands
    // at (960, 940).
    void place(UnitType type, int count, int x0, int y0) {
        for (int i = 0; i < count; ++i) agentFor(type, Position(x0 + (i % 10) * 20, y0 + (i / 10) * 20));
    }
    // One frame of the market for the guards: rank, then evaluate.
    void rankAndEvaluate() {
        // Two passes are needed: a guard's wanted count depends on the other guards' priorities,
        // so evaluating inside the first loop would measure the first guard against a stale
        // priority of the second.
        for (ProtectUnitTask* guard : guards()) guard->updatePriority();
        for (ProtectUnitTask* guard : guards()) guard->evaluateStatus();
    }
};

class ProtectUnitTaskTest : public ::testing::Test, public ProtectWorld {};

TEST_F(ProtectUnitTaskTest, EveryCommandCenterGetsOneGuardAndNothingElseDoes) {
    Agent* base = agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    agentFor(UnitTypes::Terran_Comsat_Station, Position(420, 320));
    agentFor(UnitTypes::Terran_Refinery, Position(300, 600));
    ProtectUnitTask::generate(environment.get());
    ProtectUnitTask::generate(environment.get());
    ASSERT_EQ(guards().size(), 1u);
    EXPECT_EQ(guards()[0]->name, "Protect Unit 300,300");
    EXPECT_EQ(base->protectTask, guards()[0]);
}

TEST_F(ProtectUnitTaskTest, QuietBasesShareTheArmyEvenlyAndAnAlertedOneTakesMost) {
    agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    agentFor(UnitTypes::Terran_Command_Center, Position(1700, 1700));
    place(UnitTypes::Terran_Marine, 24, 900, 900);
    place(UnitTypes::Terran_SCV, 10, 900, 1200);  // workers are no fighters
    start();
    ProtectUnitTask::generate(environment.get());
    rankAndEvaluate();
    ASSERT_EQ(guards().size(), 2u);
    // Equal priorities give each guard half of the 24 Marines. Counting the ten SCVs as well would
    // give 34 / 2 = 17.
    EXPECT_EQ(guards()[0]->wanted, 12);
    EXPECT_EQ(guards()[1]->wanted, 12);
    EXPECT_LT(guards()[0]->priority, 20);
    EXPECT_EQ(guards()[0]->period, 100);

    Unit* raider = s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(450, 300));
    s.advance();
    rankAndEvaluate();
    EXPECT_EQ(guards()[0]->target, raider);
    EXPECT_GE(guards()[0]->priority, 100);
    EXPECT_EQ(guards()[0]->period, 10);
    // With at least 100 on the alerted side and under 20 on the quiet one, the share exceeds 100 /
    // 120 = 5/6. Of 24 fighters that is at least 20, the fraction being cut off.
    double share = guards()[0]->priority / (guards()[0]->priority + guards()[1]->priority);
    EXPECT_GT(share, 5.0 / 6);
    EXPECT_EQ(guards()[0]->wanted, int(share * 24));
    // The status never moves.
    EXPECT_EQ(guards()[0]->status, TaskStatus::NotEvaluated);
    EXPECT_EQ(guards()[0]->message, "None specified.");
}

TEST_F(ProtectUnitTaskTest, AGuardNeverWantsMoreThanTwoHundred) {
    agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    place(UnitTypes::Terran_Marine, 205, 600, 600);
    start();
    ProtectUnitTask::generate(environment.get());
    rankAndEvaluate();
    // A lone guard has the whole share, so it would want 205 without the cap.
    EXPECT_EQ(guards()[0]->wanted, ProtectUnitTask::MaxWanted);
}

TEST_F(ProtectUnitTaskTest, FightersAndMedicsFitWorkersAndBuildingsDoNot) {
    agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    ProtectUnitTask::generate(environment.get());
    ProtectUnitTask* guard = guards()[0];
    Agent* near = marine(500, 300);
    Agent* far = marine(1500, 300);
    EXPECT_GT(guard->computeAptitude(near), guard->computeAptitude(far));
    EXPECT_GT(guard->computeAptitude(agentFor(UnitTypes::Terran_Medic, Position(500, 500))), 0.0);
    // An aptitude of -1.0 marks an agent as unfit, as opposed to a distant but usable one above 0.
    EXPECT_EQ(guard->computeAptitude(agentFor(UnitTypes::Terran_SCV, Position(500, 500))), -1.0);
    EXPECT_EQ(guard->computeAptitude(agentFor(UnitTypes::Terran_Bunker, Position(600, 600))), -1.0);
}

TEST_F(ProtectUnitTaskTest, AlertedMembersGatherOnTheirStrongestGroundFighter) {
    agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    Agent* weak = marine(600, 600);
    Agent* strong = agentFor(UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(640, 600));
    Agent* flyer = agentFor(UnitTypes::Terran_Wraith, Position(620, 640));
    s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(450, 300));
    start();
    ProtectUnitTask::generate(environment.get());
    ProtectUnitTask* guard = guards()[0];
    for (Agent* member : {weak, strong, flyer}) give(member, guard);
    EXPECT_EQ(weak->mayRetreat, 0);
    rankAndEvaluate();
    EXPECT_EQ(guard->leader, strong);
    EXPECT_EQ(guard->gatherPoint, strong->unit->getPosition());
    // Three members: 0.25 * 3 + 10 = 10.75, times 10 is 107.5, cut to 107 by the int conversion.
    EXPECT_EQ(guard->engageRadius, int((0.25 * 3 + 10) * 10));
    // Removing the leader has to clear the pointer at once, without waiting for the next
    // evaluation, and gives back the permission to retreat that joining takes away.
    guard->removeAgent(strong);
    EXPECT_EQ(guard->leader, nullptr);
    EXPECT_EQ(strong->mayRetreat, 1);
}

// A member counts as near within the regroup radius, or, with an enemy at
// the base, when it is closer to the base than to the group: then it fights
// where it is rather than walk back to the group first.
TEST(ProtectExecuteTest, AMemberCloserToTheBaseThanToTheGroupFightsWhereItIs) {
    struct Case {
        const char* name;
        int x;
        bool withTarget;
        UnitCommandType expected;
    };
    // The base is at x = 400 and the group at 1400 with a radius of 100. At 700 the member is 300
    // from the base and 700 from the group; at 1200 it is 200 from the group, too far to hold but
    // nearer to it than to the base; at 1350 it is 50 away.
    const Case cases[] = {
        {"nearer the base, enemy there: fights", 700, true, UnitCommandTypes::Attack_Unit},
        {"nearer the base, all quiet: regroups", 700, false, UnitCommandTypes::Move},
        {"nearer the group, beyond its radius: regroups", 1200, true, UnitCommandTypes::Move},
        {"within the radius, all quiet: holds", 1350, false, UnitCommandTypes::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProtectWorld w;
        Agent* base = w.agentFor(UnitTypes::Terran_Command_Center, Position(400, 400));
        Agent* member = w.marine(c.x, 400);
        Unit* enemy = w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(1900, 1900));
        w.start();
        ProtectUnitTask::generate(w.environment.get());
        ProtectUnitTask* guard = w.guards()[0];
        ASSERT_EQ(guard->protectedAgent, base);
        MarketWorld::give(member, guard);
        // Written directly, with no evaluateStatus() afterwards, since an evaluation would choose
        // its own gather point and target.
        guard->gatherPoint = Position(1400, 400);
        guard->engageRadius = 100;
        guard->target = c.withTarget ? enemy : nullptr;
        const size_t before = w.s.ordersOf(member->unit).size();
        guard->execute(member);
        const auto orders = w.s.ordersOf(member->unit);
        // None stands for no new order at all. The row ends here because orders.back() would not
        // belong to this execute(), or would not exist if the list were empty.
        if (c.expected == UnitCommandTypes::None) {
            EXPECT_EQ(orders.size(), before);
            continue;
        }
        ASSERT_EQ(orders.size(), before + 1);
        EXPECT_EQ(orders.back().command, c.expected);
    }
}

// All quiet, the members wait on the most open ground near the base.
TEST_F(ProtectUnitTaskTest, QuietMembersGatherOnOpenGroundNearTheBase) {
    Agent* base = agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    Agent* member = marine(900, 900);
    start();
    ProtectUnitTask::generate(environment.get());
    ProtectUnitTask* guard = guards()[0];
    give(member, guard);
    rankAndEvaluate();
    const Position open = environment->findOpenSector(base->unit->getPosition());
    ASSERT_NE(open, Positions::None);
    EXPECT_EQ(guard->gatherPoint, open);
    EXPECT_EQ(guard->leader, nullptr);
}

// Asked to drop an agent another guard holds, a guard changes nothing: the
// agent keeps the stand its own task gave it.
TEST_F(ProtectUnitTaskTest, AGuardAskedToDropAnAgentItDoesNotHoldChangesNothing) {
    agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    agentFor(UnitTypes::Terran_Command_Center, Position(1500, 1500));
    Agent* member = marine(600, 600);
    start();
    ProtectUnitTask::generate(environment.get());
    ASSERT_EQ(guards().size(), 2u);
    ProtectUnitTask* holder = guards()[0];
    ProtectUnitTask* other = guards()[1];
    give(member, holder);
    // The 0 reports that nothing was removed; the Marine must stay bound to its holder's rules.
    EXPECT_EQ(other->removeAgent(member), 0);
    EXPECT_EQ(member->mayRetreat, 0);
    EXPECT_EQ(holder->agents.count(member), 1u);
}

TEST_F(ProtectUnitTaskTest, ABaseLostOrAGuardDeletedLeavesNoPointerBehind) {
    Agent* base = agentFor(UnitTypes::Terran_Command_Center, Position(300, 300));
    Agent* member = marine(600, 600);
    start();
    ProtectUnitTask::generate(environment.get());
    ProtectUnitTask* guard = guards()[0];
    give(member, guard);

    // The base goes first: its guard fails and forgets it.
    s.kill(base->unit);
    s.advance();
    environment->removeAgent(base->unit);
    EXPECT_EQ(guard->status, TaskStatus::Failed);
    EXPECT_EQ(guard->message, "None.");
    EXPECT_EQ(guard->protectedAgent, nullptr);
    guard->updatePriority();
    guard->evaluateStatus();
    EXPECT_TRUE(guard->execute(member));
    // The guard leaves the task set before it is deleted, so the environment keeps no dead
    // pointer, and releaseAgents() runs first to clear the Marine's task.
    environment->tasks.erase(guard);
    guard->releaseAgents();
    delete guard;
    EXPECT_EQ(member->task, nullptr);

    // The guard goes first: its base may get a new one.
    Agent* other = agentFor(UnitTypes::Terran_Command_Center, Position(1500, 1500));
    ProtectUnitTask::generate(environment.get());
    ProtectUnitTask* second = guards()[0];
    environment->tasks.erase(second);
    // Deleting the guard must clear the base's protectTask, or generate() would take the base as
    // guarded and guards()[0] below would index an empty vector.
    delete second;
    EXPECT_EQ(other->protectTask, nullptr);
    ProtectUnitTask::generate(environment.get());
    give(member, guards()[0]);
    // Teardown with a guard still holding a member: tasks and agents go together here, and the
    // test passes by getting through it.
    environment.reset();
}

}  // namespace
