#include "MatchProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// The exit code of `play` when its crash guard caught a fatal signal.
constexpr int CrashExit = 3;

}  // namespace

MatchProcess::MatchProcess(const Settings& settings, std::size_t number, const Combination& combination,
                           std::string mapName)
    : settings(settings), combinationNumber(number), combination(combination), mapName(std::move(mapName)) {
    std::string stem = settings.folder + "/match-" + std::to_string(number);
    recordPath = stem + ".json";
    errorPath = stem + ".err";
}

std::vector<std::string> MatchProcess::arguments() const {
    std::vector<std::string> args = {settings.program,
                                     "play",
                                     "--quiet",
                                     "--map=" + combination.map,
                                     "--bot=" + settings.bot,
                                     "--opponent=" + combination.opponent,
                                     "--seed=" + std::to_string(combination.seed),
                                     "--max-frames=" + std::to_string(settings.maxFrames),
                                     "--json=" + recordPath};
    if (!settings.modulePath.empty()) args.push_back("--module=" + settings.modulePath);
    return args;
}

bool MatchProcess::start(std::string& error) {
    std::vector<std::string> args = arguments();
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child's screen goes nowhere; its error text is kept for the record.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int failed = posix_spawn(&child, settings.program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        child = -1;
        error = "cannot start a match: " + std::string(std::strerror(failed));
        return false;
    }
    return true;
}

std::string MatchProcess::lastErrorLine() const {
    std::ifstream in(errorPath);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    const std::string prefix = "quorbital: ";
    if (last.compare(0, prefix.size(), prefix) == 0) last.erase(0, prefix.size());
    return last;
}

nlohmann::ordered_json MatchProcess::unfinished(const std::string& result, const std::string& reason) const {
    return {{"map", mapName},
            {"seed", combination.seed},
            {"result", result},
            {"reason", reason},
            {"players", {{{"ai", settings.bot}}, {{"ai", combination.opponent}}}}};
}

nlohmann::ordered_json MatchProcess::record(int waitStatus) const {
    nlohmann::ordered_json read = readRecord(waitStatus);
    // A long batch would otherwise pile up two files a match until its end.
    std::remove(recordPath.c_str());
    std::remove(errorPath.c_str());
    return read;
}

nlohmann::ordered_json MatchProcess::readRecord(int waitStatus) const {
    std::string said = lastErrorLine();
    if (WIFSIGNALED(waitStatus))
        return unfinished("crash", said.empty() ? "killed by signal " + std::to_string(WTERMSIG(waitStatus)) : said);
    int code = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    if (code == CrashExit) return unfinished("crash", said.empty() ? "the match crashed" : said);
    if (code != 0) return unfinished("failed", said.empty() ? "exit code " + std::to_string(code) : said);
    std::ifstream in(recordPath);
    nlohmann::ordered_json written = nlohmann::ordered_json::parse(in, nullptr, false);
    if (written.is_discarded() || !written.is_object() || !written.contains("result"))
        return unfinished("failed", "the match left no readable record");
    return written;
}
