// Matches per minute of `quorbital batch` with one and with two matches at a
// time: sixteen matches of the bot of equal length (a frame limit no match
// reaches the end before), so that neither run waits on a last long match.
// Wall time, not CPU time: the point is how much the second core adds.
// Run: build/bench_BatchBench (a RelWithDebInfo or Release build), on a
// machine with nothing else running.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "BatchRunner.h"
#include "Match.h"

namespace fs = std::filesystem;

namespace {

// CPU seconds of every child this process has waited for.
double childCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_BatchMatchesPerMinute(benchmark::State& state) {
    BatchRecord batch;
    batch.plan.maps = {"twin-rivers"};
    batch.plan.opponents = {"economy", "rush"};
    batch.plan.seeds = {1, 2, 3, 4, 5, 6, 7, 8};
    batch.plan.maxFrames = 6000;
    sim::MapLoadResult map = Match::loadMap("twin-rivers");
    if (!map.ok) throw std::runtime_error(map.error);

    std::string folder = (fs::temp_directory_path() / "quorbital-batch-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    MatchProcess::Settings settings{QUORBITAL_PROGRAM_PATH, batch.plan.bot, batch.plan.maxFrames, "", folder};
    std::size_t matches = 0;
    double seconds = 0;
    double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        BatchRunner runner(batch, settings, {map.map.name}, int(state.range(0)));
        std::string error;
        if (!runner.run(nullptr, error) || batch.unfinished() > 0) {
            state.SkipWithError(("the batch did not finish: " + error).c_str());
            break;
        }
        matches += batch.records.size();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    fs::remove_all(folder);
    state.counters["matches_per_minute"] = seconds > 0 ? double(matches) * 60 / seconds : 0.0;
    // Flat from one job to two when the cores do not slow each other down;
    // then whatever the second job falls short of twice the rate is time
    // the batch did not get the cores.
    state.counters["cpu_s_per_match"] = matches > 0 ? (childCpuSeconds() - cpuBefore) / double(matches) : 0.0;
}

}  // namespace

BENCHMARK(BM_BatchMatchesPerMinute)->Arg(1)->Arg(2)->ArgName("jobs")->Iterations(2)->UseRealTime()->Unit(
    benchmark::kSecond);

BENCHMARK_MAIN();
