#include "RegionMap.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/Terrain.h"

namespace sim {

RegionMap::RegionMap(const Terrain& terrain)
    : width(terrain.width()), height(terrain.height()), tileRegion(size_t(width) * height, -1) {
    label(terrain);
    describe();
}

int RegionMap::regionAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width * 32 || y >= height * 32) return -1;
    return tileRegion[size_t(y / 32) * width + x / 32];
}

// Walkable tiles take the region of their connected ground as Terrain
// labels it; blocked tiles are joined to their four neighbours.
void RegionMap::label(const Terrain& terrain) {
    std::map<int, int> ofGround;  // Terrain's label -> region id
    std::deque<int> open;
    for (int i = 0; i < width * height; ++i) {
        if (tileRegion[size_t(i)] >= 0) continue;
        int x = i % width, y = i / width;
        if (terrain.isTileWalkable(x, y)) {
            int ground = terrain.regionAt(BWAPI::Position(x * 32, y * 32));
            auto found = ofGround.emplace(ground, int(regions.size()));
            if (found.second) regions.emplace_back();
            tileRegion[size_t(i)] = found.first->second;
            continue;
        }
        int id = int(regions.size());
        regions.emplace_back();
        tileRegion[size_t(i)] = id;
        open.push_back(i);
        while (!open.empty()) {
            int t = open.front();
            open.pop_front();
            int tx = t % width, ty = t / width;
            const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& s : steps) {
                int nx = tx + s[0], ny = ty + s[1];
                if (nx < 0 || ny < 0 || nx >= width || ny >= height || terrain.isTileWalkable(nx, ny))
                    continue;
                int n = ny * width + nx;
                if (tileRegion[size_t(n)] >= 0) continue;
                tileRegion[size_t(n)] = id;
                open.push_back(n);
            }
        }
    }
    for (size_t i = 0; i < tileRegion.size(); ++i)
        regions[size_t(tileRegion[i])].walkable = terrain.isTileWalkable(int(i) % width, int(i) / width);
}

// Bounds, centre and neighbours from the labelled tiles.
void RegionMap::describe() {
    std::vector<long long> sumX(regions.size(), 0), sumY(regions.size(), 0), tiles(regions.size(), 0);
    for (size_t r = 0; r < regions.size(); ++r) {
        regions[r].id = int(r);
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
        region.center = BWAPI::Position(int(sumX[r] / tiles[r]), int(sumY[r] / tiles[r]));
        std::sort(region.neighbors.begin(), region.neighbors.end());
        region.neighbors.erase(std::unique(region.neighbors.begin(), region.neighbors.end()),
                               region.neighbors.end());
    }
}

}  // namespace sim
