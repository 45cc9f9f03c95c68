// The bot's onStart on the bundled 256 x 256 four-player map: the world
// model's set-up, the task market and the logger, as a new game starts them.
// Run: build/bench_BotStartBench (a RelWithDebInfo or Release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Engine.h"
#include "map/MapCatalog.h"
#include "module/QuorbitalAIModule.h"
#include "views/GameView.h"

namespace {

void BM_OnStartOnFourWinds(benchmark::State& state) {
    sim::MapLoadResult loaded = sim::MapCatalog::resolve("four-winds");
    if (!loaded.ok) throw std::runtime_error(loaded.error);
    sim::Engine engine(std::move(loaded.map), std::vector<sim::PlayerSetup>{{"quorbital", BWAPI::Races::Terran},
                                                                           {"rush", BWAPI::Races::Terran}});
    engine.setUpMeleeStart(1);
    engine.updateVision();
    BWAPI::Broodwar = &engine.view(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto bot = std::make_unique<QuorbitalAIModule>();
        state.ResumeTiming();
        bot->onStart();
        benchmark::DoNotOptimize(bot->getEnvironment());
        state.PauseTiming();
        bot->onEnd(false);
        bot.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OnStartOnFourWinds)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
