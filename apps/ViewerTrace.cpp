/*
 * Loads a trace file and accepts it only when its lines have the expected form: a header, then
 * frames, then one result line at the end. read brings the whole file into memory and passes it to
 * problemOf, which returns the first problem or an empty string. The header is parsed into a JSON
 * value and checked by headerProblem. Later lines, which make up the bulk, just stream through
 * LineShape, which keeps a few flags and builds no values.
 */
#include "ViewerTrace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/MessageText.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Reads one line of the trace without building it: what kind of line it is,
// by its top-level keys. A frame has an integer "frame" and arrays "units"
// and "res"; the result line has "result".
class LineShape : public nlohmann::json_sax<Json> {
public:
    // Start out false and are set as keys are met, so each line needs a fresh LineShape.
    bool frameNumber = false, units = false, res = false, result = false, object = false;

    bool null() override { return value(Kind::Other); }
    bool boolean(bool) override { return value(Kind::Other); }
    bool number_integer(number_integer_t) override { return value(Kind::Integer); }
    bool number_unsigned(number_unsigned_t) override { return value(Kind::Integer); }
    bool number_float(number_float_t, const string_t&) override { return value(Kind::Other); }
    bool string(string_t&) override { return value(Kind::Other); }
    bool binary(binary_t&) override { return value(Kind::Other); }
    bool start_object(std::size_t) override {
        // Only an object at the outermost level counts; a line that is a bare number or an array
        // leaves this false and is refused.
        if (depth == 0) object = true;
        // Reported before depth grows, because the object is the value of a key one level up.
        value(Kind::Other);
        ++depth;
        return true;
    }
    bool end_object() override { return --depth, true; }
    bool start_array(std::size_t) override {
        value(Kind::Array);
        ++depth;
        return true;
    }
    bool end_array() override { return --depth, true; }
    bool key(string_t& name) override {
        // Keys of nested objects are ignored; otherwise a "res" deep inside a unit could pass for
        // the line's own.
        if (depth == 1) key1 = name;
        return true;
    }
    // Returning false makes sax_parse return false, so a bad line is reported by the caller and
    // not thrown.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class Kind { Integer, Array, Other };
    bool value(Kind kind) {
        // Depth 1 is directly inside the outer object. In {"frame":5,"units":[[1,2]]} the 5 and
        // the outer array are judged here, while the inner array arrives at depth 2 and is passed
        // over.
        if (depth != 1) return true;
        if (key1 == "frame") frameNumber = kind == Kind::Integer;
        else if (key1 == "units") units = kind == Kind::Array;
        else if (key1 == "res") res = kind == Kind::Array;
        else if (key1 == "result") result = true;
        return true;
    }
    int depth = 0;
    std::string key1;
};

// The first problem of the header, or nothing.
std::string headerProblem(const Json& header) {
    // The object test must come first, since value throws on anything else. A missing key yields
    // null, which fails the comparison or type test like a wrong value would.
    if (!header.is_object() || header.value("format", Json()) != "quorbital-trace")
        return "not a quorbital trace (its first line is no trace header)";
    const Json version = header.value("version", Json());
    if (version != ViewerTrace::ReadsVersion)
        return "a trace of version " + (version.is_number_integer() ? version.dump() : sim::quotedText(version.dump())) +
               "; this viewer reads version " + std::to_string(ViewerTrace::ReadsVersion);
    const Json map = header.value("map", Json());
    if (!map.is_object() || !map.value("width", Json()).is_number_integer() ||
        !map.value("height", Json()).is_number_integer() || !map.value("tiles", Json()).is_array())
        return "the trace header has no whole map";
    if (!header.value("players", Json()).is_array() || !header.value("unitColumns", Json()).is_array() ||
        !header.value("taskColumns", Json()).is_array() || !header.value("types", Json()).is_object() ||
        !header.value("orders", Json()).is_object())
        return "the trace header lacks its players, columns or names";
    return "";
}

}  // namespace

// Stops at the first problem, so the order of the tests decides which message a user sees.
std::string ViewerTrace::problemOf(const std::string& text) {
    if (text.empty()) return "empty, not a trace";
    bool sawResult = false;
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        // No newline before the end marks the last line as possibly unfinished. That alone is no
        // error: it changes the message only if the line also fails to parse.
        bool cutShort = end == std::string::npos;
        if (cutShort) end = text.size();
        const char* line = text.data() + start;
        const char* lineEnd = text.data() + end;
        // Steps over the newline. After an unterminated last line this passes the end of the text
        // and ends the loop; a final newline adds no empty line.
        start = end + 1;
        std::string where = "line " + std::to_string(number) + ": ";
        std::string notJson = cutShort ? "truncated: line " + std::to_string(number) + " is cut short"
                                       : where + "not JSON, so this is not a trace";
        // Tested before parsing, so even a blank line after the result is refused.
        if (sawResult) return where + "a line after the result line";
        if (number == 1) {
            // The final false turns exceptions off; bad JSON comes back as a discarded value.
            Json header = Json::parse(line, lineEnd, nullptr, false);
            if (header.is_discarded()) return notJson;
            std::string problem = headerProblem(header);
            if (!problem.empty()) return problem;
            continue;
        }
        LineShape shape;
        if (!Json::sax_parse(line, lineEnd, &shape)) return notJson;
        // A "result" key decides the kind of line, whatever its value; without it the line must
        // have all three parts of a frame.
        if (shape.object && shape.result) {
            sawResult = true;
        } else if (!shape.object || !shape.frameNumber || !shape.units || !shape.res) {
            return where + "neither a frame nor the result of a trace";
        }
    }
    // A trace with a header and sound frames but no result ends up here, as when its writing was
    // stopped between two lines.
    return sawResult ? "" : "truncated: the trace ends without its result line";
}

// On false, error names the file and the problem, and text may already hold what was read.
bool ViewerTrace::read(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // With an error code, status does not throw; a path that does not exist passes the next test
    // and is reported when opening fails.
    fs::file_status status = fs::status(path, ec);
    // A pipe or a device would block the read or never end.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = sim::escapedText(path) + ": not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = sim::escapedText(path) + ": cannot read: " + std::strerror(errno);
        return false;
    }
    // In one piece: a one-hour trace is a hundred megabytes.
    text.clear();
    // The last read usually comes up short and fails, yet still delivers bytes, so gcount is
    // checked too. A file of 70000 bytes arrives as 65536 and then 4464.
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) text.append(piece, std::size_t(in.gcount()));
    // Reaching the end sets other flags; bad means that reading itself broke off.
    if (in.bad()) {
        error = sim::escapedText(path) + ": cannot read";
        return false;
    }
    std::string problem = problemOf(text);
    if (!problem.empty()) {
        error = sim::escapedText(path) + ": " + problem;
        return false;
    }
    return true;
}
