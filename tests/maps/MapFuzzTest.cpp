/*
 * Feeds damaged copies of each bundled map to MapLoader and checks that the loader either returns
 * a consistent map or refuses with a one-line error. The table in damageKinds supplies functions
 * that take the intact text and a random sequence and return a damaged copy, and
 * expectLoadedOrRefused judges the result. Each map's damage comes from one SeedSequence seeded by
 * its short name, so runs repeat exactly as long as the order of kinds and draws stays the same. A
 * second test takes a few bad texts through real files and loadFile.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SeedSequence.h"
#include "map/MapCatalog.h"
#include "map/MapLoader.h"

namespace {

using sim::MapLoader;
using sim::SeedSequence;

// How many damaged copies each kind of damage makes of each bundled map.
constexpr int CopiesPerKind = 60;

// Binary mode keeps each byte as it is on disk. A file that cannot be opened yields an empty
// string, which the caller notices when the original fails to parse.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Breaks only at '\n', so a '\r' stays at the end of its line. A final line break adds no empty
// line: "a\nb\n" and "a\nb" both give two lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Ends each line with '\n', the last one included, so a split and join can add a final line break
// that the text did not have.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A seed from the map's name, the same on every platform.
std::uint64_t seedOf(const std::string& name) {
    std::uint64_t seed = 14695981039346656037ull;
    // The unsigned char matters: with a signed char, bytes above 0x7f would be sign-extended and
    // the seed would differ between platforms. The multiplication is meant to wrap around at 64
    // bits.
    for (unsigned char c : name) seed = (seed ^ c) * 1099511628211ull;
    return seed;
}

// A bound of 0 gives 0 without drawing a number. That 0 is no valid index into an empty container,
// so the damage functions count on a text that is not empty.
size_t below(SeedSequence& random, size_t bound) {
    return bound == 0 ? 0 : size_t(random.below(unsigned(bound)));
}

// The index of the first line starting with the word, or the line count.
size_t lineOf(const std::vector<std::string>& lines, const std::string& word) {
    // Only the beginning of a line is compared, so "size" finds "size 64 64". A line shorter than
    // the word does not match.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, word.size(), word) == 0) return i;
    return lines.size();
}

// A tile row of the map, chosen at random.
size_t someRow(const std::vector<std::string>& lines, SeedSequence& random) {
    size_t first = lineOf(lines, "tiles") + 1;
    size_t last = lineOf(lines, "end");
    // Index 0 means that there is no row, which is unambiguous because a row comes after the
    // "tiles" line. With "tiles" at index 2 and "end" at 67, the result lies between 3 and 66.
    return first < last ? first + below(random, last - first) : 0;
}

std::string replaceLine(const std::string& text, const std::string& word, const std::string& with) {
    std::vector<std::string> lines = splitLines(text);
    size_t at = lineOf(lines, word);
    // Without such a line the text stays the same, apart from the final line break joinLines may
    // add.
    if (at < lines.size()) lines[at] = with;
    return joinLines(lines);
}

using Damage = std::function<std::string(const std::string&, SeedSequence&)>;

// One way to damage a map. The function gets the intact text each time, so damage does not pile up
// from copy to copy.
struct DamageKind {
    const char* name;
    Damage apply;
};

const std::vector<DamageKind>& damageKinds() {
    // All kinds draw from the same sequence in this order, so inserting or moving an entry changes
    // the damage done by those after it.
    static const std::vector<DamageKind> kinds = {
        {"truncated", [](const std::string& t, SeedSequence& r) { return t.substr(0, below(r, t.size())); }},
        {"byte flipped",
         [](const std::string& t, SeedSequence& r) {
             std::string d = t;
             // XOR with 1 to 255, never 0, so the byte is sure to change.
             d[below(r, d.size())] ^= char(1 + below(r, 255));
             return d;
         }},
        {"line deleted",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             lines.erase(lines.begin() + long(below(r, lines.size())));
             return joinLines(lines);
         }},
        {"line doubled",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             size_t at = below(r, lines.size());
             // The inserted value refers into the vector that is growing; the standard requires
             // insert to cope with that.
             lines.insert(lines.begin() + long(at), lines[at]);
             return joinLines(lines);
         }},
        {"header lines swapped",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             const char* words[] = {"name", "size", "tiles", "end"};
             // Both draws can pick the same word, in 4 of the 16 pairs, and the swap then changes
             // nothing.
             size_t a = lineOf(lines, words[below(r, 4)]);
             size_t b = lineOf(lines, words[below(r, 4)]);
             if (a < lines.size() && b < lines.size()) std::swap(lines[a], lines[b]);
             return joinLines(lines);
         }},
        {"huge size",
         [](const std::string& t, SeedSequence& r) {
             // The numbers go past 64 bits, past 32 bits, to the largest 32-bit int, just over the
             // 256 tile limit and down to zero; the last is a small number with many leading
             // zeros. The bound in the draw below must match the number of entries.
             const char* sizes[] = {"size 99999999999999999999 64",
                                    "size 64 4294967296",
                                    "size 2147483647 2147483647",
                                    "size 257 64",
                                    "size 64 0",
                                    "size 00000000000000000000000064 64"};
             return replaceLine(t, "size", sizes[below(r, 6)]);
         }},
        {"negative size",
         [](const std::string& t, SeedSequence& r) {
             const char* sizes[] = {"size -64 64", "size 64 -1", "size -2147483648 64", "size +64 64",
                                    "size 6-4 64"};
             return replaceLine(t, "size", sizes[below(r, 5)]);
         }},
        {"name not UTF-8",
         [](const std::string& t, SeedSequence& r) {
             // Covers bytes that UTF-8 never uses, sequences that break off early, an overlong
             // form and an encoded surrogate.
             const char* names[] = {"name \xff\xfe", "name Twin \xc3", "name \xe2\x82 Rivers",
                                    "name \xc0\xaf", "name \xed\xa0\x80"};
             return replaceLine(t, "name", names[below(r, 5)]);
         }},
        {"NUL bytes",
         [](const std::string& t, SeedSequence& r) {
             std::string d = t;
             // The limit is drawn again before each pass. The first always runs and a fourth never
             // can, so one to three bytes go in, possibly after the last character.
             for (int i = 0; i < 1 + int(below(r, 3)); ++i) d.insert(below(r, d.size() + 1), 1, '\0');
             return d;
         }},
        {"line breaks changed",
         [](const std::string& t, SeedSequence& r) {
             std::string d;
             // The style is drawn once per copy: all breaks become CRLF, all become a lone CR, or
             // about one in fifty gets a doubled CR while the rest stay.
             size_t style = below(r, 3);
             for (char c : t) {
                 if (c != '\n')
                     d += c;
                 else if (style == 0)
                     d += "\r\n";
                 else if (style == 1)
                     d += "\r";
                 else
                     d += below(r, 50) == 0 ? "\r\r\n" : "\n";
             }
             return d;
         }},
        {"very long line",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             size_t at = below(r, lines.size());
             // Adds 100000 to 199999 copies of one valid tile character, so the length is what is
             // wrong and not the character.
             lines[at] += std::string(100000 + below(r, 100000), ".:#smg"[below(r, 6)]);
             return joinLines(lines);
         }},
        {"emptied",
         [](const std::string& t, SeedSequence& r) { return below(r, 2) ? std::string() : t.substr(0, 1); }},
        {"end missing",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             size_t at = lineOf(lines, "end");
             if (at < lines.size()) lines.erase(lines.begin() + long(at));
             if (below(r, 2)) lines.push_back("# the end was here");
             return joinLines(lines);
         }},
        {"footprint misplaced",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             size_t row = someRow(lines, r);
             if (row == 0 || lines[row].empty()) return t;
             std::string& tiles = lines[row];
             // Anywhere, at the right edge, or on top of another marker.
             size_t column = below(r, tiles.size());
             size_t where = below(r, 3);
             // Picks one of the last three columns, 61 to 63 in a row of 64. A start or geyser, 4
             // tiles wide, sticks out from each of them, a mineral field only from the last.
             if (where == 1) column = tiles.size() - 1 - below(r, 3);
             if (where == 2) {
                 size_t marker = tiles.find_first_of("smg");
                 // One tile right of the first marker is inside its footprint, since even the
                 // smallest is 2 tiles wide.
                 if (marker != std::string::npos) column = marker + 1;
             }
             // The column can equal the row length when the marker found is the last character;
             // column 0 is used then.
             tiles[column < tiles.size() ? column : 0] = "smg"[below(r, 3)];
             return joinLines(lines);
         }},
        {"footprint off the bottom",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             size_t last = lineOf(lines, "end");
             if (last == 0 || last >= lines.size() || lines[last - 1].empty()) return t;
             // On the bottom row a start or geyser reaches past the edge, but a mineral field is
             // one tile high and may still fit.
             lines[last - 1][below(r, lines[last - 1].size())] = "smg"[below(r, 3)];
             return joinLines(lines);
         }},
        {"tile replaced",
         [](const std::string& t, SeedSequence& r) {
             std::vector<std::string> lines = splitLines(t);
             size_t row = someRow(lines, r);
             if (row == 0 || lines[row].empty()) return t;
             // Any byte value can come up, including a line break that splits the row or the
             // character already there.
             lines[row][below(r, lines[row].size())] = char(below(r, 256));
             return joinLines(lines);
         }},
    };
    return kinds;
}

// A damaged map either loads whole or is refused with one line that names
// its file; never a crash, a hang or a half-loaded map.
void expectLoadedOrRefused(const sim::MapLoadResult& result, const std::string& fileName) {
    if (result.ok) {
        EXPECT_TRUE(result.error.empty());
        const sim::MapData& map = result.map;
        EXPECT_GE(map.width, MapLoader::minSide);
        EXPECT_LE(map.width, MapLoader::maxSide);
        EXPECT_GE(map.height, MapLoader::minSide);
        EXPECT_LE(map.height, MapLoader::maxSide);
        EXPECT_EQ(map.tiles.size(), size_t(map.width) * size_t(map.height));
        EXPECT_LE(map.startLocations.size(), size_t(MapLoader::maxStartLocations));
        // The far corner of the 4 x 3 footprint, and likewise for fields and geysers below: if the
        // marker and this tile are inside, the whole footprint is.
        for (const BWAPI::TilePosition& start : map.startLocations)
            EXPECT_TRUE(map.isInside(start.x() + 3, start.y() + 2));
        for (const sim::ResourceSpot& m : map.minerals) EXPECT_TRUE(map.isInside(m.tileX + 1, m.tileY));
        for (const sim::ResourceSpot& g : map.geysers) EXPECT_TRUE(map.isInside(g.tileX + 3, g.tileY + 1));
        return;
    }
    // One character more than the file name is compared, so the colon has to follow it directly.
    EXPECT_EQ(result.error.compare(0, fileName.size() + 1, fileName + ":"), 0) << result.error;
    // Ruling out bytes below 0x20 rules out line breaks, which is what keeps the message on one
    // line.
    for (unsigned char c : result.error) ASSERT_GE(c, 0x20) << "a control byte in: " << result.error;
    // Holds even for lines of 100000 characters, so a message must not quote its input at full
    // length.
    EXPECT_LT(result.error.size(), 400u) << result.error;
    EXPECT_EQ(result.map.width, 0);
    EXPECT_TRUE(result.map.tiles.empty());
    EXPECT_TRUE(result.map.startLocations.empty());
}

TEST(MapFuzzTest, EveryDamagedCopyOfEveryBundledMapLoadsOrIsRefusedInOneLine) {
    int refused = 0, loaded = 0;
    std::vector<sim::MapInfo> maps = sim::MapCatalog::bundled();
    ASSERT_FALSE(maps.empty());
    for (const sim::MapInfo& info : maps) {
        const std::string original = readFile(info.path);
        // The intact text has to load, or the refusals below would prove nothing about the damage.
        ASSERT_TRUE(MapLoader::parse(original, info.path).ok) << info.path;
        // A fresh sequence for each map, so adding a map leaves the damage of the others as it
        // was.
        SeedSequence random(seedOf(info.shortName));
        for (const DamageKind& kind : damageKinds()) {
            // Sixteen kinds at 60 copies make 960 parses per map. A copy depends on all draws
            // before it, so a single one cannot be repeated on its own.
            for (int copy = 0; copy < CopiesPerKind; ++copy) {
                const std::string fileName =
                    info.shortName + " (" + kind.name + " " + std::to_string(copy) + ").qmap";
                SCOPED_TRACE(fileName);
                sim::MapLoadResult result = MapLoader::parse(kind.apply(original, random), fileName);
                expectLoadedOrRefused(result, fileName);
                (result.ok ? loaded : refused)++;
            }
        }
    }
    // The damage is real: most copies are refused, and some survive it.
    EXPECT_GT(refused, loaded);
    EXPECT_GT(loaded, 0);
}

// The same holds when the damaged copy is a file on disk, read whole.
TEST(MapFuzzTest, DamagedFilesAreRefusedWithTheirPath) {
    // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
    char pattern[] = "/tmp/quorbital-fuzz-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string original = readFile(sim::MapCatalog::bundled().front().path);
    // The length of 18 is needed for the NUL byte: without it the string would end after "name A".
    // The last copy is one byte over the size limit.
    const std::string copies[] = {std::string(), std::string("name A\0B\nsize 8 8\n", 18),
                                  original.substr(0, original.size() / 2),
                                  std::string(MapLoader::maxFileBytes + 1, '#')};
    int n = 0;
    for (const std::string& text : copies) {
        const std::string path = dir + "/damaged-" + std::to_string(n++) + ".qmap";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // loadFile reads it.
        std::ofstream(path, std::ios::binary) << text;
        sim::MapLoadResult result = MapLoader::loadFile(path);
        EXPECT_FALSE(result.ok) << path;
        expectLoadedOrRefused(result, path);
        // rmdir removes only an empty folder, so each copy has to go first.
        std::remove(path.c_str());
    }
    ::rmdir(dir.c_str());
}

}  // namespace
