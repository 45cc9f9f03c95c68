/*
 * Checks the Environment, which keeps the agents, the unit memories, the reservations and the
 * counts that the rest of the agent code asks about. A test spawns units or agents in a simulated
 * world, calls the environment through env(), and reads back its fields or the answers to its
 * queries. Changes made to a unit's simulated state stand in for what the game would report, and
 * some take s.refresh() before they show. The tests go from registering and forgetting units,
 * through targets, losses and sites, to the queries, including how those behave while a frame's
 * facts are held.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "agents/BaseAgent.h"
#include "market/MarketWorld.h"
#include "world/BuildSite.h"
#include "world/MapSector.h"

namespace {

using namespace BWAPI;

// The world is a base of the fixture, and gtest builds a new fixture for each test, so no agent or
// task carries over from one test to the next.
class EnvironmentTest : public ::testing::Test, public MarketWorld {};

// --- Registry ---

struct FactoryCase {
    UnitType type;
    // The agent's codes are compared as a whole set, so one code too many fails just like a
    // missing one.
    std::set<int> types;
};

// The rules overlap, so their order matters: a Command Center is both depot and building and must
// get the depot's {0, 4, 5}, not the plain building's {0, 4}.
TEST_F(EnvironmentTest, TheUnitTypeDecidesTheAgentClassFirstRuleFirst) {
    const FactoryCase cases[] = {
        {UnitTypes::Terran_Command_Center, {0, 4, 5}},  // a depot before a building
        {UnitTypes::Terran_Missile_Turret, {0, 4}},     // a building before an armed unit
        {UnitTypes::Terran_SCV, {0, 1, 2, 3}},          // a worker before an armed unit
        {UnitTypes::Terran_Marine, {0, 1, 2}},
        {UnitTypes::Terran_Dropship, {0}},
        {UnitTypes::Terran_Medic, {0}},
        {UnitTypes::Terran_Science_Vessel, {0, 1}},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.type.getName());
        Agent* agent = agentFor(c.type, Position(500, 500));
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->types, c.types);
        EXPECT_EQ(agent->environment, environment.get());
    }
}

TEST_F(EnvironmentTest, HooksAreIdempotent) {
    Unit* own = s.spawn(0, UnitTypes::Terran_Marine, Position(500, 500));
    env().addAgent(own);
    env().addUnitMemory(own);
    Agent* agent = env().agentOf(own);
    UnitMemory* memory = env().memoryOf(own);
    // The unit moves between the two rounds of calls. If the second addUnitMemory made or refilled
    // the memory, its position would read 700 instead of 500.
    s.state(own).position = Position(700, 500);

    env().addAgent(own);
    env().addUnitMemory(own);
    EXPECT_EQ(env().agentOf(own), agent);
    EXPECT_EQ(env().memoryOf(own), memory);
    EXPECT_EQ(memory->position, Position(500, 500));
    EXPECT_EQ(env().agentsByUnit.size(), 1u);

    env().removeAgent(own);
    env().removeAgent(own);
    env().removeUnitMemory(own);
    env().removeUnitMemory(own);
    EXPECT_FALSE(env().hasAgent(own));
    EXPECT_FALSE(env().remembers(own));
    // Two removals count as one loss: only the call that really finds an agent may raise the
    // total.
    EXPECT_EQ(env().totalLostUnits, 1);
}

TEST_F(EnvironmentTest, AMemoryCopiesTheUnitWhileItIsSeenAndKeepsTheLastSightAfterwards) {
    // This marine provides the sight: the enemy 60 pixels away is visible, and so its memory can
    // be filled in.
    marine(500, 500);
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Wraith, Position(560, 500));
    s.state(enemy).hitPoints = 70;
    s.refresh();
    env().addUnitMemory(enemy);
    UnitMemory* memory = env().memoryOf(enemy);
    EXPECT_EQ(memory->type, UnitTypes::Terran_Wraith);
    EXPECT_EQ(memory->hitPoints, 70);
    EXPECT_EQ(memory->position, Position(560, 500));
    EXPECT_EQ(memory->player, s.enemy());
    EXPECT_TRUE(memory->enemy);
    EXPECT_TRUE(memory->detected);

    // Out of the marine's sight, the update must report false and leave the old position alone
    // rather than copy one the player cannot see.
    s.state(enemy).position = Position(1800, 1800);
    s.refresh();
    EXPECT_FALSE(env().updateMemory(memory));
    EXPECT_EQ(memory->position, Position(560, 500));
}

TEST_F(EnvironmentTest, AUnitNeverSeenLeavesNoMemoryBehindWhenDestroyed) {
    // There is no unit of our own here, so nothing sees this one. Its memory is still created, but
    // blank: type None at position (0, 0). Removing it has to work without a known type.
    Unit* hidden = s.spawn(1, UnitTypes::Terran_Marine, Position(1800, 1800));
    s.refresh();
    env().addUnitMemory(hidden);
    ASSERT_TRUE(env().remembers(hidden));
    EXPECT_EQ(env().memoryOf(hidden)->type, UnitTypes::None);
    EXPECT_EQ(env().memoryOf(hidden)->position, Position(0, 0));
    env().removeUnitMemory(hidden);
    EXPECT_FALSE(env().remembers(hidden));
}

TEST_F(EnvironmentTest, ForgettingAUnitTakesItsMemoryOutOfItsSector) {
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(500, 500));
    env().addUnitMemory(enemy);
    UnitMemory* memory = env().memoryOf(enemy);
    MapSector sector(10, 10, environment.get());
    sector.memories.insert(memory);
    sector.enemies.insert(memory);
    // The link back to the sector is set by hand, as is the membership in both sets. Forgetting
    // the unit has to clear both, or the sector would keep pointing to a memory the environment no
    // longer holds.
    memory->sector = &sector;

    env().removeUnitMemory(enemy);

    EXPECT_TRUE(sector.memories.empty());
    EXPECT_TRUE(sector.enemies.empty());
}

TEST_F(EnvironmentTest, StartRegistersAgentsForOwnUnitsAndMemoriesForAllAndRefreshClearsTheReservations) {
    Unit* own = s.spawn(0, UnitTypes::Terran_SCV, Position(500, 500));
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(560, 500));
    Unit* mineral = s.spawn(s.neutralId(), UnitTypes::Resource_Mineral_Field, Position(500, 560));
    s.refresh();

    env().initialize();

    EXPECT_TRUE(env().economyViable);
    EXPECT_TRUE(env().militaryViable);
    // Three units exist but only our own gets an agent, while all three, the neutral mineral field
    // included, get a memory.
    EXPECT_EQ(env().agentsByUnit.size(), 1u);
    EXPECT_TRUE(env().hasAgent(own));
    for (Unit* unit : {own, enemy, mineral}) EXPECT_TRUE(env().remembers(unit));
    // In whole numbers 64 / 3 is 21, and three such widths cover only 63. With the added 1 they
    // are 22 wide and cover 66, so the last column falls inside a quadrant.
    EXPECT_EQ(env().quadrantWidth, 64 / 3 + 1);

    env().reservedMinerals = 100;
    env().reservedGas = 50;
    env().reservedSupply = 4;
    env().committedMinerals = 75;
    env().refresh();
    EXPECT_EQ(env().reservedMinerals, 0);
    EXPECT_EQ(env().reservedGas, 0);
    EXPECT_EQ(env().reservedSupply, 0);
    // The reservations start from zero after each refresh, but the committed minerals must outlive
    // it.
    EXPECT_EQ(env().committedMinerals, 75);
}

// Both marines are given the same task, and the environment is destroyed while it is still handed
// out. There is no expectation to read: the test passes if the teardown touches nothing already
// freed. The environment pointer is null afterwards, so env() must not be used past that point.
TEST_F(EnvironmentTest, DestructionReleasesTheTasksBeforeDeletingTheAgents) {
    ScriptedTask* t = task();
    give(marine(100, 100), t);
    give(marine(200, 100), t);
    environment.reset();  // the sanitizers catch a wrong order
}

// --- Bookkeeping ---

TEST_F(EnvironmentTest, TheTargetRegistryKeepsCodesPerUnitAndItsEntries) {
    Unit* field = s.spawn(s.neutralId(), UnitTypes::Resource_Mineral_Field, Position(500, 500));
    Unit* other = s.spawn(1, UnitTypes::Terran_Marine, Position(600, 500));
    // Removing a target that was never added must not create an entry for the unit as a side
    // effect.
    env().removeTarget(other, TaskType::AttackUnit);
    EXPECT_EQ(env().targetedBy.count(other), 0u);

    env().addTarget(field, TaskType::RecollectMin);
    env().addTarget(field, TaskType::AttackUnit);
    EXPECT_TRUE(env().isTargeted(field, TaskType::RecollectMin));
    EXPECT_FALSE(env().isTargeted(field, TaskType::ScanTarget));
    EXPECT_FALSE(env().isTargeted(other, TaskType::RecollectMin));

    env().removeTarget(field, TaskType::RecollectMin);
    env().removeTarget(field, TaskType::AttackUnit);
    EXPECT_FALSE(env().isTargeted(field, TaskType::RecollectMin));
    EXPECT_FALSE(env().isTargeted(field, TaskType::AttackUnit));
    // The entry stays once its last code is gone, so a unit that is not targeted may have an empty
    // entry or none. Code that only asks whether an entry exists would get the wrong answer.
    EXPECT_EQ(env().targetedBy.count(field), 1u);
}

TEST_F(EnvironmentTest, LossesAreCountedPerTypeAndInAll) {
    Agent* scv = agentFor(UnitTypes::Terran_SCV, Position(100, 100));
    Agent* marineA = marine(200, 100);
    Agent* marineB = marine(300, 100);
    // A loss is counted when the agent is removed, under its unit's type. A type that never lost a
    // unit answers 0.
    for (Agent* agent : {scv, marineA, marineB}) env().removeAgent(agent->unit);
    EXPECT_EQ(env().lostUnitsOfType(UnitTypes::Terran_Marine), 2);
    EXPECT_EQ(env().lostUnitsOfType(UnitTypes::Terran_SCV), 1);
    EXPECT_EQ(env().lostUnitsOfType(UnitTypes::Terran_Medic), 0);
    EXPECT_EQ(env().totalLostUnits, 3);
}

TEST_F(EnvironmentTest, ClaimedSitesAreKeptOnceInClaimOrder) {
    BuildSite depot(TilePosition(10, 10), UnitTypes::Terran_Supply_Depot);
    BuildSite barracks(TilePosition(20, 10), UnitTypes::Terran_Barracks);
    env().reserveSite(&barracks);
    env().reserveSite(&depot);
    // A second claim neither adds the site again nor moves it to the end, so barracks stays ahead
    // of depot. Sites are held by pointer and have to outlive their reservation.
    env().reserveSite(&barracks);
    EXPECT_EQ(env().reservedSites, (std::vector<BuildSite*>{&barracks, &depot}));
    env().releaseSite(&barracks);
    env().releaseSite(&barracks);
    EXPECT_EQ(env().reservedSites, std::vector<BuildSite*>{&depot});
}

TEST_F(EnvironmentTest, TileKeysWalkTheMapColumnByColumn) {
    // A key is x * 65536 + y, so (3, 7) gives 196608 + 7 = 196615.
    EXPECT_EQ(Environment::tileKey(3, 7), 3 * 65536 + 7);
    EXPECT_EQ(Environment::tileKey(TilePosition(3, 7)), Environment::tileKey(3, 7));
    // The last tile here of column 0 has key 255 and the first of column 1 has 65536, so keys
    // sorted by value go down one column before the next.
    EXPECT_LT(Environment::tileKey(0, 255), Environment::tileKey(1, 0));
}

// --- Queries ---

struct CompletionCase {
    const char* name;
    // Applied to a unit's simulated state; each case breaks just one of the conditions for being
    // finished.
    std::function<void(sim::SimUnit&)> change;
};

TEST_F(EnvironmentTest, UnfinishedUnitsAreCountedOnlyByAgentsNear) {
    const CompletionCase cases[] = {
        {"morphing", [](sim::SimUnit& u) { u.morphing = true; }},
        {"not completed", [](sim::SimUnit& u) { u.completed = false; }},
        {"build time left", [](sim::SimUnit& u) { u.remainingBuildTime = 30; }},
    };
    for (const CompletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, or the unfinished units of the case before would be found
        // by the queries as well.
        MarketWorld world;
        ScriptedTask* t = world.task();
        Agent* worker = world.agentFor(UnitTypes::Terran_SCV, Position(500, 500));
        Agent* base = world.agentFor(UnitTypes::Terran_Command_Center, Position(700, 500));
        // The worker holds a task, so the queries by held task could find it; only its being
        // unfinished keeps it out.
        world.give(worker, t);
        c.change(world.s.state(worker->unit));
        c.change(world.s.state(base->unit));
        Environment& e = world.env();

        EXPECT_TRUE(e.completedAgents(AgentType::Worker).empty());
        EXPECT_TRUE(e.completedAgents(AgentType::Base).empty());
        EXPECT_TRUE(e.completedAgentsOfUnitType(UnitTypes::Terran_SCV).empty());
        EXPECT_TRUE(e.completedAgentsHolding(TaskType::Any).empty());
        EXPECT_EQ(e.countCompletedAgents(AgentType::Worker), 0);
        EXPECT_EQ(e.countCompletedAgentsOfUnitType(UnitTypes::Terran_SCV), 0);
        EXPECT_EQ(e.countCompletedAgentsHolding(TaskType::Any), 0);
        EXPECT_EQ(e.nearestCompletedBase(Position(500, 500)), nullptr);
        // The point lies 100 pixels from either unit. Nearness does not ask whether a unit is
        // finished, so both are returned.
        EXPECT_EQ(e.agentsNear(Position(600, 500)).size(), 2u);
    }
}

TEST_F(EnvironmentTest, AgentQueriesSelectByAgentCodeUnitTypeAndHeldTask) {
    Agent* scv = agentFor(UnitTypes::Terran_SCV, Position(100, 100));
    Agent* marineAgent = marine(200, 100);
    Agent* depot = agentFor(UnitTypes::Terran_Supply_Depot, Position(300, 300));
    ScriptedTask* attack = task();
    // The code is added to the task by hand, since the query looks for it among the task's types.
    attack->types.insert(TaskType::AttackUnit);
    give(marineAgent, attack);

    // The SCV is listed with the marine because a worker carries the attacker's code too, whether
    // or not it holds a task.
    EXPECT_EQ(env().completedAgents(AgentType::Attacker),
              (AgentMap{{scv->unit, scv}, {marineAgent->unit, marineAgent}}));
    EXPECT_EQ(env().completedAgents(AgentType::Building), (AgentMap{{depot->unit, depot}}));
    EXPECT_EQ(env().completedAgentsOfUnitType(UnitTypes::Terran_Marine),
              (AgentMap{{marineAgent->unit, marineAgent}}));
    EXPECT_EQ(env().completedAgentsHolding(TaskType::AttackUnit),
              (AgentMap{{marineAgent->unit, marineAgent}}));
    EXPECT_TRUE(env().completedAgentsHolding(TaskType::Build).empty());
    // The counts agree with the collections.
    EXPECT_EQ(env().countCompletedAgents(AgentType::Attacker), 2);
    EXPECT_EQ(env().countCompletedAgents(AgentType::Building), 1);
    EXPECT_EQ(env().countCompletedAgentsOfUnitType(UnitTypes::Terran_Marine), 1);
    EXPECT_EQ(env().countCompletedAgentsHolding(TaskType::AttackUnit), 1);
    EXPECT_EQ(env().countCompletedAgentsHolding(TaskType::Build), 0);
}

TEST_F(EnvironmentTest, AgentsNearAreThoseLessThan400PixelsAway) {
    // The limit itself is outside: 399 pixels away is near, 400 is not.
    Agent* at399 = marine(100 + 399, 100);
    marine(100 + 400, 100);
    EXPECT_EQ(env().agentsNear(Position(100, 100)), (AgentMap{{at399->unit, at399}}));
}

// From x = 1000 both bases are 400 pixels away and the one registered first wins. From x = 1300
// the east one is 100 away against 700. The supply depot is nearer than both to the first point
// but is no base.
TEST_F(EnvironmentTest, TheNearestFinishedBaseWinsAndTheFirstOfEquals) {
    EXPECT_EQ(env().nearestCompletedBase(Position(1000, 1000)), nullptr);
    Agent* west = agentFor(UnitTypes::Terran_Command_Center, Position(600, 1000));
    Agent* east = agentFor(UnitTypes::Terran_Command_Center, Position(1400, 1000));
    agentFor(UnitTypes::Terran_Supply_Depot, Position(1000, 1100));
    EXPECT_EQ(env().nearestCompletedBase(Position(1000, 1000)), west);
    EXPECT_EQ(env().nearestCompletedBase(Position(1300, 1000)), east);
}

TEST_F(EnvironmentTest, TaskQueriesSelectByCodeCreationFrameAndStrictlyHigherAssaultPriority) {
    s.setFrame(100);
    ScriptedTask* early = task(95.0);
    early->types.insert(TaskType::AssaultSector);
    s.setFrame(200);
    ScriptedTask* late = task(110.0);
    late->types.insert(TaskType::AssaultSector);
    ScriptedTask* other = task(120.0);
    // The priorities are brought up to date before any query that compares them is made.
    for (ScriptedTask* t : {early, late, other}) t->updatePriority();

    EXPECT_EQ(env().tasksOfType(TaskType::AssaultSector), (Taskset{early, late}));
    EXPECT_EQ(env().tasksOfType(TaskType::Any), (Taskset{early, late, other}));
    // Before is strict: the task created in frame 200 is left out, and below even the one from
    // frame 100 is not before 100.
    EXPECT_EQ(env().tasksOfTypeCreatedBefore(TaskType::AssaultSector, 200), Taskset{early});
    // Above is strict as well, so 95 itself does not qualify. The task with priority 120 is higher
    // still but lacks the assault code.
    EXPECT_EQ(env().assaultTasksAbove(95.0), Taskset{late});
    EXPECT_EQ(env().countTasksOfType(TaskType::AssaultSector), 2);
    EXPECT_EQ(env().countTasksOfType(TaskType::Any), 3);
    EXPECT_EQ(env().countTasksOfType(TaskType::ProtectUnit), 0);
    EXPECT_EQ(env().countTasksOfTypeCreatedBefore(TaskType::AssaultSector, 200), 1);
    EXPECT_EQ(env().countTasksOfTypeCreatedBefore(TaskType::AssaultSector, 100), 0);
}

// While the module's frame holds the facts, what was read of a unit stays
// as read (the host changes units only between frames), while the counts
// still follow new agents and handovers; released, they are read afresh.
TEST_F(EnvironmentTest, HeldFrameFactsKeepWhatWasReadButFollowNewAgentsAndHandovers) {
    Agent* worker = agentFor(UnitTypes::Terran_SCV, Position(300, 500));
    Agent* early = marine(500, 500);
    s.state(early->unit).completed = false;
    ScriptedTask* t = task();
    Environment& e = env();

    e.holdFrameFacts();
    // The one attacker counted is the SCV; the marine was marked unfinished before the hold. These
    // calls also fix what was read of both units.
    EXPECT_EQ(e.countCompletedAgents(AgentType::Attacker), 1);
    EXPECT_EQ(e.countCompletedAgentsOfUnitType(UnitTypes::Terran_Marine), 0);
    EXPECT_EQ(e.combatUnits(), 0);
    EXPECT_EQ(e.countCompletedAgentsHolding(TaskType::Any), 0);
    s.state(early->unit).completed = true;
    // The state now says completed, but the fact read during this hold still stands, so neither
    // the agent nor the count may change yet.
    EXPECT_FALSE(early->isUsable());
    EXPECT_EQ(e.combatUnits(), 0);

    give(worker, t);
    EXPECT_EQ(e.countCompletedAgentsHolding(TaskType::Any), 1);
    marine(700, 500);
    // The new marine is read for the first time and counts at once, while the earlier one is still
    // held as unfinished. The total is therefore 1 and not 2.
    EXPECT_EQ(e.combatUnits(), 1);
    EXPECT_EQ(e.countCompletedAgentsOfUnitType(UnitTypes::Terran_Marine), 1);
    e.removeAgent(worker->unit);
    EXPECT_EQ(e.countCompletedAgents(AgentType::Worker), 0);
    // Removing the worker must also take it out of the count by held task, although the task was
    // handed over during the hold.
    EXPECT_EQ(e.countCompletedAgentsHolding(TaskType::Any), 0);

    e.releaseFrameFacts();
    EXPECT_TRUE(early->isUsable());
    // Released, the early marine is read again and joins the later one. A new hold has to start
    // from these fresh facts, not from those of the hold before.
    EXPECT_EQ(e.combatUnits(), 2);
    e.holdFrameFacts();
    EXPECT_EQ(e.combatUnits(), 2);
    e.releaseFrameFacts();
}

struct MissingWorkersCase {
    int wanted;
    int finishedWorkers;
    int unfinishedWorkers;
    int missing;
};

// The answer is the wanted number less the finished workers, but at least 0: 5 wanted with 3 gives
// 2, and 2 wanted with 3 gives 0 instead of -1. With 4 wanted, 2 finished and 2 unfinished, it is
// still 2.
TEST_F(EnvironmentTest, MissingWorkersCountsOnlyFinishedWorkersAndNeverGoesNegative) {
    const MissingWorkersCase cases[] = {{5, 3, 0, 2}, {2, 3, 0, 0}, {4, 2, 2, 2}, {0, 0, 0, 0}};
    for (const MissingWorkersCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted << " wanted, " << c.finishedWorkers << " workers");
        MarketWorld world;
        for (int i = 0; i < c.finishedWorkers + c.unfinishedWorkers; ++i) {
            Agent* worker = world.agentFor(UnitTypes::Terran_SCV, Position(100 + 40 * i, 100));
            // The first finishedWorkers units stay as they were spawned; those after them are
            // marked unfinished.
            if (i >= c.finishedWorkers) world.s.state(worker->unit).completed = false;
        }
        world.env().wantedWorkers = c.wanted;
        EXPECT_EQ(world.env().missingWorkers(), c.missing);
    }
}

}  // namespace
