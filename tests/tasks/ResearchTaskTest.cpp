/*
 * Exercises the task that has a building research a tech or raise an upgrade, from the generator's
 * choice through reservation and order to its removal. A generate() call adds one task at most and
 * notes its type in a static registry, pendingTechs or pendingUpgrades, which keeps the type from
 * being ordered twice; the entry has to go with the task. evaluateStatus() reserves the price and
 * sets canExecute, and execute() gives the order. Many tests call these steps one by one, while
 * two let an Adjuntant run them frame by frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "market/Adjuntant.h"
#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/economy/ResearchTask.h"

using namespace BWAPI;

namespace {

// A world in sight where finished units get their agents.
struct ResearchWorld : MarketWorld {
    ResearchWorld() { s.revealMap(); }
    // Finished units of the type with their agents, placed apart; returns the last.
    Agent* place(UnitType type, int count = 1) {
        // The placed counter runs on across calls and types, so each unit gets a slot of its own:
        // slot 15 is (580, 230), the fourth place of the second row. A count of 0 returns null.
        Agent* last = nullptr;
        for (int i = 0; i < count; ++i, ++placed)
            last = agentFor(type, Position(100 + (placed % 12) * 160, 100 + (placed / 12) * 130));
        return last;
    }
    std::vector<ResearchTask*> research() {
        std::vector<ResearchTask*> found;
        for (Task* t : environment->tasksOfType(TaskType::Research))
            found.push_back(static_cast<ResearchTask*>(t));
        return found;
    }
    // What the one live research task is about, or "none".
    std::string ordered() {
        auto tasks = research();
        if (tasks.empty()) return "none";
        EXPECT_EQ(tasks.size(), 1u);
        return tasks.front()->name;
    }
    // Goes round the generator, so army size and idle buildings play no part. In each use here one
    // of the two types is set and the other is None; the environment takes over the new task.
    ResearchTask* addTask(UpgradeType upgrade, TechType tech) {
        auto* task = new ResearchTask(upgrade, tech, environment.get());
        environment->addTask(task);
        return task;
    }
    int placed = 0;
};

class ResearchTaskTest : public ::testing::Test, public ResearchWorld {};

struct GeneratorCase {
    const char* name;
    const char* ordered;
    std::function<void(ResearchWorld&)> setup;
};

TEST(ResearchGeneratorTest, OrdersTheFirstTechThenUpgradeThatTheArmyUsesAndAnIdleBuildingCanStart) {
    auto marines = [](ResearchWorld& w, int count) { w.place(UnitTypes::Terran_Marine, count); };
    const GeneratorCase cases[] = {
        {"14 combat units", "none",
         [&](ResearchWorld& w) {
             // One short of the army size: 14 Marines leave an idle Academy unused, and the next
             // case adds the fifteenth.
             marines(w, 14);
             w.place(UnitTypes::Terran_Academy);
         }},
        {"15 combat units", "Research Stim Packs",
         [&](ResearchWorld& w) {
             marines(w, 15);
             w.place(UnitTypes::Terran_Academy);
         }},
        {"workers are no army", "none",
         [&](ResearchWorld& w) {
             // There are 19 units besides the Academy, but 14 that fight, so the limit is not
             // reached.
             marines(w, 14);
             w.place(UnitTypes::Terran_SCV, 5);
             w.place(UnitTypes::Terran_Academy);
         }},
        {"a tech nobody ready would use", "none",
         [&](ResearchWorld& w) {
             // The Goliaths fill the army limit by themselves, so it is the missing Wraith that
             // keeps the Control Tower without an order.
             w.place(UnitTypes::Terran_Goliath, 15);
             w.place(UnitTypes::Terran_Control_Tower);
         }},
        {"its user ready", "Research Cloaking Field",
         [&](ResearchWorld& w) {
             w.place(UnitTypes::Terran_Goliath, 15);
             w.place(UnitTypes::Terran_Wraith);
             w.place(UnitTypes::Terran_Control_Tower);
         }},
        {"the user unfinished", "none",
         [&](ResearchWorld& w) {
             w.place(UnitTypes::Terran_Goliath, 15);
             // The Wraith gets its agent as a finished unit and is then put back under
             // construction; the 15 Goliaths still meet the limit.
             w.s.underConstruction(w.place(UnitTypes::Terran_Wraith)->unit, 50);
             w.place(UnitTypes::Terran_Control_Tower);
         }},
        {"the only researcher busy: the next candidate", "Research Terran Infantry Armor",
         [&](ResearchWorld& w) {
             marines(w, 15);
             // The busy Academy rules out Stim Packs and its own upgrade alike, which leaves the
             // Engineering Bay's first upgrade.
             w.s.state(w.place(UnitTypes::Terran_Academy)->unit).upgrade = UpgradeTypes::U_238_Shells;
             w.place(UnitTypes::Terran_Engineering_Bay);
         }},
        {"a second researcher idle", "Research Stim Packs",
         [&](ResearchWorld& w) {
             marines(w, 15);
             // The first Academy is the busy one, so the search must go past it to the second.
             w.s.state(w.place(UnitTypes::Terran_Academy)->unit).upgrade = UpgradeTypes::U_238_Shells;
             w.place(UnitTypes::Terran_Academy);
         }},
        {"a tech known already", "Research U-238 Shells",
         [&](ResearchWorld& w) {
             marines(w, 15);
             w.place(UnitTypes::Terran_Academy);
             // Stim Packs drop out while the Academy stays idle, so its upgrade is next; there is
             // no Engineering Bay to compete.
             w.s.research(0, TechTypes::Stim_Packs);
         }},
        {"the tech comes first", "Research Stim Packs",
         [&](ResearchWorld& w) {
             marines(w, 15);
             // Placing the Bay before the Academy shows that the order of the buildings does not
             // decide.
             w.place(UnitTypes::Terran_Engineering_Bay);
             w.place(UnitTypes::Terran_Academy);
         }},
        {"an upgrade at its top level", "Research Terran Infantry Weapons",
         [&](ResearchWorld& w) {
             marines(w, 15);
             w.place(UnitTypes::Terran_Engineering_Bay);
             // Level 3 is the highest, so armor drops out and weapons, still at 0, follow.
             w.s.setUpgradeLevel(0, UpgradeTypes::Terran_Infantry_Armor, 3);
         }},
        {"the next levels wait for a Science Facility", "none",
         [&](ResearchWorld& w) {
             marines(w, 15);
             w.place(UnitTypes::Terran_Engineering_Bay);
             // Both upgrades are put at level 1, because weapons left at 0 could still be started
             // and would be ordered.
             w.s.setUpgradeLevel(0, UpgradeTypes::Terran_Infantry_Armor, 1);
             w.s.setUpgradeLevel(0, UpgradeTypes::Terran_Infantry_Weapons, 1);
         }},
        {"with the Science Facility", "Research Terran Infantry Armor",
         [&](ResearchWorld& w) {
             marines(w, 15);
             w.place(UnitTypes::Terran_Engineering_Bay);
             w.place(UnitTypes::Terran_Science_Facility);
             w.s.setUpgradeLevel(0, UpgradeTypes::Terran_Infantry_Armor, 1);
             w.s.setUpgradeLevel(0, UpgradeTypes::Terran_Infantry_Weapons, 1);
         }},
    };
    for (const GeneratorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A world for each case also clears the static registries as it is destroyed; a Stim Packs
        // entry left by one case would make a later one skip that tech.
        ResearchWorld w;
        c.setup(w);
        ResearchTask::generate(w.environment.get());
        EXPECT_EQ(w.ordered(), c.ordered);
    }
}

TEST_F(ResearchTaskTest, OneOrderPerTypeWhileItsTaskLivesAndANewOneAfterIt) {
    place(UnitTypes::Terran_Marine, 15);
    place(UnitTypes::Terran_Academy);
    place(UnitTypes::Terran_Engineering_Bay);
    ResearchTask::generate(environment.get());
    ASSERT_EQ(research().size(), 1u);
    ResearchTask* stim = research().front();
    EXPECT_EQ(stim->techType, TechTypes::Stim_Packs);
    EXPECT_EQ(stim->upgradeType, UpgradeTypes::None);
    EXPECT_EQ(stim->types, (std::set<int>{TaskType::Any, TaskType::Research}));
    EXPECT_EQ(ResearchTask::pendingTechs, std::set<TechType>{TechTypes::Stim_Packs});

    // Stim Packs is on order: the next frame's order is the first upgrade.
    ResearchTask::generate(environment.get());
    ASSERT_EQ(research().size(), 2u);
    ResearchTask* armor = research().back();
    EXPECT_EQ(armor->upgradeType, UpgradeTypes::Terran_Infantry_Armor);
    EXPECT_EQ(ResearchTask::pendingUpgrades, std::set<UpgradeType>{UpgradeTypes::Terran_Infantry_Armor});

    // Gone, whether done or failed, the type may be ordered again.
    removeTask(stim);
    // From here on stim points at a removed task. Armor stays pending, so once Stim Packs are
    // ordered again there are two tasks as before.
    EXPECT_TRUE(ResearchTask::pendingTechs.empty());
    ResearchTask::generate(environment.get());
    EXPECT_EQ(ResearchTask::pendingTechs, std::set<TechType>{TechTypes::Stim_Packs});
    EXPECT_EQ(research().size(), 2u);
}

// The registries are the module's, the tasks the Environment's: the end of a
// game must leave no entry behind, nor a holder pointing at a deleted task.
TEST_F(ResearchTaskTest, TheEndOfTheGameEmptiesTheRegistriesAndReleasesTheHolders) {
    place(UnitTypes::Terran_Marine, 15);
    Agent* academy = place(UnitTypes::Terran_Academy);
    place(UnitTypes::Terran_Engineering_Bay);
    ResearchTask::generate(environment.get());
    ResearchTask::generate(environment.get());
    // The Academy still holds the Stim Packs task when the environment goes, so the teardown has
    // to handle a held task as well as a free one.
    give(academy, research().front());
    // Both registries must be filled first, or finding them empty afterwards would prove nothing.
    ASSERT_FALSE(ResearchTask::pendingTechs.empty());
    ASSERT_FALSE(ResearchTask::pendingUpgrades.empty());

    environment.reset();
    EXPECT_TRUE(ResearchTask::pendingTechs.empty());
    EXPECT_TRUE(ResearchTask::pendingUpgrades.empty());
}

TEST_F(ResearchTaskTest, ThePriorityGrowsWithTheArmyAndIsSharedWithEarlierResearch) {
    // The frame is set before each task is made, because the creation frame decides which tasks
    // count as earlier. The two made at frame 20 do not count each other, so both divide by 2 and
    // the first task by 1.
    s.setFrame(10);
    auto* first = addTask(UpgradeTypes::None, TechTypes::Stim_Packs);
    s.setFrame(20);
    auto* second = addTask(UpgradeTypes::Terran_Infantry_Armor, TechTypes::None);
    auto* sameFrame = addTask(UpgradeTypes::Terran_Infantry_Weapons, TechTypes::None);
    struct Row {
        int army;
        double first, second;
    };
    // x = 1000 (C - 15) / (earlier tasks + 1), into 60 + 10 x / (x + 1000).
    const Row rows[] = {
        {10, 60.0, 60.0}, {15, 60.0, 60.0}, {25, 60 + 10 * 10000.0 / 11000, 60 + 10 * 5000.0 / 6000}};
    // With 25 fighters x is 10000 for the first task, a priority near 69.1, and 5000 for the
    // others, near 68.3. With 10 fighters the difference is negative and has to count as 0: x =
    // -5000 would otherwise give 72.5.
    int placedMarines = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.army);
        place(UnitTypes::Terran_Marine, row.army - placedMarines);
        placedMarines = row.army;
        for (Task* t : environment->tasks) t->updatePriority();
        EXPECT_DOUBLE_EQ(first->priority, row.first);
        EXPECT_DOUBLE_EQ(second->priority, row.second);
        EXPECT_DOUBLE_EQ(sameFrame->priority, row.second);
    }
}

TEST_F(ResearchTaskTest, OnlyAResearcherOfTheRightTypeThatIsNeitherResearchingNorUpgradingIsFit) {
    Agent* academy = place(UnitTypes::Terran_Academy);
    Agent* bay = place(UnitTypes::Terran_Engineering_Bay);
    auto* stim = addTask(UpgradeTypes::None, TechTypes::Stim_Packs);
    auto* armor = addTask(UpgradeTypes::Terran_Infantry_Armor, TechTypes::None);
    EXPECT_DOUBLE_EQ(stim->computeAptitude(academy), 1.0);
    EXPECT_DOUBLE_EQ(stim->computeAptitude(bay), -1.0);
    EXPECT_DOUBLE_EQ(armor->computeAptitude(bay), 1.0);
    EXPECT_DOUBLE_EQ(armor->computeAptitude(academy), -1.0);
    s.state(academy->unit).tech = TechTypes::Optical_Flare;
    EXPECT_DOUBLE_EQ(stim->computeAptitude(academy), -1.0);
    s.state(bay->unit).upgrade = UpgradeTypes::Terran_Infantry_Weapons;
    EXPECT_DOUBLE_EQ(armor->computeAptitude(bay), -1.0);
}

TEST(ResearchStatusTest, TheFirstEvaluationReservesThePriceOnceAndOnlyWithAHolder) {
    struct Case {
        const char* name;
        int minerals, gas;
        bool holder;
        int status;
        const char* message;
        int reservedMinerals, reservedGas;
    };
    // Stim Packs cost 100 of each resource and the margin is 8, hence 108. With 50 of 100 minerals
    // the payable part is one half, applied to both resources: 50 + 8 = 58, although there is gas
    // enough.
    const Case cases[] = {
        {"paid, held", 500, 500, true, TaskStatus::NotEvaluated, "None specified.", 108, 108},
        // Half the minerals: half the price plus the margin on both.
        {"short, held", 50, 500, true, TaskStatus::Blocked, "Not enough resources.", 58, 58},
        {"no holder", 500, 500, false, TaskStatus::Blocked, "No unit assigned.", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResearchWorld w;
        Agent* academy = w.place(UnitTypes::Terran_Academy);
        ResearchTask* task = w.addTask(UpgradeTypes::None, TechTypes::Stim_Packs);
        if (c.holder) ResearchWorld::give(academy, task);
        w.s.setResources(0, c.minerals, c.gas);
        task->evaluateStatus();
        EXPECT_EQ(task->status, c.status);
        EXPECT_EQ(task->message, c.message);
        EXPECT_EQ(task->canExecute, c.status == TaskStatus::NotEvaluated);
        EXPECT_EQ(w.env().reservedMinerals, c.reservedMinerals);
        EXPECT_EQ(w.env().reservedGas, c.reservedGas);

        // Once it has waited, it never reserves again and stays executable with a holder.
        if (!c.holder) ResearchWorld::give(academy, task);
        // Cleared so that the next check sees the second evaluation alone. The paid row is still
        // NotEvaluated and reserves 108 again, while the rows that were Blocked reserve nothing
        // and become executable, even the one still short of minerals.
        w.env().reservedMinerals = w.env().reservedGas = 0;
        task->evaluateStatus();
        EXPECT_EQ(w.env().reservedMinerals, c.status == TaskStatus::Blocked ? 0 : 108);
        EXPECT_TRUE(task->canExecute);
    }
}

TEST_F(ResearchTaskTest, EveryUpgradeLevelIsReservedAtTheFirstLevelsPrice) {
    place(UnitTypes::Terran_Science_Facility);
    Agent* bay = place(UnitTypes::Terran_Engineering_Bay);
    s.setUpgradeLevel(0, UpgradeTypes::Terran_Infantry_Armor, 1);
    s.setResources(0, 1000, 1000);
    auto* task = addTask(UpgradeTypes::Terran_Infantry_Armor, TechTypes::None);
    give(bay, task);
    task->evaluateStatus();
    // The level to be bought is the second, yet the amount reserved is the price of level 1 plus
    // the margin of 8.
    EXPECT_EQ(environment->reservedMinerals, UpgradeTypes::Terran_Infantry_Armor.mineralPrice(1) + 8);
    EXPECT_EQ(environment->reservedGas, UpgradeTypes::Terran_Infantry_Armor.gasPrice(1) + 8);
}

TEST_F(ResearchTaskTest, ExecuteOrdersOnceTheBuildingIsIdleAndARefusalFailsTheTask) {
    Agent* bay = place(UnitTypes::Terran_Engineering_Bay);
    s.setResources(0, 1000, 1000);
    auto* task = addTask(UpgradeTypes::Terran_Infantry_Armor, TechTypes::None);
    give(bay, task);
    task->evaluateStatus();

    // A building under another order is not idle: execute() returns true and sends nothing, so the
    // task stays as it is and can be tried again.
    s.state(bay->unit).order = Orders::Move;  // busy with something else
    EXPECT_TRUE(task->execute(bay));
    EXPECT_EQ(task->status, TaskStatus::NotEvaluated);
    EXPECT_TRUE(s.ordersOf(bay->unit).empty());

    s.state(bay->unit).order = Orders::Nothing;
    s.refuse(UnitCommandTypes::Upgrade);
    EXPECT_FALSE(task->execute(bay));
    EXPECT_EQ(task->status, TaskStatus::Failed);
    EXPECT_EQ(task->message, "None specified.");
}

// Short of money the order goes to the host, which refuses it: the task
// fails rather than wait a whole period in a state that reserves nothing.
TEST_F(ResearchTaskTest, AnOrderTheMoneyCannotPayIsRefusedAndFailsTheTask) {
    Agent* bay = place(UnitTypes::Terran_Engineering_Bay);
    place(UnitTypes::Terran_Science_Facility);  // the second level needs it
    s.setUpgradeLevel(0, UpgradeTypes::Terran_Infantry_Armor, 1);
    const int minerals = UpgradeTypes::Terran_Infantry_Armor.mineralPrice(2);
    const int gas = UpgradeTypes::Terran_Infantry_Armor.gasPrice(2);
    // One mineral short of the second level's price while the gas is exact, so the minerals alone
    // cause the refusal.
    s.setResources(0, minerals - 1, gas);
    auto* task = addTask(UpgradeTypes::Terran_Infantry_Armor, TechTypes::None);
    give(bay, task);
    EXPECT_FALSE(task->execute(bay));
    EXPECT_EQ(task->status, TaskStatus::Failed);
    // The refused order is on record too, which shows that execute() asked the host instead of
    // holding the order back.
    ASSERT_EQ(s.ordersOf(bay->unit).size(), 1u);
    EXPECT_FALSE(s.ordersOf(bay->unit)[0].accepted);
}

// Through the market: the refused task goes, the generator orders the same
// anew within a few frames, and the research starts as soon as the money is
// there instead of a period later.
TEST_F(ResearchTaskTest, ARefusedResearchIsOrderedAnewAndStartsOnceTheMoneyComes) {
    place(UnitTypes::Terran_Marine, 15);
    Agent* academy = place(UnitTypes::Terran_Academy);
    s.setResources(0, 0, 0);
    Adjuntant market(environment.get(), nullptr, {{"Generate ResearchTask", ResearchTask::generate}});
    auto frame = [&] {
        // The environment reads the world first, the market then decides and gives its orders, and
        // advance() lets the host carry them out.
        environment->refresh();
        market.process();
        s.advance();
    };
    // The Academy's upgrade may be ordered beside it: follow the tech's task.
    auto stimTask = [&]() -> ResearchTask* {
        for (ResearchTask* task : research())
            if (task->techType == TechTypes::Stim_Packs) return task;
        return nullptr;
    };
    frame();
    ASSERT_NE(stimTask(), nullptr);
    // Kept as a number, not a pointer, because the task may be deleted in the coming frames and a
    // new one could get the same address.
    const int first = stimTask()->id;
    for (int i = 0; i < 4; ++i) frame();
    ASSERT_NE(stimTask(), nullptr);
    EXPECT_NE(stimTask()->id, first);

    s.setResources(0, 500, 500);
    for (int i = 0; i < 4 && !academy->unit->isResearching(); ++i) frame();
    EXPECT_TRUE(academy->unit->isResearching());
}

TEST_F(ResearchTaskTest, AHolderThatNoLongerExistsFailsTheTask) {
    Agent* academy = place(UnitTypes::Terran_Academy);
    auto* task = addTask(UpgradeTypes::None, TechTypes::Stim_Packs);
    give(academy, task);
    s.kill(academy->unit);
    task->evaluateStatus();
    EXPECT_EQ(task->status, TaskStatus::Failed);
    EXPECT_EQ(task->message, "Unit doesn't exist.");

    // Put back so that the Failed below has to come from execute() itself.
    task->status = TaskStatus::NotEvaluated;
    EXPECT_FALSE(task->execute(academy));
    EXPECT_EQ(task->status, TaskStatus::Failed);
    EXPECT_EQ(task->message, "Unit doesn't exist.");
}

// The host's own mechanics: with an army, an Academy and money, the market
// researches Stim Packs on its own and then lets the type go.
TEST_F(ResearchTaskTest, AnArmyGetsStimPacksThroughTheMarket) {
    place(UnitTypes::Terran_Marine, 15);
    Agent* academy = place(UnitTypes::Terran_Academy);
    s.setResources(0, 500, 500);
    Adjuntant market(environment.get(), nullptr, {{"Generate ResearchTask", ResearchTask::generate}});
    // Bounds the loop, so a market that never starts the research fails the test instead of
    // hanging it.
    const int limit = 2 * TechTypes::Stim_Packs.researchTime();
    int frame = 0;
    for (; frame < limit && !s.self()->hasResearched(TechTypes::Stim_Packs); ++frame) {
        environment->refresh();
        market.process();
        s.advance();
    }
    // The loop ends right after an advance(), with no market pass before these checks, so the task
    // has to be gone by then. The 400 left of 500 in each resource shows that the price was paid
    // once.
    ASSERT_TRUE(s.self()->hasResearched(TechTypes::Stim_Packs));
    EXPECT_GE(frame, TechTypes::Stim_Packs.researchTime());
    EXPECT_EQ(s.self()->minerals(), 400);
    EXPECT_EQ(s.self()->gas(), 400);
    // The finished task is gone and its type with it; the Academy is free.
    EXPECT_TRUE(research().empty());
    EXPECT_TRUE(ResearchTask::pendingTechs.empty());
    EXPECT_EQ(academy->task, nullptr);
}

}  // namespace
