// Simulated frames per second of the stand-in host, with scripted players
// on both seats: the early game of a match, a match on ground split in two,
// and a crowded map of 400 live units. Run: build/bench_MatchBench (a
// RelWithDebInfo or Release build).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "map/MapCatalog.h"
#include "opponents/OpponentCatalog.h"
#include "views/GameView.h"

using namespace BWAPI;

namespace {

// A match between two scripted players, on the default map unless another
// is named, as the program seats them.
class BenchMatch {
public:
    BenchMatch(const std::string& first, const std::string& second, unsigned seed = 1,
               const std::string& map = sim::MapCatalog::defaultMapName()) {
        sim::MapLoadResult loaded = sim::MapCatalog::resolve(map);
        if (!loaded.ok) throw std::runtime_error(loaded.error);
        engine = std::make_unique<sim::Engine>(std::move(loaded.map),
                                               std::vector<sim::PlayerSetup>{{first, Races::Terran}, {second, Races::Terran}});
        engine->setUpMeleeStart(seed);
        for (int p = 0; p < 2; ++p) {
            modules.push_back(sim::OpponentCatalog::create(p == 0 ? first : second, engine->view(p)));
            engine->attachModule(p, modules.back().get());
        }
    }
    ~BenchMatch() {
        for (int p = 0; p < 2; ++p) engine->attachModule(p, nullptr);
    }

    int liveUnits() const { return liveUnits(0) + liveUnits(1); }

    int liveUnits(int player) const {
        int n = 0;
        for (const auto& u : engine->units()) n += u->alive && u->owner == player;
        return n;
    }

    // Fills both bases with idle soldiers, and Supply Depots to feed them,
    // until the map holds `total` live player units: as a late game at the
    // supply cap, every soldier on guard and looking for enemies.
    void crowd(int total) {
        const UnitType mix[] = {UnitTypes::Terran_Marine, UnitTypes::Terran_Marine, UnitTypes::Terran_Medic,
                                UnitTypes::Terran_Marine, UnitTypes::Terran_Firebat,
                                UnitTypes::Terran_Siege_Tank_Tank_Mode};
        for (int p = 0; p < 2; ++p) {
            sim::SimPlayer& player = engine->player(p);
            for (int placed = 0; liveUnits(p) < total / 2; ++placed) {
                engine->recountSupply(p);
                UnitType type = mix[placed % 6];
                bool needDepot = player.supplyUsed + type.supplyRequired() > player.supplyTotal;
                if (needDepot && player.supplyTotal >= 400) break;
                if (needDepot) type = UnitTypes::Terran_Supply_Depot;
                Position at = freePlace(player.startLocation, type);
                if (at == Positions::None) break;
                engine->createUnit(p, type, at);
            }
            engine->recountSupply(p);
        }
    }

    // The nearest place around the start location where the type stands on
    // open ground (buildable for a building) and overlaps no other unit.
    Position freePlace(TilePosition start, UnitType type) const {
        for (int ring = 4; ring < 48; ++ring)
            for (int dy = -ring; dy <= ring; ++dy)
                for (int dx = -ring; dx <= ring; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                    TilePosition tile(start.x() + 2 + dx, start.y() + 1 + dy);
                    Position at(tile.x() * 32 + type.tileWidth() * 16, tile.y() * 32 + type.tileHeight() * 16);
                    if (fits(type, tile, at)) return at;
                }
        return Positions::None;
    }

    bool fits(UnitType type, TilePosition tile, Position at) const {
        const sim::Terrain& ground = engine->terrain();
        for (int y = tile.y(); y < tile.y() + type.tileHeight(); ++y)
            for (int x = tile.x(); x < tile.x() + type.tileWidth(); ++x)
                if (!ground.containsTile(x, y) || !ground.isTileWalkable(x, y) ||
                    (type.isBuilding() && !ground.isBuildable(x, y)))
                    return false;
        int left = at.x() - type.dimensionLeft() - 8, right = at.x() + type.dimensionRight() + 8;
        int top = at.y() - type.dimensionUp() - 8, bottom = at.y() + type.dimensionDown() + 8;
        for (const auto& u : engine->units())
            if (u->alive && u->left() <= right && u->right() >= left && u->top() <= bottom && u->bottom() >= top)
                return false;
        return true;
    }

    std::unique_ptr<sim::Engine> engine;
    std::vector<std::unique_ptr<AIModule>> modules;
};

// One frame per iteration, the match started afresh by `setUp` every
// `period` frames so that each run measures the same stretch of game.
template <class SetUp>
void advanceFrames(benchmark::State& state, SetUp setUp, int period) {
    auto match = setUp();
    int measured = 0;
    for (auto _ : state) {
        if (++measured % period == 0) {
            state.PauseTiming();
            match = setUp();
            state.ResumeTiming();
        }
        match->engine->advance();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// Three minutes into an economy mirror, both bases crowded to `units` live units.
std::unique_ptr<BenchMatch> crowdedMatch(int units) {
    auto match = std::make_unique<BenchMatch>("economy", "economy");
    for (int i = 0; i < 24 * 180; ++i) match->engine->advance();
    match->crowd(units);
    return match;
}

// The first two minutes of game time, over and over.
void BM_EarlyGame(benchmark::State& state) {
    advanceFrames(state, [] { return std::make_unique<BenchMatch>("economy", "rush"); }, 24 * 120);
}
BENCHMARK(BM_EarlyGame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Two rushes on a map whose halves cannot reach each other on foot: every
// attack and every search for the enemy asks for ground out of reach.
void BM_DividedMapRushes(benchmark::State& state) {
    advanceFrames(state, [] { return std::make_unique<BenchMatch>("rush", "rush", 1, "divided-rivers"); }, 24 * 300);
}
BENCHMARK(BM_DividedMapRushes)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// A match a few minutes in, crowded to 400 live units.
void BM_FourHundredUnits(benchmark::State& state) {
    auto setUp = [&] {
        auto match = crowdedMatch(400);
        state.counters["live_units"] = match->liveUnits();
        return match;
    };
    advanceFrames(state, setUp, 2000);
}
BENCHMARK(BM_FourHundredUnits)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// The same crowd sent across the map at each other: walking, target search,
// shots and deaths for the first half minute of the battle.
void BM_FourHundredUnitsBattle(benchmark::State& state) {
    auto setUp = [] {
        auto match = crowdedMatch(400);
        for (int p = 0; p < 2; ++p) {
            TilePosition other = match->engine->player(1 - p).startLocation;
            Position goal(other.x() * 32 + 64, other.y() * 32 + 48);
            for (const auto& u : match->engine->units())
                if (u->alive && u->owner == p && u->type.canMove() && !u->type.isWorker())
                    match->engine->view(p).unitHandle(u->id)->attack(goal);
        }
        return match;
    };
    advanceFrames(state, setUp, 24 * 30);
}
BENCHMARK(BM_FourHundredUnitsBattle)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
