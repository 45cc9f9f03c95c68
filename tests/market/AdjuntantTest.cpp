#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "market/Adjuntant.h"
#include "market/MarketWorld.h"
#include "tasks/economy/TrainMarineTask.h"

namespace {

using namespace BWAPI;

class AdjuntantTest : public ::testing::Test, public MarketWorld {
protected:
    // Runs the market on that frame.
    void processAt(int frame) {
        s.setFrame(frame);
        adjuntant.process();
    }

    Adjuntant adjuntant{environment.get(), nullptr};
};

TEST_F(AdjuntantTest, RanksByPriorityAndEqualPrioritiesKeepTheSetOrderAndTakeNothingFromEachOther) {
    std::vector<int> journal;
    ScriptedTask* first = task(50);
    ScriptedTask* second = task(50);
    ScriptedTask* urgent = task(60);
    for (ScriptedTask* t : {first, second, urgent}) {
        t->journal = &journal;
        t->wantedAgents = 1;
    }
    urgent->aptitude = -1.0;  // ranked first, but takes nobody
    Agent* agent = marine();

    for (int frame = 10; frame < 80; ++frame) processAt(frame);

    EXPECT_EQ(std::vector<int>(journal.begin(), journal.begin() + 3),
              (std::vector<int>{urgent->id, first->id, second->id}));
    EXPECT_EQ(agent->task, first);
    EXPECT_GT(agent->heldTime, 51);
    EXPECT_TRUE(second->agents.empty());
}

struct PreemptionCase {
    const char* name;
    int heldTime;
    bool holderPreemptible;
    double holderPriority;
    bool taken;
};

TEST_F(AdjuntantTest, OnlyAMoreUrgentTaskTakesAnAgentHeldLongEnoughFromAPreemptibleTask) {
    const PreemptionCase cases[] = {
        {"held 50 steps", 50, true, 10.0, false},
        {"held 51 steps", 51, true, 10.0, true},
        {"holder not preemptible", 500, false, 10.0, false},
        {"holder as urgent", 500, true, 50.0, false},
    };
    for (const PreemptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTask* holder = task(c.holderPriority, c.holderPreemptible);
        ScriptedTask* urgent = task(50.0);
        holder->updatePriority();
        urgent->updatePriority();
        Agent* agent = marine();
        give(agent, holder);
        agent->heldTime = c.heldTime;
        agent->phase = 7;

        adjuntant.assign(urgent, env().agentsByUnit);

        EXPECT_EQ(agent->task, c.taken ? urgent : holder);
        EXPECT_EQ(holder->agents.count(agent), c.taken ? 0u : 1u);
        EXPECT_EQ(urgent->agents.count(agent), c.taken ? 1u : 0u);
        EXPECT_EQ(agent->heldTime, c.taken ? 0 : c.heldTime);
        EXPECT_EQ(agent->phase, c.taken ? 0 : 7);
        env().removeAgent(agent->unit);
    }
}

TEST_F(AdjuntantTest, ATaskGetsExactlyTheAgentsItAsksForBestAptitudeFirstEqualsInUnitOrder) {
    ScriptedTask* one = task(60);
    ScriptedTask* three = task(50);
    one->wantedAgents = 1;
    three->wantedAgents = 3;
    std::vector<Agent*> agents;
    for (int i = 0; i < 10; ++i) agents.push_back(marine(100 + 40 * i, 500));
    one->aptitudes[agents[4]->unit] = 9.0;
    three->aptitudes[agents[7]->unit] = 5.0;
    for (Agent* a : {agents[2], agents[6], agents[8]}) three->aptitudes[a->unit] = 3.0;

    processAt(10);

    EXPECT_EQ(one->agents, (Agentset{agents[4]}));
    EXPECT_EQ(three->agents, (Agentset{agents[7], agents[2], agents[6]}));
}

struct UnfitCase {
    const char* name;
    std::function<void(sim::SimUnit&)> change;
    double aptitude;
};

TEST_F(AdjuntantTest, UnfinishedMorphingStuckOrUnfitAgentsAreNeverAssignedAndKeepTheirTask) {
    const UnfitCase cases[] = {
        {"morphing", [](sim::SimUnit& u) { u.morphing = true; }, 1.0},
        {"not completed", [](sim::SimUnit& u) { u.completed = false; }, 1.0},
        {"build time left", [](sim::SimUnit& u) { u.remainingBuildTime = 30; }, 1.0},
        {"stuck", [](sim::SimUnit& u) { u.stuck = true; }, 1.0},
        {"aptitude -1", [](sim::SimUnit&) {}, -1.0},
    };
    for (const UnfitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTask* holder = task(1.0);
        ScriptedTask* urgent = task(99.0);
        holder->updatePriority();
        urgent->updatePriority();
        urgent->aptitude = c.aptitude;
        Agent* holding = marine(100, 100);
        Agent* idle = marine(200, 100);
        give(holding, holder);
        holding->heldTime = 500;
        c.change(s.state(holding->unit));
        c.change(s.state(idle->unit));

        adjuntant.assign(urgent, env().agentsByUnit);

        EXPECT_EQ(holding->task, holder);
        EXPECT_EQ(idle->task, nullptr);
        EXPECT_TRUE(urgent->agents.empty());
        env().removeAgent(holding->unit);
        env().removeAgent(idle->unit);
    }
}

TEST_F(AdjuntantTest, ATaskFinishedInTheStepsIsRemovedNextFrameAndItsAgentServesAnotherTaskThatFrame) {
    ScriptedTask* finishing = task(90);
    ScriptedTask* waiting = task(10);
    finishing->wantedAgents = 1;
    finishing->finishWhenExecuted = true;
    Agent* agent = marine();
    const int finishingId = finishing->id;

    processAt(100);
    EXPECT_EQ(finishing->executionFrames(), std::vector<int>{100});
    EXPECT_EQ(finishing->status, TaskStatus::Completed);
    EXPECT_EQ(env().tasks.size(), 2u);
    EXPECT_EQ(agent->task, finishing);

    processAt(101);
    ASSERT_EQ(env().tasks.size(), 1u);
    EXPECT_NE((*env().tasks.begin())->id, finishingId);
    EXPECT_EQ(agent->task, waiting);
    EXPECT_EQ(waiting->executionFrames(), std::vector<int>{101});
}

TEST_F(AdjuntantTest, CompletedAndFailedTasksAreDeletedAndReleaseTheirAgentsBlockedOnesStay) {
    const int statuses[] = {TaskStatus::Completed, TaskStatus::Blocked, TaskStatus::Failed};
    std::vector<Agent*> agents;
    for (int status : statuses) {
        ScriptedTask* t = task(50);
        t->status = status;
        t->wantedAgents = 1;
        agents.push_back(marine(100 + 100 * int(agents.size()), 100));
        give(agents.back(), t);
    }
    const Task* blocked = agents[1]->task;

    processAt(10);

    EXPECT_EQ(env().tasks, (Taskset{const_cast<Task*>(blocked)}));
    EXPECT_EQ(agents[0]->task, nullptr);
    EXPECT_EQ(agents[1]->task, blocked);
    EXPECT_EQ(agents[2]->task, nullptr);
}

// The generator of the cycle test: one task, made once.
ScriptedTask* made = nullptr;
void generateOneScriptedTask(Environment* environment) {
    if (made) return;
    made = new ScriptedTask(environment, 50);
    made->wantedAgents = 1;
    environment->addTask(made);
}

TEST(AdjuntantCycleTest, ATaskGeneratedThisFrameIsRankedAssignedEvaluatedAndExecutedThisFrame) {
    MarketWorld world;
    made = nullptr;
    Adjuntant adjuntant(world.environment.get(), nullptr, {{"Generate ScriptedTask", generateOneScriptedTask}});
    Agent* agent = world.marine();
    world.s.setFrame(300);

    adjuntant.process();

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->createdFrame, 300);
    EXPECT_EQ(agent->task, made);
    EXPECT_TRUE(made->canExecute);
    EXPECT_EQ(made->executionFrames(), std::vector<int>{300});
    EXPECT_NE(adjuntant.getProfiler().findTimer("Generate ScriptedTask"), nullptr);
}

// With a real family: the Marine's task, made on the first frame, wants its
// building from its first evaluation on. On the second frame it is handed
// the Barracks and only then evaluated, so it finds its building and the
// Barracks trains in that same frame.
TEST(AdjuntantCycleTest, ARealTaskIsEvaluatedAfterItsAssignmentAndActsOnTheFrameItGetsItsBuilding) {
    MarketWorld world;
    world.s.revealMap();
    world.s.setResources(0, 500, 0);
    Agent* barracks = world.agentFor(UnitTypes::Terran_Barracks, Position(400, 400));
    world.s.setSupply(0, 0, 20);
    Adjuntant adjuntant(world.environment.get(), nullptr,
                        {{"Generate TrainMarineTask", TrainMarineTask::generate}});
    world.environment->initialize();
    world.s.setFrame(300);
    world.environment->refresh();
    adjuntant.process();
    EXPECT_EQ(barracks->task, nullptr);
    EXPECT_TRUE(world.s.ordersOf(barracks->unit).empty());
    world.s.setFrame(301);
    world.environment->refresh();
    adjuntant.process();
    ASSERT_NE(barracks->task, nullptr);
    EXPECT_EQ(barracks->task->message, "No issues.");
    ASSERT_EQ(world.s.ordersOf(barracks->unit).size(), 2u);  // the order and its rally point
    EXPECT_EQ(world.s.ordersOf(barracks->unit)[0].command, UnitCommandTypes::Train);
    EXPECT_TRUE(world.s.ordersOf(barracks->unit)[0].accepted);
}

}  // namespace
