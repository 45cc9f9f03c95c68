/*
 * Tests the tasks that give a Terran building its add-on, from the generators that open them to
 * the finished or lost add-on. Small tests write unit states straight into the scenario and call
 * one step of a task by hand; evaluateStatus comes before execute there, because it settles the
 * status and finds the add-on. The longer ones let the market run frame by frame and look at the
 * units, the money and the orders that come out. The records they share are the environment's list
 * of tasks, its committed price and its marks on targeted buildings, which have to be given back
 * when a task ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "market/Adjuntant.h"
#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/economy/AddonBuildComSatTask.h"
#include "tasks/economy/AddonBuildControlTowerTask.h"
#include "tasks/economy/AddonBuildMachineShopTask.h"

using namespace BWAPI;

namespace {

// A world in sight where finished units get their agents.
struct AddonWorld : MarketWorld {
    AddonWorld() { s.revealMap(); }
    // A finished unit with its agent, apart from the others.
    Agent* place(UnitType type) {
        // Six places to a row, 300 pixels apart, with 250 between rows: slot 7 stands at 500,450.
        // The spacing leaves room for an add-on on the right of a building.
        const int slot = placed++;
        return agentFor(type, Position(200 + (slot % 6) * 300, 200 + (slot / 6) * 250));
    }
    // A finished add-on of the type against the building.
    Unit* attach(Agent* building, UnitType addonType) {
        Unit* addon = s.spawn(0, addonType, building->unit->getPosition() + Position(96, 16));
        // The link is written by hand and no order is given, so the building's order record stays
        // empty. Without it the add-on would merely stand beside the building.
        s.state(building->unit).addon = s.state(addon).id;
        s.refresh();
        return addon;
    }
    size_t live(int code) { return environment->tasksOfType(code).size(); }
    template <class T>
    T* addTask() {
        // The environment holds the task from here on; a test that wants it gone earlier calls
        // removeTask.
        auto* task = new T(environment.get());
        environment->addTask(task);
        return task;
    }
    int placed = 0;
};

class AddonBuildTaskTest : public ::testing::Test, public AddonWorld {};

struct GeneratorCase {
    const char* name;
    std::function<void(AddonWorld&)> setup;
    // The generators need no task object, so a plain function pointer is enough, while the setups
    // capture other lambdas and need std::function.
    void (*generate)(Environment*);
    int code;
    // Counts the open tasks after the generator has run, including one that the setup opened: the
    // row with a task already open expects 2, of which only one is new.
    size_t created;
};

// Every row starts from two finished Factories or two finished Command Centers.
TEST(AddonGeneratorTest, OneOpenTaskForEveryFinishedLandedBuildingWithoutAddonOrAddonTask) {
    auto factories = [](AddonWorld& w) {
        w.place(UnitTypes::Terran_Factory);
        w.place(UnitTypes::Terran_Factory);
    };
    auto bases = [](AddonWorld& w, bool academy) {
        w.place(UnitTypes::Terran_Command_Center);
        w.place(UnitTypes::Terran_Command_Center);
        if (academy) w.place(UnitTypes::Terran_Academy);
    };
    auto firstOf = [](AddonWorld& w, UnitType type) {
        // Takes whichever building the environment lists first. The two are alike, so the expected
        // count does not depend on the choice.
        return w.env().completedAgentsOfUnitType(type).begin()->second;
    };
    const GeneratorCase cases[] = {
        {"two free Factories", factories, AddonBuildMachineShopTask::generate,
         TaskType::AddonBuildMachineShop, 2},
        {"one held by an add-on task",
         [&](AddonWorld& w) {
             factories(w);
             // Only the mark on the building is set, with no task behind it, so the one task
             // counted belongs to the other Factory.
             w.env().addTarget(firstOf(w, UnitTypes::Terran_Factory)->unit, TaskType::AddonBuild);
         },
         AddonBuildMachineShopTask::generate, TaskType::AddonBuildMachineShop, 1},
        {"one task already open",
         [&](AddonWorld& w) {
             factories(w);
             w.addTask<AddonBuildMachineShopTask>();
         },
         AddonBuildMachineShopTask::generate, TaskType::AddonBuildMachineShop, 2},
        {"one Factory unfinished",
         [&](AddonWorld& w) {
             factories(w);
             // The agent stays known while its building is unfinished again, which shows that the
             // generator counts finished buildings and not agents.
             w.s.underConstruction(firstOf(w, UnitTypes::Terran_Factory)->unit, 100);
         },
         AddonBuildMachineShopTask::generate, TaskType::AddonBuildMachineShop, 1},
        {"a Starport", [](AddonWorld& w) { w.place(UnitTypes::Terran_Starport); },
         AddonBuildControlTowerTask::generate, TaskType::AddonBuildControlTower, 1},
        {"bases without an Academy", [&](AddonWorld& w) { bases(w, false); }, AddonBuildComSatTask::generate,
         TaskType::AddonBuildComSat, 0},
        {"bases with an Academy", [&](AddonWorld& w) { bases(w, true); }, AddonBuildComSatTask::generate,
         TaskType::AddonBuildComSat, 2},
        {"one base lifted",
         [&](AddonWorld& w) {
             bases(w, true);
             w.s.state(firstOf(w, UnitTypes::Terran_Command_Center)->unit).lifted = true;
         },
         AddonBuildComSatTask::generate, TaskType::AddonBuildComSat, 1},
        {"one base with its Comsat Station",
         [&](AddonWorld& w) {
             bases(w, true);
             w.attach(firstOf(w, UnitTypes::Terran_Command_Center), UnitTypes::Terran_Comsat_Station);
         },
         AddonBuildComSatTask::generate, TaskType::AddonBuildComSat, 1},
    };
    for (const GeneratorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, or the tasks and marks of one row would count in the next.
        AddonWorld w;
        c.setup(w);
        c.generate(w.environment.get());
        EXPECT_EQ(w.live(c.code), c.created);
        // Run again, it adds nothing: the open tasks count.
        c.generate(w.environment.get());
        EXPECT_EQ(w.live(c.code), c.created);
        // A task carries the common add-on code beside its own, and the setups open no other kind
        // of add-on task, so both counts agree.
        EXPECT_EQ(w.live(TaskType::AddonBuild), c.created);
    }
}

// The three arrays run in the same order, which the type check relies on: the Comsat Station task
// has code 13, the Machine Shop 14 and the Control Tower 15.
TEST_F(AddonBuildTaskTest, TasksAreNamedAfterTheirAddonRankAboveOrdinaryOrdersAndCommitTheirPrice) {
    AddonBuildTask* tasks[] = {addTask<AddonBuildComSatTask>(), addTask<AddonBuildMachineShopTask>(),
                               addTask<AddonBuildControlTowerTask>()};
    const char* names[] = {"Build Addon Terran Comsat Station", "Build Addon Terran Machine Shop",
                           "Build Addon Terran Control Tower"};
    const UnitType builders[] = {UnitTypes::Terran_Command_Center, UnitTypes::Terran_Factory,
                                 UnitTypes::Terran_Starport};
    for (int i = 0; i < 3; ++i) {
        tasks[i]->updatePriority();
        EXPECT_EQ(tasks[i]->name, names[i]);
        EXPECT_EQ(tasks[i]->builderType, builders[i]);
        EXPECT_EQ(tasks[i]->types, (std::set<int>{TaskType::Any, TaskType::AddonBuild, 13 + i}));
        EXPECT_DOUBLE_EQ(tasks[i]->priority, 69.9009900990099);
        EXPECT_TRUE(tasks[i]->preemptible);
    }
    // Three add-ons at 50 minerals and 50 gas apiece. The price is committed while a task is open,
    // though no building has been given to it yet.
    EXPECT_EQ(environment->committedMinerals, 150);
    EXPECT_EQ(environment->committedGas, 150);
    for (AddonBuildTask* task : tasks) removeTask(task);
    EXPECT_EQ(environment->committedMinerals, 0);
    EXPECT_EQ(environment->committedGas, 0);
}

// Walks one task through its waiting reasons in the order in which they are tested. A missing
// building hides the lack of money, and the lack of money hides the missing unit, so the message
// names the first obstacle only. Waiting leaves the status at NotEvaluated; it is no failure.
TEST_F(AddonBuildTaskTest, WaitsForThePrerequisitesThenTheMoneyThenABuilding) {
    auto* task = addTask<AddonBuildMachineShopTask>();
    s.setResources(0, 1000, 1000);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "Required building hasn't been created.");
    EXPECT_FALSE(task->canExecute);
    EXPECT_EQ(environment->reservedMinerals, 0);  // nothing held back for it
    // With no Factory on the map there is nothing to ask the market for, so the task does not bid
    // for units yet.
    task->updateNeedsMoreUnits();
    EXPECT_FALSE(task->needsMoreUnits);

    Agent* factory = place(UnitTypes::Terran_Factory);
    // 40 of 50 minerals: four fifths of the price plus the margin.
    s.setResources(0, 40, 1000);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "Not enough resources.");
    EXPECT_FALSE(task->canExecute);
    EXPECT_EQ(environment->reservedMinerals, 48);
    // Gas is held back in the same share as minerals although 1000 gas is at hand: the scarcer of
    // the two sets the share for both.
    EXPECT_EQ(environment->reservedGas, 48);
    EXPECT_EQ(task->status, TaskStatus::NotEvaluated);

    // Cleared by hand so that the amounts read below come from the second evaluation alone.
    environment->reservedMinerals = environment->reservedGas = 0;
    s.setResources(0, 1000, 1000);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No unit assigned.");
    EXPECT_FALSE(task->canExecute);
    EXPECT_EQ(task->status, TaskStatus::NotEvaluated);
    EXPECT_EQ(environment->reservedMinerals, 58);
    task->updateNeedsMoreUnits();
    // A Factory now stands and the money is there, so the only thing lacking is the unit, and the
    // task asks for one.
    EXPECT_TRUE(task->needsMoreUnits);

    give(factory, task);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No issues.");
    EXPECT_TRUE(task->canExecute);
    EXPECT_EQ(task->status, TaskStatus::InProgress);
    task->updateNeedsMoreUnits();
    EXPECT_FALSE(task->needsMoreUnits);
}

TEST(AddonAptitudeTest, OnlyAnIdleLandedBuildingOfTheCarryingTypeWithoutAddonOrAddonTaskIsFit) {
    struct Case {
        const char* name;
        UnitType type;
        std::function<void(AddonWorld&, Agent*)> change;
        // 1.0 means fit and -1.0 unfit; no grade between them is expected here, since one idle
        // Factory is as good as another.
        double aptitude;
    };
    const Case cases[] = {
        {"idle Factory", UnitTypes::Terran_Factory, [](AddonWorld&, Agent*) {}, 1.0},
        {"Barracks", UnitTypes::Terran_Barracks, [](AddonWorld&, Agent*) {}, -1.0},
        {"lifted", UnitTypes::Terran_Factory,
         [](AddonWorld& w, Agent* a) { w.s.state(a->unit).lifted = true; }, -1.0},
        {"training", UnitTypes::Terran_Factory,
         [](AddonWorld& w, Agent* a) {
             w.s.state(a->unit).trainingQueue.push_back(UnitTypes::Terran_Vulture);
         },
         -1.0},
        {"with its Machine Shop", UnitTypes::Terran_Factory,
         [](AddonWorld& w, Agent* a) { w.attach(a, UnitTypes::Terran_Machine_Shop); }, -1.0},
        {"held by another add-on task", UnitTypes::Terran_Factory,
         [](AddonWorld& w, Agent* a) { AddonWorld::give(a, w.addTask<AddonBuildMachineShopTask>()); }, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddonWorld w;
        Agent* building = w.place(c.type);
        c.change(w, building);
        // Made after the change, so that in the last row the Factory is already held by a
        // different task when this one judges it.
        auto* task = w.addTask<AddonBuildMachineShopTask>();
        EXPECT_DOUBLE_EQ(task->computeAptitude(building), c.aptitude);
    }
}

// The market hands a busy Factory nothing, so the task waits for it.
TEST_F(AddonBuildTaskTest, ATaskWaitsForItsBuildingToFallIdle) {
    Agent* factory = place(UnitTypes::Terran_Factory);
    s.state(factory->unit).trainingQueue.push_back(UnitTypes::Terran_Vulture);
    s.setResources(0, 1000, 1000);
    auto* task = addTask<AddonBuildMachineShopTask>();
    task->evaluateStatus();
    // The market is built without generators and only its assignment step is called, so the single
    // task is the only one that could take the Factory.
    Adjuntant(environment.get(), nullptr, {}).assign(task, environment->agentsByUnit);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No unit assigned.");
    EXPECT_EQ(factory->task, nullptr);
}

TEST_F(AddonBuildTaskTest, AHolderIsRecordedUnderTheAddonCodeOnlyWhileItHoldsTheTask) {
    Agent* factory = place(UnitTypes::Terran_Factory);
    auto* holder = addTask<AddonBuildMachineShopTask>();
    auto* other = addTask<AddonBuildMachineShopTask>();
    give(factory, holder);
    EXPECT_TRUE(environment->isTargeted(factory->unit, TaskType::AddonBuild));
    // Asked to drop an agent it does not hold, a task changes nothing.
    EXPECT_EQ(other->removeAgent(factory), 0);
    EXPECT_TRUE(environment->isTargeted(factory->unit, TaskType::AddonBuild));
    EXPECT_EQ(holder->removeAgent(factory), 1);
    EXPECT_FALSE(environment->isTargeted(factory->unit, TaskType::AddonBuild));

    // Deleted while held, as the market deletes a finished task.
    give(factory, holder);
    // Removal has to free the agent and clear the mark as well. A mark left behind would keep the
    // Factory from later add-on tasks, since a marked building gets none.
    removeTask(holder);
    EXPECT_EQ(factory->task, nullptr);
    EXPECT_FALSE(environment->isTargeted(factory->unit, TaskType::AddonBuild));
    EXPECT_EQ(environment->committedMinerals, 50);  // the other task's price only
}

TEST_F(AddonBuildTaskTest, ATaskWhoseBuildingIsDestroyedWaitsForAnotherAndStillCountsAsOpen) {
    Agent* doomed = place(UnitTypes::Terran_Factory);
    s.setResources(0, 1000, 1000);
    AddonBuildMachineShopTask::generate(environment.get());
    // The generator met one Factory, so the first task in the list is the only one.
    auto* task = static_cast<AddonBuildTask*>(*environment->tasks.begin());
    give(doomed, task);
    task->evaluateStatus();
    EXPECT_EQ(task->status, TaskStatus::InProgress);

    // Kept apart because the pointer is still needed as a key after the agent has left the
    // environment.
    Unit* lost = doomed->unit;
    s.kill(lost);
    // The death in the game and the removal from the environment are two steps. The second takes
    // the agent out of its task and clears the mark on the building.
    environment->removeAgent(lost);
    EXPECT_TRUE(task->agents.empty());
    EXPECT_FALSE(environment->isTargeted(lost, TaskType::AddonBuild));

    // Another Factory, busy for now: the waiting task serves it, no new one.
    Agent* next = place(UnitTypes::Terran_Factory);
    s.state(next->unit).trainingQueue.push_back(UnitTypes::Terran_Vulture);
    task->evaluateStatus();
    EXPECT_EQ(task->message, "No unit assigned.");
    task->updateNeedsMoreUnits();
    EXPECT_TRUE(task->needsMoreUnits);
    AddonBuildMachineShopTask::generate(environment.get());
    // One building without an add-on and one open task without a building: the waiting task covers
    // the Factory, so the count stays at one.
    EXPECT_EQ(live(TaskType::AddonBuildMachineShop), 1u);
    s.state(next->unit).trainingQueue.clear();
    EXPECT_DOUBLE_EQ(task->computeAptitude(next), 1.0);
}

TEST_F(AddonBuildTaskTest, ARefusedOrderFailsTheTask) {
    Agent* factory = place(UnitTypes::Terran_Factory);
    s.setResources(0, 1000, 1000);
    auto* task = addTask<AddonBuildMachineShopTask>();
    give(factory, task);
    task->evaluateStatus();
    // Set after the evaluation, so the task is already in progress when its order is turned down,
    // and the failure comes from execute alone.
    s.refuse(UnitCommandTypes::Build_Addon);
    EXPECT_FALSE(task->execute(factory));
    EXPECT_EQ(task->status, TaskStatus::Failed);
}

// A Marine idles on the Factory's add-on place: the host refuses the order.
// The Factory then rests from add-on tasks for a while, so that its other
// work gets it, instead of a new task taking it again every frame; once the
// place is clear and the rest over, it gets its Machine Shop.
TEST_F(AddonBuildTaskTest, ABuildingWhoseAddonOrderWasRefusedRestsFromAddonTasksForAWhile) {
    Agent* factory = place(UnitTypes::Terran_Factory);
    const TilePosition tile = factory->unit->getTilePosition();
    // A Factory is four tiles wide and its add-on covers two by two tiles, starting four to the
    // right and one down. The middle of that square is therefore five tiles right and two down
    // from the Factory's corner.
    const Position spot((tile.x() + 5) * 32, (tile.y() + 2) * 32);  // the Machine Shop's middle
    Unit* blocker = s.spawn(0, UnitTypes::Terran_Marine, spot);
    s.setResources(0, 500, 500);
    Adjuntant market(environment.get(), nullptr,
                     {{"Generate AddonBuildMachineShopTask", AddonBuildMachineShopTask::generate}});
    auto refusedOrders = [&] {
        int refused = 0;
        // Counts turned-down add-on orders from the scenario's record, as the task itself may be
        // gone by the time the test looks.
        for (const sim::OrderRecord& order : s.ordersOf(factory->unit))
            if (order.command == UnitCommandTypes::Build_Addon && !order.accepted) ++refused;
        return refused;
    };
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // The game moves first, then the environment takes in the new state, and only then
            // does the market decide on it.
            s.advance();
            environment->refresh();
            market.process();
        }
    };
    frames(100);
    // A single refusal in 100 frames shows the rest at work; without it a new task would take the
    // Factory and be refused again.
    EXPECT_EQ(refusedOrders(), 1);
    EXPECT_EQ(factory->task, nullptr);
    EXPECT_EQ(live(TaskType::AddonBuildMachineShop), 0u);
    auto* task = addTask<AddonBuildMachineShopTask>();
    // The Factory is idle, landed and without an add-on, so only the rest can make it unfit.
    EXPECT_DOUBLE_EQ(task->computeAptitude(factory), -1.0);
    // The probe is taken away again, or it would count as an open task and keep the generator from
    // opening its own.
    removeTask(task);

    s.kill(blocker);
    frames(200);
    Unit* shop = factory->unit->getAddon();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getType(), UnitTypes::Terran_Machine_Shop);
    // Still the one refusal from before: the order given after the rest went through at the first
    // try.
    EXPECT_EQ(refusedOrders(), 1);
}

// Once the add-on stands the task orders nothing more; it ends with the
// add-on, and fails when the add-on is no longer ours to finish.
TEST(AddonFollowTest, TheTaskFollowsItsAddonToTheEndAndAnAddonLostIsNoSuccess) {
    struct Case {
        const char* name;
        void (*change)(AddonWorld&, Agent* factory, Unit* shop);
        int status;
        const char* message;
    };
    const Case cases[] = {
        {"finished",
         [](AddonWorld& w, Agent*, Unit* shop) {
             // Remaining time and completed flag are set together, so that the shop looks finished
             // without the game being advanced.
             w.s.state(shop).remainingBuildTime = 0;
             w.s.state(shop).completed = true;
         },
         TaskStatus::Completed, "Finished."},
        {"destroyed", [](AddonWorld& w, Agent*, Unit* shop) { w.s.kill(shop); }, TaskStatus::Failed,
         "Addon doesn't exist."},
        {"its Factory destroyed",
         [](AddonWorld& w, Agent* factory, Unit*) {
             Unit* lost = factory->unit;
             w.s.kill(lost);
             w.environment->removeAgent(lost);
         },
         TaskStatus::Failed, "Addon lost."},
        {"passed to another player",
         [](AddonWorld& w, Agent*, Unit* shop) {
             // The shop still stands but belongs to the neutral player, so the message is that of
             // a lost add-on and not of a missing one.
             w.s.engine().changeOwner(w.s.state(shop), w.s.neutralId());
         },
         TaskStatus::Failed, "Addon lost."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddonWorld w;
        Agent* factory = w.place(UnitTypes::Terran_Factory);
        auto* task = w.addTask<AddonBuildMachineShopTask>();
        AddonWorld::give(factory, task);
        Unit* shop = w.attach(factory, UnitTypes::Terran_Machine_Shop);
        w.s.underConstruction(shop, 300);

        // This first evaluation has to come before the change: here the task finds the shop
        // through its Factory and remembers it, and only then can it notice the loss.
        task->evaluateStatus();
        EXPECT_EQ(task->addon, shop);
        EXPECT_EQ(task->status, TaskStatus::InProgress);
        EXPECT_FALSE(task->preemptible);  // the building stays with its add-on
        // Returns true without giving an order. A false here would count as a refused order and
        // fail the task.
        EXPECT_TRUE(task->execute(factory));
        EXPECT_TRUE(w.s.ordersOf(factory->unit).empty());

        c.change(w, factory, shop);
        task->evaluateStatus();
        EXPECT_EQ(task->status, c.status);
        EXPECT_EQ(task->message, c.message);
    }
}

// A Factory dies while its Machine Shop is being built; the half-built shop
// stays behind. The next Factory still gets a Machine Shop of its own
// instead of being held by the old task for the rest of the game.
TEST_F(AddonBuildTaskTest, AnAddonLeftByADestroyedBuildingLocksNoOtherBuilding) {
    Agent* first = place(UnitTypes::Terran_Factory);
    s.setResources(0, 500, 500);
    Adjuntant market(environment.get(), nullptr,
                     {{"Generate AddonBuildMachineShopTask", AddonBuildMachineShopTask::generate}});
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            s.advance();
            environment->refresh();
            market.process();
        }
    };
    // Long enough for the market to open the task, assign the Factory and start the shop, and
    // short enough that the shop is unfinished when the Factory dies.
    frames(30);
    Unit* orphan = first->unit->getAddon();
    ASSERT_NE(orphan, nullptr);
    ASSERT_TRUE(orphan->isBeingConstructed());

    Unit* lost = first->unit;
    s.kill(lost);
    environment->removeAgent(lost);
    // Placed only after the loss, so the first 30 frames cannot have given it a task or an add-on.
    Agent* second = place(UnitTypes::Terran_Factory);
    frames(30);
    Unit* shop = second->unit->getAddon();
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop, orphan);
    EXPECT_EQ(shop->getType(), UnitTypes::Terran_Machine_Shop);
}

// The host's own mechanics: the market alone gets the Factory its Machine Shop.
TEST_F(AddonBuildTaskTest, AFactoryWithMoneyGetsItsMachineShopThroughTheMarket) {
    Agent* factory = place(UnitTypes::Terran_Factory);
    s.setResources(0, 500, 500);
    Adjuntant market(environment.get(), nullptr,
                     {{"Generate AddonBuildMachineShopTask", AddonBuildMachineShopTask::generate}});
    // Twice the build time leaves room for the frames the market needs before the order goes out.
    for (int frame = 0; frame < 2 * UnitTypes::Terran_Machine_Shop.buildTime(); ++frame) {
        s.advance();
        environment->refresh();
        market.process();
    }
    Unit* shop = factory->unit->getAddon();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getType(), UnitTypes::Terran_Machine_Shop);
    EXPECT_TRUE(shop->isCompleted());
    // 500 less the price of 50, paid once: a second order or a repeated charge would show here.
    EXPECT_EQ(s.self()->minerals(), 450);
    EXPECT_EQ(s.self()->gas(), 450);
    // The finished task is gone with its price and its record; no other followed.
    EXPECT_TRUE(environment->tasks.empty());
    EXPECT_EQ(environment->committedMinerals, 0);
    EXPECT_FALSE(environment->isTargeted(factory->unit, TaskType::AddonBuild));
    EXPECT_EQ(factory->task, nullptr);
}

}  // namespace
