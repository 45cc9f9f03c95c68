/*
 * Numbers the matches of a batch and moves plans in and out of JSON and seed texts. A plan stores
 * only its lists, and combination computes a match from its number, so the order of the lists is
 * part of the plan's meaning. That is why operator== compares them in order.
 */
#include "BatchPlan.h"

#include <limits>

#include "WholeNumber.h"
#include "engine/MessageText.h"

// With 2 maps, 3 opponents and 10 seeds, number 47 gives seed index 7, opponent index 4 % 3 = 1
// and map index 47 / 30 = 1. The number must be below size(); an empty list would mean dividing by
// zero.
Combination BatchPlan::combination(std::size_t i) const {
    std::size_t seed = i % seeds.size();
    std::size_t opponent = (i / seeds.size()) % opponents.size();
    std::size_t map = i / (seeds.size() * opponents.size());
    return {maps[map], opponents[opponent], seeds[seed]};
}

nlohmann::ordered_json BatchPlan::toJson() const {
    return {{"maps", maps}, {"opponents", opponents}, {"seeds", seeds}, {"bot", bot}, {"max_frames", maxFrames}};
}

bool BatchPlan::fromJson(const nlohmann::ordered_json& json, BatchPlan& plan, std::string& error) {
    try {
        // Read into a local plan, so the caller's plan is untouched when a key is missing or has
        // the wrong type, both of which throw.
        BatchPlan read;
        read.maps = json.at("maps").get<std::vector<std::string>>();
        read.opponents = json.at("opponents").get<std::vector<std::string>>();
        read.seeds = json.at("seeds").get<std::vector<unsigned>>();
        read.bot = json.at("bot").get<std::string>();
        read.maxFrames = json.at("max_frames").get<int>();
        // A size of zero means one of the lists is empty, which combination could not divide by.
        if (read.size() == 0 || read.maxFrames <= 0) {
            error = "the batch plays no match";
            return false;
        }
        plan = std::move(read);
        return true;
    } catch (const nlohmann::json::exception&) {
        error = "the batch description is incomplete";
        return false;
    }
}

bool BatchPlan::operator==(const BatchPlan& other) const {
    return maps == other.maps && opponents == other.opponents && seeds == other.seeds && bot == other.bot &&
           maxFrames == other.maxFrames;
}

bool BatchPlan::parseSeeds(const std::string& text, std::vector<unsigned>& seeds, std::string& error) {
    const unsigned long long largest = std::numeric_limits<unsigned>::max();
    // Far more matches than any batch could play is a typing slip.
    const unsigned long long mostSeeds = 1000000;
    size_t dash = text.find('-');
    // A plain N changes only last, so "5" means 1 to 5, while "3-7" sets both ends and gives five
    // seeds.
    unsigned long long first = 1, last = 0;
    bool ok = dash == std::string::npos
                  ? parseWholeNumber(text, largest, last) && last >= 1
                  : parseWholeNumber(text.substr(0, dash), largest, first) &&
                        parseWholeNumber(text.substr(dash + 1), largest, last) && first <= last;
    if (!ok) {
        error = "--seeds wants N (seeds 1 to N) or A-B with A <= B, got " + sim::quotedText(text);
        return false;
    }
    // The difference is one less than the number of seeds: 1-1000000 passes with 999999, and
    // 0-1000000 is refused.
    if (last - first >= mostSeeds) {
        error = "--seeds " + sim::quotedText(text) + " asks for more than " + std::to_string(mostSeeds) + " seeds";
        return false;
    }
    seeds.clear();
    // The counter is wider than unsigned, since with last at the largest unsigned value a counter
    // of that type would wrap and the loop would never end.
    for (unsigned long long s = first; s <= last; ++s) seeds.push_back(unsigned(s));
    return true;
}
