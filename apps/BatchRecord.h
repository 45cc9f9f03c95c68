#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BatchPlan.h"
#include "Shard.h"

// What `quorbital batch --json` and `quorbital merge --json` write: the
// plan, which slice of it this is, the win-rate table, and the record of
// every match of the slice in combination order (the record `play --json`
// writes, or one saying how the match crashed or failed).
struct BatchRecord {
    static constexpr const char* Format = "quorbital batch";
    static constexpr int Version = 1;

    BatchPlan plan;
    Shard shard;
    std::vector<nlohmann::ordered_json> records;
    double wallSeconds = 0;   // measured, so it differs from run to run

    // The combination numbers of the slice, in order.
    std::vector<std::size_t> combinations() const;
    // Matches that crashed or failed: they have no result.
    int unfinished() const;

    nlohmann::ordered_json toJson() const;
    // False, with one line in error, when the object is not a whole record
    // of this format and version.
    static bool fromJson(const nlohmann::ordered_json& json, BatchRecord& record, std::string& error);
};
