#pragma once
#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// Which weapon a unit fires at a target, how far it reaches and how many
// hits one attack makes, with the owner's upgrades.
class WeaponRules {
public:
    explicit WeaponRules(const Engine& engine) : engine(engine) {}

    // The type whose weapons the unit fires: a sieged tank fires the Siege
    // Mode cannon even while its record still says Tank Mode.
    static BWAPI::UnitType combatType(const SimUnit& unit);
    static bool isFlying(const SimUnit& unit);
    // The weapon for that target (air or ground), None when it has none.
    static BWAPI::WeaponType weaponAgainst(const SimUnit& attacker, const SimUnit& target);
    // Whether the weapon may hit the target at all (air, ground, buildings).
    static bool canHit(BWAPI::WeaponType weapon, const SimUnit& target);
    // Hits per attack: a Goliath's two missiles (the weapon's damage factor),
    // a Firebat's two flames (strikes of its attack).
    static int hitsPerAttack(BWAPI::UnitType type, BWAPI::WeaponType weapon);
    static BWAPI::BulletType bulletOf(BWAPI::WeaponType weapon);

    // Maximum range in pixels, with range upgrades and the Bunker's bonus.
    int maxRange(const SimUnit& attacker, BWAPI::WeaponType weapon) const;
    // One hit's damage in 1/256 hit points, with the owner's weapon upgrades.
    int hitDamage(int owner, BWAPI::WeaponType weapon) const;
    int armor(const SimUnit& target) const;
    int shieldArmor(const SimUnit& target) const;

private:
    int upgradeLevel(int player, BWAPI::UpgradeType upgrade) const;

    const Engine& engine;
};

}  // namespace sim
