/*
 * Turns the outcome of one match into ordered JSON, whose keys come out in the order they are
 * inserted. toJson takes the common keys from fields and appends the chaos seed afterwards, so
 * that key comes last when it is present.
 */
#include "MatchRecord.h"

nlohmann::ordered_json MatchRecord::toJson() const {
    nlohmann::ordered_json record = fields();
    // Only a match with chaos names it, so other records keep their shape.
    if (chaos) record["chaos"] = chaosSeed;
    return record;
}

nlohmann::ordered_json MatchRecord::fields() const {
    // Starts as an explicit array, so a match without seats writes [] and not null.
    nlohmann::ordered_json seats = nlohmann::ordered_json::array();
    for (const SeatRecord& s : players) {
        // A list of pairs that each begin with a string becomes a JSON object, so a new key needs
        // the same two-item form.
        seats.push_back({{"name", s.name},
                         {"ai", s.ai},
                         {"race", s.race},
                         {"minerals_gathered", s.mineralsGathered},
                         {"gas_gathered", s.gasGathered},
                         {"produced", s.produced},
                         {"lost", s.lost},
                         {"killed", s.killed},
                         {"researched", s.researched},
                         {"upgrades", s.upgrades}});
    }
    return {{"map", map},
            {"seed", seed},
            {"frames", frames},
            {"result", result},
            {"reason", reason},
            {"players", seats},
            {"bot_frame_ms",
             {{"mean", botFrameMs.mean},
              {"p50", botFrameMs.p50},
              {"p99", botFrameMs.p99},
              {"max", botFrameMs.max},
              {"frames_over_55ms", botFrameMs.over55ms},
              {"frames_over_1s", botFrameMs.over1s},
              {"frames_over_10s", botFrameMs.over10s},
              {"on_start", botFrameMs.onStart}}},
            {"sim_frames_per_second", simFramesPerSecond}};
}
