#include "WeaponFacts.h"

namespace sim {

using namespace BWAPI;

namespace {

// Range upgrades: the weapon they lengthen and by how many pixels.
struct RangeUpgrade {
    WeaponType weapon;
    UpgradeType upgrade;
    int bonus;
};

const RangeUpgrade RangeUpgrades[] = {
    {WeaponTypes::Gauss_Rifle, UpgradeTypes::U_238_Shells, 32},
    {WeaponTypes::Hellfire_Missile_Pack, UpgradeTypes::Charon_Boosters, 96},
    {WeaponTypes::Needle_Spines, UpgradeTypes::Grooved_Spines, 32},
    {WeaponTypes::Phase_Disruptor, UpgradeTypes::Singularity_Charge, 64},
};

}  // namespace

std::vector<WeaponFacts> WeaponFacts::buildTable() {
    std::vector<WeaponFacts> table;
    for (WeaponType w : WeaponTypes::allWeaponTypes()) {
        if (size_t(w.getID()) >= table.size()) table.resize(size_t(w.getID()) + 1);
        WeaponFacts& f = table[size_t(w.getID())];
        if (w == WeaponTypes::None || w == WeaponTypes::Unknown) continue;
        f.air = w.targetsAir();
        f.ground = w.targetsGround();
        f.nonBuildingOnly = w.targetsNonBuilding();
        f.organicOnly = w.targetsOrganic();
        f.mechanicalOnly = w.targetsMechanical();
        f.minRange = w.minRange();
        f.maxRange = w.maxRange();
        for (const RangeUpgrade& r : RangeUpgrades)
            if (r.weapon == w) {
                f.rangeUpgrade = r.upgrade;
                f.rangeBonus = r.bonus;
            }
    }
    table.push_back(WeaponFacts());
    return table;
}

}  // namespace sim
