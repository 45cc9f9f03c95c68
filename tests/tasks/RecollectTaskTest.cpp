/*
 * Exercises the tasks that put workers on mineral fields and refineries: their generation, the
 * counts of worker places, how many workers a task wants, its priority and its orders. For the
 * generators, resources are spawned first, then refreshBase() lets the base take them in, and
 * generate() works from that. Other tests hand a new task straight to the environment with
 * addTask(). Both kinds of task share the environment's wanted counters, so one kind's places
 * affect the other's share of workers.
 */
#include <gtest/gtest.h>

#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/economy/RecollectGasTask.h"
#include "tasks/economy/RecollectMinTask.h"

using namespace BWAPI;

namespace {

// A Command Center with its agent, fields and refineries in reach, in sight.
class RecollectTest : public ::testing::Test, public MarketWorld {
protected:
    RecollectTest() {
        s.revealMap();
        base = agentFor(UnitTypes::Terran_Command_Center, Position(400, 400));
    }
    Unit* field(int x, int y) { return s.spawn(s.neutralId(), UnitTypes::Resource_Mineral_Field, Position(x, y)); }
    Unit* refinery(int x, int y) {
        Unit* r = s.spawn(0, UnitTypes::Terran_Refinery, Position(x, y));
        environment->addAgent(r);
        return r;
    }
    Agent* scv(int x = 300, int y = 500) { return agentFor(UnitTypes::Terran_SCV, Position(x, y)); }
    // The base takes in what is in its reach now.
    void refreshBase() { base->update(); }
    // The caller has to pair T with its own code, since the cast is not checked.
    template <class T>
    std::vector<T*> tasksOf(int code) {
        std::vector<T*> found;
        for (Task* t : environment->tasksOfType(code)) found.push_back(static_cast<T*>(t));
        return found;
    }

    Agent* base;
};

TEST_F(RecollectTest, EveryFieldInReachGetsATaskAtOnceRefineriesOneAFrame) {
    for (int i = 0; i < 8; ++i) field(250 + i * 40, 250);
    refinery(600, 420);
    refinery(200, 420);
    refreshBase();

    RecollectMinTask::generate(environment.get());
    RecollectGasTask::generate(environment.get());
    EXPECT_EQ(tasksOf<RecollectMinTask>(TaskType::RecollectMin).size(), 8u);
    EXPECT_EQ(tasksOf<RecollectGasTask>(TaskType::RecollectGas).size(), 1u);
    // Three places a task: 8 fields make 24, the one refinery task so far 3, together 27.
    EXPECT_EQ(environment->wantedMineralWorkers, 24);
    EXPECT_EQ(environment->wantedGasWorkers, 3);
    EXPECT_EQ(environment->wantedWorkers, 27);

    // A field or refinery that a live task works gets no second task.
    refreshBase();
    RecollectMinTask::generate(environment.get());
    RecollectGasTask::generate(environment.get());
    EXPECT_EQ(tasksOf<RecollectMinTask>(TaskType::RecollectMin).size(), 8u);
    EXPECT_EQ(tasksOf<RecollectGasTask>(TaskType::RecollectGas).size(), 2u);
    RecollectGasTask::generate(environment.get());
    EXPECT_EQ(tasksOf<RecollectGasTask>(TaskType::RecollectGas).size(), 2u);

    // Every task gone: the place counters are back at 0, not below.
    environment->wantedWorkers = 5;  // as if counted down elsewhere already
    // Iterates over a copy because the loop erases from the original set. The ten tasks hold 30
    // places against a total set to 5, so the total has to stop at 0 as they are deleted.
    for (Task* t : Taskset(environment->tasks)) {
        environment->tasks.erase(t);
        delete t;
    }
    EXPECT_EQ(environment->wantedMineralWorkers, 0);
    EXPECT_EQ(environment->wantedGasWorkers, 0);
    EXPECT_EQ(environment->wantedWorkers, 0);
}

TEST_F(RecollectTest, ALiftedBaseGetsNoNewTasks) {
    field(300, 250);
    refreshBase();
    // Lifted after its field was taken in, so the state of the base alone keeps the generator from
    // making a task.
    s.state(base->unit).lifted = true;
    RecollectMinTask::generate(environment.get());
    EXPECT_TRUE(environment->tasks.empty());
}

// Each task wants its kind's share of the finished workers: at least one,
// at most its three places.
TEST_F(RecollectTest, DesiredWorkersFollowTheShareOfPlaces) {
    struct Row {
        int mineralPlaces, gasPlaces, workers, mineralWants, gasWants;
    };
    // A task wants workers * its kind's places / all places, cut down to a whole number and held
    // within 1 to 3. Row one: minerals 20 * 24 / 27 = 17.8, held to 3; gas 20 * 3 / 27 = 2.2,
    // giving 2. Row three: minerals 2 * 24 / 27 = 1.8, giving 1 and not 2.
    const Row rows[] = {{24, 3, 20, 3, 2}, {3, 3, 0, 1, 1}, {24, 3, 2, 1, 1}, {6, 3, 3, 2, 1}};
    for (const Row& row : rows) {
        MarketWorld w;
        w.s.revealMap();
        auto* minTask = new RecollectMinTask(w.s.spawn(w.s.neutralId(), UnitTypes::Resource_Mineral_Field,
                                                       Position(300, 300)),
                                             w.environment.get());
        auto* gasTask = new RecollectGasTask(w.s.spawn(0, UnitTypes::Terran_Refinery, Position(600, 300)),
                                             w.environment.get());
        w.env().addTask(minTask);
        w.env().addTask(gasTask);
        // Set after both tasks are in, so these figures replace whatever the tasks counted for
        // themselves.
        w.env().wantedMineralWorkers = row.mineralPlaces;
        w.env().wantedGasWorkers = row.gasPlaces;
        for (int i = 0; i < row.workers; ++i) w.agentFor(UnitTypes::Terran_SCV, Position(100 + i * 10, 500));
        minTask->evaluateStatus();
        gasTask->evaluateStatus();
        SCOPED_TRACE(std::to_string(row.mineralPlaces) + "/" + std::to_string(row.gasPlaces) + " places, " +
                     std::to_string(row.workers) + " workers");
        EXPECT_EQ(minTask->desiredWorkers, row.mineralWants);
        EXPECT_EQ(gasTask->desiredWorkers, row.gasWants);
        EXPECT_EQ(minTask->status, TaskStatus::InProgress);
        EXPECT_EQ(minTask->message, "No issues.");
        EXPECT_TRUE(minTask->canExecute);
    }
}

TEST_F(RecollectTest, ATaskWhoseResourceIsGoneIsCompleted) {
    Unit* f = field(300, 250);
    auto* task = new RecollectMinTask(f, environment.get());
    environment->addTask(task);
    s.kill(f);
    // The task still points at the killed field and has to report its end as Completed, not
    // Failed.
    task->evaluateStatus();
    EXPECT_EQ(task->status, TaskStatus::Completed);
    EXPECT_EQ(task->message, "No more minerals.");
}

TEST_F(RecollectTest, WorkersAreChosenByDistanceOthersAreUnfit) {
    Unit* f = field(300, 250);
    auto* task = new RecollectMinTask(f, environment.get());
    environment->addTask(task);
    Agent* near = scv(300, 300);
    // The qualifier is needed: the new variable is already in scope in its own initializer and
    // would hide the member function.
    Agent* marine = MarketWorld::marine(300, 320);
    // The + 1 keeps the division defined at distance 0, where the aptitude peaks at 100; at
    // distance 24 it is 4. The Marine stands close by too, so its -1.0 comes from its type.
    EXPECT_DOUBLE_EQ(task->computeAptitude(near), 100.0 / (f->getDistance(near->unit) + 1));
    EXPECT_DOUBLE_EQ(task->computeAptitude(marine), -1.0);
}

TEST_F(RecollectTest, PrioritiesRiseWithCommittedSpendingAndFewGatherers) {
    auto* minTask = new RecollectMinTask(field(300, 250), environment.get());
    auto* gasTask = new RecollectGasTask(refinery(600, 420), environment.get());
    environment->addTask(minTask);
    environment->addTask(gasTask);
    s.setResources(0, 100, 0);
    Agent* miner = scv();
    give(miner, minTask);

    environment->committedMinerals = 0;
    minTask->updatePriority();
    EXPECT_DOUBLE_EQ(minTask->priority, 30.0);
    // M = 1, G = 0, k = 0: need 1/2; c = 1 (at least), s = 1 (at least).
    gasTask->updatePriority();
    // This is 125, so the priority is 125 / 1125 * 10 + 30, about 31.1. The fraction stays below
    // 1, which keeps the result from reaching 40.
    double x = 1.0 / 2.0 * 500 * 0.5;
    EXPECT_DOUBLE_EQ(gasTask->priority, x / (x + 1000) * 10 + 30);

    // c = 300 against 100 in hand; G = 0, M = 1, k = 1: need (0 + 5 - 1) / 6.
    environment->committedMinerals = 300;
    minTask->updatePriority();
    // This is 2.5, for a priority of about 30.02.
    x = 300.0 / 400.0 * 5 * (4.0 / 6.0);
    EXPECT_DOUBLE_EQ(minTask->priority, x / (x + 1000) * 10 + 30);
}

TEST_F(RecollectTest, AMinerIsLeftAloneAGasWorkerElsewhereIsSentHere) {
    Unit* f1 = field(300, 250);
    Unit* f2 = field(500, 250);
    Unit* here = refinery(600, 420);
    Unit* there = refinery(200, 420);
    s.advance();
    auto* minTask = new RecollectMinTask(f1, environment.get());
    auto* gasTask = new RecollectGasTask(here, environment.get());
    environment->addTask(minTask);
    environment->addTask(gasTask);

    Agent* miner = scv();
    ASSERT_TRUE(miner->unit->gather(f2));
    s.advance();
    // Makes sure execute() meets a worker that is already mining, and on a field other than the
    // task's; otherwise the missing order below would prove nothing.
    ASSERT_TRUE(miner->unit->isGatheringMinerals());
    size_t ordersBefore = s.orders().size();
    EXPECT_TRUE(minTask->execute(miner));
    EXPECT_EQ(s.orders().size(), ordersBefore);  // mining another field is fine

    Agent* gasWorker = scv(250, 500);
    ASSERT_TRUE(gasWorker->unit->gather(there));
    s.advance();
    ASSERT_TRUE(gasWorker->unit->isGatheringGas());
    // Unlike the miner, a gas worker at another refinery is redirected, and its target changes
    // without a frame passing.
    EXPECT_TRUE(gasTask->execute(gasWorker));
    EXPECT_EQ(gasWorker->unit->getTarget(), here);
    // Already on its way here: nothing more to say.
    ordersBefore = s.orders().size();
    EXPECT_TRUE(gasTask->execute(gasWorker));
    EXPECT_EQ(s.orders().size(), ordersBefore);
}

}  // namespace
