/*
 * Cuts the map into numbered regions once, in the constructor; later calls only read the result.
 * Labelling floods each still unlabelled tile into a region inside its own cell, grouping then
 * joins walkable regions on the same ground, and a last pass measures bounds, centres and
 * neighbours. The steps share tileRegion and regions and must run in this order: grouping and
 * measuring index regions by the tile labels without a check, so no tile may still hold -1 by
 * then.
 */
#include "RegionMap.h"

#include <algorithm>
#include <map>

#include "engine/Terrain.h"

namespace sim {

RegionMap::RegionMap(const Terrain& terrain)
    : width(terrain.width()), height(terrain.height()), tileRegion(size_t(width) * height, -1) {
    label(terrain);
    describe();
}

int RegionMap::regionAt(int x, int y) const {
    // Negatives are caught before the division because -5 / 32 is 0 in C++, which would put a
    // pixel left of the map in column 0.
    if (x < 0 || y < 0 || x >= width * 32 || y >= height * 32) return -1;
    return tileRegion[size_t(y / 32) * width + x / 32];
}

// Each unlabelled tile, in reading order, starts a region of the tiles it
// reaches within its cell.
void RegionMap::label(const Terrain& terrain) {
    for (int i = 0; i < width * height; ++i) {
        if (tileRegion[size_t(i)] >= 0) continue;
        int id = int(regions.size());
        regions.emplace_back();
        // fill() reads this flag, so it has to be set before the call.
        regions.back().walkable = terrain.isTileWalkable(i % width, i / width);
        fill(terrain, i, id);
    }
    group(terrain);
}

// Four-way flood within the first tile's cell, over tiles of its kind.
void RegionMap::fill(const Terrain& terrain, int first, int id) {
    auto groundOf = [&](int x, int y) { return terrain.regionAt(BWAPI::Position(x * 32, y * 32)); };
    const int fx = first % width, fy = first / width;
    const int cellX = fx / CellTiles, cellY = fy / CellTiles;
    const bool walkable = regions[size_t(id)].walkable;
    const int ground = walkable ? groundOf(fx, fy) : 0;
    auto belongs = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        if (x / CellTiles != cellX || y / CellTiles != cellY) return false;
        if (tileRegion[size_t(y) * width + x] >= 0 || terrain.isTileWalkable(x, y) != walkable) return false;
        return !walkable || groundOf(x, y) == ground;
    };
    std::vector<int> open{first};
    // Tiles are labelled when pushed, not when popped, so belongs() turns them away afterwards and
    // none enters the stack twice.
    tileRegion[size_t(first)] = id;
    while (!open.empty()) {
        int t = open.back();
        open.pop_back();
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& step : steps) {
            int nx = t % width + step[0], ny = t / width + step[1];
            if (!belongs(nx, ny)) continue;
            tileRegion[size_t(ny) * width + nx] = id;
            open.push_back(ny * width + nx);
        }
    }
}

// Groups numbered from 0 in the order of their first region: one per
// connected area of ground, one per blocked region.
void RegionMap::group(const Terrain& terrain) {
    std::vector<int> firstTile(regions.size(), -1);
    for (int i = 0; i < width * height; ++i)
        if (firstTile[size_t(tileRegion[size_t(i)])] < 0) firstTile[size_t(tileRegion[size_t(i)])] = i;
    std::map<int, int> ofGround;  // Terrain's label -> group
    int groups = 0;
    for (size_t r = 0; r < regions.size(); ++r) {
        if (!regions[r].walkable) {
            regions[r].group = groups++;
            continue;
        }
        int t = firstTile[r];
        // emplace() keeps an existing entry, so a new number is used up only for ground met for
        // the first time. Regions on ground 5, blocked, ground 5 and ground 7 get groups 0, 1, 0
        // and 2.
        auto found = ofGround.emplace(terrain.regionAt(BWAPI::Position(t % width * 32, t / width * 32)), groups);
        if (found.second) ++groups;
        regions[r].group = found.first->second;
    }
}

// Bounds, centre and neighbours from the labelled tiles.
void RegionMap::describe() {
    std::vector<long long> sumX(regions.size(), 0), sumY(regions.size(), 0), tiles(regions.size(), 0);
    for (size_t r = 0; r < regions.size(); ++r) {
        regions[r].id = int(r);
        // The box starts inside out, so the first tile sets all four sides.
        regions[r].left = width * 32;
        regions[r].top = height * 32;
        regions[r].right = regions[r].bottom = -1;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int id = tileRegion[size_t(y) * width + x];
            Region& r = regions[size_t(id)];
            r.left = std::min(r.left, x * 32);
            r.top = std::min(r.top, y * 32);
            r.right = std::max(r.right, x * 32 + 31);
            r.bottom = std::max(r.bottom, y * 32 + 31);
            sumX[size_t(id)] += x * 32 + 16;
            sumY[size_t(id)] += y * 32 + 16;
            ++tiles[size_t(id)];
            // Looking only right and down meets each shared edge once, and the link is entered on
            // both sides. At the map's edge the tile's own id stands in and is skipped below.
            int right = x + 1 < width ? tileRegion[size_t(y) * width + x + 1] : id;
            int below = y + 1 < height ? tileRegion[size_t(y + 1) * width + x] : id;
            for (int other : {right, below}) {
                if (other == id) continue;
                r.neighbors.push_back(other);
                regions[size_t(other)].neighbors.push_back(id);
            }
        }
    }
    for (size_t r = 0; r < regions.size(); ++r) {
        Region& region = regions[r];
        // The divisor is at least 1, since each region has its first tile. Tiles in columns 0 and
        // 1 give (16 + 48) / 2 = 32; in a bent region the mean can fall on a tile of another
        // region.
        region.center = BWAPI::Position(int(sumX[r] / tiles[r]), int(sumY[r] / tiles[r]));
        std::sort(region.neighbors.begin(), region.neighbors.end());
        // A border several tiles long enters the same neighbour several times; unique() drops only
        // adjacent repeats, so the sort must come first.
        region.neighbors.erase(std::unique(region.neighbors.begin(), region.neighbors.end()),
                               region.neighbors.end());
    }
}

}  // namespace sim
