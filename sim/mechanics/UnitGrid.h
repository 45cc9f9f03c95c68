#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

class Engine;
struct SimUnit;
struct UnitFacts;

// The live units on the map sorted into square cells, so that a search
// around a point looks at the units nearby only. Brought up to date once a
// frame, with the facts searches filter on most taken from the type tables
// once; each cell lists its units by ascending id, so searches are
// deterministic. Only the units that changed cell, came or went are moved:
// most units stay in their cell from one frame to the next.
class UnitGrid {
public:
    static constexpr int CellSize = 128;  // pixels: 4 x 4 build tiles
    // Units move during the frame after the grid was built; searches reach
    // this much further so that none is missed.
    static constexpr int MoveSlack = 32;

    // One listed unit. The facts hold as of the frame's update; the unit's own
    // record is the truth for anything that changes during a frame.
    struct Entry {
        SimUnit* unit = nullptr;
        int owner = -1;
        bool flying = false;
        bool building = false;
        bool organic = false;
        bool mechanical = false;
        bool targetable = false;   // not invincible, not a spell, not loaded
        bool hurt = false;         // below its full hit points
        std::uint8_t priority = 0; // as a target: armed units 0, other units 1, buildings 2
    };

    // Files the units as they stand now: the same lists as sorting them
    // afresh, at the cost of the units that moved to another cell.
    void update(const Engine& engine);
    // Calls visit(entry) for every listed unit of the player whose box may
    // lie within margin pixels of the rectangle; callers check the exact
    // distance. Each player's units are filed apart, so that a search for
    // enemies never wades through a crowd of friends.
    template <class Visit>
    void forEachNear(int player, int left, int top, int right, int bottom, int margin, Visit visit) const;
    // The same over every player's units, player by player.
    template <class Visit>
    void forEachNear(int left, int top, int right, int bottom, int margin, Visit visit) const {
        for (int p = 0; p < playerCount; ++p) forEachNear(p, left, top, right, bottom, margin, visit);
    }
    int players() const { return playerCount; }
    // How many of the player's units that a Medic could heal are hurt.
    int hurtOrganicUnits(int player) const {
        return player >= 0 && player < int(hurtOrganic.size()) ? hurtOrganic[std::size_t(player)] : 0;
    }

private:
    // Files every unit afresh (the first frame, or the map or players changed).
    void rebuild(const Engine& engine);
    // Moves only the units whose slot changed since the last frame.
    void refileMoved(const Engine& engine);
    // The listed units' facts (hurt, targetable...) as they are now.
    void refreshFacts();
    int cellOf(int x, int y) const;
    // The slot (player and cell) the unit is filed in, -1 when not listed.
    int slotOf(const SimUnit& u) const;
    static Entry entryOf(SimUnit& u, const UnitFacts& facts);
    // Moves a unit between slots in the sorted entries (-1: none), shifting
    // only the entries and slot starts that lie between the two.
    void refile(SimUnit& u, int from, int to);
    // Where the unit's entry lies in the slot, or where it would go.
    int positionIn(int slot, int id) const;

    int columns = 0;
    int rows = 0;
    int playerCount = 0;
    int widestHalf = 0;   // the largest unit's half extent, pixels
    // All entries sorted by player, then cell, then id; the entries of cell c
    // of player p are entries[first[p * cells + c] .. first[p * cells + c + 1]).
    std::vector<Entry> entries;
    std::vector<int> first;
    std::vector<int> cellOfEntry;   // scratch: the slot of each entry while sorting
    std::vector<Entry> unsorted;
    std::vector<int> slotOfUnit;    // by unit id: the slot it is filed in, -1 when not listed
    std::vector<int> hurtOrganic;   // by player
};

template <class Visit>
void UnitGrid::forEachNear(int player, int left, int top, int right, int bottom, int margin, Visit visit) const {
    if (columns == 0 || player < 0 || player >= playerCount) return;
    int reach = margin + widestHalf + MoveSlack;
    int x0 = (left - reach) / CellSize, x1 = (right + reach) / CellSize;
    int y0 = (top - reach) / CellSize, y1 = (bottom + reach) / CellSize;
    if (x0 < 0) x0 = 0;
    if (y0 < 0) y0 = 0;
    if (x1 >= columns) x1 = columns - 1;
    if (y1 >= rows) y1 = rows - 1;
    std::size_t base = std::size_t(player) * std::size_t(columns * rows);
    for (int y = y0; y <= y1; ++y) {
        // The cells of one row lie side by side: one run of entries.
        std::size_t from = base + std::size_t(y * columns + x0), to = base + std::size_t(y * columns + x1) + 1;
        for (int i = first[from]; i < first[to]; ++i) visit(entries[std::size_t(i)]);
    }
}

}  // namespace sim
