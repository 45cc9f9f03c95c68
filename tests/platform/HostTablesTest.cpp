// Our type tables against the real host's (release 3.7.4), field by field:
// every table, every row, every field that `quorbital data` prints. The
// host's tables live beside the project checkout (shared/bwapi-3.7.4); where
// that folder is missing the comparison is skipped, not failed.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "TypeTablesJson.h"

namespace {

using nlohmann::json;

// A field where we knowingly answer otherwise than the host, and why.
struct KnownDifference {
    std::string table;
    std::string row;
    std::string field;
    std::string reason;
};

// None today: every field equals the host's. A difference kept on purpose is
// listed here with its reason (and in sim/README.md); an entry whose field
// has come to equal the host's fails, so the list never outlives its reason.
const std::vector<KnownDifference> knownDifferences = {};

const KnownDifference* knownDifference(const std::string& table, const std::string& row,
                                       const std::string& field) {
    for (const KnownDifference& d : knownDifferences) {
        if (d.table == table && d.row == row && d.field == field) return &d;
    }
    return nullptr;
}

std::map<int, const json*> rowsById(const json& rows) {
    std::map<int, const json*> byId;
    for (const json& row : rows) byId[row.at("id").get<int>()] = &row;
    return byId;
}

struct Tally {
    int compared = 0;
    int equal = 0;
};

void compareRow(const std::string& table, const json& host, const json& ours, Tally& tally) {
    const std::string name = host.at("name").get<std::string>();
    for (const auto& [field, hostValue] : host.items()) {
        ++tally.compared;
        if (!ours.contains(field)) {
            ADD_FAILURE() << table << " / " << name << ": we print no " << field;
            continue;
        }
        const bool same = ours.at(field) == hostValue;
        if (same) ++tally.equal;
        const KnownDifference* known = knownDifference(table, name, field);
        if (known) {
            EXPECT_FALSE(same) << table << " / " << name << " / " << field
                               << " equals the host's now; drop its exception (" << known->reason << ")";
        } else if (!same) {
            ADD_FAILURE() << table << " / " << name << " / " << field << ": ours " << ours.at(field).dump()
                          << ", the host's " << hostValue.dump();
        }
    }
    for (const auto& [field, value] : ours.items()) {
        if (!host.contains(field)) ADD_FAILURE() << table << " / " << name << ": the host has no " << field;
    }
}

void compareTable(const std::string& table, const json& host, const json& ours, Tally& tally) {
    const auto hostRows = rowsById(host);
    const auto ourRows = rowsById(ours);
    for (const auto& [id, hostRow] : hostRows) {
        auto found = ourRows.find(id);
        if (found == ourRows.end()) {
            ADD_FAILURE() << table << ": we have no row " << id << " (" << hostRow->at("name") << ")";
            continue;
        }
        compareRow(table, *hostRow, *found->second, tally);
    }
    for (const auto& [id, ourRow] : ourRows) {
        if (!hostRows.count(id)) {
            ADD_FAILURE() << table << ": the host lists no row " << id << " (" << ourRow->at("name") << ")";
        }
    }
}

TEST(HostTablesTest, EveryFieldOfEveryTableEqualsTheHosts) {
    std::ifstream file(QUORBITAL_HOST_TABLES_PATH);
    if (!file) GTEST_SKIP() << "the host's tables are not at " << QUORBITAL_HOST_TABLES_PATH;
    const json host = json::parse(file, nullptr, false);
    ASSERT_FALSE(host.is_discarded()) << QUORBITAL_HOST_TABLES_PATH << " is not valid JSON";

    const json ours = allTypeTablesJson();
    Tally tally;
    for (const auto& [table, rows] : host.items()) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(ours.contains(table)) << "we print no table " << table;
        compareTable(table, rows, ours.at(table), tally);
    }
    for (const auto& [table, rows] : ours.items()) {
        EXPECT_TRUE(host.contains(table)) << "the host has no table " << table;
    }
    RecordProperty("fieldsCompared", tally.compared);
    RecordProperty("fieldsEqual", tally.equal);
    EXPECT_GT(tally.compared, 0);
}

}  // namespace
