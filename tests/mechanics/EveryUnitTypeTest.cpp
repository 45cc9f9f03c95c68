#include <gtest/gtest.h>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

// Every type of the host's list can be put on the map and lives through a
// stretch of play beside an enemy: the heroes, critters, beacons, power-ups,
// traps and campaign buildings as well as the melee types.
TEST(EveryUnitTypeTest, EachTypeSpawnsAndPlaysBesideAnEnemy) {
    for (UnitType type : UnitTypes::allUnitTypes()) {
        if (type == UnitTypes::None || type == UnitTypes::Unknown) continue;
        SCOPED_TRACE(type.getName());
        Scenario s{48, 48};
        s.revealMap(Scenario::Self);
        s.advance();
        Unit* unit = s.spawn(Scenario::Self, type, Position(640, 640));
        s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(720, 640));
        EXPECT_EQ(unit->getType(), type);
        EXPECT_EQ(unit->getHitPoints(), type.maxHitPoints());
        EXPECT_EQ(unit->getShields(), type.maxShields());
        const int start = s.engine().frame();
        s.advance(48);
        EXPECT_EQ(s.engine().frame(), start + 48);
    }
}

// A hero plays with its own figures: Jim Raynor's rifle hits for 18, three
// times a Marine's.
TEST(EveryUnitTypeTest, HeroFightsWithItsOwnWeapon) {
    Scenario s{64, 64};
    s.revealMap(Scenario::Self);
    s.revealMap(Scenario::Enemy);
    s.advance();
    Unit* raynor = s.spawn(Scenario::Self, UnitTypes::Hero_Jim_Raynor_Marine, Position(100, 100));
    Unit* scv = s.spawn(Scenario::Enemy, UnitTypes::Terran_SCV, Position(180, 100));
    s.state(scv).order = Orders::HoldPosition;
    ASSERT_TRUE(raynor->attack(scv));
    for (int frame = 0; frame < 100 && scv->getHitPoints() == 60; ++frame) s.advance();
    EXPECT_EQ(scv->getHitPoints(), 60 - 18);
    // The game spreads each cooldown by a frame less to two more.
    EXPECT_GE(raynor->getGroundWeaponCooldown(), WeaponTypes::Gauss_Rifle_Jim_Raynor.damageCooldown() - 1);
    EXPECT_LE(raynor->getGroundWeaponCooldown(), WeaponTypes::Gauss_Rifle_Jim_Raynor.damageCooldown() + 2);
}

}  // namespace
