/*
 * Pins down the map text format: what MapLoader accepts, what it stores, and the exact message and
 * position for each broken rule. The tests start from the 8 x 8 map in goodRows, change a row with
 * withRow or swap the header or trailer in mapText, and hand the text to MapLoader::parse. The
 * expected errors contain line and column numbers that follow from this layout, so a change to
 * goodRows or to the default header shifts many of them. The MapLoaderFiles tests write such texts
 * to a temporary folder and go through loadFile, where the path takes the place of the file name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "map/MapLoader.h"

namespace {

using sim::MapLoader;
using sim::MapLoadResult;
using sim::TileKind;

// An 8 x 8 map that breaks no rule. Lines: header 1-3, rows 4-11, "end" 12.
std::vector<std::string> goodRows() {
    // The footprints are packed closely but do not overlap. The start at (4, 4) covers rows 4 to
    // 6, so the field at (6, 7) lies just below it, and the geyser covers columns 0 to 3 of rows 5
    // and 6, right beside it. Moving a marker or adding terrain can easily break a second rule by
    // accident.
    return {
        "s...:...",  // start location (0, 0); ':' at (4, 0)
        "........",
        "........",
        "###.....",  // a row starting with '#' is terrain, not a comment
        "....s...",  // start location (4, 4)
        "g.......",  // geyser (0, 5)
        "........",
        "......m.",  // mineral field (6, 7)
    };
}

std::string mapText(const std::vector<std::string>& rows, const std::string& header = "name Tiny\nsize 8 8\ntiles\n",
                    const std::string& trailer = "end\n") {
    std::string text = header;
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text + trailer;
}

// Takes the rows by value, so the caller's list stays intact and calls can be nested to change
// several rows. The index counts from 0 and must name an existing row.
std::vector<std::string> withRow(std::vector<std::string> rows, int index, const std::string& row) {
    rows[static_cast<std::size_t>(index)] = row;
    return rows;
}

TEST(MapLoader, ReadsTilesStartLocationsAndResources) {
    MapLoadResult result = MapLoader::parse(mapText(goodRows()), "tiny.qmap");
    ASSERT_TRUE(result.ok) << result.error;
    const sim::MapData& map = result.map;
    EXPECT_EQ(map.name, "Tiny");
    EXPECT_EQ(map.fileName, "tiny.qmap");
    EXPECT_EQ(map.width, 8);
    EXPECT_EQ(map.height, 8);
    ASSERT_EQ(map.tiles.size(), 64u);

    // Markers stand on plain ground: the character for a start or resource leaves a Ground tile
    // behind, and its position goes into a separate list.
    EXPECT_EQ(map.tile(0, 0), TileKind::Ground);  // under the start marker
    EXPECT_EQ(map.tile(4, 0), TileKind::Unbuildable);
    EXPECT_EQ(map.tile(2, 3), TileKind::Blocked);
    EXPECT_EQ(map.tile(3, 3), TileKind::Ground);
    EXPECT_EQ(map.tile(6, 7), TileKind::Ground);  // under the mineral marker
    // Tiles outside the map read as Blocked. The bounds check behind this matters: in an 8 x 8 map
    // (8, 7) would be index 7 * 8 + 8 = 64, one past the last entry, and (-1, 0) would be index
    // -1.
    EXPECT_EQ(map.tile(-1, 0), TileKind::Blocked);
    EXPECT_EQ(map.tile(8, 7), TileKind::Blocked);
    // A ':' tile can be walked on but not built on, so the two questions have to give different
    // answers here.
    EXPECT_TRUE(map.isWalkable(4, 0));
    EXPECT_FALSE(map.isBuildable(4, 0));
    EXPECT_FALSE(map.isWalkable(0, 3));
    EXPECT_TRUE(map.isBuildable(5, 5));

    ASSERT_EQ(map.startLocations.size(), 2u);
    EXPECT_EQ(map.startLocations[0], BWAPI::TilePosition(0, 0));
    EXPECT_EQ(map.startLocations[1], BWAPI::TilePosition(4, 4));
    ASSERT_EQ(map.minerals.size(), 1u);
    EXPECT_EQ(map.minerals[0].tileX, 6);
    EXPECT_EQ(map.minerals[0].tileY, 7);
    // The text holds only a marker and no number, so this amount and the geyser's below come from
    // the loader.
    EXPECT_EQ(map.minerals[0].amount, 1500);
    ASSERT_EQ(map.geysers.size(), 1u);
    EXPECT_EQ(map.geysers[0].tileX, 0);
    EXPECT_EQ(map.geysers[0].tileY, 5);
    EXPECT_EQ(map.geysers[0].amount, 5000);
}

TEST(MapLoader, ResourcesAndStartsComeInReadingOrder) {
    // The field at (4, 0) must come before the one at (0, 1), which tells reading row by row from
    // reading column by column.
    std::vector<std::string> rows = {
        "....m...", "m.......", "........", "s...s...", "........", "........", "..m...m.", "........",
    };
    MapLoadResult result = MapLoader::parse(mapText(rows), "order.qmap");
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.map.startLocations.size(), 2u);
    EXPECT_EQ(result.map.startLocations[0], BWAPI::TilePosition(0, 3));
    EXPECT_EQ(result.map.startLocations[1], BWAPI::TilePosition(4, 3));
    std::vector<std::pair<int, int>> minerals;
    for (const sim::ResourceSpot& m : result.map.minerals) {
        minerals.emplace_back(m.tileX, m.tileY);
    }
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(minerals, (std::vector<std::pair<int, int>>{{4, 0}, {0, 1}, {2, 6}, {6, 6}}));
}

TEST(MapLoader, AcceptsCrlfCommentsBlankLinesAndByteOrderMark) {
    // Gathers the tolerated variations in one header: a byte order mark, CRLF line ends, comments,
    // an empty line, a line of spaces only, two spaces after "name" and one behind it. The single
    // space inside "Tiny Map" has to survive.
    std::string header = "\xEF\xBB\xBF# a comment before the header\r\n\r\nname  Tiny Map \r\n# between\r\n"
                         "size 8 8\r\n   \r\ntiles\r\n";
    std::string text;
    for (const std::string& row : goodRows()) {
        text += row + "\r\n";
    }
    // Comments and blank lines are allowed after "end" as well; other text there is an error, as
    // the table of bad maps shows.
    text = header + text + "end\r\n# notes after the end\r\n\r\n";
    MapLoadResult result = MapLoader::parse(text, "crlf.qmap");
    ASSERT_TRUE(result.ok) << result.error;
    MapLoadResult plain = MapLoader::parse(mapText(goodRows()), "plain.qmap");
    EXPECT_EQ(result.map.name, "Tiny Map");
    // Comparing with the plain version proves that the '\r' at the end of each row is neither
    // counted as a tile nor kept.
    EXPECT_EQ(result.map.tiles, plain.map.tiles);
    EXPECT_EQ(result.map.startLocations, plain.map.startLocations);
}

TEST(MapLoader, AcceptsAFileWithoutAFinalLineBreak) {
    // The trailer has no line break, so the text stops right after the "end" keyword.
    MapLoadResult result = MapLoader::parse(mapText(goodRows(), "name Tiny\nsize 8 8\ntiles\n", "end"), "x.qmap");
    EXPECT_TRUE(result.ok) << result.error;
}

TEST(MapLoader, AcceptsANameInAnyScript) {
    const std::string name = "Caf\xc3\xa9 \xe6\xb2\xb3 \xf0\x9f\x8c\x8a";  // two, three and four bytes
    MapLoadResult result = MapLoader::parse(mapText(goodRows(), "name " + name + "\nsize 8 8\ntiles\n"), "x.qmap");
    ASSERT_TRUE(result.ok) << result.error;
    // The bytes must come back unchanged; the loader checks the encoding but does not convert it.
    EXPECT_EQ(result.map.name, name);
}

// One row of the table below: the rule that is broken, a text that breaks it and the message this
// must give. The rule serves only to name the case when a check fails.
struct BadMap {
    const char* rule;
    std::string text;
    std::string error;  // the whole message, file "t.qmap"
};

std::vector<BadMap> badMaps() {
    const std::vector<std::string> good = goodRows();
    // Both rows with an 's' have to be replaced, since a single start location is enough for a
    // valid map.
    std::vector<std::string> noStart = withRow(withRow(good, 0, "....:..."), 4, "........");
    std::vector<std::string> sevenRows(good.begin(), good.end() - 1);
    std::vector<std::string> nineRows = good;
    nineRows.push_back("........");
    std::string cut = mapText(std::vector<std::string>(good.begin(), good.begin() + 5), "name Tiny\nsize 8 8\ntiles\n", "");
    // The column points at the first place where the text goes wrong. A row of 7 tiles is reported
    // at column 8, where a tile is missing, and one of 9 tiles at column 9, the first too many.
    // When two footprints clash, the one later in reading order is reported and the message names
    // the earlier one.
    return {
        {"empty file", "", "t.qmap:1:1: expected 'name <map name>' but the file ends"},
        {"header out of order", mapText(good, "size 8 8\nname Tiny\ntiles\n"),
         "t.qmap:1:1: expected 'name <map name>' but found 'size'"},
        {"empty name", mapText(good, "name  \nsize 8 8\ntiles\n"), "t.qmap:1:5: the map name is empty"},
        {"name not UTF-8", mapText(good, "name Ti\xffny\nsize 8 8\ntiles\n"), "t.qmap:1:8: the map name is not valid UTF-8"},
        {"name with a cut character", mapText(good, "name Tiny \xc3\nsize 8 8\ntiles\n"),
         "t.qmap:1:11: the map name is not valid UTF-8"},
        {"name with an overlong slash", mapText(good, "name \xc0\xafTiny\nsize 8 8\ntiles\n"),
         "t.qmap:1:6: the map name is not valid UTF-8"},
        {"size missing a number", mapText(good, "name Tiny\nsize 8\ntiles\n"),
         "t.qmap:2:7: expected 'size <width> <height>': the width or height is missing"},
        {"size not a number", mapText(good, "name Tiny\nsize 8 x8\ntiles\n"),
         "t.qmap:2:8: the map height 'x8' is not a whole number"},
        {"size too large", mapText(good, "name Tiny\nsize 300 8\ntiles\n"),
         "t.qmap:2:6: the map width 300 is out of range (8 to 256 tiles)"},
        {"size too small", mapText(good, "name Tiny\nsize 8 0\ntiles\n"),
         "t.qmap:2:8: the map height 0 is out of range (8 to 256 tiles)"},
        {"size with extra words", mapText(good, "name Tiny\nsize 8 8 8\ntiles\n"),
         "t.qmap:2:10: unexpected '8' after the size"},
        {"tiles keyword missing", mapText(good, "name Tiny\nsize 8 8\n"),
         "t.qmap:3:1: expected 'tiles' but found 's...:...'"},
        {"short row", mapText(withRow(good, 2, ".......")),
         "t.qmap:6:8: tile row 3 is too short: 7 characters, expected 8"},
        {"long row", mapText(withRow(good, 2, ".........")),
         "t.qmap:6:9: tile row 3 is too long: 9 characters, expected 8"},
        {"unknown character", mapText(withRow(good, 1, "...x....")),
         "t.qmap:5:4: unknown tile character 'x' (expected one of . : # s m g)"},
        {"unprintable character", mapText(withRow(good, 1, "..\t.....")),
         "t.qmap:5:3: unknown tile character byte 0x09 (expected one of . : # s m g)"},
        {"too few rows before end", mapText(sevenRows), "t.qmap:11:1: only 7 of 8 tile rows before 'end'"},
        {"file ends inside the rows", cut, "t.qmap:9:1: the file ends after 5 of 8 tile rows"},
        {"too many rows", mapText(nineRows),
         "t.qmap:12:1: more than the 8 tile rows the size gives (expected 'end')"},
        {"missing end", mapText(good, "name Tiny\nsize 8 8\ntiles\n", ""),
         "t.qmap:12:1: missing 'end' after the 8 tile rows"},
        {"something else instead of end", mapText(good, "name Tiny\nsize 8 8\ntiles\n", "stop\n"),
         "t.qmap:12:1: expected 'end' after the 8 tile rows but found 'stop'"},
        {"text after end", mapText(good, "name Tiny\nsize 8 8\ntiles\n", "end\n  name Other\n"),
         "t.qmap:13:3: unexpected 'name' after 'end'"},
        {"start location past the right edge", mapText(withRow(good, 0, "......s.")),
         "t.qmap:4:7: start location at tile (6, 0) reaches past the map edge (it covers 4x3 tiles from its top-left)"},
        {"mineral past the right edge", mapText(withRow(good, 7, ".......m")),
         "t.qmap:11:8: mineral field at tile (7, 7) reaches past the map edge (it covers 2x1 tiles from its top-left)"},
        {"geyser past the bottom edge", mapText(withRow(withRow(good, 5, "........"), 7, "g.....m.")),
         "t.qmap:11:1: geyser at tile (0, 7) reaches past the map edge (it covers 4x2 tiles from its top-left)"},
        {"footprint on blocked ground", mapText(withRow(good, 6, "..##....")),
         "t.qmap:9:1: geyser at tile (0, 5) covers blocked tile (2, 6)"},
        {"marker inside another footprint", mapText(withRow(good, 5, "g..m....")),
         "t.qmap:9:4: mineral field at tile (3, 5) overlaps the geyser at tile (0, 5) (line 9, column 1)"},
        {"footprints overlapping without a marker inside", mapText(withRow(good, 4, "...ms...")),
         "t.qmap:8:5: start location at tile (4, 4) overlaps the mineral field at tile (3, 4) (line 8, column 4)"},
        {"no start location", mapText(noStart), "t.qmap:3:1: the map has no start location (no 's' in the tiles)"},
    };
}

TEST(MapLoader, RejectsEveryBrokenRuleWithItsPlace) {
    for (const BadMap& bad : badMaps()) {
        MapLoadResult result = MapLoader::parse(bad.text, "t.qmap");
        // Expectations rather than assertions, so one failing case does not hide the rest of the
        // table.
        EXPECT_FALSE(result.ok) << bad.rule;
        EXPECT_EQ(result.error, bad.error) << bad.rule;
        // Nothing half-loaded.
        EXPECT_TRUE(result.map.tiles.empty()) << bad.rule;
        // Many of the cases fail only in the rows, after the name line was read. An empty name
        // therefore shows that a refusal throws away what was already parsed.
        EXPECT_TRUE(result.map.name.empty()) << bad.rule;
        EXPECT_TRUE(result.map.startLocations.empty() && result.map.minerals.empty()) << bad.rule;
    }
}

TEST(MapLoader, RejectsMoreStartLocationsThanPlayerSlots) {
    // Nine starts at columns 0, 4 and so on up to 32 fit in a row of 40, because footprints 4
    // tiles wide touch there without overlapping. The limit on the number of starts is then the
    // only rule broken, and the ninth marker, at column 33 counted from 1, is the one reported.
    std::vector<std::string> rows(9, std::string(40, '.'));
    rows[0] = "s...s...s...s...s...s...s...s...s.......";
    MapLoadResult result =
        MapLoader::parse(mapText(rows, "name Crowded\nsize 40 9\ntiles\n"), "t.qmap");
    EXPECT_EQ(result.error, "t.qmap:4:33: more than 8 start locations");
}

// Gives each test a folder of its own that is deleted afterwards, even when an assertion ends the
// test early. The process id in the name keeps test programs running side by side apart.
class MapLoaderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("quorbital-map-loader-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Writes the text byte for byte, since "wb" prevents any conversion of line breaks, and
    // returns the path in the form the error messages are compared with. Closing the file flushes
    // it, so the loader sees the whole text.
    std::string write(const std::string& name, const std::string& text) {
        std::string path = (dir / name).string();
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
        return path;
    }
    std::filesystem::path dir;
};

TEST_F(MapLoaderFiles, LoadsAFileAndNamesItInErrors) {
    std::string good = write("good.qmap", mapText(goodRows()));
    MapLoadResult result = MapLoader::loadFile(good);
    ASSERT_TRUE(result.ok) << result.error;
    // The map remembers the path exactly as it was passed in.
    EXPECT_EQ(result.map.fileName, good);

    std::string bad = write("bad.qmap", mapText(withRow(goodRows(), 1, "...x....")));
    EXPECT_EQ(MapLoader::loadFile(bad).error,
              bad + ":5:4: unknown tile character 'x' (expected one of . : # s m g)");
}

TEST_F(MapLoaderFiles, ReportsWhatCannotBeOpened) {
    std::string missing = (dir / "missing.qmap").string();
    MapLoadResult result = MapLoader::loadFile(missing);
    EXPECT_FALSE(result.ok);
    // A file that cannot be opened has no position to report, so the system's reason follows the
    // path directly, without line and column.
    EXPECT_EQ(result.error, missing + ": cannot open: No such file or directory");
    EXPECT_TRUE(result.map.tiles.empty());

    // Opening a folder for reading can succeed on Linux, so this message cannot be left to the
    // open call alone.
    EXPECT_EQ(MapLoader::loadFile(dir.string()).error, dir.string() + ": cannot open: Is a directory");

    // A pipe would block the read forever; a device would never end.
    std::string pipe = (dir / "pipe.qmap").string();
    // An assertion, because without the pipe the next line would only test a missing file again.
    // Nothing writes to the pipe, so the loader has to recognise its type without waiting for
    // data.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(MapLoader::loadFile(pipe).error, pipe + ": cannot open: not a regular file");
    EXPECT_EQ(MapLoader::loadFile("/dev/zero").error, "/dev/zero: cannot open: not a regular file");
}

}  // namespace
