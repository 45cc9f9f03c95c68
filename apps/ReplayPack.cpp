#include "ReplayPack.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "BWAPI.h"

using Json = nlohmann::json;
using namespace BWAPI;

namespace {

using Row = std::vector<long long>;

void putNumber(std::string& out, unsigned long long value) {
    for (; value >= 128; value >>= 7) out += char((value & 127) | 128);
    out += char(value);
}

// Small magnitudes of either sign stay short: 0, -1, 1, -2, ... as 0, 1, 2, 3, ...
void putSigned(std::string& out, long long value) {
    putNumber(out, value >= 0 ? (unsigned long long)(value) * 2 : (unsigned long long)(-(value + 1)) * 2 + 1);
}

std::string jsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// A line's value of this key, null when it has none; not copied.
const Json& field(const Json& line, const char* key) {
    static const Json none;
    auto at = line.find(key);
    return at == line.end() ? none : *at;
}

// What the charts count of a unit type: workers, and the army's value.
struct ChartFacts {
    bool worker = false;
    bool building = false;
    int price = 0;
};

std::unordered_map<long long, ChartFacts> chartFacts() {
    std::unordered_map<long long, ChartFacts> facts;
    for (const UnitType& t : UnitTypes::allUnitTypes())
        facts[t.getID()] = {t.isWorker(), t.isBuilding(), t.mineralPrice() + t.gasPrice()};
    return facts;
}

// Each distinct value once; a value's number is its place in the list.
class DistinctValues {
public:
    int numberOf(const std::string& text, Json value) {
        auto [at, added] = numbers.emplace(text, int(list.size()));
        if (added) list.push_back(std::move(value));
        return at->second;
    }
    Json list = Json::array();

private:
    std::unordered_map<std::string, int> numbers;
};

// Reads a frame line in one pass: its unit rows straight into numbers (a
// long match has millions of them), every other field as JSON.
class FrameLine : public nlohmann::json_sax<Json> {
public:
    FrameLine(std::size_t columns, std::vector<Row>& rows) : columns(columns), rows(rows) { rows.clear(); }

    Json fields = Json::object();
    bool rowsWhole = true;

    bool null() override { return put(Json()); }
    bool boolean(bool v) override { return put(Json(v)); }
    bool number_integer(number_integer_t v) override { return inRow() ? unitValue(v) : put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override {
        return inRow() ? unitValue(v > unsigned(INT32_MAX) ? INT64_MAX : (long long)(v)) : put(Json(v));
    }
    bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
    bool string(string_t& v) override { return put(Json(std::move(v))); }
    bool binary(binary_t&) override { return put(Json()); }
    bool key(string_t& name) override {
        if (depth == 1) topKey = name;
        else lastKey = name;
        return true;
    }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Depth 1 is the line; its "units" array is depth 2, a row depth 3.
    bool inUnits() const { return depth >= 2 && topKey == "units"; }
    bool inRow() const { return inUnits() && depth == 3; }
    bool notWhole() {
        rowsWhole = false;
        return true;
    }
    bool unitValue(long long v) {
        if (v < INT32_MIN || v > INT32_MAX) return notWhole();
        rows.back().push_back(v);
        return true;
    }
    bool open(Json container) {
        ++depth;
        if (depth == 1) return true;
        if (inUnits()) {
            if (depth == 2) rows.clear();
            else if (depth == 3 && container.is_array()) rows.emplace_back().reserve(columns);
            else notWhole();
            return true;
        }
        Json* made = place(std::move(container));
        nested.push_back(made);
        return true;
    }
    bool close() {
        if (inRow() && rows.back().size() != columns) rowsWhole = false;
        if (depth >= 2 && !inUnits()) nested.pop_back();
        --depth;
        return true;
    }
    // A value other than a row's whole number: in the units it spoils them.
    bool put(Json value) {
        if (inUnits()) return notWhole();
        place(std::move(value));
        return true;
    }
    // Where a value goes: a field of the line, or into the array or object open.
    Json* place(Json value) {
        if (nested.empty()) return &(fields[topKey] = std::move(value));
        Json& into = *nested.back();
        if (into.is_array()) {
            into.push_back(std::move(value));
            return &into.back();
        }
        return &(into[lastKey] = std::move(value));
    }

    std::size_t columns;
    std::vector<Row>& rows;
    int depth = 0;
    std::string topKey, lastKey;
    std::vector<Json*> nested;
};

class Packer {
public:
    Packer(const Json& header, std::string& error) : header(header), error(error) {}

    bool columns() {
        const Json& names = header["unitColumns"];
        for (auto [name, column] : {std::pair<const char*, std::size_t*>{"id", &idColumn}, {"type", &typeColumn},
                                    {"owner", &ownerColumn}}) {
            auto at = std::find(names.begin(), names.end(), name);
            if (at == names.end()) {
                error = std::string("the trace header's unitColumns lack \"") + name + "\"";
                return false;
            }
            *column = std::size_t(at - names.begin());
        }
        columnCount = names.size();
        // A row's changed columns go as the bits of one number the page reads exactly.
        if (columnCount > MaxColumns) {
            error = "the trace header's unitColumns name more than " + std::to_string(MaxColumns) + " columns";
            return false;
        }
        seats = header["players"].size();
        series.assign(seats * ChartCount, Json::array());
        return true;
    }

    // One frame line of the trace's text.
    bool frame(int lineNumber, const char* begin, const char* end) {
        std::string where = "line " + std::to_string(lineNumber) + ": ";
        FrameLine reader(columnCount, rows);
        Json::sax_parse(begin, end, &reader);
        if (!reader.rowsWhole) {
            error = where + "a unit row is not " + std::to_string(columnCount) + " whole numbers";
            return false;
        }
        const Json& line = reader.fields;
        long long number = line["frame"].get<long long>();
        if (!frames.empty() && number <= frames.back()) {
            error = where + "frame " + std::to_string(number) + " does not come after frame " + std::to_string(frames.back());
            return false;
        }
        addSeries(line);
        unitOffsets.push_back(units.size());
        taskOffsets.push_back(tasks.size());
        putUnits();
        putTasks(field(line, "tasks"));
        for (int k = 0; k < ListCount; ++k) {
            std::string text = jsonText(field(line, ListKeys[k]));
            listChoice[k].push_back(lists.numberOf(text, text));
        }
        frames.push_back(number);
        return true;
    }

    std::string bytes(const Json& result) {
        Json index = {{"header", header},
                      {"result", result},
                      {"frames", frames},
                      {"keyEvery", ReplayPack::KeyEvery},
                      {"unitOffsets", unitOffsets},
                      {"unitBytes", units.size()},
                      {"taskOffsets", taskOffsets},
                      {"taskRows", taskRows.list},
                      {"lists", lists.list}};
        for (int k = 0; k < ListCount; ++k) index[ListKeys[k]] = listChoice[k];
        Json perSeat = Json::array();
        for (std::size_t p = 0; p < seats; ++p) {
            Json charts = Json::object();
            for (int c = 0; c < ChartCount; ++c) charts[ChartNames[c]] = std::move(series[p * ChartCount + c]);
            perSeat.push_back(std::move(charts));
        }
        index["series"] = std::move(perSeat);
        std::string indexText = jsonText(index);
        std::string out(ReplayPack::Magic);
        uint32_t length = uint32_t(indexText.size());
        for (int shift = 0; shift < 32; shift += 8) out += char(length >> shift & 255);
        out.reserve(out.size() + indexText.size() + units.size() + tasks.size());
        out += indexText;
        out += units;
        out += tasks;
        return out;
    }

private:
    static constexpr std::size_t MaxColumns = 48;
    static constexpr int ListCount = 3;
    static constexpr const char* ListKeys[ListCount] = {"text", "chat", "draw"};
    static constexpr int ChartCount = 5;
    static constexpr const char* ChartNames[ChartCount] = {"minerals", "gas", "supply", "workers", "army"};

    // Ids to places in `rows`; false when an id comes twice.
    bool placeIds(const std::vector<Row>& list, std::unordered_map<long long, std::size_t>& places) const {
        places.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!places.emplace(list[i][idColumn], i).second) return false;
        return true;
    }

    // A change list keeps the rows that stay in their earlier order and puts
    // new ones last: true when that gives this frame's order.
    std::size_t keptCount() const {
        std::size_t kept = 0;
        for (const Row& before : previous) {
            if (places.count(before[idColumn]) == 0) continue;
            if (kept >= rows.size() || rows[kept][idColumn] != before[idColumn]) return SIZE_MAX;
            ++kept;
        }
        return kept;
    }

    void putRows(std::size_t from) {
        putNumber(units, rows.size() - from);
        for (std::size_t i = from; i < rows.size(); ++i)
            for (long long v : rows[i]) putSigned(units, v);
    }

    void putUnits() {
        bool unique = placeIds(rows, places);
        std::size_t kept = unique && previousUnique && frames.size() % ReplayPack::KeyEvery != 0 ? keptCount() : SIZE_MAX;
        if (kept == SIZE_MAX) {
            putNumber(units, 1);
            putRows(0);
        } else {
            putNumber(units, 0);
            putNumber(units, previous.size() - kept);
            for (const Row& before : previous)
                if (places.count(before[idColumn]) == 0) putSigned(units, before[idColumn]);
            std::size_t changed = 0;
            for (std::size_t i = 0; i < kept; ++i) changed += rows[i] != previous[previousPlaces[rows[i][idColumn]]];
            putNumber(units, changed);
            for (std::size_t i = 0; i < kept; ++i) {
                const Row& now = rows[i];
                const Row& before = previous[previousPlaces[now[idColumn]]];
                if (now == before) continue;
                unsigned long long mask = 0;
                for (std::size_t c = 0; c < columnCount; ++c)
                    if (now[c] != before[c]) mask |= 1ull << c;
                putSigned(units, now[idColumn]);
                putNumber(units, mask);
                for (std::size_t c = 0; c < columnCount; ++c)
                    if (mask >> c & 1) putSigned(units, now[c] - before[c]);
            }
            putRows(kept);
        }
        previous.swap(rows);
        previousPlaces.swap(places);
        previousUnique = unique;
    }

    void putTasks(const Json& list) {
        if (!list.is_array()) {
            putNumber(tasks, 0);
            return;
        }
        putNumber(tasks, list.size() + 1);
        for (const Json& seat : list) {
            if (!seat.is_array()) {
                putNumber(tasks, 0);
                continue;
            }
            putNumber(tasks, seat.size() + 1);
            for (const Json& row : seat) putNumber(tasks, unsigned(taskRows.numberOf(jsonText(row), row)));
        }
    }

    // Per seat: minerals, gas and supply from the frame's resources; workers
    // and the price of the rest of its units that are no buildings.
    void addSeries(const Json& line) {
        const Json& res = line["res"];
        for (std::size_t p = 0; p < seats; ++p) {
            const Json& own = p < res.size() && res[p].is_array() ? res[p] : Json();
            auto at = [&](std::size_t k) { return k < own.size() && own[k].is_number() ? own[k].get<double>() : 0.0; };
            series[p * ChartCount + 0].push_back(at(0));
            series[p * ChartCount + 1].push_back(at(1));
            series[p * ChartCount + 2].push_back(at(2) / 2);
        }
        std::vector<double> workers(seats, 0), army(seats, 0);
        for (const Row& row : rows) {
            long long owner = row[ownerColumn];
            if (owner < 0 || owner >= (long long)seats) continue;
            auto facts = typeFacts.find(row[typeColumn]);
            if (facts == typeFacts.end()) continue;
            if (facts->second.worker) workers[std::size_t(owner)] += 1;
            else if (!facts->second.building) army[std::size_t(owner)] += facts->second.price;
        }
        for (std::size_t p = 0; p < seats; ++p) {
            series[p * ChartCount + 3].push_back(workers[p]);
            series[p * ChartCount + 4].push_back(army[p]);
        }
    }

    const Json& header;
    std::string& error;
    std::size_t idColumn = 0, typeColumn = 0, ownerColumn = 0, columnCount = 0, seats = 0;
    const std::unordered_map<long long, ChartFacts> typeFacts = chartFacts();
    std::vector<long long> frames;
    std::vector<std::size_t> unitOffsets, taskOffsets;
    std::string units, tasks;
    std::vector<Row> rows, previous;
    std::unordered_map<long long, std::size_t> places, previousPlaces;
    bool previousUnique = false;
    DistinctValues taskRows, lists;
    std::vector<int> listChoice[ListCount];
    std::vector<Json> series;
};

}  // namespace

bool ReplayPack::pack(const std::string& trace, std::string& bytes, std::string& error) {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    for (std::size_t start = 0; start < trace.size();) {
        std::size_t end = trace.find('\n', start);
        if (end == std::string::npos) end = trace.size();
        lines.emplace_back(start, end);
        start = end + 1;
    }
    auto parse = [&](std::size_t k) { return Json::parse(trace.data() + lines[k].first, trace.data() + lines[k].second); };
    // The trace is checked: a header, frames, the result last.
    const Json header = parse(0);
    Packer packer(header, error);
    if (!packer.columns()) return false;
    for (std::size_t k = 1; k + 1 < lines.size(); ++k)
        if (!packer.frame(int(k + 1), trace.data() + lines[k].first, trace.data() + lines[k].second)) return false;
    bytes = packer.bytes(parse(lines.size() - 1));
    return true;
}
