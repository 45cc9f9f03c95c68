#pragma once
#include <string>

// Who plays a seat, as the command line names it: a built-in player
// ("quorbital", "rush", ... see 'quorbital opponents') or the path of a
// module library written for the host. A built-in name always wins; any
// other text that looks like a file path (it holds a folder separator, or
// ends in .so or .dll) is a library.
class SeatChoice {
public:
    static bool isBuiltIn(const std::string& ai);
    static bool isLibraryPath(const std::string& ai);
    // "" when the text names a seat; otherwise the reason, ready to print.
    static std::string problem(const std::string& ai);
    // The library the seat loads: the bot's own (modulePath, else the
    // default) for "quorbital", the path itself for a library, else "".
    static std::string libraryFor(const std::string& ai, const std::string& modulePath);
    // The player's name in the game: "Rush" for rush, "mybot" for ./bots/mybot.so.
    static std::string displayName(const std::string& ai);
};
