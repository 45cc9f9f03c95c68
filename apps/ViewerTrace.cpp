#include "ViewerTrace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/MessageText.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

enum class LineKind { Frame, Result, Other };

LineKind kindOf(const Json& line) {
    if (!line.is_object()) return LineKind::Other;
    auto frame = line.find("frame");
    if (frame != line.end()) {
        bool whole = frame->is_number_integer() && line.contains("units") && line["units"].is_array() &&
                     line.contains("res") && line["res"].is_array();
        return whole ? LineKind::Frame : LineKind::Other;
    }
    return line.contains("result") ? LineKind::Result : LineKind::Other;
}

// The first problem of the header, or nothing.
std::string headerProblem(const Json& header) {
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

void ViewerTrace::appendForScript(std::string& out, const char* text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        char c = text[i];
        // Outside strings JSON has no such characters, so only string contents change.
        if (c == '<') out += "\\u003c";
        else if (c == '>') out += "\\u003e";
        else if (c == '&') out += "\\u0026";
        else out += c;
    }
}

bool ViewerTrace::check(const std::string& text, std::string& data, std::string& error) {
    if (text.empty()) {
        error = "empty, not a trace";
        return false;
    }
    std::string out = "[";
    out.reserve(text.size() + text.size() / 64 + 2);
    bool sawResult = false;
    std::size_t start = 0;
    for (int number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        bool cutShort = end == std::string::npos;
        if (cutShort) end = text.size();
        const char* line = text.data() + start;
        std::size_t size = end - start;
        start = end + 1;
        Json parsed = Json::parse(line, line + size, nullptr, false);
        std::string where = "line " + std::to_string(number) + ": ";
        if (parsed.is_discarded()) {
            error = cutShort ? "truncated: line " + std::to_string(number) + " is cut short"
                             : where + "not JSON, so this is not a trace";
            return false;
        }
        if (sawResult) {
            error = where + "a line after the result line";
            return false;
        }
        if (number == 1) {
            error = headerProblem(parsed);
            if (!error.empty()) return false;
        } else {
            LineKind kind = kindOf(parsed);
            if (kind == LineKind::Other) {
                error = where + "neither a frame nor the result of a trace";
                return false;
            }
            sawResult = kind == LineKind::Result;
        }
        if (number > 1) out += ',';
        appendForScript(out, line, size);
    }
    if (!sawResult) {
        error = "truncated: the trace ends without its result line";
        return false;
    }
    out += ']';
    data.swap(out);
    return true;
}

bool ViewerTrace::read(const std::string& path, std::string& data, std::string& error) {
    std::error_code ec;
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
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = sim::escapedText(path) + ": cannot read";
        return false;
    }
    std::string problem;
    if (!check(text.str(), data, problem)) {
        error = sim::escapedText(path) + ": " + problem;
        return false;
    }
    return true;
}
