#include <gtest/gtest.h>

#include <cmath>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// A type's figures with the player's upgrades, as the rules apply them: a
// player knows its own, and sees an enemy's types at their base values.
TEST(PlayerCallsTest, TypeFiguresCountTheUpgrades) {
    Scenario s;
    for (UpgradeType u :
         {UpgradeTypes::Ion_Thrusters, UpgradeTypes::Caduceus_Reactor, UpgradeTypes::U_238_Shells,
          UpgradeTypes::Ocular_Implants, UpgradeTypes::Terran_Infantry_Armor})
        s.setUpgradeLevel(Scenario::Self, u, 1);
    Player* self = s.self();
    EXPECT_DOUBLE_EQ(self->topSpeed(UnitTypes::Terran_Vulture), 9.6);
    EXPECT_DOUBLE_EQ(self->topSpeed(UnitTypes::Terran_Marine), 4.0);
    EXPECT_EQ(self->maxEnergy(UnitTypes::Terran_Medic), 250);
    EXPECT_EQ(self->groundWeaponMaxRange(UnitTypes::Terran_Marine), 5 * 32);
    EXPECT_EQ(self->airWeaponMaxRange(UnitTypes::Terran_Marine), 5 * 32);
    EXPECT_EQ(self->weaponMaxRange(WeaponTypes::Gauss_Rifle), 5 * 32);
    EXPECT_EQ(self->sightRange(UnitTypes::Terran_Ghost), 11 * 32);
    EXPECT_EQ(self->armor(UnitTypes::Terran_Marine), 1);
    EXPECT_EQ(self->groundWeaponDamageCooldown(UnitTypes::Terran_Marine), 15);
    EXPECT_EQ(self->airWeaponMaxRange(UnitTypes::Terran_Firebat), 0);

    Player* seenFromEnemy = s.game(Scenario::Enemy).getPlayer(Scenario::Self);
    EXPECT_DOUBLE_EQ(seenFromEnemy->topSpeed(UnitTypes::Terran_Vulture), 6.4);
    EXPECT_EQ(seenFromEnemy->maxEnergy(UnitTypes::Terran_Medic), 200);
    EXPECT_EQ(seenFromEnemy->groundWeaponMaxRange(UnitTypes::Terran_Marine), 4 * 32);
}

// The Ghost sees the two tiles Ocular Implants add, as the player is told.
TEST(PlayerCallsTest, AnUpgradedSightRangeIsTheSightTheUnitHas) {
    Scenario s;
    s.setUpgradeLevel(Scenario::Self, UpgradeTypes::Ocular_Implants, 1);
    s.spawn(Scenario::Self, UnitTypes::Terran_Ghost, tileCentre(20, 20));
    s.advance();
    int reach = s.self()->sightRange(UnitTypes::Terran_Ghost) / 32;
    EXPECT_TRUE(s.game().isVisible(20 + reach, 20));
    EXPECT_FALSE(s.game().isVisible(20 + reach + 1, 20));
}

// Spending, refunds and the score follow the player's record; the units
// there from the start count for no score.
TEST(PlayerCallsTest, SpendingRefundsAndScoreFollowTheRecord) {
    Scenario s;
    Unit* barracks = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(10, 10));
    for (int i = 0; i < 3; ++i) s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(20 + i, 20));
    Unit* target = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, tileCentre(21, 22));
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(2, 10));
    s.setResources(Scenario::Self, 500);
    s.advance();
    ASSERT_TRUE(barracks->train(UnitTypes::Terran_Marine));
    ASSERT_TRUE(barracks->train(UnitTypes::Terran_Marine));
    ASSERT_TRUE(barracks->cancelTrain());
    Player* self = s.self();
    EXPECT_EQ(self->spentMinerals(), 100);
    EXPECT_EQ(self->refundedMinerals(), 50);
    EXPECT_EQ(self->minerals(), 450);
    EXPECT_EQ(s.game(Scenario::Enemy).getPlayer(Scenario::Self)->spentMinerals(), 0);

    s.advance(UnitTypes::Terran_Marine.buildTime() + 10);
    ASSERT_FALSE(target->exists());
    EXPECT_EQ(self->completedUnitCount(UnitTypes::Terran_Marine), 4);
    EXPECT_EQ(self->visibleUnitCount(UnitTypes::Terran_Marine), 4);
    EXPECT_EQ(self->getUnitScore(), UnitTypes::Terran_Marine.buildScore());
    EXPECT_EQ(self->getKillScore(), UnitTypes::Terran_Marine.destroyScore());
    EXPECT_EQ(self->getBuildingScore(), 0);
    EXPECT_EQ(self->getRazingScore(), 0);
}

TEST(PlayerCallsTest, SeatKindColourAndAvailability) {
    Scenario s;
    Game& game = s.game();
    EXPECT_EQ(s.self()->getType(), PlayerTypes::Player);
    EXPECT_EQ(s.neutral()->getType(), PlayerTypes::Neutral);
    EXPECT_EQ(s.self()->getTextColor(), 0x08);  // the first seat's red
    EXPECT_EQ(s.enemy()->getTextColor(), 0x0E);
    EXPECT_EQ(s.self()->getMaxUpgradeLevel(UpgradeTypes::Terran_Infantry_Weapons), 3);
    EXPECT_TRUE(s.self()->isResearchAvailable(TechTypes::Stim_Packs));
    EXPECT_TRUE(s.self()->isUnitAvailable(UnitTypes::Terran_Battlecruiser));
    EXPECT_EQ(s.self()->supplyTotal(Races::Terran), s.self()->supplyTotal());
    game.leaveGame();
    EXPECT_EQ(s.self()->getType(), PlayerTypes::PlayerLeft);
    EXPECT_EQ(PlayerTypes::getPlayerType("EitherPreferHuman"), PlayerTypes::EitherPreferHuman);
    EXPECT_EQ(GameTypes::getGameType("Top vs Bottom"), GameTypes::Top_vs_Bottom);
}

}  // namespace
