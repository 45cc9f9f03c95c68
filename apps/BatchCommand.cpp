/*
 * Turns the options of the batch and merge subcommands into a run and an exit code. For a batch,
 * the option texts become a plan, names, maps and libraries are checked, the record file is
 * prepared, and only then does a BatchRunner play the slice and fill the records. A merge fills
 * the same kind of BatchRecord from shard files instead, so both paths end in report, which prints
 * the table and commits the record. Problems travel as a string that is empty while all is well,
 * and later steps are skipped once it is set.
 */
#include "BatchCommand.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <thread>

#include "BatchRunner.h"
#include "Match.h"
#include "MatchOptions.h"
#include "ModuleLibrary.h"
#include "RecordFile.h"
#include "SeatChoice.h"
#include "ShardMerge.h"
#include "WholeNumber.h"
#include "WinRateTable.h"
#include "engine/MessageText.h"
#include "map/MapCatalog.h"
#include "opponents/OpponentCatalog.h"

namespace fs = std::filesystem;

namespace {

// The record file --json names, checked against the run's inputs; none when
// --json is not given or a problem came first.
std::unique_ptr<RecordFile> preparedRecord(const CLI::App& command, const std::string& path,
                                           const std::vector<std::string>& inputs, std::string& problem) {
    // The caller must test problem and not the pointer: when prepare fails, the object is still
    // returned and only problem tells.
    if (!problem.empty() || command.count("--json") == 0) return nullptr;
    auto json = std::make_unique<RecordFile>(path);
    json->prepare(inputs, problem);
    return json;
}

// Covers more than bad options: a temporary folder that cannot be made and a record that cannot be
// written also end with this code.
constexpr int BadUsage = 2;
// Also the exit code when a match could not be started at all; in that case neither table nor
// record is written.
constexpr int SomeMatchUnfinished = 1;
// More processes than this is a typing slip, not a machine.
constexpr unsigned long long MostJobs = 4096;

int coreCount() {
    // hardware_concurrency may return 0 when the number cannot be told, and a batch needs at least
    // one process.
    unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? int(cores) : 1;
}

// Every opponent but the one that never acts: beating it measures nothing.
std::vector<std::string> defaultOpponents() {
    std::vector<std::string> names;
    for (const sim::OpponentInfo& o : sim::OpponentCatalog::all())
        if (o.name != "idle") names.push_back(o.name);
    return names;
}

std::string describe(const Combination& c) {
    return "map " + sim::escapedText(c.map) + ", opponent " + c.opponent + ", seed " + std::to_string(c.seed);
}

std::string minutesRate(std::size_t matches, double seconds) {
    char text[96];
    // For example, 30 matches in 90 seconds give "90.0 s, 20.0 matches per minute". A time of zero
    // gives a rate of 0.0 rather than a division by zero.
    std::snprintf(text, sizeof text, "%.1f s, %.1f matches per minute", seconds,
                  seconds > 0 ? double(matches) * 60 / seconds : 0.0);
    return text;
}

}  // namespace

// The options are bound to this object's members by reference, so it must stay where it is until
// parsing is over. Numbers are kept as text here, which lets readBatchOptions check them strictly
// and word its own messages. Both subcommands write to the same jsonPath, which works because one
// command line holds a single subcommand.
BatchCommand::BatchCommand(CLI::App& app) {
    batchCommand = app.add_subcommand("batch", "Play every combination of maps, opponents and seeds");
    batchCommand->add_option("--maps", maps, "maps to play, by name or file (default: the default map)")
        ->delimiter(',');
    batchCommand->add_option("--opponents", opponents, "opponents to meet (default: all but idle)")->delimiter(',');
    batchCommand->add_option("--seeds", seedsText, "N for seeds 1 to N, or A-B (default: 10)");
    batchCommand->add_option("--jobs", jobsText, "matches played at once (default: the number of cores)");
    batchCommand->add_option("--shard", shardText, "K/N: play only the K-th of N slices of the batch");
    batchCommand->add_option("--max-frames", maxFramesText, "frames until a match is a draw");
    batchCommand->add_option("--bot", bot, "who plays the first seat: a name or a module library's path (default: quorbital)");
    batchCommand->add_option("--module", modulePath, "the module library to load");
    batchCommand->add_option("--json", jsonPath, "write the table and every match record to this file");
    batchCommand->add_flag("--quiet", quiet, "no progress line");

    mergeCommand = app.add_subcommand("merge", "Join the shard files of one batch");
    mergeCommand->add_option("files", shardFiles, "the shard files")->required();
    mergeCommand->add_option("--json", jsonPath, "write the whole batch's record to this file");
}

int BatchCommand::run(std::ostream& out, std::ostream& err) {
    // Anything but a parsed batch is taken for a merge, so call this only after parsing and when
    // chosen() is true.
    return batchCommand->parsed() ? runBatch(out, err) : runMerge(out, err);
}

// Fills the plan, the shard and the number of jobs, and returns the first problem found or an
// empty string. On a problem the batch may be half filled and must not be played.
std::string BatchCommand::readBatchOptions(BatchRecord& batch, int& jobs) {
    BatchPlan& plan = batch.plan;
    std::string error;
    if (!BatchPlan::parseSeeds(seedsText, plan.seeds, error)) return error;
    unsigned long long value = 0;
    std::string frames = maxFramesText.empty() ? std::to_string(MatchOptions::DefaultMaxFrames) : maxFramesText;
    // The int limit makes the cast below lossless, and zero is refused because a plan needs at
    // least one frame.
    if (!parseWholeNumber(frames, std::numeric_limits<int>::max(), value) || value == 0)
        return "--max-frames wants a positive whole number of frames, got " + sim::quotedText(frames);
    plan.maxFrames = int(value);
    jobs = coreCount();
    // The count tells an option that was given from one left out, so an explicit but unusable text
    // is an error and does not quietly become the default.
    if (batchCommand->count("--jobs") > 0) {
        if (!parseWholeNumber(jobsText, MostJobs, value) || value == 0)
            return "--jobs wants a whole number from 1 to " + std::to_string(MostJobs) + ", got " +
                   sim::quotedText(jobsText);
        jobs = int(value);
    }
    if (batchCommand->count("--shard") > 0 && !Shard::parse(shardText, batch.shard, error)) return error;
    if (batchCommand->count("--module") > 0 && modulePath.empty()) return "--module wants a module library file";
    plan.maps = maps.empty() ? std::vector<std::string>{sim::MapCatalog::defaultMapName()} : maps;
    plan.opponents = opponents.empty() ? defaultOpponents() : opponents;
    plan.bot = bot;
    return "";
}

// Every name is looked up and every map loaded before anything is played.
std::string BatchCommand::checkPlan(const BatchPlan& plan, std::vector<std::string>& mapNames,
                                    std::vector<std::string>& inputs) const {
    // Opponents are compared by the name as typed. A repeat would play the same matches twice and
    // count them twice in the table.
    std::set<std::string> seen;
    for (const std::string& ai : plan.opponents) {
        std::string unknown = SeatChoice::problem(ai);
        if (!unknown.empty()) return unknown;
        if (!seen.insert(ai).second) return "--opponents names " + ai + " twice";
    }
    std::string unknown = SeatChoice::problem(plan.bot);
    if (!unknown.empty()) return unknown;
    std::set<std::string> mapFiles;
    for (const std::string& map : plan.maps) {
        if (map.empty()) return "--maps wants map names or files";
        sim::MapLoadResult loaded = Match::loadMap(map);
        if (!loaded.ok) return loaded.error;
        std::error_code ec;
        // Maps are compared by resolved path and not by spelling, so "a.qmap" and "./a.qmap" count
        // as the same map.
        std::string file = fs::weakly_canonical(loaded.map.fileName, ec).string();
        if (!mapFiles.insert(file).second) return "--maps names " + sim::quotedText(map) + " twice";
        // One name is added for each map, in plan order, because BatchRunner looks the names up by
        // map index.
        mapNames.push_back(loaded.map.name);
        inputs.push_back(loaded.map.fileName);
    }
    // Each library once, only loaded here, never started: a module that
    // crashes must take down its matches, not the batch.
    std::set<std::string> libraries;
    // The bot joins the set only now, after the check for repeats, so it may also be one of the
    // opponents.
    seen.insert(plan.bot);
    for (const std::string& ai : seen) {
        std::string path = SeatChoice::libraryFor(ai, modulePath);
        // An empty path means there is no library to load for this name. Names that share a
        // library load it once and list it once among the inputs.
        if (path.empty() || !libraries.insert(path).second) continue;
        std::string error;
        if (!ModuleLibrary::load(path, error)) return error;
        inputs.push_back(path);
    }
    return "";
}

int BatchCommand::report(const BatchRecord& batch, const std::string& timing, RecordFile* json, std::ostream& out,
                         std::ostream& err) const {
    WinRateTable(batch.plan, batch.combinations(), batch.records).print(out);
    out << batch.records.size() << (batch.records.size() == 1 ? " match" : " matches") << (batch.shard.count > 1 ? " of shard " + batch.shard.name() : "")
        << ", " << timing << "\n";
    int unfinished = batch.unfinished();
    if (unfinished > 0) out << unfinished << " of them crashed or failed\n";
    // The table is flushed before the record is written, so the results are on screen even if the
    // commit fails.
    out << std::flush;
    std::string error;
    // A failed write outranks unfinished matches: the exit code is then 2 even if some matches
    // crashed.
    if (json && !json->commit(batch.toJson().dump(2) + "\n", error)) {
        err << "quorbital: " << error << "\n";
        return BadUsage;
    }
    return unfinished > 0 ? SomeMatchUnfinished : 0;
}

int BatchCommand::runBatch(std::ostream& out, std::ostream& err) {
    BatchRecord batch;
    int jobs = 1;
    std::vector<std::string> mapNames, inputs;
    std::string problem = readBatchOptions(batch, jobs);
    if (problem.empty()) problem = checkPlan(batch.plan, mapNames, inputs);
    std::error_code ec;
    // On Linux this link points to the running executable. The folder stays empty until the
    // temporary one exists, and a failed lookup is reported below only if no earlier problem was
    // found.
    MatchProcess::Settings settings{fs::read_symlink("/proc/self/exe", ec).string(), batch.plan.bot,
                                    batch.plan.maxFrames, modulePath, ""};
    if (problem.empty() && ec) problem = "cannot find this program's own file: " + ec.message();
    std::unique_ptr<RecordFile> json = preparedRecord(*batchCommand, jsonPath, inputs, problem);
    if (!problem.empty()) {
        err << "quorbital: " << problem << "\n";
        return BadUsage;
    }

    // The children's records and error text live in a private folder that
    // goes when the batch does.
    std::string pattern = (fs::temp_directory_path(ec) / "quorbital-batch-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the real folder name.
    if (ec || !::mkdtemp(pattern.data())) {
        err << "quorbital: cannot make a temporary folder: " << (ec ? ec.message() : std::strerror(errno)) << "\n";
        return BadUsage;
    }
    settings.folder = pattern;
    // A shared_ptr calls its deleter even for a null pointer, which a unique_ptr would not do. The
    // folder is therefore removed on every return from here on, and passing ec keeps the removal
    // from throwing.
    std::shared_ptr<void> removeFolder(nullptr, [&](void*) { fs::remove_all(settings.folder, ec); });

    bool showProgress = !quiet && ::isatty(1) != 0;
    auto listener = [&](std::size_t done, std::size_t total, const Combination& c, const nlohmann::ordered_json& r) {
        std::string result = r.value("result", "");
        if (result == "crash" || result == "failed") {
            // The progress line is wiped and flushed first, because the message goes to another
            // stream and would otherwise land behind the counter.
            if (showProgress) out << "\r\033[K" << std::flush;
            err << "quorbital: " << result << " (" << describe(c) << "): " << r.value("reason", "") << "\n";
        }
        if (showProgress) out << "\r\033[Kmatches " << done << "/" << total << std::flush;
    };
    BatchRunner runner(batch, settings, mapNames, jobs);
    // The steady clock is used because a change of the system time during a long batch must not
    // distort the measured duration.
    auto start = std::chrono::steady_clock::now();
    bool ran = runner.run(listener, problem);
    batch.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (showProgress) out << "\r\033[K" << std::flush;
    if (!ran) {
        err << "quorbital: " << problem << "\n";
        return SomeMatchUnfinished;
    }
    // With 16 jobs and 3 matches only 3 processes ever ran, so 3 is what gets printed. An empty
    // slice still reads "1 process".
    std::size_t processes = std::min(std::size_t(jobs), std::max<std::size_t>(batch.records.size(), 1));
    std::string timing = minutesRate(batch.records.size(), batch.wallSeconds) + " on " + std::to_string(processes) +
                         (processes == 1 ? " process" : " processes");
    return report(batch, timing, json.get(), out, err);
}

int BatchCommand::runMerge(std::ostream& out, std::ostream& err) {
    ShardMerge merge;
    BatchRecord whole;
    std::string problem;
    // Stops at the first file that cannot be added; finish runs only when all of them went in.
    for (const std::string& file : shardFiles)
        if (!merge.add(file, problem)) break;
    if (problem.empty()) merge.finish(whole, problem);
    std::unique_ptr<RecordFile> json = preparedRecord(*mergeCommand, jsonPath, shardFiles, problem);
    if (!problem.empty()) {
        err << "quorbital: " << problem << "\n";
        return BadUsage;
    }
    return report(whole, minutesRate(whole.records.size(), whole.wallSeconds) + " summed over the shards",
                  json.get(), out, err);
}
