#pragma once
#include <vector>

#include "BWAPI.h"

namespace sim {

// The facts of a unit type that the per-frame rules ask about most, read
// from the type tables once and kept in one flat table, so that a search
// over hundreds of units costs no table lookups.
struct UnitFacts {
    bool flyer = false;
    bool building = false;
    bool organic = false;
    bool mechanical = false;
    bool targetable = false;   // neither invincible nor a spell
    bool worker = false;
    bool spell = false;
    bool regeneratesHitPoints = false;
    bool burns = false;        // a Terran building: burns down in the red
    bool canMove = false;
    bool addon = false;
    bool armed = false;        // as a target: a threat (Bunkers count)
    int maxHitPoints = 0;
    int maxShields = 0;
    int maxEnergy = 0;
    int halfExtent = 0;        // the largest distance from its centre to an edge
    // From its centre to each edge of its box, pixels.
    int dimensionLeft = 0;
    int dimensionUp = 0;
    int dimensionRight = 0;
    int dimensionDown = 0;
    int seekRange = 0;
    int sightRange = 0;
    bool detector = false;
    BWAPI::WeaponType groundWeapon;
    BWAPI::WeaponType airWeapon;

    static const UnitFacts& of(BWAPI::UnitType type) {
        static const std::vector<UnitFacts> table = buildTable();
        size_t id = size_t(type.getID());
        return id < table.size() ? table[id] : table.back();
    }

private:
    // By type id, with a last row of no type for ids outside the table.
    static std::vector<UnitFacts> buildTable();
};

}  // namespace sim
