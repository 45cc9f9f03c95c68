#include "Trace.h"

#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>

#include "Match.h"
#include "RecordFile.h"

using namespace BWAPI;
using Json = nlohmann::ordered_json;

namespace {

// Lines go to the file in pieces of about this size.
constexpr size_t WriteChunk = 1 << 20;

// The map's tiles as the rows of its .qmap file.
Json tileRows(const sim::MapData& map) {
    std::vector<std::string> rows(size_t(map.height), std::string(size_t(map.width), '.'));
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            sim::TileKind kind = map.tile(x, y);
            rows[size_t(y)][size_t(x)] = kind == sim::TileKind::Blocked ? '#' : kind == sim::TileKind::Unbuildable ? ':' : '.';
        }
    for (const TilePosition& s : map.startLocations) rows[size_t(s.y())][size_t(s.x())] = 's';
    for (const sim::ResourceSpot& m : map.minerals) rows[size_t(m.tileY)][size_t(m.tileX)] = 'm';
    for (const sim::ResourceSpot& g : map.geysers) rows[size_t(g.tileY)][size_t(g.tileX)] = 'g';
    return rows;
}

Json tile(const TilePosition& t) { return Json::array({t.x(), t.y()}); }

template <class Type>
Json nameTable(const std::set<Type>& all) {
    Json names = Json::object();
    for (const Type& t : all) names[std::to_string(t.getID())] = t.getName();
    return names;
}

Json colorNames() {
    const std::pair<Color, const char*> named[] = {
        {Colors::Red, "red"},       {Colors::Blue, "blue"},   {Colors::Teal, "teal"},     {Colors::Purple, "purple"},
        {Colors::Orange, "orange"}, {Colors::Brown, "brown"}, {Colors::White, "white"},   {Colors::Yellow, "yellow"},
        {Colors::Green, "green"},   {Colors::Cyan, "cyan"},   {Colors::Black, "black"},   {Colors::Grey, "grey"}};
    Json names = Json::object();
    for (const auto& [color, name] : named) names[std::to_string(color.getID())] = name;
    return names;
}

Json header(const Match& match, int every) {
    const sim::Engine& engine = match.engine();
    const sim::MapData& map = engine.map();
    Json starts = Json::array();
    for (const TilePosition& s : map.startLocations) starts.push_back(tile(s));
    Json players = Json::array();
    for (int p = 0; p < engine.neutralPlayer(); ++p) {
        const sim::SimPlayer& player = engine.player(p);
        players.push_back({{"id", p},
                           {"name", player.name},
                           {"race", player.race.getName()},
                           {"ai", match.seatAi(p)},
                           {"start", tile(player.startLocation)}});
    }
    return {{"format", "quorbital-trace"},
            {"version", Trace::FormatVersion},
            {"map", {{"name", map.name}, {"width", map.width}, {"height", map.height},
                     {"tiles", tileRows(map)}, {"starts", starts}}},
            {"players", players},
            {"neutral", engine.neutralPlayer()},
            {"seed", match.options().seed},
            {"every", every},
            {"unitColumns", Json::array({"id", "type", "owner", "x", "y", "hp", "sh", "en", "order", "target", "seen"})},
            {"taskColumns", Json::array({"id", "name", "priority", "status", "message", "agents"})},
            {"textColumns", Json::array({"frame", "player", "text"})},
            {"drawColumns", Json::array({"player", "shape", "coords", "x1", "y1", "x2", "y2", "x3", "y3", "color", "solid",
                             "size", "text"})},
            {"types", nameTable(UnitTypes::allUnitTypes())},
            {"orders", nameTable(Orders::allOrders())},
            // The bot's task status codes, in its own numbering.
            {"statuses", Json::array({"not evaluated", "in progress", "completed", "blocked", "failed"})},
            {"shapes", Json::array({"text", "dot", "line", "circle", "box", "triangle", "ellipse"})},
            {"coords", {{"1", "screen"}, {"2", "map"}, {"3", "mouse"}}},
            {"colors", colorNames()}};
}

// JSON text of a string, escaped.
std::string quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Trace::Trace(RecordFile& file, int every) : file(file), every(every) {}

int Trace::frameOf(const Match& match) { return match.engine().frame(); }

void Trace::start(Match& match) {
    match.engine().keepTextLog();
    buffer = header(match, every).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

void Trace::traceFrame(Match& match) {
    int frame = frameOf(match);
    // A paused game shows the same frame again: one line is enough.
    if (frame == tracedFrame || !error.empty()) return;
    tracedFrame = frame;
    auto start = std::chrono::steady_clock::now();
    buffer += "{\"frame\":";
    appendNumber(frame);
    appendResources(match);
    appendUnits(match);
    appendTasks(match);
    appendText(match);
    appendDrawings(match);
    buffer += "}\n";
    write(false);
    spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Trace::appendNumber(long long value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    buffer.append(digits, end);
}

void Trace::appendNumbers(std::initializer_list<int> values) {
    bool first = true;
    for (int v : values) {
        if (!first) buffer += ',';
        first = false;
        appendNumber(v);
    }
}

// Per seat: minerals, gas, supply used and supply total (in doubled units).
void Trace::appendResources(const Match& match) {
    const sim::Engine& engine = match.engine();
    buffer += ",\"res\":[";
    for (int p = 0; p < engine.neutralPlayer(); ++p) {
        const sim::SimPlayer& player = engine.player(p);
        if (p > 0) buffer += ',';
        buffer += '[';
        appendNumbers({player.minerals, player.gas, player.supplyUsed, player.supplyTotal});
        buffer += ']';
    }
    buffer += ']';
}

// Each live unit some seat sees, once, with the seats that see it as a bitmask.
void Trace::appendUnits(const Match& match) {
    const sim::Engine& engine = match.engine();
    buffer += ",\"units\":[";
    bool first = true;
    for (const auto& unit : engine.units()) {
        if (!unit->alive) continue;
        int seen = 0;
        for (int p = 0; p < engine.neutralPlayer(); ++p)
            if (engine.isVisibleTo(p, *unit)) seen |= 1 << p;
        if (seen == 0) continue;
        if (!first) buffer += ',';
        first = false;
        buffer += '[';
        appendNumbers({unit->id, unit->type.getID(), unit->owner, unit->position.x(), unit->position.y(),
                       unit->hitPoints, unit->shields, unit->energy, unit->order.getID(), unit->orderTarget, seen});
        buffer += ']';
    }
    buffer += ']';
}

// Per seat: its module's tasks, or null for a seat whose module keeps none.
void Trace::appendTasks(Match& match) {
    buffer += ",\"tasks\":[";
    for (int p = 0; p < match.engine().neutralPlayer(); ++p) {
        if (p > 0) buffer += ',';
        if (!match.seatTasks(p, tasks)) {
            buffer += "null";
            continue;
        }
        // The text comes from a loaded library: it goes in only as a JSON array.
        if (tasks.empty() || tasks.front() != '[' || !nlohmann::json::accept(tasks)) {
            error = "--trace: the module of seat " + std::to_string(p) + " reported its tasks at frame " +
                    std::to_string(tracedFrame) + " as something other than a JSON array";
            buffer += "null";
            continue;
        }
        buffer += tasks;
    }
    buffer += ']';
}

// Screen and chat lines since the last traced frame, with their frames;
// the engine then forgets them.
void Trace::appendText(Match& match) {
    sim::Engine& engine = match.engine();
    auto lines = [&](const char* key, const std::vector<sim::TextRecord>& log) {
        buffer += key;
        for (size_t i = 0; i < log.size(); ++i) {
            if (i > 0) buffer += ',';
            buffer += '[';
            appendNumbers({log[i].frame, log[i].player});
            buffer += ',';
            buffer += quoted(log[i].text);
            buffer += ']';
        }
        buffer += ']';
    };
    lines(",\"text\":[", engine.screenText());
    lines(",\"chat\":[", engine.chat());
    engine.forgetText();
}

// What each seat drew this frame.
void Trace::appendDrawings(const Match& match) {
    const sim::Engine& engine = match.engine();
    buffer += ",\"draw\":[";
    bool first = true;
    for (int p = 0; p < engine.neutralPlayer(); ++p) {
        for (const sim::DrawRecord& d : engine.drawings(p)) {
            if (!first) buffer += ',';
            first = false;
            buffer += '[';
            appendNumbers({p, int(d.shape), d.coordinates, d.x1, d.y1, d.x2, d.y2, d.x3, d.y3, d.color.getID(),
                           int(d.solid), d.textSize});
            buffer += ',';
            buffer += quoted(d.text);
            buffer += ']';
        }
    }
    buffer += ']';
}

void Trace::write(bool force) {
    if (!error.empty() || (!force && buffer.size() < WriteChunk)) return;
    std::string why;
    if (!file.append(buffer, why)) error = why;
    buffer.clear();
}

bool Trace::finish(const MatchRecord& record, std::string& failure) {
    if (error.empty()) {
        buffer += Json{{"result", record.result}, {"reason", record.reason}, {"frames", record.frames}}.dump() + "\n";
        write(true);
    }
    if (error.empty()) file.commit(error);
    failure = error;
    return error.empty();
}
