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
// extent so that big boxes reaching into a cell are found too. Resources and
// spells are nobody's target and nobody's patient.
inline int UnitGrid::slotOf(const SimUnit& u) const {
    if (!u.alive || u.isLoaded()) return -1;
    const UnitFacts& f = UnitFacts::of(u.type);
    if (!f.targetable && !f.organic) return -1;
    return u.owner * columns * rows + cellOf(u.position.x(), u.position.y());
}

inline UnitGrid::Entry UnitGrid::entryOf(SimUnit& u, const UnitFacts& f) {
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
    return e;
}

void UnitGrid::update(const Engine& engine) {
    const int wide = (engine.terrain().width() * 32 + CellSize - 1) / CellSize;
    const int high = (engine.terrain().height() * 32 + CellSize - 1) / CellSize;
    if (first.empty() || wide != columns || high != rows || engine.playerCount() != playerCount) {
        columns = wide;
        rows = high;
        playerCount = engine.playerCount();
        rebuild(engine);
    } else {
        refileMoved(engine);
    }
    refreshFacts();
}

void UnitGrid::refileMoved(const Engine& engine) {
    const auto& units = engine.units();
    if (slotOfUnit.size() < units.size()) slotOfUnit.resize(units.size(), -1);
    for (size_t i = 0; i < units.size(); ++i) {
        SimUnit& u = *units[i];
        // The dead stay dead: most of the unit list by the late game.
        if (!u.alive && slotOfUnit[i] < 0) continue;
        const int slot = slotOf(u);
        if (slot == slotOfUnit[i]) continue;
        refile(u, slotOfUnit[i], slot);
        slotOfUnit[i] = slot;
    }
}

void UnitGrid::refreshFacts() {
    hurtOrganic.assign(size_t(playerCount), 0);
    widestHalf = 0;
    for (Entry& e : entries) {
        const UnitFacts& f = UnitFacts::of(e.unit->type);
        widestHalf = std::max(widestHalf, f.halfExtent);
        e = entryOf(*e.unit, f);
        if (e.hurt && e.organic && !e.building) hurtOrganic[size_t(e.owner)]++;
    }
}

int UnitGrid::positionIn(int slot, int id) const {
    int i = first[size_t(slot)];
    while (i < first[size_t(slot) + 1] && entries[size_t(i)].unit->id < id) ++i;
    return i;
}

void UnitGrid::refile(SimUnit& u, int from, int to) {
    const auto at = [&](int i) { return entries.begin() + i; };
    const int slots = int(first.size()) - 1;
    if (from < 0) {
        entries.insert(at(positionIn(to, u.id)), entryOf(u, UnitFacts::of(u.type)));
        for (int s = to + 1; s <= slots; ++s) ++first[size_t(s)];
        return;
    }
    const int p = positionIn(from, u.id);
    if (to < 0) {
        entries.erase(at(p));
        for (int s = from + 1; s <= slots; ++s) --first[size_t(s)];
        return;
    }
    const int q = positionIn(to, u.id);
    if (from < to) {
        // The entries between close up behind it; it goes before the
        // first of its new slot with a higher id.
        std::rotate(at(p), at(p + 1), at(q));
        for (int s = from + 1; s <= to; ++s) --first[size_t(s)];
    } else {
        std::rotate(at(q), at(p), at(p + 1));
        for (int s = to + 1; s <= from; ++s) ++first[size_t(s)];
    }
}

void UnitGrid::rebuild(const Engine& engine) {
    size_t slots = size_t(playerCount) * size_t(columns * rows);
    first.assign(slots + 1, 0);
    unsorted.clear();
    cellOfEntry.clear();
    const auto& units = engine.units();
    slotOfUnit.assign(units.size(), -1);
    for (const auto& unit : units) {
        SimUnit& u = *unit;
        const int slot = slotOf(u);
        if (slot < 0) continue;
        slotOfUnit[size_t(u.id)] = slot;
        unsorted.push_back(entryOf(u, UnitFacts::of(u.type)));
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
