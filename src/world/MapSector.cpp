#include "world/MapSector.h"

#include <algorithm>
#include <vector>

#include "agents/Agent.h"
#include "market/TaskType.h"
#include "world/Environment.h"
#include "world/UnitValues.h"

using namespace BWAPI;

namespace {

constexpr int SectorSize = 10;
// Frames between two visibility steps of one sector, less one.
constexpr int SightInterval = 10;

TilePosition tileOf(Position position) { return TilePosition(position.x() / 32, position.y() / 32); }

bool isVisibleTile(TilePosition tile) { return Broodwar->isVisible(tile.x(), tile.y()); }

// Makes `subset` hold exactly the wanted members of `all`, touching only the
// entries that differ: from one frame to the next few do, and rebuilding
// the sets would allocate every entry anew.
template <class Wanted>
void keepExactly(UnitMemoryset& subset, const UnitMemoryset& all, Wanted wanted) {
    const UnitMemoryLess before;
    auto kept = subset.begin();
    for (UnitMemory* memory : all) {
        while (kept != subset.end() && before(*kept, memory)) kept = subset.erase(kept);
        const bool present = kept != subset.end() && *kept == memory;
        if (wanted(memory)) {
            if (present)
                ++kept;
            else
                subset.insert(kept, memory);
        } else if (present) {
            kept = subset.erase(kept);
        }
    }
    // Most sectors hold no minerals, geysers or enemies: an empty tail is
    // left alone rather than handed to the range erase.
    if (kept != subset.end()) subset.erase(kept, subset.end());
}

}  // namespace

MapSector::MapSector(int left, int top, Environment* environment)
    : topLeft(left, top), center(0, 0), left(left), top(top), environment(environment) {}

void MapSector::initialize() {
    freeMinerals = 0.0;
    danger = 0.0;
    deathPenalty = 0.0;
    walkableFraction = 0.0;
    exploreTask = nullptr;
    assaultCount = 0;
    deaths = 0;
    lastSeenFrame = -1;
    width = std::min(left + SectorSize, Broodwar->mapWidth()) - left;
    height = std::min(top + SectorSize, Broodwar->mapHeight()) - top;
    tiles.span(left, top, width, height);
    walkableTiles.span(left, top, width, height);
    unseenTiles.span(left, top, width, height);

    const TilePosition middle(left + width / 2, top + height / 2);
    double best = 1e7;
    TilePosition candidate = TilePositions::None;
    for (int i = 0; i < height; ++i) {
        for (int j = 0; j < width; ++j) {
            const TilePosition tile(left + j, top + i);
            const int key = Environment::tileKey(tile);
            tiles.emplace(key, tile);
            if (!Broodwar->isWalkable(4 * tile.x(), 4 * tile.y())) continue;
            walkableTiles.emplace(key, tile);
            // Strictly nearer only: ties keep the upper row, then the left column.
            const double distance = tile.getDistance(middle);
            if (distance < best) {
                best = distance;
                candidate = tile;
            }
        }
    }
    center = candidate;
    if (center != TilePositions::None) walkableFraction = double(walkableTiles.size()) / double(tiles.size());
    update();
}

void MapSector::update() {
    dropStaleMemories();
    sortResources();
    weighDanger();
    countFreeMinerals();
    countObstacles();
    noteUnseenTiles();
}

bool MapSector::isTrusted(const UnitMemory* memory) const {
    return !isVisibleTile(tileOf(memory->position)) || environment->isVisibleNow(memory);
}

// A memory whose place is in sight while its unit is not has left: it is
// dropped from the sector but stays remembered.
void MapSector::dropStaleMemories() {
    std::vector<UnitMemory*> stale;
    keepExactly(enemies, memories, [&](UnitMemory* memory) {
        if (!isTrusted(memory)) {
            stale.push_back(memory);
            return false;
        }
        return memory->player && memory->player->isEnemy(environment->self);
    });
    for (UnitMemory* memory : stale) {
        forget(memory);
        memory->sector = nullptr;
    }
}

void MapSector::forget(UnitMemory* memory) {
    memories.erase(memory);
    enemies.erase(memory);
    minerals.erase(memory);
    geysers.erase(memory);
}

void MapSector::sortResources() {
    keepExactly(minerals, memories, [](UnitMemory* memory) { return memory->type.isMineralField(); });
    keepExactly(geysers, memories,
                [](UnitMemory* memory) { return memory->type == UnitTypes::Resource_Vespene_Geyser; });
}

// Each enemy weighs what it cost, more the more it is hurt. The stale ones
// have just been dropped: every enemy left is trusted.
void MapSector::weighDanger() {
    double total = 0.0;
    double air = 0.0;
    for (UnitMemory* memory : enemies) {
        const double weight = typeValue(memory->type) * woundFactor(*memory);
        total += weight;
        if (memory->type.isFlyer() || memory->lifted) air += weight;
    }
    airFraction = total > 0.0 ? air / total : 0.0;
    danger = total + deathPenalty;
}

void MapSector::countFreeMinerals() {
    int count = 0;
    for (UnitMemory* memory : minerals)
        if (memory->resources > 0 && !environment->isTargeted(memory->unit, TaskType::RecollectMin)) ++count;
    freeMinerals = count;
}

void MapSector::countObstacles() {
    int buildings = 0;
    for (Agent* agent : agents)
        if (agent->unitType().isBuilding()) ++buildings;
    obstacles = buildings + int(geysers.size()) + int(minerals.size());
}

// Losses are forgiven once the centre is seen again.
void MapSector::noteUnseenTiles() {
    const int frame = Broodwar->getFrameCount();
    if (center == TilePositions::None || lastSeenFrame + SightInterval >= frame || !isVisibleTile(center)) return;
    deathPenalty = 0.0;
    lastSeenFrame = frame;
    unseenTiles.clear();
    for (const auto& entry : walkableTiles)
        if (!isVisibleTile(entry.second)) unseenTiles.insert(unseenTiles.end(), entry);
}

bool MapSector::containsTile(TilePosition tile) const {
    return left <= tile.x() && tile.x() < left + width && top <= tile.y() && tile.y() < top + height;
}

bool MapSector::containsPosition(Position position) const { return containsTile(tileOf(position)); }

double MapSector::cornerDistance() const {
    const int w = Broodwar->mapWidth();
    const int h = Broodwar->mapHeight();
    const TilePosition corners[] = {TilePosition(0, 0), TilePosition(w, 0), TilePosition(0, h), TilePosition(w, h)};
    double nearest = center.getDistance(corners[0]);
    for (const TilePosition& corner : corners) nearest = std::min(nearest, center.getDistance(corner));
    return nearest;
}
