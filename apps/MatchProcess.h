#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BatchPlan.h"

// One match of a batch, played by a child process of this program
// (`play --quiet --json FILE`), so that a module that crashes takes down
// only its own match. The child is started from an argument list, never
// through a shell, and every outside value is glued to its option
// ("--map=NAME"), so no name can be read as an option of its own.
class MatchProcess {
public:
    struct Settings {
        std::string program;      // this program's own file
        std::string bot;
        int maxFrames = 0;
        std::string modulePath;   // empty: the child's default
        std::string folder;       // where the child's record and error text go
    };

    MatchProcess(const Settings& settings, std::size_t number, const Combination& combination,
                 std::string mapName);

    // False, with one line in error, when the child could not be started.
    bool start(std::string& error);
    pid_t pid() const { return child; }
    std::size_t number() const { return combinationNumber; }

    // The match record once the child has ended with `waitStatus`: the one it
    // wrote, or one whose result is "crash" (a fatal signal, or the
    // program's own crash exit) or "failed" (any other failure) with the
    // child's last line of error text as the reason. The child's files are
    // removed.
    nlohmann::ordered_json record(int waitStatus) const;

private:
    std::vector<std::string> arguments() const;
    nlohmann::ordered_json readRecord(int waitStatus) const;
    std::string lastErrorLine() const;
    nlohmann::ordered_json unfinished(const std::string& result, const std::string& reason) const;

    Settings settings;
    std::size_t combinationNumber;
    Combination combination;
    std::string mapName;
    std::string recordPath;
    std::string errorPath;
    pid_t child = -1;
};
