#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BWAPI.h"
#include "ModuleLibrary.h"
#include "engine/Chaos.h"
#include "engine/Engine.h"
#include "map/MapCatalog.h"
#include "match/UnderSanitizer.h"
#include "module/ConsistencyCheck.h"
#include "module/QuorbitalAIModule.h"
#include "opponents/OpponentCatalog.h"
#include "views/GameView.h"

namespace {

using namespace BWAPI;

#ifdef QUORBITAL_UNDER_SANITIZER
constexpr int ChaosFrames = 24 * 60 * 4;
#else
constexpr int ChaosFrames = 24 * 60 * 10;
#endif

// The bot, linked into the test so that its bookkeeping can be read, on the
// first seat of a match against a hostile host; the opponent plays the
// second seat as in `quorbital play`.
class ChaosMatch {
public:
    ChaosMatch(const std::string& opponent, unsigned seed, unsigned chaosSeed) {
        sim::MapLoadResult loaded = sim::MapCatalog::resolve(sim::MapCatalog::defaultMapName());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        engine = std::make_unique<sim::Engine>(
            std::move(loaded.map),
            std::vector<sim::PlayerSetup>{{"Quorbital", Races::Terran}, {"Opponent", Races::Terran}});
        engine->setUpMeleeStart(seed);
        engine->enableChaos(chaosSeed);
        Broodwar = &engine->view(0);
        engine->attachModule(0, &bot);
        if (opponent == "quorbital") {
            std::string error;
            library = ModuleLibrary::load(ModuleLibrary::defaultPath(), error);
            EXPECT_TRUE(library) << error;
            if (library) engine->attachModule(1, library->createModule(&engine->view(1)));
        } else {
            scripted = sim::OpponentCatalog::create(opponent, engine->view(1));
            engine->attachModule(1, scripted.get());
        }
        // Units whose death the bot was told of: nothing of it may keep them.
        engine->setEventListener([this](int player, const sim::Event& e) {
            if (player == 0 && e.type == sim::EventType::UnitDestroy) destroyed.insert(e.unit);
        });
    }

    ~ChaosMatch() {
        engine->setEventListener(nullptr);
        // The modules point into the engine's views: they go first.
        engine->attachModule(0, nullptr);
        library.reset();
        scripted.reset();
    }

    // Plays until the match ends or the frames run out; the first frame
    // whose bookkeeping breaks a rule stops it with what broke.
    std::vector<std::string> play(int frames) {
        for (int i = 0; i < frames && !engine->isOver(); ++i) {
            engine->advance();
            // A match that ended this frame delivers nothing more; the bot
            // hears only onEnd.
            if (engine->isOver()) break;
            std::vector<std::string> problems = audit();
            if (!problems.empty()) {
                problems.insert(problems.begin(), "at frame " + std::to_string(engine->frame()) + ":");
                return problems;
            }
        }
        return {};
    }

    sim::Engine& host() { return *engine; }

private:
    std::vector<std::string> audit() {
        Environment* world = bot.getEnvironment();
        if (!world) return {};
        std::vector<std::string> problems = ConsistencyCheck::problems(*world);
        for (int id : destroyed) {
            Unit* unit = engine->view(0).unitHandle(id);
            if (world->agentOf(unit))
                problems.push_back("unit " + std::to_string(id) + " died but keeps its agent");
            if (world->memoryOf(unit))
                problems.push_back("unit " + std::to_string(id) + " died but keeps its memory");
        }
        return problems;
    }

    std::unique_ptr<sim::Engine> engine;
    QuorbitalAIModule bot;
    std::unique_ptr<ModuleLibrary> library;
    std::unique_ptr<AIModule> scripted;
    std::set<int> destroyed;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The bot neither crashes nor hangs nor loses track of its tasks, agents
// and memories while the host refuses orders, kills and hands over units,
// pauses and types format directives, control bytes and broken UTF-8.
TEST(ChaosMatchTest, TheBotKeepsItsBookkeepingAgainstAHostileHost) {
    struct Case {
        const char* opponent;
        unsigned seed;
        unsigned chaosSeed;
    } cases[] = {{"rush", 1, 1}, {"quorbital", 2, 2}, {"cloak", 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opponent) + ", chaos " + std::to_string(c.chaosSeed));
        ChaosMatch match(c.opponent, c.seed, c.chaosSeed);
        EXPECT_EQ(joined(match.play(ChaosFrames)), "");
        // The chaos did every kind of harm it knows.
        const sim::Chaos::Tally& tally = match.host().chaos()->tally();
        std::printf(
            "%s, chaos %u: %d frames, %d orders refused, %d kills, %d units handed over, %d pauses, %d chat "
            "lines\n",
            c.opponent, c.chaosSeed, match.host().frame(), tally.refusedOrders, tally.kills, tally.handOvers,
            tally.pauses, tally.chatLines);
        EXPECT_GT(tally.refusedOrders, 0);
        EXPECT_GT(tally.kills, 0);
        EXPECT_GT(tally.handOvers, 0);
        EXPECT_GT(tally.pauses, 0);
        EXPECT_GT(tally.chatLines, 0);
    }
}

}  // namespace
