/*
 * Exercises AttackUnitTask against a simulated game: the generator that opens tasks, the score
 * that picks attackers, the status checks that drop holders or fail the task, the orders sent, and
 * the clean-up at the end. A typical test places units, wraps an enemy in a task, gives the task
 * to agents and calls one task method directly, while the market test runs the full loop frame by
 * frame. The tests that walk a table of cases build a fresh world for each row, so no unit or
 * order carries over. Order matters: a task needs a holder before evaluateStatus can report
 * progress, and a change to a unit must come before the evaluation meant to notice it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "market/Adjuntant.h"
#include "market/TaskType.h"
#include "tasks/EnemyWorld.h"
#include "tasks/military/AttackUnitTask.h"

using namespace BWAPI;

namespace {

// Kept apart from the gtest fixture so that a table-driven test can create one as a plain local
// for each case.
struct AttackWorld : EnemyWorld {
    // Hides the base overload that takes a Position, hence the qualified call; inside the tests an
    // enemy is placed by plain x and y pixels.
    Unit* enemy(UnitType type, int x, int y) { return EnemyWorld::enemy(type, Position(x, y)); }
    AttackUnitTask* attack(Unit* target) { return add(new AttackUnitTask(target, environment.get())); }
    // The player's view of one of the enemy's own units, to give it orders.
    Unit* asEnemy(Unit* unit) { return s.handle(s.state(unit), sim::Scenario::Enemy); }
    size_t attackTasks() { return environment->tasksOfType(TaskType::AttackUnit).size(); }
};

class AttackUnitTaskTest : public ::testing::Test, public AttackWorld {};

// The target record must follow the task's life: set by the time attack() returns, cleared by
// remove(). A record left behind would make the enemy look already targeted.
TEST_F(AttackUnitTaskTest, ATaskNamesItsTargetUnderItsCodeForItsWholeLife) {
    Unit* zealot = enemy(UnitTypes::Protoss_Zealot, 900, 900);
    AttackUnitTask* task = attack(zealot);
    EXPECT_EQ(task->name, "Attack enemy");
    EXPECT_EQ(task->types, (std::set<int>{TaskType::Any, TaskType::AttackUnit}));
    EXPECT_TRUE(task->preemptible);
    EXPECT_EQ(task->period, 10);
    EXPECT_EQ(task->minAptitude, 0.4);
    EXPECT_TRUE(environment->isTargeted(zealot, TaskType::AttackUnit));
    // Nobody holds the task yet, so it must still ask for units.
    task->updateNeedsMoreUnits();
    EXPECT_TRUE(task->needsMoreUnits);

    remove(task);
    EXPECT_FALSE(environment->isTargeted(zealot, TaskType::AttackUnit));
}

// Two enemies qualify; a cloaked one, an invincible one, a mineral field and the player's own
// Marine must each be passed over.
TEST_F(AttackUnitTaskTest, TheGeneratorOpensOneTaskForEachDetectedVulnerableEnemyAndNeverTwo) {
    Unit* marine = enemy(UnitTypes::Terran_Marine, 900, 900);
    Unit* vessel = enemy(UnitTypes::Terran_Science_Vessel, 1000, 900);
    Unit* ghost = enemy(UnitTypes::Terran_Ghost, 1100, 900);
    cloak(ghost);
    Unit* guarded = enemy(UnitTypes::Terran_Supply_Depot, 1200, 1200);
    s.state(guarded).invincible = true;
    s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(5, 5));
    // The local variable named marine hides the helper of the same name, so the helper is reached
    // through this.
    Agent* own = this->marine(300, 300);

    AttackUnitTask::generate(environment.get());
    // The second pass sees the same enemies, now targeted, and must add nothing. Without that
    // check the list below would hold four entries.
    AttackUnitTask::generate(environment.get());

    std::vector<Unit*> targets;
    for (Task* task : environment->tasksOfType(TaskType::AttackUnit))
        targets.push_back(static_cast<AttackUnitTask*>(task)->target);
    // Vectors compare in order, so this also expects the tasks in the order their targets were
    // created.
    EXPECT_EQ(targets, (std::vector<Unit*>{marine, vessel}));
    EXPECT_FALSE(environment->isTargeted(own->unit, TaskType::AttackUnit));
}

// Scores come out as 100 for a Marine (100 x 4 x 0.25), 333.5 for a Wraith (100 x 6.67 x 0.25 x 2)
// and 6.15 for an SCV (100 x 0.05 x 4.92 x 0.25). An attacker that cannot hit the target's layer,
// cannot move or has no weapon gets -1.
TEST_F(AttackUnitTaskTest, NearFastArmedUnitsAreFitAndTheRestUnfit) {
    struct Case {
        const char* what;
        UnitType attacker;
        UnitType target;
        bool targetLifted;
        int gap;  // pixels between the two centres
        double aptitude;
    };
    // Within seek range the distance counts nothing: 100 x top speed x 0.25,
    // twice that for a flyer, a twentieth for a worker.
    const Case cases[] = {
        {"Marine on a Marine", UnitTypes::Terran_Marine, UnitTypes::Terran_Marine, false, 60, 100.0},
        {"Marine on a Wraith", UnitTypes::Terran_Marine, UnitTypes::Terran_Wraith, false, 60, 100.0},
        {"Marine on a lifted Barracks", UnitTypes::Terran_Marine, UnitTypes::Terran_Barracks, true, 100, 100.0},
        {"Siege Tank on a Marine", UnitTypes::Terran_Siege_Tank_Tank_Mode, UnitTypes::Terran_Marine, false, 60,
         100.0},
        {"Siege Tank on a Wraith", UnitTypes::Terran_Siege_Tank_Tank_Mode, UnitTypes::Terran_Wraith, false, 60, -1},
        {"Siege Tank on a lifted Barracks", UnitTypes::Terran_Siege_Tank_Tank_Mode, UnitTypes::Terran_Barracks, true,
         100, -1},
        {"sieged tank, which cannot move", UnitTypes::Terran_Siege_Tank_Siege_Mode, UnitTypes::Terran_Marine, false,
         60, -1},
        {"Wraith on a Marine", UnitTypes::Terran_Wraith, UnitTypes::Terran_Marine, false, 60, 100 * 6.67 * 0.25 * 2},
        {"Valkyrie on a Marine", UnitTypes::Terran_Valkyrie, UnitTypes::Terran_Marine, false, 60, -1},
        {"SCV beside its target", UnitTypes::Terran_SCV, UnitTypes::Terran_Marine, false, 20, 100 * 0.05 * 4.92 * 0.25},
        {"SCV far beyond its seek range", UnitTypes::Terran_SCV, UnitTypes::Terran_Marine, false, 352, -1},
        {"Medic, no attacker", UnitTypes::Terran_Medic, UnitTypes::Terran_Marine, false, 60, -1},
    };
    // Beyond its seek range (128) a Marine scores 100 / (distance - 128 + 1) x 4 x 0.25.
    Agent* far = marine(500, 500);
    Unit* distant = enemy(UnitTypes::Terran_Marine, 860, 500);
    // Read from the unit instead of assuming the 360 pixels between centres, so the expected score
    // uses the same measure as the task.
    const double distance = far->unit->getDistance(distant);
    // The speed factors 4 x 0.25 multiply to 1 and are left out of the expected value.
    EXPECT_DOUBLE_EQ(attack(distant)->computeAptitude(far), 100.0 / (distance - 128 + 1));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttackWorld w;
        Agent* agent = w.agentFor(c.attacker, Position(500, 500));
        Unit* target = w.enemy(c.target, 500 + c.gap, 500);
        if (c.targetLifted) {
            w.s.state(target).lifted = true;
            w.s.refresh();
        }
        // The fractional speeds make exact equality depend on the order of multiplication, so a
        // tiny tolerance is allowed.
        EXPECT_NEAR(w.attack(target)->computeAptitude(agent), c.aptitude, 1e-9);
    }
}

TEST_F(AttackUnitTaskTest, ATargetOutOfSightIsUnfitWithoutOverflow) {
    // Out of sight the host answers the largest distance it has.
    Agent* near = marine(500, 500);
    Unit* hidden = enemy(UnitTypes::Terran_Marine, 1900, 1900);
    outOfSight();
    // Pins the premise first: the distance is the largest int, so adding even 1 to it in int
    // arithmetic before subtracting the range would overflow. The score must be a plain -1, not a
    // wrapped or tiny positive number.
    ASSERT_EQ(near->unit->getDistance(hidden), std::numeric_limits<int>::max());
    EXPECT_EQ(attack(hidden)->computeAptitude(near), -1.0);
}

TEST(AttackUnitTaskWallTest, AcrossAWallOfRockOnlyFlyersReachTheTarget) {
    sim::MapData map = sim::Scenario::blankMap(32, 32);
    // Blocks column 16 in every row, top to bottom, leaving no gap to walk round. Tiles are stored
    // row by row, so the index is y x width + 16.
    for (int y = 0; y < map.height; ++y) map.tiles[size_t(y * map.width + 16)] = sim::TileKind::Blocked;
    sim::Scenario s(map);
    s.makeCurrent();
    s.revealMap();
    Environment environment;
    // The target stands at x 584 and the Marine at x 480, only 104 pixels apart between centres.
    // That is within the Marine's seek range of 128, so distance cannot explain its -1; the wall
    // must.
    Unit* across = s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(17 * 32 + 40, 300));
    environment.addAgent(s.spawn(sim::Scenario::Self, UnitTypes::Terran_Marine, Position(15 * 32, 300)));
    environment.addAgent(s.spawn(sim::Scenario::Self, UnitTypes::Terran_Wraith, Position(15 * 32, 400)));
    // The Environment is declared after the Scenario, so it is destroyed first, while the
    // simulated units its agents and this task refer to still exist.
    auto* task = new AttackUnitTask(across, &environment);
    environment.addTask(task);
    std::vector<double> aptitudes;
    for (const auto& entry : environment.agentsByUnit) aptitudes.push_back(task->computeAptitude(entry.second));
    // The expected list relies on agentsByUnit yielding the Marine before the Wraith.
    EXPECT_EQ(aptitudes, (std::vector<double>{-1.0, 100 * 6.67 * 0.25 * 2}));
}

// Holding the task clears mayRetreat, and leaving it must set the flag again by whichever route
// the agent goes: reassignment or removal of the task.
TEST_F(AttackUnitTaskTest, AHolderStandsItsGroundUntilItLeavesTheTask) {
    Unit* zealot = enemy(UnitTypes::Protoss_Zealot, 900, 900);
    AttackUnitTask* task = attack(zealot);
    Agent* first = marine(500, 500);
    Agent* second = marine(540, 500);
    give(first, task);
    give(second, task);
    EXPECT_EQ(first->mayRetreat, 0);

    // Another task takes the first one over.
    give(first, this->task());
    // Giving the agent to another task also takes it out of this one, so the second Marine is left
    // as sole holder.
    EXPECT_EQ(first->mayRetreat, 1);
    EXPECT_EQ(task->agents.size(), 1u);

    // An agent held elsewhere keeps the flag its own task gave it.
    first->mayRetreat = 0;
    // The agent is no longer a holder, so the call must return 0 and leave the flag alone.
    // Resetting it here would undo what the agent's current task decided.
    EXPECT_EQ(task->removeAgent(first), 0);
    EXPECT_EQ(first->mayRetreat, 0);

    // The market removes the task: its last holder is free and may retreat again.
    remove(task);
    EXPECT_EQ(second->task, nullptr);
    EXPECT_EQ(second->mayRetreat, 1);
}

// Each case starts from a task that is in progress, applies one change to the target and expects
// failure with a specific message. Messages are compared as exact text, so these strings must
// match the task's letter for letter.
TEST_F(AttackUnitTaskTest, TheTaskFailsOnceItsTargetIsGoneInvincibleOrUndetected) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the world and
        // the target arrive as arguments.
        void (*change)(AttackWorld&, Unit*);
        const char* message;
    };
    const Case cases[] = {
        {"destroyed in sight", [](AttackWorld& w, Unit* t) { w.destroy(t); }, "Target doesn't exist."},
        {"turned invincible",
         [](AttackWorld& w, Unit* t) {
             w.s.state(t).invincible = true;
             w.s.refresh();
         },
         "Target is invincible."},
        {"cloaked", [](AttackWorld& w, Unit* t) { w.cloak(t); }, "Target is undectected."},
        // Out of sight: it may live on, so the kill is not assumed.
        {"gone into the fog",
         [](AttackWorld& w, Unit* t) {
             w.outOfSight();
             (void)t;
         },
         "Target is undectected."},
        {"destroyed unseen",
         [](AttackWorld& w, Unit* t) {
             // Sight is lost before the kill, so the death goes unobserved and the task may report
             // only that the target is undetected.
             w.outOfSight();
             w.s.kill(t);
         },
         "Target is undectected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttackWorld w;
        Unit* ghost = w.enemy(UnitTypes::Terran_Ghost, 1500, 1500);
        AttackUnitTask* task = w.attack(ghost);
        // Without a holder the task would be Blocked with "No unit assigned." and the check for
        // InProgress below could not pass.
        give(w.marine(), task);
        task->evaluateStatus();
        // Proves the task was healthy beforehand, so the failure that follows comes from the
        // change alone.
        ASSERT_EQ(task->status, TaskStatus::InProgress);
        c.change(w, ghost);
        task->evaluateStatus();
        EXPECT_EQ(task->message, c.message);
        EXPECT_EQ(task->status, TaskStatus::Failed);
    }
}

TEST_F(AttackUnitTaskTest, AnEnemyMarineBoardingABunkerEndsItsTaskAndIsTargetedAgainOnceOut) {
    Unit* bunker = enemy(UnitTypes::Terran_Bunker, 1200, 1200);
    Unit* marine = enemy(UnitTypes::Terran_Marine, 1300, 1200);
    AttackUnitTask* task = attack(marine);
    give(this->marine(), task);
    // Both handles must be the enemy's own view, since the order is given by that player to its
    // own units.
    ASSERT_TRUE(asEnemy(marine)->load(asEnemy(bunker)));
    // Gives the Marine 60 frames to cover the 100 pixels and board; the assertion after it stops
    // the test if it has not.
    s.advance(60);
    ASSERT_TRUE(s.state(marine).isLoaded());

    // In play the host withholds a passenger of another player, as the real
    // host does: the Marine is out of reach, not known dead.
    task->evaluateStatus();
    EXPECT_EQ(task->message, "Target is undectected.");
    EXPECT_EQ(task->status, TaskStatus::Failed);

    // Where the host shows every unit, as a replay does, it is seen aboard.
    s.setReplay(true);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "Target is loaded.");
    EXPECT_EQ(task->status, TaskStatus::Failed);
    s.setReplay(false);

    // The old task still claims the Marine, so it must go before the generator can open a new one.
    remove(task);
    ASSERT_TRUE(asEnemy(bunker)->unloadAll());
    s.advance();
    AttackUnitTask::generate(environment.get());
    ASSERT_EQ(attackTasks(), 2u);  // the Bunker's and the Marine's again
    EXPECT_TRUE(environment->isTargeted(marine, TaskType::AttackUnit));
}

// The three holders cover the weapon combinations: a Marine hits air and ground, a Valkyrie air
// only, a tank in tank mode ground only. Lifting should therefore cost the tank its place, and
// landing the Valkyrie.
TEST_F(AttackUnitTaskTest, HoldersThatCannotHitTheTargetsLayerAreDroppedAsItLiftsAndLands) {
    Unit* barracks = enemy(UnitTypes::Terran_Barracks, 1200, 1200);
    s.state(barracks).lifted = true;
    s.refresh();
    AttackUnitTask* task = attack(barracks);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No unit assigned.");
    EXPECT_EQ(task->status, TaskStatus::Blocked);
    EXPECT_FALSE(task->canExecute);

    Agent* marine = this->marine(500, 500);
    Agent* valkyrie = agentFor(UnitTypes::Terran_Valkyrie, Position(600, 500));
    Agent* tank = agentFor(UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(700, 500));
    for (Agent* agent : {marine, valkyrie, tank}) give(agent, task);
    // A nonzero value makes the reset to 0 on being dropped visible.
    tank->heldTime = 7;
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No issues.");
    EXPECT_EQ(task->status, TaskStatus::InProgress);
    EXPECT_TRUE(task->canExecute);
    EXPECT_EQ(task->agents, (Agentset{marine, valkyrie}));
    EXPECT_EQ(tank->task, nullptr);
    EXPECT_EQ(tank->heldTime, 0);
    EXPECT_EQ(tank->mayRetreat, 1);

    s.state(barracks).lifted = false;
    s.refresh();
    task->evaluateStatus();
    EXPECT_EQ(task->agents, (Agentset{marine}));
    EXPECT_EQ(valkyrie->task, nullptr);

    // Only a Valkyrie left on a grounded building: nobody can attack it.
    give(valkyrie, task);
    // Detaches the Marine by hand from both sides: the call takes it out of the task's holders,
    // and the next line clears the agent's own pointer.
    marine->task->removeAgent(marine);
    marine->task = nullptr;
    task->evaluateStatus();
    // Differs from the message for a task that never had a holder: here one was present but was
    // dropped in this very evaluation. Both leave the task Blocked, not Failed, since a suitable
    // unit may still come.
    EXPECT_EQ(task->message, "No unit can attack target.");
    EXPECT_EQ(task->status, TaskStatus::Blocked);
    EXPECT_TRUE(task->agents.empty());
}

// A flyer is in the air like a lifted building: an air-only holder keeps it.
TEST_F(AttackUnitTaskTest, AnAirOnlyHolderKeepsAFlyingTarget) {
    AttackUnitTask* task = attack(enemy(UnitTypes::Terran_Wraith, 1200, 1200));
    Agent* valkyrie = agentFor(UnitTypes::Terran_Valkyrie, Position(600, 500));
    // Score and status check must agree on what counts as an air target. If the score accepted the
    // Valkyrie but the evaluation dropped it, the agent could be assigned and released over and
    // over.
    ASSERT_GT(task->computeAptitude(valkyrie), 0.0);
    give(valkyrie, task);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No issues.");
    EXPECT_EQ(valkyrie->task, task);
}

// The Marine stands at (500, 500). An enemy in reach is 100 pixels away and a target out of reach
// 1000, so each row differs in who can be shot at once, and the order's target shows the choice.
TEST_F(AttackUnitTaskTest, AnAgentShootsItsTargetInReachElseTheWorstArmedEnemyInReachElseClosesIn) {
    struct Case {
        const char* what;
        bool targetInReach;
        bool armedEnemyInReach;
        bool unarmedEnemyInReach;
        const char* shot;
    };
    const Case cases[] = {
        {"target in reach beside an armed enemy", true, true, true, "target"},
        {"armed enemy in reach", false, true, true, "armed"},
        {"only an empty Dropship in reach", false, false, true, "target"},
        {"nothing in reach", false, false, false, "target"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttackWorld w;
        Agent* agent = w.marine(500, 500);
        Unit* target = w.enemy(UnitTypes::Terran_Marine, c.targetInReach ? 600 : 1500, 500);
        // The SCV serves as the armed enemy. The pointer stays null in rows without one, so a row
        // may expect "armed" only when armedEnemyInReach is true.
        Unit* armed = c.armedEnemyInReach ? w.enemy(UnitTypes::Terran_SCV, 500, 600) : nullptr;
        if (c.unarmedEnemyInReach) w.enemy(UnitTypes::Terran_Dropship, 400, 500);
        AttackUnitTask* task = w.attack(target);
        give(agent, task);
        EXPECT_TRUE(task->execute(agent));
        const std::vector<sim::OrderRecord> orders = w.s.ordersOf(agent->unit);
        ASSERT_EQ(orders.size(), 1u);
        EXPECT_EQ(orders[0].command, UnitCommandTypes::Attack_Unit);
        Unit* expected = std::string(c.shot) == "armed" ? armed : target;
        EXPECT_EQ(orders[0].target, expected->getID());

        // Already on it: no second order.
        EXPECT_TRUE(task->execute(agent));
        // Repeating the same attack must count as success yet leave the order log at one entry.
        EXPECT_EQ(w.s.ordersOf(agent->unit).size(), 1u);
    }
}

TEST_F(AttackUnitTaskTest, ARefusedAttackIsTriedAgainOnTheNextFrame) {
    Agent* agent = marine(500, 500);
    AttackUnitTask* task = attack(enemy(UnitTypes::Terran_Marine, 1500, 500));
    give(agent, task);
    // Brings the task's status up to date with its new holder before the agent is stepped.
    task->evaluateStatus();
    s.refuse(UnitCommandTypes::Attack_Unit);
    agent->step();
    EXPECT_EQ(agent->phase, 1);
    // A refused command is still logged, with accepted false, so the count proves the attack was
    // really attempted.
    ASSERT_EQ(s.ordersOf(agent->unit).size(), 1u);
    EXPECT_FALSE(s.ordersOf(agent->unit)[0].accepted);
}

// The weight w is squeezed into the band by 80 + 10 x w / (w + 1000), which approaches 90 without
// reaching it. The Marine's w is about 31707, giving about 89.69; the Dropship's is about 0.66,
// giving just above 80.
TEST_F(AttackUnitTaskTest, ADangerousTargetRanksHigherWithinTheAttackBand) {
    AttackUnitTask* marineTask = attack(enemy(UnitTypes::Terran_Marine, 900, 900));
    AttackUnitTask* dropshipTask = attack(enemy(UnitTypes::Terran_Dropship, 1200, 900));
    marineTask->updatePriority();
    dropshipTask->updatePriority();
    for (Task* task : {static_cast<Task*>(marineTask), static_cast<Task*>(dropshipTask)}) {
        EXPECT_GE(task->priority, 80.0);
        EXPECT_LT(task->priority, 90.0);
    }
    // (6 + 6 + 1) x 100 x 1000 / (40 + 1) against (0 + 0 + 1) x 100 / (150 + 1).
    const double marineWeight = 13 * 100000.0 / 41;
    EXPECT_DOUBLE_EQ(marineTask->priority, 80 + 10 * marineWeight / (marineWeight + 1000));
    EXPECT_GT(marineTask->priority, dropshipTask->priority);
}

// The whole market on a few frames: the generated task draws the Marines,
// they kill the enemy, and the report of the kill ends the task.
TEST_F(AttackUnitTaskTest, TheMarketSendsItsMarinesAtAnEnemyAndLetsThemGoOnceItDies) {
    Unit* scv = enemy(UnitTypes::Terran_SCV, 800, 500);
    std::vector<Agent*> marines = {marine(500, 480), marine(500, 520), marine(460, 500)};
    environment->initialize();
    // The generator is the sole source of attack tasks here, as the test never creates one itself.
    Adjuntant adjuntant(environment.get(), nullptr, {{"Generate AttackUnitTask", AttackUnitTask::generate}});
    int frame = 10;
    // The cap at frame 400 ends the loop if the enemy survives, and the assertion after it then
    // fails instead of the test hanging.
    for (; frame < 400 && scv->exists(); ++frame) {
        s.setFrame(frame);
        environment->refresh();
        adjuntant.process();
        s.advance();
    }
    ASSERT_FALSE(scv->exists());
    // The loop stops as soon as the enemy dies, before another market pass, so the Marines must
    // still hold their tasks.
    for (Agent* agent : marines) EXPECT_NE(agent->task, nullptr);
    Task* task = marines[0]->task;
    ASSERT_TRUE(task->hasType(TaskType::AttackUnit));

    environment->removeUnitMemory(scv);
    // The loop has already moved frame past the last one processed, so this is a new frame for the
    // market.
    s.setFrame(frame);
    environment->refresh();
    adjuntant.process();
    EXPECT_EQ(task->message, "Target doesn't exist.");
    // Ending takes two passes: the first records that the target is gone, the second removes the
    // task and frees its holders.
    s.setFrame(frame + 1);
    environment->refresh();
    adjuntant.process();
    EXPECT_EQ(attackTasks(), 0u);
    EXPECT_FALSE(environment->isTargeted(scv, TaskType::AttackUnit));
    for (Agent* agent : marines) {
        EXPECT_EQ(agent->task, nullptr);
        EXPECT_EQ(agent->mayRetreat, 1);
    }
}

TEST_F(AttackUnitTaskTest, HoldersAndTheTargetRecordOutliveNoTaskWhateverGoesFirst) {
    // An agent lost while it holds the task leaves it.
    Unit* zealot = enemy(UnitTypes::Protoss_Zealot, 900, 900);
    AttackUnitTask* task = attack(zealot);
    Agent* lost = marine(500, 500);
    give(lost, task);
    give(marine(540, 500), task);
    // The task must drop its pointer to the lost agent, or later passes over its holders would
    // touch an agent that is gone. The second Marine stays, so one holder remains.
    environment->removeAgent(lost->unit);
    EXPECT_EQ(task->agents.size(), 1u);

    // The Environment goes with live tasks and their holders (the sanitizer
    // build watches this).
    attack(enemy(UnitTypes::Terran_Marine, 1000, 1000));
    // One task still has a holder and the other has none, so teardown meets both kinds. No
    // expectation follows; the test passes if destruction runs without a memory error, and the
    // task pointers must not be used afterwards.
    environment.reset();
}

}  // namespace
