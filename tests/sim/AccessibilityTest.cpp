/*
 * Checks how much one seat can learn through its unit handles about units it sees, has lost from
 * sight, or never saw. Each test places units in a Scenario and reads the handles, unit sets and
 * player data back from the Self seat. Where a test edits the simulated state behind a handle
 * directly, it calls refresh() before reading, so that the views follow the edit.
 */
#include <gtest/gtest.h>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    // 64 tiles of 32 pixels make 2048 pixels a side, so the far position (1800, 1800) used below
    // is still on the map.
    Scenario s{64, 64};
};

TEST_F(AccessibilityTest, EnemyInFogIsUnknown) {
    s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(1800, 1800));

    EXPECT_FALSE(enemy->exists());
    EXPECT_EQ(enemy->getPosition(), Positions::Unknown);
    EXPECT_EQ(enemy->getType(), UnitTypes::Unknown);
    EXPECT_EQ(enemy->getHitPoints(), 0);
    EXPECT_EQ(s.game().getAllUnits().count(enemy), 0u);
    EXPECT_TRUE(s.enemy()->getUnits().empty());
}

TEST_F(AccessibilityTest, EnemyInSightIsKnownAndLeavesWithSight) {
    Unit* own = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(160, 100));

    ASSERT_TRUE(enemy->exists());
    EXPECT_EQ(enemy->getType(), UnitTypes::Terran_Marine);
    EXPECT_EQ(enemy->getPosition(), Position(160, 100));
    EXPECT_EQ(s.game().getAllUnits().count(enemy), 1u);
    EXPECT_EQ(s.enemy()->getUnits().count(enemy), 1u);

    // The watcher is moved rather than the enemy, so the enemy vanishes only because sight left
    // it.
    s.state(own).position = Position(1800, 1800);
    s.refresh();
    EXPECT_FALSE(enemy->exists());
    EXPECT_EQ(s.game().getAllUnits().count(enemy), 0u);
}

TEST_F(AccessibilityTest, CloakedEnemyInSightIsVisibleButNotDetected) {
    s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* wraith = s.spawn(Scenario::Enemy, UnitTypes::Terran_Wraith, Position(150, 100));
    s.state(wraith).cloaked = true;
    s.refresh();

    EXPECT_TRUE(wraith->exists());
    EXPECT_TRUE(wraith->isVisible());
    EXPECT_FALSE(wraith->isDetected());

    // The turret's corner at tile (4, 2) is pixel (128, 64), right beside the wraith at (150,
    // 100). Spawning needs no refresh() before the reading.
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Missile_Turret, TilePosition(4, 2));
    EXPECT_TRUE(wraith->isDetected());
}

TEST_F(AccessibilityTest, AnEnemyTransportInSightShowsNoCargo) {
    s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* dropship = s.spawn(Scenario::Enemy, UnitTypes::Terran_Dropship, Position(150, 100));
    Unit* passenger = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(150, 100));
    // The cargo link has two halves, the transport's list and the passenger's back reference, and
    // both are set. The passenger shares the dropship's position, so distance is not what hides
    // it.
    s.state(dropship).loadedUnits.push_back(passenger->getID());
    s.state(passenger).transport = dropship->getID();
    s.refresh();

    ASSERT_TRUE(dropship->exists());
    EXPECT_TRUE(dropship->getLoadedUnits().empty());
    EXPECT_FALSE(passenger->exists());
    // Its owner sees the passenger aboard.
    Unit* ownersView = s.game(Scenario::Enemy).getUnit(dropship->getID());
    EXPECT_EQ(ownersView->getLoadedUnits().size(), 1u);
}

TEST_F(AccessibilityTest, OwnUnitsAreAlwaysAccessibleAndDeadOnesNever) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    EXPECT_TRUE(marine->exists());
    EXPECT_TRUE(marine->isVisible());
    s.kill(marine);
    EXPECT_FALSE(marine->exists());
    // Ids count from 0 in spawn order, so the only unit here has id 0.
    EXPECT_EQ(marine->getID(), 0);  // the handle stays valid and keeps its id
}

TEST_F(AccessibilityTest, NeutralResourcesOnlyWhileVisible) {
    Unit* near = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(4, 4));
    Unit* far = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(50, 50));
    s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(100, 100));

    EXPECT_TRUE(near->exists());
    EXPECT_FALSE(far->exists());
    EXPECT_EQ(s.game().getMinerals().size(), 1u);
    EXPECT_EQ(near->getPlayer(), s.neutral());
}

TEST_F(AccessibilityTest, EnemyEconomyIsHidden) {
    // The enemy's amounts are not zero, so the zeros read below come from hiding them.
    s.setResources(Scenario::Enemy, 500, 200);
    s.setResources(Scenario::Self, 75, 25);
    EXPECT_EQ(s.enemy()->minerals(), 0);
    EXPECT_EQ(s.enemy()->gas(), 0);
    EXPECT_EQ(s.self()->minerals(), 75);
    EXPECT_EQ(s.self()->gas(), 25);
}

}  // namespace
