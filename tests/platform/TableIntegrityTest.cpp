// Cross-checks between the tables: a wrong id or a missing row in one table
// shows up here as a link to a type named "Unknown".
#include <gtest/gtest.h>

#include "BWAPI.h"

using namespace BWAPI;

namespace {

bool isKnown(const std::string& name) { return name != "Unknown"; }

TEST(TableIntegrityTest, UnitLinksPointAtRealTypes) {
    for (UnitType type : UnitTypes::allUnitTypes()) {
        if (type == UnitTypes::Unknown) continue;
        SCOPED_TRACE(type.getName());
        EXPECT_TRUE(isKnown(type.whatBuilds().first.getName()));
        for (const auto& [required, count] : type.requiredUnits()) {
            EXPECT_TRUE(isKnown(required.getName()));
            EXPECT_GT(count, 0);
        }
        if (type.whatBuilds().first != UnitTypes::None) {
            // The host counts the producer among the requirements.
            EXPECT_EQ(type.requiredUnits().count(type.whatBuilds().first), 1u);
        }
        EXPECT_TRUE(isKnown(type.groundWeapon().getName()));
        EXPECT_TRUE(isKnown(type.airWeapon().getName()));
        // The host's Independant Starport carries a laser yet cannot attack.
        if (type.groundWeapon() != WeaponTypes::None && type != UnitTypes::Special_Independant_Starport) {
            EXPECT_TRUE(type.canAttack());
            EXPECT_GT(type.maxGroundHits(), 0);
        }
        if (type.airWeapon() != WeaponTypes::None) {
            EXPECT_GT(type.maxAirHits(), 0);
        }
        EXPECT_TRUE(isKnown(type.size().getName()));
    }
}

TEST(TableIntegrityTest, TechAndUpgradeLinksPointAtRealTypes) {
    for (TechType tech : TechTypes::allTechTypes()) {
        if (tech == TechTypes::Unknown) continue;
        SCOPED_TRACE(tech.getName());
        EXPECT_TRUE(isKnown(tech.whatResearches().getName()));
        EXPECT_TRUE(isKnown(tech.getWeapon().getName()));
        EXPECT_TRUE(isKnown(tech.getOrder().getName()));
        if (tech.whatResearches() != UnitTypes::None) {
            EXPECT_TRUE(tech.whatResearches().isBuilding());
        }
        for (UnitType user : tech.whatUses()) EXPECT_TRUE(isKnown(user.getName()));
    }
    for (UpgradeType upgrade : UpgradeTypes::allUpgradeTypes()) {
        if (upgrade == UpgradeTypes::Unknown || upgrade == UpgradeTypes::None) continue;
        SCOPED_TRACE(upgrade.getName());
        EXPECT_TRUE(upgrade.whatUpgrades().isBuilding());
        EXPECT_EQ(upgrade.whatUpgrades().getRace(), upgrade.getRace());
        EXPECT_FALSE(upgrade.whatUses().empty());
        for (int level = 1; level <= upgrade.maxRepeats(); ++level) {
            EXPECT_TRUE(isKnown(upgrade.whatsRequired(level).getName()));
        }
    }
}

TEST(TableIntegrityTest, WeaponsBelongToTheirUsers) {
    for (WeaponType weapon : WeaponTypes::allWeaponTypes()) {
        if (weapon == WeaponTypes::None || weapon == WeaponTypes::Unknown) continue;
        // The host names the Firebat as the user of Gui Montag's flame thrower.
        if (weapon == WeaponTypes::Flame_Thrower_Gui_Montag) continue;
        SCOPED_TRACE(weapon.getName());
        const UnitType user = weapon.whatUses();
        ASSERT_TRUE(isKnown(user.getName()));
        EXPECT_TRUE(isKnown(weapon.upgradeType().getName()));
        EXPECT_GE(weapon.maxRange(), weapon.minRange());
        // Either the user carries it as a weapon, or it acts through a tech the user has.
        const bool carried = user.groundWeapon() == weapon || user.airWeapon() == weapon;
        const bool cast =
            weapon.getTech() != TechTypes::None && user.abilities().count(weapon.getTech()) == 1;
        EXPECT_TRUE(carried || cast);
    }
}

TEST(TableIntegrityTest, RacesNameTheirKeyTypes) {
    struct RoleFacts {
        Race race;
        UnitType worker, center, refinery, transport, supply;
    };
    using namespace UnitTypes;
    const RoleFacts cases[] = {
        {Races::Terran, Terran_SCV, Terran_Command_Center, Terran_Refinery, Terran_Dropship,
         Terran_Supply_Depot},
        {Races::Zerg, Zerg_Drone, Zerg_Hatchery, Zerg_Extractor, Zerg_Overlord, Zerg_Overlord},
        {Races::Protoss, Protoss_Probe, Protoss_Nexus, Protoss_Assimilator, Protoss_Shuttle, Protoss_Pylon},
        {Races::Random, None, None, None, None, None},
        {Race(), None, None, None, None, None},
        // The host answers Unknown for the neutral side and an unknown race.
        {Races::Other, Unknown, Unknown, Unknown, Unknown, Unknown},
        {Races::Unknown, Unknown, Unknown, Unknown, Unknown, Unknown},
    };
    for (const RoleFacts& f : cases) {
        SCOPED_TRACE(f.race.getName());
        EXPECT_EQ(f.race.getWorker(), f.worker);
        EXPECT_EQ(f.race.getCenter(), f.center);
        EXPECT_EQ(f.race.getRefinery(), f.refinery);
        EXPECT_EQ(f.race.getTransport(), f.transport);
        EXPECT_EQ(f.race.getSupplyProvider(), f.supply);
        if (f.worker == None || f.worker == Unknown) continue;
        EXPECT_TRUE(f.worker.isWorker());
        EXPECT_TRUE(f.center.isResourceDepot());
        EXPECT_TRUE(f.refinery.isRefinery());
    }
}

TEST(TableIntegrityTest, InitBuildsEverythingAndMayRunTwice) {
    BWAPI_init();
    BWAPI_init();
    EXPECT_EQ(UnitTypes::getUnitType("Terran Marine"), UnitTypes::Terran_Marine);
}

}  // namespace
