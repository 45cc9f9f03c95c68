#pragma once
#include <vector>

#include "BWAPI.h"

namespace sim {

// The facts of a weapon that target searches ask about, read from the
// weapon table once and kept in one flat table.
struct WeaponFacts {
    bool air = false;
    bool ground = false;
    bool nonBuildingOnly = false;
    bool organicOnly = false;
    bool mechanicalOnly = false;
    int minRange = 0;
    int maxRange = 0;
    // The upgrade that lengthens the weapon, and by how many pixels (0: none).
    BWAPI::UpgradeType rangeUpgrade = BWAPI::UpgradeTypes::None;
    int rangeBonus = 0;

    // Inline: asked for several times per unit and frame.
    static const WeaponFacts& of(BWAPI::WeaponType weapon) {
        static const std::vector<WeaponFacts> table = buildTable();
        size_t id = size_t(weapon.getID());
        return id < table.size() ? table[id] : table.back();
    }

private:
    // By weapon id, with a last row of no weapon for ids outside the table.
    static std::vector<WeaponFacts> buildTable();
};

}  // namespace sim
