/*
 * Checks the division of a map into regions against the tiles themselves. For one bundled map
 * after another it asks for the region of a pixel in each tile and keeps the answers in a tile
 * grid, from which it works out sizes, touching pairs and connected areas on its own. These are
 * then compared with what the region objects state. The grid has to be filled first, since the
 * later passes read only it and not the lookup.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/Terrain.h"
#include "map/MapCatalog.h"
#include "views/RegionMap.h"

namespace {

using sim::RegionMap;

// On every bundled map: each tile lies in exactly one region, a region's
// tiles are of one kind, inside one cell and connected, neighbours are
// symmetric and really touch, and two walkable regions share a group
// exactly when ground joins them.
TEST(RegionMapTest, PartitionsEveryBundledMap) {
    for (const char* name : {"twin-rivers", "divided-rivers", "four-winds", "crossroads", "pocket-duel"}) {
        SCOPED_TRACE(name);
        sim::MapLoadResult loaded = sim::MapCatalog::resolve(name);
        ASSERT_TRUE(loaded.ok) << loaded.error;
        sim::Terrain terrain(loaded.map);
        RegionMap regions(terrain);
        const int w = terrain.width(), h = terrain.height();
        std::vector<int> at(size_t(w) * h);
        std::vector<int> size(size_t(regions.count()), 0);
        std::set<std::pair<int, int>> touching;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The pixel is off the tile's centre and differs in x and y, so a lookup that
                // rounds up or swaps the axes is caught. Tile 2,3 is asked at 69,123, which must
                // still count as column 2 and row 3.
                int id = regions.regionAt(x * 32 + 5, y * 32 + 27);
                ASSERT_GE(id, 0);
                ASSERT_LT(id, regions.count());
                at[size_t(y) * w + x] = id;
                ++size[size_t(id)];
                const RegionMap::Region& r = regions.region(id);
                ASSERT_EQ(r.walkable, terrain.isTileWalkable(x, y));
                ASSERT_LE(r.left, x * 32);
                ASSERT_GE(r.right, x * 32 + 31);
                // Only the left and upper tiles are compared, as the others are not filled in yet.
                // A pair goes in both ways round, so a neighbour listed by one side alone makes
                // the later comparison fail.
                if (x > 0 && at[size_t(y) * w + x - 1] != id) {
                    touching.insert({id, at[size_t(y) * w + x - 1]});
                    touching.insert({at[size_t(y) * w + x - 1], id});
                }
                if (y > 0 && at[size_t(y - 1) * w + x] != id) {
                    touching.insert({id, at[size_t(y - 1) * w + x]});
                    touching.insert({at[size_t(y - 1) * w + x], id});
                }
            }
        }
        std::set<std::pair<int, int>> listed;
        for (int id = 0; id < regions.count(); ++id) {
            const RegionMap::Region& r = regions.region(id);
            EXPECT_GT(size[size_t(id)], 0) << "region " << id << " holds no tile";
            // The right edge is the last pixel inside, hence the one added: a region one tile wide
            // from 64 to 95 measures 32.
            EXPECT_LE(r.right - r.left + 1, RegionMap::CellTiles * 32);
            EXPECT_LE(r.bottom - r.top + 1, RegionMap::CellTiles * 32);
            for (int n : r.neighbors) listed.insert({id, n});
        }
        EXPECT_EQ(listed, touching);
        // Connected inside: a flood over the region's own tiles from its first reaches them all.
        for (int id = 0; id < regions.count(); ++id) {
            int first = int(std::find(at.begin(), at.end(), id) - at.begin());
            std::vector<int> open{first};
            std::set<int> seen{first};
            while (!open.empty()) {
                int t = open.back();
                open.pop_back();
                const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& s : steps) {
                    // Stepping by column and row, not by index, keeps the flood from running off
                    // the end of one row into the next.
                    int nx = t % w + s[0], ny = t / w + s[1];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || at[size_t(ny) * w + nx] != id) continue;
                    if (seen.insert(ny * w + nx).second) open.push_back(ny * w + nx);
                }
            }
            EXPECT_EQ(int(seen.size()), size[size_t(id)]) << "region " << id << " is not connected";
        }
        std::map<int, int> groupOfGround;
        for (int id = 0; id < regions.count(); ++id) {
            const RegionMap::Region& r = regions.region(id);
            if (!r.walkable) continue;
            int first = int(std::find(at.begin(), at.end(), id) - at.begin());
            int ground = terrain.regionAt(BWAPI::Position(first % w * 32, first / w * 32));
            // The first region met on a piece of ground sets its group; emplace leaves that entry
            // alone, so a later region is compared with it.
            auto found = groupOfGround.emplace(ground, r.group);
            EXPECT_EQ(found.first->second, r.group) << "region " << id;
        }
        std::set<int> groups;
        for (const auto& g : groupOfGround) groups.insert(g.second);
        // The set merges equal groups: grounds 1 and 2 both in group 4 would give one group
        // against two grounds.
        EXPECT_EQ(groups.size(), groupOfGround.size()) << "two areas of ground share a group";
    }
}

}  // namespace
