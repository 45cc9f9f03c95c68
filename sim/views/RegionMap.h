#pragma once
#include <vector>

#include "Position.h"

namespace sim {

class Terrain;

// The map cut into regions for Game::getRegionAt and its kin. The host does
// not keep the game's own fine regions: here a region is a whole connected
// area of walkable ground (as Terrain joins them for path queries) or a
// whole connected area of blocked ground. Regions are numbered from 0 in
// the reading order of their first tile.
class RegionMap {
public:
    struct Region {
        int id = 0;
        bool walkable = false;
        int left = 0, top = 0, right = 0, bottom = 0;  // bounding box in pixels
        BWAPI::Position center;                        // mean of its tiles' centres
        std::vector<int> neighbors;                    // ids of regions that touch it, ascending
    };

    explicit RegionMap(const Terrain& terrain);

    int count() const { return int(regions.size()); }
    const Region& region(int id) const { return regions[size_t(id)]; }
    // The region holding the pixel, or -1 outside the map.
    int regionAt(int x, int y) const;

private:
    void label(const Terrain& terrain);
    void describe();

    int width;
    int height;
    std::vector<int> tileRegion;  // per build tile
    std::vector<Region> regions;
};

}  // namespace sim
