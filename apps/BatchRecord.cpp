/*
 * Converts one slice of a batch to and from its JSON file and works out which matches belong to
 * it. The rule that ties it together is that the record at position p belongs to the number at
 * position p of combinations(), which the table depends on. fromJson therefore refuses a file
 * whose record count does not fit its plan and shard.
 */
#include "BatchRecord.h"

#include "WinRateTable.h"

// Shard K of N takes every N-th number starting at K - 1: shard 2 of 3 over 8 matches holds 1, 4
// and 7. The count must be at least 1, or the loop would not advance.
std::vector<std::size_t> BatchRecord::combinations() const {
    std::vector<std::size_t> numbers;
    for (std::size_t i = std::size_t(shard.index - 1); i < plan.size(); i += std::size_t(shard.count))
        numbers.push_back(i);
    return numbers;
}

int BatchRecord::unfinished() const {
    int count = 0;
    for (const nlohmann::ordered_json& r : records) {
        std::string result = r.value("result", "");
        // Counts whatever is not a known ending, so a record without a result counts too.
        if (result != "win" && result != "loss" && result != "draw") ++count;
    }
    return count;
}

// The match count, the rate and the table are derived afresh from the records on each write, and
// fromJson does not read them back.
nlohmann::ordered_json BatchRecord::toJson() const {
    return {{"format", Format},
            {"version", Version},
            {"batch", plan.toJson()},
            {"shard", {{"index", shard.index}, {"count", shard.count}}},
            {"matches", records.size()},
            {"wall_seconds", wallSeconds},
            {"matches_per_minute", wallSeconds > 0 ? double(records.size()) * 60 / wallSeconds : 0.0},
            {"table", WinRateTable(plan, combinations(), records).toJson()},
            {"records", records}};
}

bool BatchRecord::fromJson(const nlohmann::ordered_json& json, BatchRecord& record, std::string& error) {
    if (!json.is_object() || json.value("format", "") != Format) {
        error = "not a batch record of quorbital";
        return false;
    }
    // Checked before the rest, so a file of another version is told apart from a damaged one. A
    // missing version reads as 0 and is refused.
    if (json.value("version", 0) != Version) {
        error = "a batch record of version " + json.value("version", nlohmann::ordered_json()).dump() +
                ", this program reads version " + std::to_string(Version);
        return false;
    }
    BatchRecord read;
    if (!json.contains("batch") || !BatchPlan::fromJson(json["batch"], read.plan, error)) {
        // A failed BatchPlan::fromJson has already left its own message; only a missing key leaves
        // error empty.
        if (error.empty()) error = "the batch description is missing";
        return false;
    }
    const nlohmann::ordered_json& shard = json.value("shard", nlohmann::ordered_json::object());
    read.shard.index = shard.value("index", 0);
    read.shard.count = shard.value("count", 0);
    // Missing values read as 0 and fail here. What passes has a count of at least 1, as
    // combinations() needs.
    if (read.shard.index < 1 || read.shard.index > read.shard.count) {
        error = "the shard is not K of N with 1 <= K <= N";
        return false;
    }
    const nlohmann::ordered_json& records = json.value("records", nlohmann::ordered_json());
    std::size_t expected = read.shard.sizeOf(read.plan.size());
    if (!records.is_array() || records.size() != expected) {
        error = "shard " + read.shard.name() + " should hold " + std::to_string(expected) + " match records, holds " +
                (records.is_array() ? std::to_string(records.size()) : "none");
        return false;
    }
    for (const nlohmann::ordered_json& r : records) {
        if (!r.is_object() || !r.contains("result") || !r["result"].is_string()) {
            error = "a match record without a result";
            return false;
        }
        read.records.push_back(r);
    }
    read.wallSeconds = json.value("wall_seconds", 0.0);
    // The caller's record changes only here, after every check has passed.
    record = std::move(read);
    return true;
}
