#pragma once
#include <cstdint>
#include <vector>

#include "BWAPI.h"

namespace sim {

class OccupancyGrid;

// Ground paths on the build-tile grid: A* over eight neighbours, a diagonal
// step only where both side tiles are open (no cutting a building's corner),
// then shortened to the fewest straight legs that stay on open ground.
// A far goal asked for again (an army attack-moving to one place) gets a
// distance field over the whole grid, kept while the grid stays the same:
// every later walker to it just runs downhill. Short walks (a worker's
// trips in its base) are searched alone, which costs far less.
class PathFinder {
public:
    explicit PathFinder(const OccupancyGrid& grid) : grid(grid) {}

    // The way points from `from` to `to`, the last one the place the walker
    // ends at: `to` itself when it stands on open ground, else the open tile
    // nearest to it. When no open way reaches it, the path ends at the tile
    // of the walker's own area nearest to it (ties: nearest the walker, then
    // first in reading order), found without searching the map. A walker
    // standing on a closed tile (a builder inside its finished building)
    // first steps out to the nearest open tile.
    std::vector<BWAPI::Position> find(BWAPI::Position from, BWAPI::Position to);

    // Whether the straight line between the two points stays on open tiles.
    bool isStraightOpen(BWAPI::Position a, BWAPI::Position b) const;
    // The open tile nearest to the point (ties: nearest to `towards`);
    // TilePositions::None when the map has none within reach.
    BWAPI::TilePosition nearestOpenTile(BWAPI::Position p, BWAPI::Position towards) const;

    static BWAPI::Position centreOf(BWAPI::TilePosition t) { return BWAPI::Position(t.x() * 32 + 16, t.y() * 32 + 16); }

private:
    // Where a walker cut off from a goal stops: the tile of its own area
    // nearest the goal, remembered per goal and area under one grid.
    struct Stand {
        int goal;
        int area;
        int tile;
    };

    // Distances from every open tile to one goal tile, for the grid as it was.
    struct Field {
        int goal = -1;
        std::uint64_t lastUsed = 0;
        std::vector<float> distance;
        std::vector<int> downhill;   // per tile: the next tile down, -1 at the bottom; made as asked for
    };
    static constexpr int UnknownStep = -2;

    // The goal's field when it has been asked for before under this grid.
    Field* fieldFor(int goal);
    void fill(Field& field, int goal);
    std::vector<int> descend(Field& field, int start) const;
    int downhillFrom(Field& field, int node) const;
    // A* between two open tiles; the tiles of the way, or of the way to the
    // closest tile reached when the goal cannot be reached.
    std::vector<int> search(int start, int goal);
    void smooth(BWAPI::Position from, const std::vector<int>& tiles, std::vector<BWAPI::Position>& out) const;
    void prepare();
    // The connected area of an open tile under the current grid; the areas
    // are labelled again only after the grid has changed.
    int areaOf(int node);
    void labelAreas();
    int nearestInArea(int area, int goal, int start);
    int standFor(int start, int goal);

    const OccupancyGrid& grid;
    // Search buffers, reused: a node belongs to the current search only when
    // its stamp matches.
    std::vector<std::uint32_t> stamp;
    std::vector<std::uint32_t> closedStamp;
    std::vector<float> cost;
    std::vector<int> cameFrom;
    std::uint32_t generation = 0;

    std::vector<int> areas;           // per tile: its area, 0 for a closed tile
    unsigned areasVersion = ~0u;      // the grid version the areas belong to
    std::vector<Stand> stands;

    std::vector<Field> fields;
    std::vector<int> askedGoals;      // goals asked for once under this grid
    unsigned fieldsVersion = ~0u;     // the grid version the fields belong to
    std::uint64_t uses = 0;
};

}  // namespace sim
