#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One match of a batch.
struct Combination {
    std::string map;
    std::string opponent;
    unsigned seed = 0;
};

// What a batch plays: every map with every opponent with every seed, in
// that order, the bot in the first seat, each match cut at maxFrames. Two
// shard files belong to the same batch exactly when their plans are equal.
struct BatchPlan {
    std::vector<std::string> maps;       // as given: bundled names or files
    std::vector<std::string> opponents;
    std::vector<unsigned> seeds;
    std::string bot = "quorbital";
    int maxFrames = 0;

    std::size_t size() const { return maps.size() * opponents.size() * seeds.size(); }
    // Combination i: seeds vary fastest, then opponents, then maps.
    Combination combination(std::size_t i) const;

    nlohmann::ordered_json toJson() const;
    // False, with one line in error, when the object is not a plan.
    static bool fromJson(const nlohmann::ordered_json& json, BatchPlan& plan, std::string& error);
    bool operator==(const BatchPlan& other) const;

    // "N" for seeds 1..N, or "A-B" for A..B; one line in error otherwise.
    static bool parseSeeds(const std::string& text, std::vector<unsigned>& seeds, std::string& error);
};
