#include "UpgradeEffects.h"

#include <algorithm>

#include "mechanics/UnitFacts.h"
#include "mechanics/WeaponFacts.h"

namespace sim {

using namespace BWAPI;

namespace {

// A unit type and the upgrade that changes one of its figures.
struct TypeUpgrade {
    UnitType type;
    UpgradeType upgrade;
};

const TypeUpgrade SpeedUpgrades[] = {
    {UnitTypes::Terran_Vulture, UpgradeTypes::Ion_Thrusters},
    {UnitTypes::Zerg_Zergling, UpgradeTypes::Metabolic_Boost},
    {UnitTypes::Zerg_Overlord, UpgradeTypes::Pneumatized_Carapace},
    {UnitTypes::Zerg_Hydralisk, UpgradeTypes::Muscular_Augments},
    {UnitTypes::Zerg_Ultralisk, UpgradeTypes::Anabolic_Synthesis},
    {UnitTypes::Protoss_Zealot, UpgradeTypes::Leg_Enhancements},
    {UnitTypes::Protoss_Shuttle, UpgradeTypes::Gravitic_Drive},
    {UnitTypes::Protoss_Observer, UpgradeTypes::Gravitic_Boosters},
    {UnitTypes::Protoss_Scout, UpgradeTypes::Gravitic_Thrusters},
};

const TypeUpgrade EnergyUpgrades[] = {
    {UnitTypes::Terran_Wraith, UpgradeTypes::Apollo_Reactor},
    {UnitTypes::Terran_Ghost, UpgradeTypes::Moebius_Reactor},
    {UnitTypes::Terran_Medic, UpgradeTypes::Caduceus_Reactor},
    {UnitTypes::Terran_Science_Vessel, UpgradeTypes::Titan_Reactor},
    {UnitTypes::Terran_Battlecruiser, UpgradeTypes::Colossus_Reactor},
};

const TypeUpgrade SightUpgrades[] = {
    {UnitTypes::Terran_Ghost, UpgradeTypes::Ocular_Implants},
};

template <size_t N>
bool upgraded(const TypeUpgrade (&table)[N], UnitType type, const UpgradeEffects::Levels& levels) {
    for (const TypeUpgrade& t : table)
        if (t.type == type) return UpgradeEffects::level(levels, t.upgrade) > 0;
    return false;
}

}  // namespace

int UpgradeEffects::level(const Levels& levels, UpgradeType upgrade) {
    auto found = levels.find(upgrade);
    return found == levels.end() ? 0 : found->second;
}

// Boosted, a unit gains half its speed, and at least a floor speed; the
// Scout has a boosted speed of its own.
double UpgradeEffects::topSpeed(UnitType type, const Levels& levels, bool stimmed) {
    double base = type.topSpeed();
    if (!stimmed && !upgraded(SpeedUpgrades, type, levels)) return base;
    if (type == UnitTypes::Protoss_Scout) return BoostedScoutSpeed;
    return std::max(base * 1.5, LeastBoostedSpeed);
}

int UpgradeEffects::maxEnergy(UnitType type, const Levels& levels) {
    int most = type.maxEnergy();
    return upgraded(EnergyUpgrades, type, levels) ? most + ReactorEnergyBonus : most;
}

int UpgradeEffects::weaponMaxRange(WeaponType weapon, const Levels& levels) {
    const WeaponFacts& w = WeaponFacts::of(weapon);
    return w.rangeBonus > 0 && level(levels, w.rangeUpgrade) > 0 ? w.maxRange + w.rangeBonus : w.maxRange;
}

int UpgradeEffects::sightRange(UnitType type, const Levels& levels) {
    return UnitFacts::of(type).sightRange + (upgraded(SightUpgrades, type, levels) ? SightBonus : 0);
}

int UpgradeEffects::weaponCooldown(WeaponType weapon, bool stimmed) {
    int cooldown = weapon.damageCooldown();
    return stimmed ? cooldown / 2 : cooldown;
}

int UpgradeEffects::armor(UnitType type, const Levels& levels) {
    return type.armor() + level(levels, type.armorUpgrade());
}

}  // namespace sim
