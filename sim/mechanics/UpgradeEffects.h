#pragma once
#include <map>

#include "BWAPI.h"

namespace sim {

// What a player's upgrades make of a unit type's figures: speed, energy,
// weapon range, sight, cooldown and armor. The rules of the game read these
// for the units they move, and the players' views answer the same. Energy
// and sight upgrades count for the Terran units only: no player of the other
// races sits in this host.
class UpgradeEffects {
public:
    using Levels = std::map<BWAPI::UpgradeType, int>;

    static int level(const Levels& levels, BWAPI::UpgradeType upgrade);
    // Pixels per frame; a speed upgrade and Stim Packs give the same boost
    // and do not add up.
    static double topSpeed(BWAPI::UnitType type, const Levels& levels, bool stimmed = false);
    static int maxEnergy(BWAPI::UnitType type, const Levels& levels);
    static int weaponMaxRange(BWAPI::WeaponType weapon, const Levels& levels);
    static int sightRange(BWAPI::UnitType type, const Levels& levels);
    // Frames between two attacks with the weapon; Stim Packs halve it.
    static int weaponCooldown(BWAPI::WeaponType weapon, bool stimmed = false);
    static int armor(BWAPI::UnitType type, const Levels& levels);

    static constexpr int ReactorEnergyBonus = 50;  // an energy upgrade raises the maximum by this much
    static constexpr int SightBonus = 64;          // a sight upgrade adds two tiles
    static constexpr double LeastBoostedSpeed = 3.0 + 1.0 / 3;  // a boosted unit moves at least this fast
    static constexpr double BoostedScoutSpeed = 6.0 + 2.0 / 3;
};

}  // namespace sim
