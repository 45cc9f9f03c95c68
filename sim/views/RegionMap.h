#pragma once
#include <vector>

#include "Position.h"

namespace sim {

class Terrain;

// The map cut into regions for Game::getRegionAt and its kin. The host does
// not have the game's own regions; it makes its own partition from the
// map's walkability: the map is laid out in square cells of CellTiles build
// tiles, and a region is a connected piece of one cell's tiles that are all
// walkable or all blocked (walkable ones also of one connected area of
// ground, as Terrain joins them for path queries). Every tile is in exactly
// one region. Regions are numbered from 0 in the reading order of their
// first tile; regions of the same connected ground share a group, and each
// blocked region is a group of its own.
class RegionMap {
public:
    struct Region {
        int id = 0;
        int group = 0;
        bool walkable = false;
        int left = 0, top = 0, right = 0, bottom = 0;  // bounding box in pixels
        BWAPI::Position center;                        // mean of its tiles' centres
        std::vector<int> neighbors;                    // ids of regions that touch it, ascending
    };

    // A cell's side in build tiles: about the size of the game's own regions.
    static constexpr int CellTiles = 8;

    explicit RegionMap(const Terrain& terrain);

    int count() const { return int(regions.size()); }
    const Region& region(int id) const { return regions[size_t(id)]; }
    // The region holding the pixel, or -1 outside the map.
    int regionAt(int x, int y) const;

private:
    void label(const Terrain& terrain);
    void fill(const Terrain& terrain, int first, int id);
    void group(const Terrain& terrain);
    void describe();

    int width;
    int height;
    std::vector<int> tileRegion;  // per build tile
    std::vector<Region> regions;
};

}  // namespace sim
