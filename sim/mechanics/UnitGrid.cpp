#include "UnitGrid.h"

#include <algorithm>

#include "engine/Engine.h"
#include "mechanics/UnitFacts.h"

namespace sim {

using namespace BWAPI;

inline int UnitGrid::cellOf(int x, int y) const {
    int cx = std::clamp(x / CellSize, 0, columns - 1);
    int cy = std::clamp(y / CellSize, 0, rows - 1);
    return cy * columns + cx;
}

// Units are filed by their centre; a search widens by the largest half
// extent so that big boxes reaching into a cell are found too.
void UnitGrid::rebuild(const Engine& engine) {
    columns = (engine.terrain().width() * 32 + CellSize - 1) / CellSize;
    rows = (engine.terrain().height() * 32 + CellSize - 1) / CellSize;
    playerCount = engine.playerCount();
    size_t slots = size_t(playerCount) * size_t(columns * rows);
    first.assign(slots + 1, 0);
    hurtOrganic.assign(size_t(playerCount), 0);
    unsorted.clear();
    cellOfEntry.clear();
    widestHalf = 0;
    for (const auto& unit : engine.units()) {
        SimUnit& u = *unit;
        if (!u.alive || u.isLoaded()) continue;
        const UnitFacts& f = UnitFacts::of(u.type);
        // Resources and spells are nobody's target and nobody's patient.
        if (!f.targetable && !f.organic) continue;
        widestHalf = std::max(widestHalf, f.halfExtent);
        Entry e;
        e.unit = &u;
        e.owner = u.owner;
        e.flying = f.flyer || u.lifted;
        e.building = f.building;
        e.organic = f.organic;
        e.mechanical = f.mechanical;
        e.targetable = f.targetable && !u.invincible;
        e.hurt = u.hitPoints < f.maxHitPoints || u.hitPointDeficit > 0;
        e.priority = std::uint8_t(f.armed ? 0 : e.building ? 2 : 1);
        if (e.hurt && e.organic && !e.building) hurtOrganic[size_t(u.owner)]++;
        int slot = u.owner * columns * rows + cellOf(u.position.x(), u.position.y());
        unsorted.push_back(e);
        cellOfEntry.push_back(slot);
        first[size_t(slot)]++;
    }
    // A counting sort by slot: the sums make first[s] the end of slot s, and
    // filling each slot from its end, the last unit first, leaves first[s] at
    // its start. Units arrive by id, so each cell stays in id order.
    for (size_t i = 1; i <= slots; ++i) first[i] += first[i - 1];
    entries.resize(unsorted.size());
    for (size_t i = unsorted.size(); i-- > 0;) entries[size_t(--first[size_t(cellOfEntry[i])])] = unsorted[i];
}

}  // namespace sim
