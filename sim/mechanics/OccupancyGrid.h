#pragma once
#include <cstdint>
#include <vector>

#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// Which build tiles a ground unit may stand on: walkable terrain not covered
// by a structure's footprint (buildings on the ground, mineral fields and
// geysers). Rebuilt only when the structures change: it checks the
// structures it knows, the buildings it knows to be in the air and the units
// created since, not every unit, and only after the engine's state version
// moved (every birth, death, morph, lift-off and landing moves it).
class OccupancyGrid {
public:
    explicit OccupancyGrid(const Engine& engine);

    // Brings the grid up to date with the structures standing now.
    void refresh();
    // Forces a rebuild on the next refresh (a structure appeared or left).
    void invalidate() { stale = true; }

    int width() const { return tilesWide; }
    int height() const { return tilesHigh; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < tilesWide && y < tilesHigh; }
    // Walkable and not under a structure.
    bool isFree(int x, int y) const { return contains(x, y) && free[size_t(y) * tilesWide + x] != 0; }
    bool isFreeAt(BWAPI::Position p) const { return p.x() >= 0 && p.y() >= 0 && isFree(p.x() / 32, p.y() / 32); }
    // The structure standing on the tile, or -1.
    int structureAt(int x, int y) const { return contains(x, y) ? owner[size_t(y) * tilesWide + x] : -1; }
    // Grows each time the grid changes, so that paths know they may be out of date.
    unsigned version() const { return changes; }

    static bool blocksGround(const SimUnit& unit);

private:
    struct Standing {
        int id;
        BWAPI::TilePosition tile;
        BWAPI::UnitType type;          // as entered, with the position: most checks need no type lookup
        BWAPI::Position position;
    };

    bool structuresChanged();
    static bool stillStands(const SimUnit& unit, const Standing& entered);
    void rebuild();

    const Engine& engine;
    int tilesWide;
    int tilesHigh;
    std::vector<std::uint8_t> free;
    std::vector<int> owner;
    std::vector<Standing> standing;    // the structures the grid was built from
    std::vector<int> airborne;         // lifted buildings, which may land
    size_t unitsSeen = 0;              // units created before the last check
    unsigned checkedAt = 0;            // the engine's state version at the last check
    bool stale = true;
    unsigned changes = 0;
};

}  // namespace sim
