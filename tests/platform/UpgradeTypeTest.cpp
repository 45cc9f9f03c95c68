/*
 * Checks the upgrade table against facts written out by hand, with most of the care given to how
 * price, time and requirement change from level to level. The first test compares the base values
 * and the growth per level, and the second asks for the sums at given levels. The others match
 * each upgrade's users with the upgrades those units list, and cover names and ids without an
 * upgrade.
 */
#include <gtest/gtest.h>

#include "BWAPI.h"

using namespace BWAPI;

namespace {

// Filled by position. Each base value is followed by its growth per level, so 100, 75 means 100
// for the first level and 75 more for each one after it.
struct UpgradeFacts {
    UpgradeType upgrade;
    int id;
    const char* name;
    int minerals, mineralFactor, gas, gasFactor, time, timeFactor, maxRepeats;
    UnitType upgrader;
    // One entry per level, with level 1 at index 0. None means that the level needs no further
    // building.
    UnitType required[3];
};

TEST(UpgradeTypeTest, UpgradesMatchTheGame) {
    using namespace UnitTypes;
    namespace G = UpgradeTypes;
    // clang-format off
    const UpgradeFacts cases[] = {
        // upgrade, id, name,
        //   minerals +per level, gas +per level, frames +per level, levels, upgrader, needed per level
        {G::Terran_Infantry_Armor, 0, "Terran Infantry Armor",
         100, 75, 100, 75, 4000, 480, 3, Terran_Engineering_Bay,
         {None, Terran_Science_Facility, Terran_Science_Facility}},
        {G::Terran_Infantry_Weapons, 7, "Terran Infantry Weapons",
         100, 75, 100, 75, 4000, 480, 3, Terran_Engineering_Bay,
         {None, Terran_Science_Facility, Terran_Science_Facility}},
        {G::Terran_Ship_Weapons, 9, "Terran Ship Weapons",
         100, 50, 100, 50, 4000, 480, 3, Terran_Armory,
         {None, Terran_Science_Facility, Terran_Science_Facility}},
        {G::Zerg_Carapace, 3, "Zerg Carapace",
         150, 75, 150, 75, 4000, 480, 3, Zerg_Evolution_Chamber, {None, Zerg_Lair, Zerg_Hive}},
        {G::Protoss_Plasma_Shields, 15, "Protoss Plasma Shields",
         200, 100, 200, 100, 4000, 480, 3, Protoss_Forge,
         {None, Protoss_Cybernetics_Core, Protoss_Cybernetics_Core}},
        {G::U_238_Shells, 16, "U-238 Shells", 150, 0, 150, 0, 1500, 0, 1, Terran_Academy, {None, None, None}},
        {G::Charon_Boosters, 54, "Charon Boosters",
         100, 0, 100, 0, 2000, 0, 1, Terran_Machine_Shop, {Terran_Armory, None, None}},
        {G::Adrenal_Glands, 28, "Adrenal Glands",
         200, 0, 200, 0, 1500, 0, 1, Zerg_Spawning_Pool, {None, None, None}},
        {G::None, 61, "None", 0, 0, 0, 0, 0, 0, 0, None, {None, None, None}},
        {G::Unknown, 62, "Unknown", 0, 0, 0, 0, 0, 0, 0, None, {None, None, None}},
    };
    // clang-format on
    for (const UpgradeFacts& f : cases) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.upgrade.getID(), f.id);
        EXPECT_EQ(f.upgrade.getName(), f.name);
        EXPECT_EQ(f.upgrade.mineralPrice(), f.minerals);
        EXPECT_EQ(f.upgrade.mineralPriceFactor(), f.mineralFactor);
        EXPECT_EQ(f.upgrade.gasPrice(), f.gas);
        EXPECT_EQ(f.upgrade.gasPriceFactor(), f.gasFactor);
        EXPECT_EQ(f.upgrade.upgradeTime(), f.time);
        EXPECT_EQ(f.upgrade.upgradeTimeFactor(), f.timeFactor);
        EXPECT_EQ(f.upgrade.maxRepeats(), f.maxRepeats);
        EXPECT_EQ(f.upgrade.whatUpgrades(), f.upgrader);
        // Runs to 3 even for upgrades with a single level, so U-238 Shells must answer None for
        // levels 2 and 3, which it does not have.
        for (int level = 1; level <= 3; ++level) {
            // Levels count from 1 and the array from 0. Charon Boosters needs the Armory at level
            // 1, read from required[0].
            EXPECT_EQ(f.upgrade.whatsRequired(level), f.required[level - 1]) << "level " << level;
        }
    }
    // A default upgrade is None. Id 0 would be Terran Infantry Armor.
    EXPECT_EQ(UpgradeType().getID(), 61);
}

TEST(UpgradeTypeTest, LaterLevelsCostMoreAndTakeLonger) {
    const UpgradeType weapons = UpgradeTypes::Terran_Infantry_Weapons;
    // 100 + 1 * 75 = 175: the growth is added once for each level after the first.
    EXPECT_EQ(weapons.mineralPrice(2), 175);
    EXPECT_EQ(weapons.gasPrice(3), 250);
    // 4000 + 2 * 480 = 4960 frames. The gas above follows the same rule with 100 + 2 * 75 = 250.
    EXPECT_EQ(weapons.upgradeTime(3), 4960);
    // Below the first level the price is the first level's.
    EXPECT_EQ(weapons.mineralPrice(0), 100);
    EXPECT_EQ(weapons.whatsRequired(0), UnitTypes::None);
    // Levels run from 1 to 3 here, so 0 and 4 lie just outside on either side and must answer None
    // instead of reading past the list.
    EXPECT_EQ(weapons.whatsRequired(4), UnitTypes::None);
}

TEST(UpgradeTypeTest, WhatUsesMatchesTheUnitsUpgrades) {
    using namespace UnitTypes;
    EXPECT_EQ(UpgradeTypes::U_238_Shells.whatUses(), std::set<UnitType>{Terran_Marine});
    EXPECT_EQ(UpgradeTypes::Terran_Vehicle_Weapons.whatUses(),
              (std::set<UnitType>{Terran_Vulture, Terran_Goliath, Terran_Siege_Tank_Tank_Mode,
                                  Terran_Siege_Tank_Siege_Mode}));
    // Shields improve every Protoss unit and structure.
    EXPECT_EQ(UpgradeTypes::Protoss_Plasma_Shields.whatUses().count(Protoss_Zealot), 1u);
    EXPECT_EQ(UpgradeTypes::Protoss_Plasma_Shields.whatUses().count(Protoss_Nexus), 1u);
    // The counterpart to the two checks above: a set that simply held all units would fail here.
    EXPECT_EQ(UpgradeTypes::Protoss_Plasma_Shields.whatUses().count(Terran_Marine), 0u);
    // Goes from upgrade to unit only, so it shows that each listed user names the upgrade in
    // return, not that each unit's upgrades list the unit.
    for (UpgradeType upgrade : UpgradeTypes::allUpgradeTypes()) {
        for (UnitType user : upgrade.whatUses()) {
            EXPECT_EQ(user.upgrades().count(upgrade), 1u) << upgrade.getName() << " / " << user.getName();
        }
    }
}

TEST(UpgradeTypeTest, NamesRoundTripAndUnknownIdsAreSafe) {
    for (UpgradeType upgrade : UpgradeTypes::allUpgradeTypes()) {
        EXPECT_EQ(UpgradeTypes::getUpgradeType(upgrade.getName()), upgrade) << upgrade.getName();
    }
    // One underscore has to match the hyphen and the other the space of "U-238 Shells".
    EXPECT_EQ(UpgradeTypes::getUpgradeType("U_238_Shells"), UpgradeTypes::U_238_Shells);
    EXPECT_EQ(UpgradeTypes::getUpgradeType("Hyperdrive"), UpgradeTypes::Unknown);
    // 18 lies inside the numbering but has no upgrade, and 63 is one past Unknown, 62.
    for (int id : {-1, 18, 63, 5000}) {
        EXPECT_EQ(UpgradeType(id).getName(), "Unknown") << id;
        // Asking for level 2 brings in the growth per level as well, so both it and the base price
        // must be 0.
        EXPECT_EQ(UpgradeType(id).mineralPrice(2), 0) << id;
    }
}

}  // namespace
