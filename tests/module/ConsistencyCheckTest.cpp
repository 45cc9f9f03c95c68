/*
 * Plays a bot in a simulated melee game and tests the checker of its bookkeeping from both sides:
 * an undamaged world must give an empty report, and a damaged one must give a report naming the
 * broken rule. The damage is written straight into the bot's live Environment, and the report is
 * searched for an expected phrase. The cases share one bot, so each must undo its damage before
 * the next begins. No frame is advanced in between, so the bot never plays on with damaged data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BWAPI.h"
#include "agents/Agent.h"
#include "map/MapCatalog.h"
#include "market/Task.h"
#include "module/ConsistencyCheck.h"
#include "module/QuorbitalAIModule.h"
#include "scenario/Scenario.h"
#include "world/BuildSite.h"
#include "world/Environment.h"
#include "world/MapSector.h"

namespace {

using namespace BWAPI;

// The bot a few game seconds into the standard start of the default map,
// with workers gathering and a market full of tasks.
class PlayingBot {
public:
    // The melee start and the current player are set before the module is attached, and the 200
    // frames run last, so the bot plays them from a complete start position.
    PlayingBot() {
        sim::MapLoadResult loaded = sim::MapCatalog::resolve(sim::MapCatalog::defaultMapName());
        s = std::make_unique<sim::Scenario>(std::move(loaded.map));
        s->engine().setUpMeleeStart(1);
        s->makeCurrent(0);
        s->engine().attachModule(0, &module);
        s->advance(200);
    }
    // Members are destroyed in reverse order, so the module goes before the scenario. Detaching it
    // first keeps the engine from holding a pointer to a destroyed module.
    ~PlayingBot() { s->engine().attachModule(0, nullptr); }

    Environment& world() { return *module.getEnvironment(); }
    // The first agent that holds a task.
    Agent* busyAgent() {
        // First in the map's own order, so repeated calls give the same agent while the map and
        // the task pointers stay unchanged.
        for (auto& entry : world().agentsByUnit)
            if (entry.second->task) return entry.second;
        return nullptr;
    }
    // One line for each problem; an empty string means that no rule is broken.
    std::string problems() {
        std::string text;
        for (const std::string& line : ConsistencyCheck::problems(world())) text += line + "\n";
        return text;
    }

    std::unique_ptr<sim::Scenario> s;
    QuorbitalAIModule module;
};

TEST(ConsistencyCheckTest, APlayingBotKeepsEveryRule) {
    PlayingBot bot;
    // An empty report would prove little for a bot without tasks or busy agents, so both are
    // required first.
    ASSERT_FALSE(bot.world().tasks.empty());
    ASSERT_NE(bot.busyAgent(), nullptr);
    EXPECT_EQ(bot.problems(), "");
}

// Each broken rule is named; the damage is undone before the bot goes.
TEST(ConsistencyCheckTest, NamesEachBrokenRule) {
    // These locals carry state from a case's apply to its undo through reference captures. They
    // are declared before the bot, so they outlive it.
    BuildSite strayedSite(TilePosition(1, 1), UnitTypes::Terran_Barracks);
    Agent* leaver = nullptr;
    Task* leftTask = nullptr;
    MapSector* emptySector = nullptr;
    std::unique_ptr<UnitMemory> strayedMemory;
    struct Case {
        const char* damage;
        std::function<void(PlayingBot&)> apply;
        std::function<void(PlayingBot&)> undo;
        const char* expected;
    } cases[] = {
        {"a counter below zero", [](PlayingBot& b) { b.world().reservedMinerals = -8; },
         [](PlayingBot& b) { b.world().reservedMinerals = 0; }, "reservedMinerals is negative"},
        {"a price counted twice", [](PlayingBot& b) { b.world().committedMinerals += 50; },
         [](PlayingBot& b) { b.world().committedMinerals -= 50; }, "committedMinerals is"},
        {"a worker place lost", [](PlayingBot& b) { b.world().wantedMineralWorkers -= 1; },
         [](PlayingBot& b) { b.world().wantedMineralWorkers += 1; }, "wantedMineralWorkers is"},
        {"an agent its task does not list",
         [](PlayingBot& b) { b.busyAgent()->task->agents.erase(b.busyAgent()); },
         [](PlayingBot& b) { b.busyAgent()->task->agents.insert(b.busyAgent()); }, "which does not list it"},
        {"a task holding an agent that left it",
         [&](PlayingBot& b) {
             // Once its task is null, busyAgent() would pass over this agent, so both pointers are
             // kept for the undo. The case before leaves the task pointer alone and can simply
             // look the agent up again.
             leaver = b.busyAgent();
             leftTask = leaver->task;
             leaver->task = nullptr;
         },
         [&](PlayingBot&) { leaver->task = leftTask; }, "which holds no task"},
        {"a sector that lost its agent",
         [](PlayingBot& b) {
             // Only the sectors' lists change. Each agent keeps its sector pointer, which is how
             // the undo finds where to put it back.
             for (auto& entry : b.world().agentsByUnit)
                 if (entry.second->sector) entry.second->sector->agents.erase(entry.second);
         },
         [](PlayingBot& b) {
             for (auto& entry : b.world().agentsByUnit)
                 if (entry.second->sector) entry.second->sector->agents.insert(entry.second);
         },
         "names a sector that does not list it"},
        {"a site no task claims", [&](PlayingBot& b) { b.world().reserveSite(&strayedSite); },
         [&](PlayingBot& b) { b.world().releaseSite(&strayedSite); }, "belongs to no live task"},
        {"a memory no longer kept",
         [&](PlayingBot& b) {
             // The sector must have no memories of its own, because the undo clears the whole set.
             for (auto& entry : b.world().sectors)
                 if (entry.second->memories.empty()) emptySector = entry.second;
             // This memory is never handed to the world's own records, which is what the rule
             // detects. The unique_ptr keeps it allocated, so the sector's pointer stays valid
             // during the check.
             strayedMemory = std::make_unique<UnitMemory>(*b.s->self()->getUnits().begin());
             emptySector->memories.insert(strayedMemory.get());
         },
         [&](PlayingBot&) { emptySector->memories.clear(); }, "a deleted memory"},
        {"a target nobody aims at",
         [](PlayingBot& b) { b.world().addTarget(*b.s->self()->getUnits().begin(), TaskType::AttackUnit); },
         [](PlayingBot& b) {
             b.world().removeTarget(*b.s->self()->getUnits().begin(), TaskType::AttackUnit);
         },
         "that no live task aims at"},
    };
    PlayingBot bot;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        c.apply(bot);
        // Looks for a phrase only, so the counts and names around it may vary.
        EXPECT_NE(bot.problems().find(c.expected), std::string::npos) << bot.problems();
        c.undo(bot);
        // Shows that the undo was complete, so a later case cannot pass or fail because of earlier
        // damage.
        EXPECT_EQ(bot.problems(), "");
    }
}

}  // namespace
