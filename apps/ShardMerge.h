#pragma once
#include <string>
#include <vector>

#include "BatchRecord.h"

// Joins the shard files of one batch into the record one process would have
// written: the records in combination order, the table over all of them.
// Shards of different batches, a shard given twice and missing shards are
// refused, the missing ones by number.
class ShardMerge {
public:
    // Reads one shard file; false, with one line in error, when it cannot be
    // read, is not a batch record, or does not fit the shards read before.
    bool add(const std::string& path, std::string& error);
    // The whole batch; false, naming the missing shards, when some are.
    bool finish(BatchRecord& whole, std::string& error) const;

private:
    struct Part {
        std::string path;
        BatchRecord record;
    };
    std::vector<Part> parts;
};
