#include "ShardMerge.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/MessageText.h"

bool ShardMerge::add(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (!(in && text << in.rdbuf())) {
        error = sim::escapedText(path) + ": cannot read";
        return false;
    }
    Part part{path, {}};
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) {
        error = sim::escapedText(path) + ": not a batch record of quorbital (not JSON)";
        return false;
    }
    bool read = false;
    try {
        read = BatchRecord::fromJson(json, part.record, error);
    } catch (const nlohmann::json::exception&) {
        error = "not a batch record of quorbital (a field of the wrong kind)";
    }
    if (!read) {
        error = sim::escapedText(path) + ": " + error;
        return false;
    }
    for (const Part& other : parts) {
        if (!(other.record.plan == part.record.plan) || other.record.shard.count != part.record.shard.count) {
            error = sim::escapedText(path) + " and " + sim::escapedText(other.path) + " belong to different batches";
            return false;
        }
        if (other.record.shard.index == part.record.shard.index) {
            error = "shard " + part.record.shard.name() + " is given twice: " + sim::escapedText(other.path) +
                    " and " + sim::escapedText(path);
            return false;
        }
    }
    parts.push_back(std::move(part));
    return true;
}

bool ShardMerge::finish(BatchRecord& whole, std::string& error) const {
    if (parts.empty()) {
        error = "no shard files to merge";
        return false;
    }
    const BatchRecord& first = parts.front().record;
    std::string missing;
    int missingCount = 0;
    for (int k = 1; k <= first.shard.count; ++k) {
        bool found = std::any_of(parts.begin(), parts.end(), [&](const Part& p) { return p.record.shard.index == k; });
        if (found) continue;
        ++missingCount;
        // A long list is cut short: the first few say enough.
        if (missingCount <= 10) missing += (missing.empty() ? "" : ", ") + std::to_string(k);
    }
    if (missingCount > 0) {
        error = (missingCount == 1 ? "shard " : "shards ") + missing + (missingCount > 10 ? ", ..." : "") + " of " +
                std::to_string(first.shard.count) + " missing (" + std::to_string(missingCount) + " in all)";
        return false;
    }
    whole = BatchRecord();
    whole.plan = first.plan;
    whole.records.assign(first.plan.size(), nlohmann::ordered_json());
    for (const Part& p : parts) {
        std::vector<std::size_t> numbers = p.record.combinations();
        for (std::size_t i = 0; i < numbers.size(); ++i) whole.records[numbers[i]] = p.record.records[i];
        // The shards ran side by side or one after another: their summed time
        // is the machine time the batch took.
        whole.wallSeconds += p.record.wallSeconds;
    }
    return true;
}
