#pragma once
#include <string>
#include <utility>
#include <vector>

// Everything `quorbital play` was asked for.
struct MatchOptions {
    static constexpr int DefaultMaxFrames = 24 * 60 * 30;  // half an hour of game time

    std::string map;                     // bundled short name, map name or file; empty: the default map
    std::string bot = "quorbital";       // who plays the first seat
    std::string opponent = "idle";       // who plays the second
    unsigned seed = 1;
    bool chaos = false;                  // the host turns hostile (see sim/engine/Chaos.h)
    unsigned chaosSeed = 0;
    int maxFrames = DefaultMaxFrames;
    std::string jsonPath;                // where to write the match record; empty: nowhere
    std::string tracePath;               // where to write the trace; empty: nowhere
    int traceEvery = 8;                  // frames between two traced frames
    std::vector<std::pair<int, std::string>> chat;  // text typed at the first seat, by frame
    bool quiet = false;
    bool progress = false;               // show the progress line (a terminal is watching)
    std::string modulePath;              // the module library; empty: the default one
};
