/*
 * Drives scanner sweeps by Comsat Stations against enemies that are seen but not detected, from
 * raising the task to its completion. A test puts a cloaked or burrowed enemy into a simulated
 * world, wraps it in a ScanTargetTask and hands the task a station. evaluateStatus then sets
 * message, status and canExecute, and stepping the station turns an executable task into an order.
 * Results are read from the task's own fields and from the simulator's order log. Most setups
 * write unit state straight into the simulator, so the order of placing, refreshing and evaluating
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "market/Adjuntant.h"
#include "market/TaskType.h"
#include "tasks/EnemyWorld.h"
#include "tasks/military/ScanTargetTask.h"

using namespace BWAPI;

namespace {

// Kept apart from the fixture so that a table test can build a fresh world for each row, with no
// units, tasks or orders left from the row before.
struct ScanWorld : EnemyWorld {
    // Energy is written after both registrations, so the station holds exactly what the caller
    // asked for; the 49 and 50 rows below depend on that. The default place is about 1130 pixels
    // from TargetPlace, so a station is not one of the units beside the target.
    Agent* comsat(int energy, Position where = Position(1700, 1700)) {
        Agent* agent = agentFor(UnitTypes::Terran_Comsat_Station, where);
        buildingFor(agent->unit);
        s.state(agent->unit).energy = energy;
        return agent;
    }
    // The task goes straight to add and no test deletes it. The pointer that comes back is for
    // setting up and reading the task while the environment still has it.
    ScanTargetTask* scan(Unit* target) { return add(new ScanTargetTask(target, environment.get())); }
    size_t scanTasks() { return environment->tasksOfType(TaskType::ScanTarget).size(); }
};

class ScanTargetTaskTest : public ::testing::Test, public ScanWorld {};

const Position TargetPlace(900, 900);

TEST_F(ScanTargetTaskTest, ATaskNamesItsTargetUnderItsCodeForItsWholeLife) {
    Unit* ghost = cloaked(UnitTypes::Terran_Ghost, TargetPlace);
    ScanTargetTask* task = scan(ghost);
    EXPECT_EQ(task->name, "Scan target");
    EXPECT_EQ(task->types, (std::set<int>{TaskType::Any, TaskType::ScanTarget}));
    EXPECT_TRUE(task->preemptible);
    EXPECT_EQ(task->period, 10);
    // The claim on the Ghost exists as soon as the task is added, before any evaluation. The key
    // is the pair of unit and task code.
    EXPECT_TRUE(environment->isTargeted(ghost, TaskType::ScanTarget));

    // Removal has to release the claim as well. The generator test below relies on this when it
    // expects the Ghost to be picked a second time.
    remove(task);
    EXPECT_FALSE(environment->isTargeted(ghost, TaskType::ScanTarget));
}

TEST_F(ScanTargetTaskTest, TheGeneratorOpensOneTaskForEachEnemySeenButNotDetected) {
    Unit* ghost = cloaked(UnitTypes::Terran_Ghost, Position(900, 900));
    Unit* lurker = enemy(UnitTypes::Zerg_Lurker, Position(1000, 900));
    // Burrowing is set by hand on the simulator's unit, so a refresh has to follow before the
    // generator looks. The Marine added afterwards is in plain view and must get no task.
    s.state(lurker).burrowed = true;
    s.refresh();
    enemy(UnitTypes::Terran_Marine, Position(1100, 900));
    ScanTargetTask::generate(environment.get());
    // The second run finds both enemies already targeted and must add nothing; without that check
    // the list below would hold four entries.
    ScanTargetTask::generate(environment.get());

    std::vector<Unit*> targets;
    for (Task* task : environment->tasksOfType(TaskType::ScanTarget))
        targets.push_back(static_cast<ScanTargetTask*>(task)->target);
    // Comparing vectors checks the order too: the Ghost's task comes before the Lurker's. The
    // begin() below counts on this to pick the Ghost's task.
    EXPECT_EQ(targets, (std::vector<Unit*>{ghost, lurker}));

    // Once its task is gone the Ghost is a target again, but only while in sight.
    Task* ghostTask = *environment->tasksOfType(TaskType::ScanTarget).begin();
    remove(ghostTask);
    outOfSight();
    ScanTargetTask::generate(environment.get());
    // The one task left is the Lurker's. The hidden Ghost gets none until the map is revealed,
    // which brings the count back to two.
    EXPECT_EQ(scanTasks(), 1u);
    s.revealMap();
    ScanTargetTask::generate(environment.get());
    EXPECT_EQ(scanTasks(), 2u);
}

TEST_F(ScanTargetTaskTest, AComsatStationScoresItsShareOfFullEnergyAndTheFullestIsChosen) {
    // The half-full station is nearer the target, about 850 pixels against 1080 for the full one,
    // so picking by distance would give the wrong answer at the end.
    Agent* half = comsat(100, Position(1500, 1500));
    Agent* full = comsat(200, Position(1500, 1800));
    // The local variable hides the method of the same name from its own initializer, hence the
    // explicit this.
    Agent* marine = this->marine();
    ScanTargetTask* task = scan(cloaked(UnitTypes::Terran_Ghost, TargetPlace));
    // Energy is divided by 200: 100 / 200 gives 0.5 and 200 / 200 gives 1.0. A unit that cannot
    // sweep gets -1, below the score of even an empty station.
    EXPECT_DOUBLE_EQ(task->computeAptitude(half), 0.5);
    EXPECT_DOUBLE_EQ(task->computeAptitude(full), 1.0);
    EXPECT_EQ(task->computeAptitude(marine), -1.0);

    Adjuntant adjuntant(environment.get(), nullptr, {});
    // Every agent is offered, the unfit Marine included, and exactly one may be taken.
    adjuntant.assign(task, environment->agentsByUnit);
    EXPECT_EQ(task->agents, (Agentset{full}));
}

// Five armed units that could hit the target make it a fight ("No issues.");
// fewer only change the message: the energy alone decides the sweep.
TEST_F(ScanTargetTaskTest, TheStatusFollowsTheTargetTheComsatsEnergyAndWhoCouldShoot) {
    // Zero would be a real energy value, so a negative number marks the row where no station is
    // built or assigned.
    constexpr int NoComsat = -1;
    struct Case {
        const char* what;
        UnitType target;
        int energy;
        UnitType near;  // own units beside the target
        int nearCount;
        // A plain function pointer, so the lambdas in the table cannot capture anything; world and
        // target come in as arguments.
        void (*change)(ScanWorld&, Unit*);
        const char* message;
        int status;
        bool canExecute;
    };
    auto unchanged = [](ScanWorld&, Unit*) {};
    const UnitType ghost = UnitTypes::Terran_Ghost, wraith = UnitTypes::Terran_Wraith;
    const UnitType marine = UnitTypes::Terran_Marine, tank = UnitTypes::Terran_Siege_Tank_Tank_Mode;
    // The rows also fix which check wins. A lost or detected target is reported although a station
    // with 50 energy is there; a missing station or 49 energy is reported although five Marines
    // are near. Blocked can go together with canExecute being true, as with four Marines, so the
    // status cannot be used in place of canExecute.
    const Case cases[] = {
        {"destroyed in sight", ghost, 50, marine, 1, [](ScanWorld& w, Unit* t) { w.destroy(t); },
         "Target doesn't exist.", TaskStatus::Failed, false},
        {"destroyed out of sight", ghost, 50, UnitTypes::None, 0,
         [](ScanWorld& w, Unit* t) {
             // Sight has to go before the kill. Otherwise the death would be seen, and the row
             // would repeat the one above with its other message.
             w.outOfSight();
             w.s.kill(t);
         },
         "Target is no longer visible.", TaskStatus::Failed, false},
        {"gone out of sight", ghost, 50, UnitTypes::None, 0, [](ScanWorld& w, Unit*) { w.outOfSight(); },
         "Target is no longer visible.", TaskStatus::Failed, false},
        {"detected by a Missile Turret", ghost, 50, UnitTypes::Terran_Missile_Turret, 1, unchanged,
         "Target is dectected.", TaskStatus::Completed, false},
        {"no Comsat Station", ghost, NoComsat, marine, 5, unchanged, "No unit assigned.", TaskStatus::Blocked,
         false},
        {"49 energy", ghost, 49, marine, 5, unchanged, "Not enough energy.", TaskStatus::Blocked, false},
        {"50 energy and five Marines near", ghost, 50, marine, 5, unchanged, "No issues.",
         TaskStatus::InProgress, true},
        {"four Marines near", ghost, 50, marine, 4, unchanged, "No unit in range of target.",
         TaskStatus::Blocked, true},
        {"nobody near", ghost, 200, UnitTypes::None, 0, unchanged, "No unit in range of target.",
         TaskStatus::Blocked, true},
        {"Siege Tanks near a ground target", ghost, 200, tank, 5, unchanged, "No issues.",
         TaskStatus::InProgress, true},
        {"Siege Tanks near a flyer", wraith, 200, tank, 5, unchanged, "No unit in range of target.",
         TaskStatus::Blocked, true},
        {"Marines near a flyer", wraith, 200, marine, 5, unchanged, "No issues.", TaskStatus::InProgress,
         true},
        {"Medics near, unarmed", ghost, 200, UnitTypes::Terran_Medic, 5, unchanged,
         "No unit in range of target.", TaskStatus::Blocked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanWorld w;
        Unit* target = w.cloaked(c.target, TargetPlace);
        // Spreads the units 40 pixels apart in a row 80 below the target: five of them get x
        // offsets of -80, -40, 0, 40 and 80, so the farthest is about 113 pixels away.
        for (int i = 0; i < c.nearCount; ++i) w.agentFor(c.near, TargetPlace + Position(40 * i - 80, 80));
        w.s.refresh();
        ScanTargetTask* task = w.scan(target);
        if (c.energy != NoComsat) give(w.comsat(c.energy), task);
        // The change comes after the station is assigned, so the target is lost under a task that
        // was ready to run, and evaluateStatus has to notice it.
        c.change(w, target);
        task->evaluateStatus();
        EXPECT_EQ(task->message, c.message);
        EXPECT_EQ(task->status, c.status);
        EXPECT_EQ(task->canExecute, c.canExecute);
    }
}

// A cloaked Wraith picking off SCVs where no fighter of ours stands is swept
// all the same, so that something can be sent to shoot it.
TEST_F(ScanTargetTaskTest, ARaiderWithNobodyArmedNearIsSweptAllTheSame) {
    Unit* wraith = cloaked(UnitTypes::Terran_Wraith, TargetPlace);
    // An SCV cannot shoot at flyers, and a single unit would be short of the five in any case.
    agentFor(UnitTypes::Terran_SCV, TargetPlace + Position(0, 60));
    Agent* station = comsat(50);
    ScanTargetTask* task = scan(wraith);
    give(station, task);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No unit in range of target.");
    // The status is Blocked here, yet the agent's own turn must still issue the sweep.
    station->step();
    const std::vector<sim::OrderRecord> orders = s.ordersOf(station->unit);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].command, UnitCommandTypes::Use_Tech_Position);
    EXPECT_EQ(orders[0].position, TargetPlace);
}

TEST_F(ScanTargetTaskTest, TheComsatSweepsTheTargetsPlaceAndTheTaskCompletesOnceItIsDetected) {
    Unit* wraith = cloaked(UnitTypes::Terran_Wraith, TargetPlace);
    marine(900, 980);
    Agent* station = comsat(50);
    ScanTargetTask* task = scan(wraith);
    give(station, task);
    task->evaluateStatus();
    ASSERT_TRUE(task->canExecute);
    station->step();

    const std::vector<sim::OrderRecord> orders = s.ordersOf(station->unit);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].command, UnitCommandTypes::Use_Tech_Position);
    // The command only says that some tech was used on a position; the extra field carries which
    // one.
    EXPECT_EQ(orders[0].extra, TechTypes::Scanner_Sweep.getID());
    EXPECT_EQ(orders[0].position, TargetPlace);
    EXPECT_TRUE(orders[0].accepted);

    // An accepted order reveals nothing until a frame has run. The task completes because the
    // Wraith is then detected, not because the order was given.
    s.advance();
    task->evaluateStatus();
    EXPECT_EQ(task->message, "Target is dectected.");
    EXPECT_EQ(task->status, TaskStatus::Completed);
}

TEST_F(ScanTargetTaskTest, ARefusedSweepIsReportedAndTriedAgainOnTheNextFrame) {
    ScanTargetTask* task = scan(cloaked(UnitTypes::Terran_Ghost, TargetPlace));
    marine(900, 980);
    // 120 energy is well above the 50 needed, and the task is evaluated before refusals are
    // switched on, so the refusal is the only thing that can make execute fail.
    Agent* station = comsat(120);
    give(station, task);
    task->evaluateStatus();
    s.refuse(UnitCommandTypes::Use_Tech_Position);
    EXPECT_FALSE(task->execute(station));
    station->step();
    // The task's normal period is 10; a phase of 1 after the agent's turn is what brings the retry
    // on the next frame.
    EXPECT_EQ(station->phase, 1);
}

TEST_F(ScanTargetTaskTest, AHurtCheapHardHittingTargetRanksFirstWithinTheScanBand) {
    Unit* healthy = cloaked(UnitTypes::Terran_Ghost, Position(900, 900));
    Unit* hurt = cloaked(UnitTypes::Terran_Ghost, Position(1000, 900));
    s.state(hurt).hitPoints = 5;
    std::vector<ScanTargetTask*> tasks = {scan(healthy), scan(hurt)};
    for (ScanTargetTask* task : tasks) {
        task->updatePriority();
        EXPECT_GE(task->priority, 80.0);
        EXPECT_LT(task->priority, 90.0);
    }
    // (10 + 10 + 1) x 1 / (5 x 75 + 1 + 25) for the healthy Ghost.
    const double x = 21.0 / 401;
    // x is about 0.052, which gives roughly 80.0005. As x / (x + 1000) stays below 1 for any x
    // from zero up, the priority cannot reach 90, however good the target.
    EXPECT_DOUBLE_EQ(tasks[0]->priority, 80 + 10 * x / (x + 1000));
    // Only the order counts: with x this small against 1000 the two priorities differ by a tiny
    // fraction.
    EXPECT_GT(tasks[1]->priority, tasks[0]->priority);
}

TEST_F(ScanTargetTaskTest, TheTargetRecordOutlivesNoTaskWhateverGoesFirst) {
    // A Comsat Station lost while it holds the task leaves it.
    ScanTargetTask* task = scan(cloaked(UnitTypes::Terran_Ghost, TargetPlace));
    Agent* station = comsat(50);
    give(station, task);
    // Removing the agent has to take it out of the task's set too, or the task would keep a
    // pointer to an agent that is gone.
    environment->removeAgent(station->unit);
    EXPECT_TRUE(task->agents.empty());

    // The Environment goes with live tasks and their holders (the sanitizer
    // build watches this).
    give(comsat(60), scan(cloaked(UnitTypes::Terran_Wraith, Position(1200, 900))));
    // Destroys the environment early, while one task is unstaffed and another still has its
    // station. No task or agent pointer may be used after this line.
    environment.reset();
}

}  // namespace
