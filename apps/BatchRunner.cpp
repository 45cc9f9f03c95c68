/*
 * Keeps up to the allowed number of child processes busy until the slice is played. run tops up
 * the running matches through startNext, then finishOne blocks until a child ends, stores its
 * record and frees its place. The counters are never reset, so a runner serves a single run.
 */
#include "BatchRunner.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>

// The batch is held by reference and must outlive the runner. At least one job is forced, since
// with none run would loop without ever starting a match.
BatchRunner::BatchRunner(BatchRecord& batch, MatchProcess::Settings settings, std::vector<std::string> mapNames,
                         int jobs)
    : batch(batch), settings(std::move(settings)), mapNames(std::move(mapNames)), jobs(std::max(jobs, 1)) {}

bool BatchRunner::startNext(std::vector<MatchProcess>& running, std::string& error) {
    std::size_t number = slice[nextToStart];
    Combination combination = batch.plan.combination(number);
    std::size_t mapIndex = number / (batch.plan.opponents.size() * batch.plan.seeds.size());
    MatchProcess match(settings, number, combination, mapNames[mapIndex]);
    if (!match.start(error)) return false;
    running.push_back(std::move(match));
    // Moves on only after a successful start, so a match that failed to start is not counted as
    // started.
    ++nextToStart;
    return true;
}

void BatchRunner::finishOne(std::vector<MatchProcess>& running, const Listener& listener) {
    int status = 0;
    pid_t ended = -1;
    do {
        // Waits for any child of this process, and tries again when a signal interrupts the wait.
        ended = ::waitpid(-1, &status, 0);
    } while (ended < 0 && errno == EINTR);
    auto match = std::find_if(running.begin(), running.end(), [&](const MatchProcess& m) { return m.pid() == ended; });
    if (match == running.end()) {
        // Not one of ours (or no child left): nothing of the batch ended.
        if (ended < 0) running.clear();
        return;
    }
    // Turns the combination number into its place in the slice: in shard 2 of 3, number 4 is at
    // position 1.
    std::size_t position = std::size_t(std::find(slice.begin(), slice.end(), match->number()) - slice.begin());
    batch.records[position] = match->record(status);
    ++done;
    if (listener) listener(done, slice.size(), batch.plan.combination(match->number()), batch.records[position]);
    running.erase(match);
}

bool BatchRunner::run(const Listener& listener, std::string& error) {
    slice = batch.combinations();
    // All places exist before the first match ends, because records are filled in by position in
    // whatever order matches finish.
    batch.records.assign(slice.size(), nlohmann::ordered_json());
    std::vector<MatchProcess> running;
    bool started = true;
    while (started && (nextToStart < slice.size() || !running.empty())) {
        while (started && nextToStart < slice.size() && running.size() < std::size_t(jobs))
            started = startNext(running, error);
        if (!running.empty()) finishOne(running, listener);
    }
    while (!running.empty()) finishOne(running, listener);
    return started;
}
