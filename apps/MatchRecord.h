#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What one seat did over the match.
struct SeatRecord {
    std::string name;
    std::string ai;
    std::string race;
    int mineralsGathered = 0;
    int gasGathered = 0;
    std::map<std::string, int> produced;
    std::map<std::string, int> lost;
    std::map<std::string, int> killed;
    std::vector<std::string> researched;
    std::map<std::string, int> upgrades;
};

// The host-measured time of the bot's frames.
struct FrameTimeSummary {
    double mean = 0, p50 = 0, p99 = 0, max = 0;
    int over55ms = 0, over1s = 0, over10s = 0;
    double onStart = 0;  // the module's onStart, outside every frame
};

// The outcome of one match, from the first seat's side.
struct MatchRecord {
    std::string map;
    unsigned seed = 0;
    bool chaos = false;   // played against a hostile host of chaosSeed
    unsigned chaosSeed = 0;
    int frames = 0;
    std::string result;   // "win", "loss" or "draw"
    std::string reason;
    std::vector<SeatRecord> players;
    FrameTimeSummary botFrameMs;
    double simFramesPerSecond = 0;

    nlohmann::ordered_json toJson() const;

private:
    // Every field but the chaos seed.
    nlohmann::ordered_json fields() const;
};
