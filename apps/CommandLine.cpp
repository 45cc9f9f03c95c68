/*
 * Parses the command line, hands it to the chosen subcommand and returns the process's exit code.
 * Option values land in local variables and in MatchOptions; after parsing, the other subcommands
 * return early and what remains is a single match. Its texts are checked first, then play prepares
 * the match and the output files, runs it with console and trace attached, and commits the files
 * at the end. A problem at any of these stages becomes one line on the error stream and exit code
 * 2.
 */
#include "CommandLine.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#if !defined(_WIN32)
// Batches start child processes and the viewer serves sockets the POSIX way;
// the Windows program plays single matches.
#include "BatchCommand.h"
#include "ViewCommand.h"
#endif
#include "Console.h"
#include "CrashGuard.h"
#include "Match.h"
#include "RecordFile.h"
#include "Trace.h"
#include "TypeTablesJson.h"
#include "WholeNumber.h"
#include "engine/MessageText.h"
#include "map/MapCatalog.h"
#include "opponents/OpponentCatalog.h"

namespace {

constexpr int BadUsage = 2;

// "FRAME:TEXT" as given to --chat.
bool parseChat(const std::string& arg, std::pair<int, std::string>& chat) {
    size_t colon = arg.find(':');
    // At most nine digits are allowed, so the largest frame is 999999999, which fits an int and
    // keeps stoi from throwing.
    if (colon == 0 || colon == std::string::npos || colon > 9) return false;
    for (size_t i = 0; i < colon; ++i)
        if (!std::isdigit(static_cast<unsigned char>(arg[i]))) return false;
    // Only the first colon splits: "120:gg: wp" is frame 120 with the text "gg: wp". The text may
    // be empty.
    chat = {std::stoi(arg.substr(0, colon)), arg.substr(colon + 1)};
    return true;
}

void listMaps(std::ostream& out) {
    for (const sim::MapInfo& m : sim::MapCatalog::bundled()) {
        // The width applies to the next item only, so it is set anew for each column. A name
        // longer than its column is not cut but pushes the rest of the line to the right.
        out << std::left << std::setw(16) << m.shortName << std::setw(22) << m.name << m.players << " players, "
            << m.width << " x " << m.height
            << (m.shortName == sim::MapCatalog::defaultMapName() ? "  (default)" : "") << "\n";
    }
}

void listOpponents(std::ostream& out) {
    for (const sim::OpponentInfo& o : sim::OpponentCatalog::all()) {
        out << std::left << std::setw(12) << o.name << o.description
            << (o.name == sim::OpponentCatalog::defaultOpponent() ? "  (default)" : "") << "\n";
    }
}

std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const TypeTableJson& table : typeTablesJson()) names.push_back(table.name);
    return names;
}

// The named table, or every table when no name is given.
void printData(std::ostream& out, const std::string& name) {
    nlohmann::json data = allTypeTablesJson();
    // A name that matches no table would leave the full set in place, but the command line accepts
    // only names from tableNames().
    for (const TypeTableJson& table : typeTablesJson())
        if (table.name == name) data = table.build();
    out << data.dump(2) << "\n";
}

// The record files asked for, checked before the match; null when not asked.
std::unique_ptr<RecordFile> prepareFile(bool given, const std::string& path, const char* option, const Match& match,
                                        std::string& error) {
    if (!given) return nullptr;
    auto file = std::make_unique<RecordFile>(path, option);
    // Null is also the answer when the check fails, so callers must look at error to tell failure
    // from a file that was not asked for.
    if (!file->prepare(match.inputFiles(), error)) return nullptr;
    return file;
}

// `jsonGiven`, `traceGiven`: the option was on the command line, even with an empty name.
int play(MatchOptions options, bool jsonGiven, bool traceGiven, std::ostream& out, std::ostream& err) {
    // Every input is checked before the records' paths are touched.
    Match match(options);
    std::string error;
    if (!match.prepare(error)) {
        err << "quorbital: " << error << "\n";
        return BadUsage;
    }
    // Two outputs to one file would overwrite each other. This is settled before either file is
    // prepared, and only when both names are non-empty.
    if (jsonGiven && traceGiven && !options.jsonPath.empty() && !options.tracePath.empty() &&
        RecordFile::samePlace(options.jsonPath, options.tracePath)) {
        err << "quorbital: --trace and --json name the same file " << sim::quotedText(options.tracePath) << "\n";
        return BadUsage;
    }
    // Before any temporary file exists, so that none outlives a crash or a kill.
    CrashGuard::install();
    std::unique_ptr<RecordFile> json = prepareFile(jsonGiven, options.jsonPath, "--json", match, error);
    std::unique_ptr<RecordFile> traceFile;
    // Skipped after a problem with the first file, so that the earlier message is the one
    // reported.
    if (error.empty()) traceFile = prepareFile(traceGiven, options.tracePath, "--trace", match, error);
    if (!error.empty()) {
        err << "quorbital: " << error << "\n";
        return BadUsage;
    }
    std::unique_ptr<Trace> trace;
    if (traceFile) {
        // The trace works on traceFile, which is declared before it and therefore destroyed after
        // it. The match gets a plain pointer, so the trace must live until play returns.
        trace = std::make_unique<Trace>(*traceFile, options.traceEvery);
        trace->start(match);
        match.setTrace(trace.get());
    }
    // The progress line shares the terminal with the game's lines.
    Console console(out, out, options.progress && !options.quiet);
    MatchRecord record = match.play(
        [&](int frame, const std::string& line) {
            // Quiet drops the game's lines only; the summary further down is printed either way.
            if (!options.quiet) console.line(frame, line);
        },
        [&](const sim::Engine& engine) {
            // The crash guard is told the current frame as the match advances, before the console
            // draws its progress.
            CrashGuard::setFrame(engine.frame());
            console.progress(engine);
        });
    console.summary(record);
    // The trace goes first: a record never stands beside a trace that failed.
    if ((trace && !trace->finish(record, error)) || (json && !json->commit(record.toJson().dump(2) + "\n", error))) {
        err << "quorbital: " << error << "\n";
        return BadUsage;
    }
    return 0;
}

// Reads the numbers and chat lines of `play` into the options; the first
// problem found, or nothing.
std::string checkPlayOptions(const std::string& seedText, const std::string& maxFramesText,
                             const std::string& traceEveryText, const std::vector<std::string>& chat,
                             MatchOptions& options) {
    // One variable serves all the numbers in turn. Each limit is the largest value of the target
    // type, so the casts lose nothing.
    unsigned long long value = 0;
    if (!parseWholeNumber(seedText, std::numeric_limits<unsigned>::max(), value))
        return "--seed wants a whole number, got " + sim::quotedText(seedText);
    options.seed = unsigned(value);
    if (!parseWholeNumber(maxFramesText, std::numeric_limits<int>::max(), value))
        return "--max-frames wants a whole number of frames, got " + sim::quotedText(maxFramesText);
    options.maxFrames = int(value);
    if (!parseWholeNumber(traceEveryText, std::numeric_limits<int>::max(), value) || value == 0)
        return "--trace-every wants a whole number of frames from 1 up, got " + sim::quotedText(traceEveryText);
    options.traceEvery = int(value);
    for (const std::string& c : chat) {
        std::pair<int, std::string> parsed;
        if (!parseChat(c, parsed)) return "--chat wants FRAME:TEXT, got " + sim::quotedText(c);
        // A line after the last frame would never be typed.
        if (parsed.first >= options.maxFrames)
            return "--chat at frame " + std::to_string(parsed.first) + " comes after the match's last frame (" +
                   std::to_string(options.maxFrames - 1) + ")";
        options.chat.push_back(parsed);
    }
    return "";
}

// The seed of --chaos, read as strictly as --seed.
std::string checkChaosOption(const std::string& chaosText, MatchOptions& options) {
    unsigned long long value = 0;
    if (!parseWholeNumber(chaosText, std::numeric_limits<unsigned>::max(), value))
        return "--chaos wants a whole number, got " + sim::quotedText(chaosText);
    // Chaos is switched on only once its seed has been read, and the caller comes here only when
    // the option was given.
    options.chaos = true;
    options.chaosSeed = unsigned(value);
    return "";
}

}  // namespace

int CommandLine::run(int argc, const char* const* argv) {
    CLI::App app{"Quorbital: a StarCraft: Brood War bot and the headless host it plays in", "quorbital"};
    // Exactly one subcommand must be named, which is what lets the code after parsing treat
    // anything not handled earlier as play.
    app.require_subcommand(1);

    MatchOptions options;
    std::vector<std::string> chat;
    CLI::App* playCommand = app.add_subcommand("play", "Play one match and print what the bot says");
    CLI::Option* mapOption = playCommand->add_option("--map", options.map, "bundled map name or .qmap file");
    playCommand->add_option("--bot", options.bot, "who plays the first seat: a name or a module library's path (default: quorbital)");
    playCommand->add_option("--opponent", options.opponent, "who plays the second seat: a name or a module library's path (default: idle)");
    // The texts start out as the defaults in MatchOptions, so an option left out goes through the
    // same checks as one that was typed. They must outlive the parsing, which writes to them by
    // reference.
    std::string seedText = std::to_string(options.seed);
    std::string maxFramesText = std::to_string(options.maxFrames);
    playCommand->add_option("--seed", seedText, "seed of the match (default: 1)");
    playCommand->add_option("--max-frames", maxFramesText, "frames until the match is a draw");
    CLI::Option* jsonOption =
        playCommand->add_option("--json", options.jsonPath, "write the match record to this file");
    CLI::Option* traceOption = playCommand->add_option(
        "--trace", options.tracePath, "write the match frame by frame as JSON lines to this file");
    std::string traceEveryText = std::to_string(options.traceEvery);
    // The dependency makes the parser refuse --trace-every when --trace is missing.
    playCommand->add_option("--trace-every", traceEveryText, "frames between two traced frames (default: 8)")
        ->needs(traceOption);
    playCommand->add_option("--chat", chat, "FRAME:TEXT typed into the game at that frame (repeatable)");
    CLI::Option* moduleOption =
        playCommand->add_option("--module", options.modulePath, "the module library to load");
    std::string chaosText;
    CLI::Option* chaosOption = playCommand->add_option(
        "--chaos", chaosText, "SEED: the host refuses orders, kills and hands over units, pauses and chats");
    playCommand->add_flag("--quiet", options.quiet, "print only the summary");

#if !defined(_WIN32)
    BatchCommand batch(app);
#else
    const char* const linuxOnly[] = {"batch", "merge", "view"};
    // Extra arguments are let through so that a full batch command line reaches the message below
    // and does not fail on an unknown option.
    for (const char* name : linuxOnly) app.add_subcommand(name, "not in the Windows program")->allow_extras();
#endif
    app.add_subcommand("maps", "List the bundled maps");
    app.add_subcommand("opponents", "List the opponents");
    std::string table;
    CLI::App* dataCommand = app.add_subcommand("data", "Print the game's type tables as JSON");
    dataCommand->add_option("table", table, "the table to print (default: all of them)")
        ->check(CLI::IsMember(tableNames()));
#if !defined(_WIN32)
    ViewCommand view(out, err);
    CLI::App* viewCommand = view.addTo(app);
#endif

    try {
        // The help requests are caught before ParseError because they derive from it; the other
        // way round, asking for help would be reported as an error. Real parse errors return this
        // program's own code and not the parser library's.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "quorbital: " << e.what() << "\n";
        return BadUsage;
    }

#if !defined(_WIN32)
    if (batch.chosen()) return batch.run(out, err);
    if (viewCommand->parsed()) return view.run();
#else
    for (const char* name : linuxOnly) {
        if (app.got_subcommand(name)) {
            err << "quorbital: " << name << " is available in the Linux program only\n";
            return BadUsage;
        }
    }
#endif
    if (app.got_subcommand("maps")) {
        listMaps(out);
        return 0;
    }
    if (app.got_subcommand("opponents")) {
        listOpponents(out);
        return 0;
    }
    if (app.got_subcommand("data")) {
        printData(out, table);
        return 0;
    }
    std::string problem = checkPlayOptions(seedText, maxFramesText, traceEveryText, chat, options);
    if (problem.empty() && chaosOption->count() > 0) problem = checkChaosOption(chaosText, options);
    // The count separates an empty name that was typed, which is an error, from an option left
    // out, which keeps its default.
    if (problem.empty() && mapOption->count() > 0 && options.map.empty()) problem = "--map wants a map name or file";
    if (problem.empty() && moduleOption->count() > 0 && options.modulePath.empty())
        problem = "--module wants a module library file";
    if (!problem.empty()) {
        err << "quorbital: " << problem << "\n";
        return BadUsage;
    }
    // The progress line is wanted only when standard output is a terminal, so redirected output
    // stays free of it.
    options.progress = ::isatty(1) != 0;
    return play(options, jsonOption->count() > 0, traceOption->count() > 0, out, err);
}
