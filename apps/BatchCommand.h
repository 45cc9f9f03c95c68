#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "BatchRecord.h"

class RecordFile;

// `quorbital batch`: every combination of maps, opponents and seeds, or one
// slice of them, played on several processes, with a win-rate table; and
// `quorbital merge`: the slices' files joined into the whole batch's.
// Exit codes: 0 when every match ended, 1 when one crashed or failed (the
// table and record are still written), 2 for bad input, which is found
// before the first match starts.
class BatchCommand {
public:
    explicit BatchCommand(CLI::App& app);

    bool chosen() const { return batchCommand->parsed() || mergeCommand->parsed(); }
    int run(std::ostream& out, std::ostream& err);

private:
    int runBatch(std::ostream& out, std::ostream& err);
    int runMerge(std::ostream& out, std::ostream& err);
    std::string readBatchOptions(BatchRecord& batch, int& jobs);
    std::string checkPlan(const BatchPlan& plan, std::vector<std::string>& mapNames,
                          std::vector<std::string>& inputs) const;
    // Prints the table and the closing line, writes the record when --json
    // was given; the exit code.
    int report(const BatchRecord& batch, const std::string& timing, RecordFile* json, std::ostream& out,
               std::ostream& err) const;

    CLI::App* batchCommand;
    CLI::App* mergeCommand;
    std::vector<std::string> maps;
    std::vector<std::string> opponents;
    std::string seedsText = "10";
    std::string jobsText;
    std::string shardText;
    std::string maxFramesText;
    std::string bot = "quorbital";
    std::string modulePath;
    std::string jsonPath;
    bool quiet = false;
    std::vector<std::string> shardFiles;
};
