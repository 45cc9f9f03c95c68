#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BatchRecord.h"
#include "MatchProcess.h"

// Plays one slice of a batch with up to `jobs` matches at a time, each in
// its own child process, and keeps the records in combination order
// whatever order the matches finish in.
class BatchRunner {
public:
    // `mapNames`: the name each map of the plan gives itself, for the
    // records of matches that never wrote their own.
    BatchRunner(BatchRecord& batch, MatchProcess::Settings settings, std::vector<std::string> mapNames, int jobs);

    // Called as each match ends: how many have ended, out of how many, and
    // the record of the one that just did.
    using Listener = std::function<void(std::size_t done, std::size_t total, const Combination& combination,
                                        const nlohmann::ordered_json& record)>;
    // Fills the batch's records; false, with one line in error, when a
    // match could not even be started (the matches under way are waited for).
    bool run(const Listener& listener, std::string& error);

private:
    bool startNext(std::vector<MatchProcess>& running, std::string& error);
    void finishOne(std::vector<MatchProcess>& running, const Listener& listener);

    BatchRecord& batch;
    MatchProcess::Settings settings;
    std::vector<std::string> mapNames;
    int jobs;
    std::vector<std::size_t> slice;
    std::size_t nextToStart = 0;
    std::size_t done = 0;
};
