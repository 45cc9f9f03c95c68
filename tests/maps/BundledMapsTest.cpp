/*
 * Checks the bundled maps against the rules for a playable layout: catalogue entries, mining
 * distances, an expansion, ground connections and symmetry. Layout tests fetch a map through load,
 * turn start locations and resources into Box footprints, and measure those with gap,
 * centreDistance or the flood fill in GroundReach. Tests that loop over MapCatalog::bundled() pick
 * up a newly added map by themselves, while the others name their maps and must be extended by
 * hand. The MapCatalogResolve tests share a temporary folder per process, and their TearDown also
 * clears QUORBITAL_MAPS, because a variable left set would outlive the test that set it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "map/MapCatalog.h"
#include "map/MapLoader.h"

namespace {

using sim::MapCatalog;
using sim::MapData;
using sim::MapLoadResult;

// A footprint in build tiles.
struct Box {
    int x, y, w, h;
};

// The start location is the top-left tile of the depot, so a start at (10, 20) covers columns 10
// to 13 and rows 20 to 22.
Box depotBox(const BWAPI::TilePosition& start) { return {start.x(), start.y(), 4, 3}; }
Box mineralBox(const sim::ResourceSpot& m) { return {m.tileX, m.tileY, 2, 1}; }
Box geyserBox(const sim::ResourceSpot& g) { return {g.tileX, g.tileY, 4, 2}; }

// Empty tiles between two boxes along the axis that separates them.
int gap(const Box& a, const Box& b) {
    // On each axis at most one difference is positive, and the 0 covers boxes that overlap or
    // touch there. A depot at (10, 10) and a mineral field at (17, 11) give gx = 17 - 14 = 3 and
    // gy = 0, so the gap is 3. For boxes that lie diagonally the larger axis counts, not the sum.
    int gx = std::max({b.x - (a.x + a.w), a.x - (b.x + b.w), 0});
    int gy = std::max({b.y - (a.y + a.h), a.y - (b.y + b.h), 0});
    return std::max(gx, gy);
}

// Dividing by 2.0 keeps the half tiles: the centre of a 4 x 3 depot lies at (x + 2, y + 1.5).
double centreDistance(const Box& a, const Box& b) {
    return std::hypot((a.x + a.w / 2.0) - (b.x + b.w / 2.0), (a.y + a.h / 2.0) - (b.y + b.h / 2.0));
}

std::vector<Box> resourceBoxes(const MapData& map) {
    std::vector<Box> boxes;
    for (const sim::ResourceSpot& m : map.minerals) boxes.push_back(mineralBox(m));
    for (const sim::ResourceSpot& g : map.geysers) boxes.push_back(geyserBox(g));
    return boxes;
}

// Walkable tiles reached from the ground next to `from`, four-neighbour steps,
// with every depot place and resource in the way.
class GroundReach {
public:
    // Tiles must hold width * height entries, since both grids take their size from it and are
    // addressed through index. The terrain pass has to run before the occupy calls, because it
    // writes each tile and would free the footprints again.
    GroundReach(const MapData& map, const Box& from) : map_(map), free_(map.tiles.size()), reached_(map.tiles.size()) {
        for (int y = 0; y < map.height; ++y)
            for (int x = 0; x < map.width; ++x) free_[index(x, y)] = map.isWalkable(x, y);
        for (const BWAPI::TilePosition& s : map.startLocations) occupy(depotBox(s));
        for (const Box& r : resourceBoxes(map)) occupy(r);
        std::deque<std::pair<int, int>> queue;
        // All sides of the box are seeded, so the search still covers everything when the depot
        // itself separates two pieces of ground. The ring can stick out of the map, which isFree
        // filters out before index is used.
        for (auto [x, y] : around(from)) {
            if (isFree(x, y) && !reached_[index(x, y)]) {
                reached_[index(x, y)] = true;
                queue.emplace_back(x, y);
            }
        }
        while (!queue.empty()) {
            auto [x, y] = queue.front();
            queue.pop_front();
            for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (isFree(nx, ny) && !reached_[index(nx, ny)]) {
                    // Marking on entry to the queue, not on removal, lets a tile in only once, so
                    // the loop ends after at most one pass per free tile.
                    reached_[index(nx, ny)] = true;
                    queue.emplace_back(nx, ny);
                }
            }
        }
    }

    // The tiles under a resource or depot are occupied and never reached themselves, so a box
    // counts as reached when a free tile along one of its sides is.
    bool reaches(const Box& box) const {
        for (auto [x, y] : around(box))
            if (isFree(x, y) && reached_[index(x, y)]) return true;
        return false;
    }

private:
    // Row by row, and valid only for tiles inside the map: a negative coordinate would turn into a
    // huge or wrong index. That is why isFree asks isInside first.
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * map_.width + x); }
    bool isFree(int x, int y) const { return map_.isInside(x, y) && free_[index(x, y)]; }
    // There is no bounds check here, so the whole footprint must lie inside the map.
    void occupy(const Box& b) {
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) free_[index(x, y)] = false;
    }
    // Lists the tiles that share a side with the box, 14 for a 4 x 3 depot. Corners are left out
    // because a four-neighbour step cannot lead from a corner into the box.
    static std::vector<std::pair<int, int>> around(const Box& b) {
        std::vector<std::pair<int, int>> tiles;
        for (int x = b.x; x < b.x + b.w; ++x) {
            tiles.emplace_back(x, b.y - 1);
            tiles.emplace_back(x, b.y + b.h);
        }
        for (int y = b.y; y < b.y + b.h; ++y) {
            tiles.emplace_back(b.x - 1, y);
            tiles.emplace_back(b.x + b.w, y);
        }
        return tiles;
    }

    // Held by reference, so the map must outlive the GroundReach.
    const MapData& map_;
    std::vector<bool> free_;
    std::vector<bool> reached_;
};

MapData load(const std::string& shortName) {
    MapLoadResult result = MapCatalog::resolve(shortName);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed load is reported
    // and the caller carries on with whatever map the result holds.
    EXPECT_TRUE(result.ok) << result.error;
    return result.map;
}

TEST(BundledMaps, CatalogListsTheMapsSortedByShortName) {
    std::vector<sim::MapInfo> maps = MapCatalog::bundled();
    // Equal neighbours also pass this check, so it proves the order but not that short names are
    // unique.
    EXPECT_TRUE(std::is_sorted(maps.begin(), maps.end(),
                               [](const sim::MapInfo& a, const sim::MapInfo& b) { return a.shortName < b.shortName; }));
    struct Expected {
        const char* shortName;
        const char* name;
        int players, width, height;
    };
    // Only these entries are required; a further map in the catalogue does not fail the test.
    for (const Expected& e : {Expected{"crossroads", "Crossroads", 4, 128, 128},
                              Expected{"divided-rivers", "Divided Rivers", 2, 128, 128},
                              Expected{"four-winds", "Four Winds", 4, 256, 256},
                              Expected{"pocket-duel", "Pocket Duel", 2, 64, 64},
                              Expected{"twin-rivers", "Twin Rivers", 2, 128, 128}}) {
        auto found = std::find_if(maps.begin(), maps.end(),
                                  [&](const sim::MapInfo& m) { return m.shortName == e.shortName; });
        // This must stop the test, since the lines below dereference the iterator.
        ASSERT_NE(found, maps.end()) << e.shortName;
        EXPECT_EQ(found->name, e.name);
        EXPECT_EQ(found->players, e.players);
        EXPECT_EQ(found->width, e.width);
        EXPECT_EQ(found->height, e.height);
        EXPECT_EQ(std::filesystem::path(found->path).filename(), std::string(e.shortName) + ".qmap");
    }
}

TEST(BundledMaps, DefaultMapIsTheTwoPlayer128Map) {
    MapData map = load(MapCatalog::defaultMapName());
    EXPECT_EQ(map.name, "Twin Rivers");
    EXPECT_EQ(map.width, 128);
    EXPECT_EQ(map.height, 128);
    EXPECT_EQ(map.startLocations.size(), 2u);
}

// Each main: 8 fields and a geyser within 10 tiles of the depot place, none
// closer than the 3 tiles a depot must keep from resources.
TEST(BundledMaps, EveryMainHasEightFieldsAndAGeyserAtMiningDistance) {
    for (const sim::MapInfo& info : MapCatalog::bundled()) {
        MapData map = load(info.shortName);
        for (const BWAPI::TilePosition& start : map.startLocations) {
            Box depot = depotBox(start);
            int minerals = 0, geysers = 0;
            // Each comparison adds 0 or 1. The total must be exactly 8, so a ninth field within 10
            // tiles fails as much as a missing one.
            for (const sim::ResourceSpot& m : map.minerals) minerals += gap(depot, mineralBox(m)) <= 10;
            for (const sim::ResourceSpot& g : map.geysers) geysers += gap(depot, geyserBox(g)) <= 10;
            EXPECT_EQ(minerals, 8) << info.shortName << " start " << start.x() << "," << start.y();
            EXPECT_EQ(geysers, 1) << info.shortName << " start " << start.x() << "," << start.y();
            // The minimum distance is checked against all resources of the map, not just those
            // counted for this main.
            for (const Box& r : resourceBoxes(map)) {
                EXPECT_GE(gap(depot, r), 3) << info.shortName << " resource at " << r.x << "," << r.y;
            }
            for (int y = depot.y; y < depot.y + depot.h; ++y)
                for (int x = depot.x; x < depot.x + depot.w; ++x) EXPECT_TRUE(map.isBuildable(x, y));
        }
    }
}

// The natural: the nearest group of at least 6 fields and a geyser outside
// the main, more than 16 and at most 35 tiles from it.
TEST(BundledMaps, TwinRiversMainsHaveANaturalExpansion) {
    MapData map = load("twin-rivers");
    for (const BWAPI::TilePosition& start : map.startLocations) {
        Box depot = depotBox(start);
        std::vector<Box> outside;
        // The same limit of 10 tiles that the mining distance test uses for a main, so no field of
        // the main can be taken for the natural.
        for (const sim::ResourceSpot& m : map.minerals)
            if (gap(depot, mineralBox(m)) > 10) outside.push_back(mineralBox(m));
        ASSERT_FALSE(outside.empty());
        Box nearest = *std::min_element(outside.begin(), outside.end(), [&](const Box& a, const Box& b) {
            return centreDistance(depot, a) < centreDistance(depot, b);
        });
        int fields = 0;
        // The nearest field has gap 0 to itself and is counted too, so 6 means five others within
        // 8 tiles of it.
        for (const Box& m : outside) fields += gap(nearest, m) <= 8;
        bool geyser = false;
        for (const sim::ResourceSpot& g : map.geysers) geyser = geyser || gap(nearest, geyserBox(g)) <= 10;
        // Measured to the nearest single field, not to the middle of the group.
        double distance = centreDistance(depot, nearest);
        EXPECT_GE(fields, 6);
        EXPECT_TRUE(geyser);
        EXPECT_GT(distance, 16.0);
        EXPECT_LE(distance, 35.0);
    }
}

// The map whose halves are cut apart on purpose, for ground that cannot be crossed.
const char* const dividedMap = "divided-rivers";

TEST(BundledMaps, EveryStartAndResourceIsReachableOnFoot) {
    for (const sim::MapInfo& info : MapCatalog::bundled()) {
        if (info.shortName == dividedMap) continue;
        MapData map = load(info.shortName);
        for (const BWAPI::TilePosition& from : map.startLocations) {
            // One flood fill per start answers the questions for all targets below.
            GroundReach reach(map, depotBox(from));
            for (const BWAPI::TilePosition& to : map.startLocations)
                EXPECT_TRUE(reach.reaches(depotBox(to)))
                    << info.shortName << ": " << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
            for (const Box& r : resourceBoxes(map))
                EXPECT_TRUE(reach.reaches(r)) << info.shortName << ": resource at " << r.x << "," << r.y;
        }
    }
}

// Each start reaches its own half's resources, never the other start.
TEST(BundledMaps, TheDividedMapsStartsCannotReachEachOther) {
    MapData map = load(dividedMap);
    ASSERT_EQ(map.startLocations.size(), 2u);
    // Indexing both starts relies on the size assertion above.
    GroundReach first(map, depotBox(map.startLocations[0])), second(map, depotBox(map.startLocations[1]));
    EXPECT_FALSE(first.reaches(depotBox(map.startLocations[1])));
    EXPECT_FALSE(second.reaches(depotBox(map.startLocations[0])));
    // Exactly one start must reach each resource: one reached by both or by neither fails.
    for (const Box& r : resourceBoxes(map))
        EXPECT_NE(first.reaches(r), second.reaches(r)) << "resource at " << r.x << "," << r.y;
}

// Fair maps: the two-player maps turn onto themselves by a half turn, the
// four-player maps by mirroring either way.
TEST(BundledMaps, MapsAreSymmetric) {
    auto check = [](const std::string& shortName, bool flipX, bool flipY) {
        MapData map = load(shortName);
        auto image = [&](const Box& b) {
            // A box is named by its left and top tile, so its own size is subtracted as well. On a
            // map 128 wide, a depot at x = 10 covers 10 to 13 and its image starts at 128 - 10 - 4
            // = 114, covering 114 to 117.
            return Box{flipX ? map.width - b.x - b.w : b.x, flipY ? map.height - b.y - b.h : b.y, b.w, b.h};
        };
        auto contains = [](const std::vector<Box>& boxes, const Box& b) {
            return std::any_of(boxes.begin(), boxes.end(), [&](const Box& o) {
                return o.x == b.x && o.y == b.y && o.w == b.w && o.h == b.h;
            });
        };
        for (int y = 0; y < map.height; ++y)
            for (int x = 0; x < map.width; ++x) {
                Box t = image(Box{x, y, 1, 1});
                // A failed assertion leaves only this lambda, so one uneven tile ends the check of
                // this map without flooding the log, and the remaining check calls still run.
                ASSERT_EQ(map.tile(x, y), map.tile(t.x, t.y)) << shortName << " tile " << x << "," << y;
            }
        // Starts and resources can share one list because the three footprints differ in size, so
        // a geyser can never match a depot or a mineral field.
        std::vector<Box> all = resourceBoxes(map);
        for (const BWAPI::TilePosition& s : map.startLocations) all.push_back(depotBox(s));
        for (const Box& b : all) EXPECT_TRUE(contains(all, image(b))) << shortName << " at " << b.x << "," << b.y;
    };
    // Flipping both axes is the half turn. The four-player maps are checked once for each single
    // flip instead, which together imply the half turn too.
    check("twin-rivers", true, true);
    check("pocket-duel", true, true);
    check("crossroads", true, false);
    check("crossroads", false, true);
    check("divided-rivers", true, true);
    check("four-winds", true, false);
    check("four-winds", false, true);
}

class MapCatalogResolve : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() / ("quorbital-map-catalog-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ::unsetenv("QUORBITAL_MAPS");
        std::filesystem::remove_all(dir);
    }
    std::string copyOf(const std::string& shortName, const std::string& as) {
        std::filesystem::path target = dir / as;
        // copy_file throws when the target exists, so each test must use a new name within the
        // folder.
        std::filesystem::copy_file(std::filesystem::path(QUORBITAL_MAPS_DIR) / (shortName + ".qmap"), target);
        return target.string();
    }
    std::filesystem::path dir;
};

TEST_F(MapCatalogResolve, FindsAMapByShortNameOrByItsName) {
    MapLoadResult byShortName = MapCatalog::resolve("pocket-duel");
    ASSERT_TRUE(byShortName.ok) << byShortName.error;
    EXPECT_EQ(byShortName.map.name, "Pocket Duel");
    // Lower case on purpose: the lookup by name is expected to ignore the case of "Pocket Duel".
    MapLoadResult byName = MapCatalog::resolve("pocket duel");
    ASSERT_TRUE(byName.ok) << byName.error;
    EXPECT_EQ(byName.map.tiles, byShortName.map.tiles);
}

TEST_F(MapCatalogResolve, LoadsAnyFileByPath) {
    std::string path = copyOf("pocket-duel", "my-arena.txt");
    MapLoadResult result = MapCatalog::resolve(path);
    ASSERT_TRUE(result.ok) << result.error;
    // The file name is the path as given, while the map's name still comes from the text inside,
    // whatever the file is called.
    EXPECT_EQ(result.map.fileName, path);
    EXPECT_EQ(result.map.name, "Pocket Duel");
}

TEST_F(MapCatalogResolve, ExplainsUnknownNamesAndMissingFiles) {
    // A plain word is reported as an unknown map, whereas a path gets the loader's own message
    // with the reason from the system.
    EXPECT_EQ(MapCatalog::resolve("no-such-map").error, "unknown map 'no-such-map' (see 'quorbital maps')");
    std::string missing = (dir / "missing.qmap").string();
    EXPECT_EQ(MapCatalog::resolve(missing).error, missing + ": cannot open: No such file or directory");
}

TEST_F(MapCatalogResolve, EnvironmentVariableReplacesTheMapsFolder) {
    copyOf("pocket-duel", "arena.qmap");
    {
        std::FILE* broken = std::fopen((dir / "broken.qmap").string().c_str(), "wb");
        std::fputs("name Broken\nsize 8 8\n", broken);
        std::fclose(broken);
    }
    ::setenv("QUORBITAL_MAPS", dir.string().c_str(), 1);

    std::vector<sim::MapInfo> maps = MapCatalog::bundled();
    ASSERT_EQ(maps.size(), 1u);  // the broken file is left out of the list
    EXPECT_EQ(maps[0].shortName, "arena");
    EXPECT_TRUE(MapCatalog::resolve("arena").ok);
    // The folder replaces the bundled one and is not searched in addition to it.
    EXPECT_EQ(MapCatalog::resolve("twin-rivers").error, "unknown map 'twin-rivers' (see 'quorbital maps')");
    // Although left out of the list, a broken map can still be asked for by short name and then
    // explains what is wrong with it.
    EXPECT_EQ(MapCatalog::resolve("broken").error,
              (dir / "broken.qmap").string() + ":3:1: expected 'tiles' but the file ends");
}

}  // namespace
