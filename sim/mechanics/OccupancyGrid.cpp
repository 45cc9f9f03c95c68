/*
 * Keeps two arrays with one entry per build tile: whether a ground unit may stand there, and which
 * structure covers it. refresh() leaves at once while the engine's version is unchanged, then lets
 * structuresChanged() compare the remembered structures with the units, and calls rebuild() only
 * on a difference. rebuild() also renews the lists the next comparison reads, so a refresh() has
 * to come before the tiles are asked for.
 */
#include "OccupancyGrid.h"

#include "engine/Engine.h"

namespace sim {

using namespace BWAPI;

OccupancyGrid::OccupancyGrid(const Engine& engine)
    : engine(engine), tilesWide(engine.terrain().width()), tilesHigh(engine.terrain().height()) {}

bool OccupancyGrid::blocksGround(const SimUnit& u) {
    if (!u.alive || u.isLoaded() || u.lifted || u.type.isFlyer()) return false;
    return u.type.isBuilding() || u.type.isResourceContainer();
}

bool OccupancyGrid::structuresChanged() {
    const auto& units = engine.units();
    for (const Standing& s : standing) {
        const SimUnit& u = *units[size_t(s.id)];
        if (!stillStands(u, s)) return true;
    }
    for (int id : airborne)
        if (blocksGround(*units[size_t(id)])) return true;
    for (size_t i = unitsSeen; i < units.size(); ++i)
        if (blocksGround(*units[i]) || units[i]->lifted) return true;
    // Reached only when no newer unit matters to the grid, so the next check can start after them.
    // On a change the count stays, as rebuild() sets it.
    unitsSeen = units.size();
    return false;
}

// Paths are planned many times a frame and each plan asks first, so the
// usual case, a structure of the same type on the same spot, reads no type.
bool OccupancyGrid::stillStands(const SimUnit& u, const Standing& s) {
    if (u.type == s.type && u.position == s.position) return u.alive && !u.isLoaded() && !u.lifted;
    return blocksGround(u) && u.tilePosition() == s.tile;
}

void OccupancyGrid::refresh() {
    if (!stale && engine.version() == checkedAt) return;
    // Noted even when nothing turns out to have changed, so that one version is not compared
    // twice.
    checkedAt = engine.version();
    if (!stale && !structuresChanged()) return;
    stale = false;
    rebuild();
}

void OccupancyGrid::rebuild() {
    const Terrain& ground = engine.terrain();
    free.assign(size_t(tilesWide) * tilesHigh, 0);
    owner.assign(size_t(tilesWide) * tilesHigh, -1);
    for (int y = 0; y < tilesHigh; ++y)
        for (int x = 0; x < tilesWide; ++x) free[size_t(y) * tilesWide + x] = ground.isTileWalkable(x, y) ? 1 : 0;
    standing.clear();
    airborne.clear();
    unitsSeen = engine.units().size();
    for (const auto& u : engine.units()) {
        if (u->alive && u->lifted) airborne.push_back(u->id);
        if (!blocksGround(*u)) continue;
        TilePosition t = u->tilePosition();
        standing.push_back(Standing{u->id, t, u->type, u->position});
        for (int y = t.y(); y < t.y() + u->type.tileHeight(); ++y)
            for (int x = t.x(); x < t.x() + u->type.tileWidth(); ++x) {
                // A footprint may reach past the map's edge, where there is no entry to write.
                if (!contains(x, y)) continue;
                free[size_t(y) * tilesWide + x] = 0;
                owner[size_t(y) * tilesWide + x] = u->id;
            }
    }
    ++changes;
}

}  // namespace sim
