#include "MapLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/MessageText.h"

namespace sim {

namespace {

struct FootprintSize {
    int width;
    int height;
};

FootprintSize footprintOf(char kind) {
    switch (kind) {
        case 's': return {4, 3};  // a resource depot's place
        case 'm': return {2, 1};
        default: return {4, 2};   // 'g'
    }
}

TileKind kindOf(char c) {
    switch (c) {
        case ':': return TileKind::Unbuildable;
        case '#': return TileKind::Blocked;
        default: return TileKind::Ground;  // '.', and the ground under markers
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

MapLoadResult MapLoader::loadFile(const std::string& path) {
    MapLoadResult result;
    // A pipe or a device would block the read or never end: only files are maps.
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_directory(status)) {
        result.error = escapedText(path) + ": cannot open: not a regular file";
        return result;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        result.error = escapedText(path) + ": cannot open: " + std::strerror(errno);
        return result;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        text.append(buffer, got);
        if (text.size() > maxFileBytes) {
            result.error = escapedText(path) + ": cannot open: larger than " + std::to_string(maxFileBytes >> 20) +
                           " MiB, not a map file";
            return result;
        }
        if (got < sizeof buffer) {
            break;
        }
    }
    // A directory opens but fails on the first read (EISDIR).
    if (std::ferror(file.get())) {
        result.error = escapedText(path) + ": cannot open: " + std::strerror(errno);
        return result;
    }
    return parse(text, path);
}

MapLoadResult MapLoader::parse(const std::string& text, const std::string& fileName) {
    MapLoader loader(text, fileName);
    MapLoadResult result;
    if (loader.run()) {
        result.ok = true;
        result.map = std::move(loader.map_);
    } else {
        result.error = loader.error_;
    }
    return result;
}

MapLoader::MapLoader(const std::string& text, const std::string& fileName)
    : fileName_(fileName), lines_(splitLines(text)) {
    map_.fileName = fileName;
}

bool MapLoader::run() {
    return readName() && readSize() && readTilesKeyword() && readRows() && readEnd() && readTrailer() &&
           placeFootprints() && requireStartLocation();
}

// --- header ---------------------------------------------------------------

bool MapLoader::readName() {
    const Line* line = nextHeaderLine();
    const char* expected = "expected 'name <map name>'";
    if (!line) {
        return failAtEndOfFile(std::string(expected) + " but the file ends");
    }
    std::vector<Word> words = splitWords(line->text);
    if (words[0].text != "name") {
        return failAtLine(*line, words[0].column, std::string(expected) + " but found " + quoted(words[0].text));
    }
    if (words.size() == 1) {
        return failAtLine(*line, words[0].column + 4, "the map name is empty");
    }
    std::string name = trimmed(line->text.substr(static_cast<std::size_t>(words[1].column - 1)));
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if ((c < 0x20 && c != '\t') || c == 0x7f) {
            return failAtLine(*line, words[1].column + static_cast<int>(i),
                              "the map name contains " + describeCharacter(name[i]));
        }
    }
    // The name goes into records and onto screens as text: it must be UTF-8.
    std::size_t bad = invalidUtf8At(name);
    if (bad != std::string::npos) {
        return failAtLine(*line, words[1].column + static_cast<int>(bad), "the map name is not valid UTF-8");
    }
    map_.name = name;
    return true;
}

bool MapLoader::readSize() {
    const Line* line = nextHeaderLine();
    const char* expected = "expected 'size <width> <height>'";
    if (!line) {
        return failAtEndOfFile(std::string(expected) + " but the file ends");
    }
    std::vector<Word> words = splitWords(line->text);
    if (words[0].text != "size") {
        return failAtLine(*line, words[0].column, std::string(expected) + " but found " + quoted(words[0].text));
    }
    if (words.size() < 3) {
        int column = static_cast<int>(trimmed(line->text).size()) + words[0].column;
        return failAtLine(*line, column, std::string(expected) + ": the width or height is missing");
    }
    if (words.size() > 3) {
        return failAtLine(*line, words[3].column, "unexpected " + quoted(words[3].text) + " after the size");
    }
    return readSide(*line, words[1], "width", map_.width) && readSide(*line, words[2], "height", map_.height);
}

bool MapLoader::readSide(const Line& line, const Word& word, const char* what, int& side) {
    bool digits = !word.text.empty();
    for (char c : word.text) {
        digits = digits && c >= '0' && c <= '9';
    }
    if (!digits) {
        return failAtLine(line, word.column,
                    std::string("the map ") + what + " " + quoted(word.text) + " is not a whole number");
    }
    // Nine digits cannot overflow an int; longer numbers are out of range anyway.
    long value = word.text.size() > 9 ? long(maxSide) + 1 : std::stol(word.text);
    if (value < minSide || value > maxSide) {
        return failAtLine(line, word.column,
                    std::string("the map ") + what + " " + (word.text.size() > 9 ? quoted(word.text) : word.text) +
                        " is out of range (" +
                        std::to_string(minSide) + " to " + std::to_string(maxSide) + " tiles)");
    }
    side = static_cast<int>(value);
    return true;
}

bool MapLoader::readTilesKeyword() {
    const Line* line = nextHeaderLine();
    const char* expected = "expected 'tiles'";
    if (!line) {
        return failAtEndOfFile(std::string(expected) + " but the file ends");
    }
    std::vector<Word> words = splitWords(line->text);
    if (words[0].text != "tiles") {
        return failAtLine(*line, words[0].column, std::string(expected) + " but found " + quoted(words[0].text));
    }
    if (words.size() > 1) {
        return failAtLine(*line, words[1].column, "unexpected " + quoted(words[1].text) + " after 'tiles'");
    }
    tilesLine_ = line->number;
    return true;
}

// Skips blank lines and comments; null at the end of the file.
const MapLoader::Line* MapLoader::nextHeaderLine() {
    while (next_ < lines_.size() && isBlankOrComment(lines_[next_].text)) {
        ++next_;
    }
    return next_ < lines_.size() ? &lines_[next_++] : nullptr;
}

// --- tile block -----------------------------------------------------------

// Inside the block every line is a row: '#' is the blocked tile there, not a comment.
bool MapLoader::readRows() {
    map_.tiles.reserve(static_cast<std::size_t>(map_.width) * static_cast<std::size_t>(map_.height));
    std::string total = std::to_string(map_.height);
    for (int row = 0; row < map_.height; ++row) {
        if (next_ >= lines_.size()) {
            return failAtEndOfFile("the file ends after " + std::to_string(row) + " of " + total + " tile rows");
        }
        const Line& line = lines_[next_++];
        if (trimmed(line.text) == "end") {
            return failAtLine(line, 1, "only " + std::to_string(row) + " of " + total + " tile rows before 'end'");
        }
        if (!readRow(line, row)) {
            return false;
        }
    }
    return true;
}

bool MapLoader::readRow(const Line& line, int row) {
    const std::string& text = line.text;
    int length = static_cast<int>(text.size());
    for (int x = 0; x < length && x < map_.width; ++x) {
        char c = text[static_cast<std::size_t>(x)];
        if (!isTileCharacter(c)) {
            return failAtLine(line, x + 1, "unknown tile character " + describeCharacter(c) +
                                               " (expected one of . : # s m g)");
        }
        if (c == 's' || c == 'm' || c == 'g') {
            markers_.push_back(Marker{c, x, row, line.number, x + 1});
        }
        map_.tiles.push_back(kindOf(c));
    }
    if (length != map_.width) {
        std::string what = length < map_.width ? "short" : "long";
        return failAtLine(line, std::min(length, map_.width) + 1,
                          "tile row " + std::to_string(row + 1) + " is too " + what + ": " + std::to_string(length) +
                              " characters, expected " + std::to_string(map_.width));
    }
    return true;
}

bool MapLoader::readEnd() {
    std::string rows = std::to_string(map_.height);
    if (next_ >= lines_.size()) {
        return failAtEndOfFile("missing 'end' after the " + rows + " tile rows");
    }
    const Line& line = lines_[next_++];
    std::string text = trimmed(line.text);
    if (text == "end") {
        return true;
    }
    if (isTileRow(line.text)) {
        return failAtLine(line, 1, "more than the " + rows + " tile rows the size gives (expected 'end')");
    }
    if (text.empty()) {
        return failAtLine(line, 1, "expected 'end' after the " + rows + " tile rows but found an empty line");
    }
    std::vector<Word> words = splitWords(line.text);
    return failAtLine(line, words[0].column,
                      "expected 'end' after the " + rows + " tile rows but found " + quoted(words[0].text));
}

bool MapLoader::readTrailer() {
    while (next_ < lines_.size()) {
        const Line& line = lines_[next_++];
        if (!isBlankOrComment(line.text)) {
            std::vector<Word> words = splitWords(line.text);
            return failAtLine(line, words[0].column, "unexpected " + quoted(words[0].text) + " after 'end'");
        }
    }
    return true;
}

// --- footprints -----------------------------------------------------------

// Markers claim their tiles in reading order, so an overlap is reported at the
// later marker, naming the earlier one.
bool MapLoader::placeFootprints() {
    std::vector<int> owner(map_.tiles.size(), -1);
    int starts = 0;
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const Marker& marker = markers_[i];
        if (marker.kind == 's' && ++starts > maxStartLocations) {
            return fail(marker.line, marker.column,
                        "more than " + std::to_string(maxStartLocations) + " start locations");
        }
        if (!placeFootprint(marker, owner, static_cast<int>(i))) {
            return false;
        }
    }
    storeMarkers();
    return true;
}

bool MapLoader::placeFootprint(const Marker& marker, std::vector<int>& owner, int index) {
    FootprintSize size = footprintOf(marker.kind);
    std::string what = describeMarker(marker.kind) + " at tile " + tileText(marker.x, marker.y);
    if (marker.x + size.width > map_.width || marker.y + size.height > map_.height) {
        return fail(marker.line, marker.column,
                    what + " reaches past the map edge (it covers " + std::to_string(size.width) + "x" +
                        std::to_string(size.height) + " tiles from its top-left)");
    }
    for (int y = marker.y; y < marker.y + size.height; ++y) {
        for (int x = marker.x; x < marker.x + size.width; ++x) {
            std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(map_.width) +
                             static_cast<std::size_t>(x);
            if (map_.tiles[at] == TileKind::Blocked) {
                return fail(marker.line, marker.column, what + " covers blocked tile " + tileText(x, y));
            }
            if (owner[at] >= 0) {
                const Marker& other = markers_[static_cast<std::size_t>(owner[at])];
                return fail(marker.line, marker.column,
                            what + " overlaps the " + describeMarker(other.kind) + " at tile " +
                                tileText(other.x, other.y) + " (line " + std::to_string(other.line) + ", column " +
                                std::to_string(other.column) + ")");
            }
            owner[at] = index;
        }
    }
    return true;
}

void MapLoader::storeMarkers() {
    for (const Marker& marker : markers_) {
        switch (marker.kind) {
            case 's': map_.startLocations.emplace_back(marker.x, marker.y); break;
            case 'm': map_.minerals.push_back(ResourceSpot{marker.x, marker.y, MapData::mineralAmount}); break;
            default: map_.geysers.push_back(ResourceSpot{marker.x, marker.y, MapData::geyserAmount}); break;
        }
    }
}

bool MapLoader::requireStartLocation() {
    if (map_.startLocations.empty()) {
        return fail(tilesLine_, 1, "the map has no start location (no 's' in the tiles)");
    }
    return true;
}

// --- errors ---------------------------------------------------------------

bool MapLoader::fail(int line, int column, const std::string& message) {
    error_ = escapedText(fileName_) + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
    map_ = MapData{};
    return false;
}

bool MapLoader::failAtLine(const Line& line, int column, const std::string& message) {
    return fail(line.number, column, message);
}

// The place just past the last line, where the missing text would go.
bool MapLoader::failAtEndOfFile(const std::string& message) {
    int line = lines_.empty() ? 1 : lines_.back().number + 1;
    return fail(line, 1, message);
}

// --- text helpers ---------------------------------------------------------

// The first byte at which the text stops being UTF-8 (overlong forms and
// surrogates included), or npos.
std::size_t MapLoader::invalidUtf8At(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        if (length == 0 || i + length > text.size()) return i;
        unsigned long code = length == 1 ? c : c & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) return i;
            code = (code << 6) | (next & 0x3f);
        }
        const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return i;
        i += std::size_t(length);
    }
    return std::string::npos;
}

std::vector<MapLoader::Line> MapLoader::splitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // Editors on Windows may leave a byte-order mark; it is not part of the text.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        start = 3;
    }
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t stop = end == std::string::npos ? text.size() : end;
        std::string line = text.substr(start, stop - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(Line{line, number++});
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// Words of a line that is not blank, with their 1-based columns.
std::vector<MapLoader::Word> MapLoader::splitWords(const std::string& text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && !isBlank(text[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(Word{text.substr(start, i - start), static_cast<int>(start) + 1});
        }
    }
    return words;
}

bool MapLoader::isBlankOrComment(const std::string& text) {
    return text.empty() || text[0] == '#' || trimmed(text).empty();
}

bool MapLoader::isTileCharacter(char c) {
    return c == '.' || c == ':' || c == '#' || c == 's' || c == 'm' || c == 'g';
}

bool MapLoader::isTileRow(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!isTileCharacter(c)) {
            return false;
        }
    }
    return true;
}

std::string MapLoader::trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first])) {
        ++first;
    }
    while (last > first && isBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// A word as shown in a message: cut short, unprintable bytes as '?'.
std::string MapLoader::quoted(const std::string& text) {
    const std::size_t limit = 24;
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        shown += (c < 0x20 || c >= 0x7f) ? '?' : text[i];
    }
    if (text.size() > limit) {
        shown += "...";
    }
    return "'" + shown + "'";
}

std::string MapLoader::describeCharacter(char c) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte > 0x20 && byte < 0x7f) {
        return std::string("'") + c + "'";
    }
    if (c == ' ') {
        return "' ' (space)";
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("byte ") + hex;
}

std::string MapLoader::describeMarker(char kind) {
    switch (kind) {
        case 's': return "start location";
        case 'm': return "mineral field";
        default: return "geyser";
    }
}

std::string MapLoader::tileText(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace sim
