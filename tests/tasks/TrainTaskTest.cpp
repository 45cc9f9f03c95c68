/*
 * Covers unit production as tasks: how many orders the generators open, how urgent each one is,
 * which building suits it, what it reserves and how it runs to its end. The tests place finished
 * units, set supply and minerals in the simulator, then call one stage of the task at a time and
 * read its public fields. Priorities lie in a band from 60 up to 70, and an aptitude of -1 marks a
 * building that will not do. A task needs a building assigned and a fresh evaluateStatus before
 * execute.
 */
#include <gtest/gtest.h>

#include <functional>

#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/economy/TrainMarineTask.h"
#include "tasks/economy/TrainMedicTask.h"
#include "tasks/economy/TrainSiegeTankTask.h"
#include "tasks/economy/TrainWorkerTask.h"
#include "tasks/economy/TrainWraithTask.h"

using namespace BWAPI;

namespace {

// A world in sight where finished units get their agents.
struct TrainWorld : MarketWorld {
    TrainWorld() { s.revealMap(); }
    // Finished units of the type with their agents, placed apart.
    void place(UnitType type, int count) {
        // Fills a grid of 12 columns, 160 pixels apart across and 130 down. The counter runs on
        // between calls, so different types do not land on one another: the 13th unit of a world,
        // with placed at 12, goes to (100, 230).
        for (int i = 0; i < count; ++i, ++placed)
            agentFor(type, Position(100 + (placed % 12) * 160, 100 + (placed / 12) * 130));
    }
    size_t live(int code) { return environment->tasksOfType(code).size(); }
    int placed = 0;
};

class TrainTest : public ::testing::Test, public TrainWorld {};

TEST_F(TrainTest, GeneratorsKeepOneOpenOrderPerProducer) {
    place(UnitTypes::Terran_Barracks, 2);
    place(UnitTypes::Terran_Starport, 1);
    place(UnitTypes::Terran_Factory, 1);
    // One Marine order is open beforehand. With two Barracks the generator has to count it and add
    // one more, not two.
    environment->addTask(new TrainMarineTask(environment.get()));
    TrainMarineTask::generate(environment.get());
    TrainWraithTask::generate(environment.get());
    TrainSiegeTankTask::generate(environment.get());
    EXPECT_EQ(live(TaskType::TrainMarine), 2u);
    EXPECT_EQ(live(TaskType::TrainWraith), 1u);
    EXPECT_EQ(live(TaskType::TrainSiegeTank), 0u);  // no Machine Shop
    // Every training task is also filed under the shared Train code: two Marines and one Wraith
    // make three.
    EXPECT_EQ(live(TaskType::Train), 3u);
    // The price of every live task is committed.
    EXPECT_EQ(environment->committedMinerals, 2 * 50 + 150);
    EXPECT_EQ(environment->committedGas, 100);
}

TEST_F(TrainTest, MedicsFollowTheMarinesOneForEightWithTheAcademyThere) {
    struct Row {
        int marines, medics, barracks;
        bool academy;
        size_t created;
    };
    // Eight Marines are covered by the one Medic, so nothing is opened. Seventeen leave nine
    // uncovered, and the orders then match the number of Barracks, two or one. The last row has
    // the same need but no Academy, which alone brings it to zero.
    const Row rows[] = {{8, 1, 2, true, 0}, {17, 1, 2, true, 2}, {17, 1, 1, true, 1}, {17, 1, 2, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.marines) + " marines, " + std::to_string(row.medics) + " medics");
        TrainWorld w;
        w.place(UnitTypes::Terran_Marine, row.marines);
        w.place(UnitTypes::Terran_Medic, row.medics);
        w.place(UnitTypes::Terran_Barracks, row.barracks);
        if (row.academy) w.place(UnitTypes::Terran_Academy, 1);
        TrainMedicTask::generate(w.environment.get());
        EXPECT_EQ(w.live(TaskType::TrainMedic), row.created);
    }
}

TEST_F(TrainTest, WorkerOrdersFollowTheDemandNeverPastTheBasesOrSixtyWorkers) {
    place(UnitTypes::Terran_Command_Center, 2);
    place(UnitTypes::Terran_SCV, 3);
    // Three workers against ten wanted leaves seven missing, yet only one order per Command Center
    // may be open. The second call below finds both bases taken and adds none.
    environment->wantedWorkers = 10;
    TrainWorkerTask::generate(environment.get());
    EXPECT_EQ(live(TaskType::TrainWorker), 2u);  // one per base
    TrainWorkerTask::generate(environment.get());
    EXPECT_EQ(live(TaskType::TrainWorker), 2u);

    TrainWorld full;
    full.place(UnitTypes::Terran_Command_Center, 1);
    full.place(UnitTypes::Terran_SCV, 60);
    // Demand is 40 above the workers there and the base has no open order, so the limit of sixty
    // is the only thing that stops the generator.
    full.environment->wantedWorkers = 100;
    TrainWorkerTask::generate(full.environment.get());
    EXPECT_EQ(full.live(TaskType::TrainWorker), 0u);
}

TEST_F(TrainTest, EveryTrainPriorityIsSixtyWhenSupplyIsFull) {
    place(UnitTypes::Terran_SCV, 5);
    environment->wantedWorkers = 20;
    // The last two arguments are supply used and supply total. With none free the supply share is
    // 0, which wipes out any need and leaves the bare 60. Five workers against twenty wanted makes
    // sure the need itself is not zero.
    s.setSupply(0, 20, 20);
    std::vector<TrainTask*> tasks = {new TrainWorkerTask(environment.get()), new TrainMarineTask(environment.get()),
                                     new TrainMedicTask(environment.get()), new TrainWraithTask(environment.get())};
    for (TrainTask* t : tasks) {
        environment->addTask(t);
        t->updatePriority();
        EXPECT_DOUBLE_EQ(t->priority, 60.0) << t->name;
    }
    s.setSupply(0, 10, 20);
    // Now 10 supply is free and 15 workers are missing: x is 10 / 12 x 100 x 15 = 1250, so the
    // priority is 60 + 10 x 1250 / 2250, about 65.6.
    tasks[0]->updatePriority();
    EXPECT_GT(tasks[0]->priority, 60.0);
    EXPECT_LT(tasks[0]->priority, 70.0);
}

// The needs behind the priorities, with 10 of 20 supply free (a share of
// 10 / 12 for a unit of one supply, 10 / 14 for a Wraith's two): workers by the places still open, the
// army by how far it lags 19 per worker behind 10 per attacker, less for a
// type lost more than others, Medics by Marines beyond eight per Medic.
TEST_F(TrainTest, PrioritiesFollowTheWorkerArmyAndMedicNeeds) {
    place(UnitTypes::Terran_SCV, 15);
    place(UnitTypes::Terran_Marine, 11);
    place(UnitTypes::Terran_Medic, 1);
    s.setSupply(0, 10, 20);
    environment->wantedWorkers = 21;
    // Two of the three losses are Marines, which scales the Marine need by (3 - 2 + 20) / (3 + 20)
    // = 21 / 23. No Wraith was lost, so its factor is 23 / 23 and does not show in the table.
    environment->recordLoss(UnitTypes::Terran_Marine);
    environment->recordLoss(UnitTypes::Terran_Marine);
    environment->recordLoss(UnitTypes::Terran_SCV);
    const double share = 10.0 / 12;
    // 285 - 260 = 25. The Medic is not counted as an attacker.
    const double lag = 19 * 15 - 10 * (15 + 11);  // workers are attackers too
    // With a lag of zero the Marine and Wraith rows would expect a plain 60 and prove nothing
    // about the formula.
    ASSERT_GT(lag, 0);
    struct Case {
        TrainTask* task;
        double x;
    };
    // The expected priorities come to about 63.3 for the worker, 66.6 for the Marine, 66.4 for the
    // Wraith and 67.1 for the Medic, so the Medic would go first here.
    const Case cases[] = {
        {new TrainWorkerTask(environment.get()), share * 100 * 6},
        {new TrainMarineTask(environment.get()), share * 100 * lag*(3 - 2 + 20) / (3 + 20)},
        {new TrainWraithTask(environment.get()), 10.0 / 14 * 100 * lag},
        {new TrainMedicTask(environment.get()), share * 1000 * (11 - 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task->name);
        environment->addTask(c.task);
        c.task->updatePriority();
        EXPECT_DOUBLE_EQ(c.task->priority, 60 + 10 * c.x / (c.x + 1000));
    }
}

// Supply was there when the task looked, gone when the building was asked.
TEST_F(TrainTest, AnOrderRefusedForWantOfSupplyFailsTheTask) {
    place(UnitTypes::Terran_Barracks, 1);
    Agent* barracks = environment->completedAgentsOfUnitType(UnitTypes::Terran_Barracks).begin()->second;
    s.setResources(0, 500, 0);
    s.setSupply(0, 10, 20);
    auto* marine = new TrainMarineTask(environment.get());
    environment->addTask(marine);
    give(barracks, marine);
    marine->evaluateStatus();
    ASSERT_TRUE(marine->canExecute);
    // The task is not evaluated again, so canExecute still says yes while the supply is gone.
    // execute has to learn of it from the building's refusal.
    s.setSupply(0, 20, 20);
    EXPECT_FALSE(marine->execute(barracks));
    EXPECT_EQ(marine->status, TaskStatus::Failed);
    // The log keeps refused orders too, which shows that the order really was given and not
    // skipped.
    ASSERT_EQ(s.ordersOf(barracks->unit).size(), 1u);
    EXPECT_FALSE(s.ordersOf(barracks->unit)[0].accepted);
}

// A building busy for 99 more frames scores 100 / 100; once the task has a
// rally point, a building 9 pixels from it scores a tenth of that.
TEST_F(TrainTest, TheAptitudeFallsWithTheBuildingsBusyTimeAndItsDistanceFromTheRallyPoint) {
    place(UnitTypes::Terran_Barracks, 1);
    Agent* barracks = environment->completedAgentsOfUnitType(UnitTypes::Terran_Barracks).begin()->second;
    s.state(barracks->unit).trainingQueue.push_back(UnitTypes::Terran_Marine);
    // The score is 100 / (remaining time + 1), here 100 / 100. The added one keeps an idle
    // building from dividing by zero and gives it 100.
    s.state(barracks->unit).remainingTrainTime = 99;
    auto* marine = new TrainMarineTask(environment.get());
    environment->addTask(marine);
    EXPECT_DOUBLE_EQ(marine->computeAptitude(barracks), 1.0);
    // The distance divides the score in the same way: 1.0 / (9 + 1) = 0.1. Before a rally point is
    // set, distance plays no part.
    marine->rallyPoint = barracks->unit->getPosition() + Position(9, 0);
    EXPECT_DOUBLE_EQ(marine->computeAptitude(barracks), 0.1);
}

// 58 minerals, 8 gas and 2 supply are held back whether or not they can be paid.
TEST_F(TrainTest, AWaitingTaskReservesItsPriceWithAMarginEvenWhenPoor) {
    for (int minerals : {0, 1000}) {
        SCOPED_TRACE(minerals);
        TrainWorld w;
        w.s.setResources(0, minerals, 0);
        // Supply is wide open in both rounds, so minerals alone make the difference.
        w.s.setSupply(0, 0, 20);
        auto* marine = new TrainMarineTask(w.environment.get());
        w.env().addTask(marine);
        marine->evaluateStatus();
        // A Marine costs 50 minerals, no gas and 2 supply in BWAPI's units. The margin of 8 goes
        // on minerals and gas but not on supply, hence 58, 8 and 2.
        EXPECT_EQ(w.env().reservedMinerals, 58);
        EXPECT_EQ(w.env().reservedGas, 8);
        EXPECT_EQ(w.env().reservedSupply, 2);
        EXPECT_EQ(marine->message, minerals ? "No unit assigned." : "Not enough resources.");
        // A task that cannot pay asks for no building. There is no gas in either round, so the 8
        // gas held back is not a condition for asking.
        EXPECT_EQ(marine->unitWanted, minerals > 0);
    }
}

TEST_F(TrainTest, OnlyALandedBuildingOfTheRightKindWithItsAddonIsFit) {
    place(UnitTypes::Terran_Factory, 1);
    place(UnitTypes::Terran_Barracks, 1);
    auto* tank = new TrainSiegeTankTask(environment.get());
    auto* marine = new TrainMarineTask(environment.get());
    environment->addTask(tank);
    environment->addTask(marine);
    EXPECT_EQ(tank->requiredAddon, UnitTypes::Terran_Machine_Shop);
    for (const auto& entry : environment->completedAgents(AgentType::Building)) {
        Agent* a = entry.second;
        if (a->unit->getType() == UnitTypes::Terran_Factory) {
            // The Factory is idle and on the ground; the missing addon alone makes it unfit.
            EXPECT_DOUBLE_EQ(tank->computeAptitude(a), -1.0);  // no Machine Shop
        } else {
            EXPECT_DOUBLE_EQ(marine->computeAptitude(a), 100.0);  // idle
            // Only this flag changes between the two calls, so being lifted is enough to turn the
            // best score into a refusal.
            s.state(a->unit).lifted = true;
            EXPECT_DOUBLE_EQ(marine->computeAptitude(a), -1.0);
        }
    }
}

TEST_F(TrainTest, TrainsWhenTheBuildingIsIdleAndFinishesWhenItsTimeIsOut) {
    place(UnitTypes::Terran_Barracks, 1);
    // Supply is not set by hand in this test; the depot is there to make room for the Marine.
    place(UnitTypes::Terran_Supply_Depot, 1);
    s.setResources(0, 500, 0);
    s.advance();
    Agent* barracks = environment->completedAgentsOfUnitType(UnitTypes::Terran_Barracks).begin()->second;
    auto* task = new TrainMarineTask(environment.get());
    environment->addTask(task);
    task->evaluateStatus();
    give(barracks, task);
    // The first evaluation ran without a building. canExecute depends on the assigned agent, so it
    // has to be worked out again after give.
    task->evaluateStatus();
    EXPECT_TRUE(task->canExecute);
    ASSERT_TRUE(task->execute(barracks));
    EXPECT_EQ(task->status, TaskStatus::InProgress);
    EXPECT_TRUE(barracks->unit->isTraining());
    // execute takes the rally point from the building that accepted the order, and from then on
    // that place weighs on the task's aptitudes.
    EXPECT_EQ(task->rallyPoint, barracks->unit->getPosition());

    // Evaluating right after the order must not take the task as finished; the Marine is still in
    // training.
    task->evaluateStatus();
    EXPECT_EQ(task->status, TaskStatus::InProgress);
    // One frame past the build time, so the check does not hang on the exact frame at which
    // training ends.
    s.advance(UnitTypes::Terran_Marine.buildTime() + 1);
    task->evaluateStatus();
    EXPECT_EQ(task->status, TaskStatus::Completed);
    EXPECT_EQ(task->message, "Finished.");
}

}  // namespace
