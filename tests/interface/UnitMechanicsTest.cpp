#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mechanics/Abilities.h"
#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }
double speedOf(Unit* u) { return std::hypot(u->getVelocityX(), u->getVelocityY()); }

class UnitMechanicsTest : public ::testing::Test {
protected:
    void SetUp() override { s.advance(); }
    Unit* asEnemySees(Unit* u) { return s.game(Scenario::Enemy).unitHandle(u->getID()); }
    Error lastError() { return s.game().getLastError(); }

    Scenario s{64, 64};
};

// A Dropship with two Marines aboard: one is let out beside it, then the
// Dropship flies to a place and puts the other down there.
TEST_F(UnitMechanicsTest, UnloadLetsOnePassengerOutAndUnloadAllAtAPlaceLandsTheRestThere) {
    Unit* dropship = s.spawn(Scenario::Self, UnitTypes::Terran_Dropship, tileCentre(10, 10));
    Unit* first = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 11));
    Unit* second = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(11, 11));
    Unit* outsider = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(30, 30));
    ASSERT_TRUE(dropship->load(first));
    ASSERT_TRUE(dropship->load(second));
    s.advance(40);
    ASSERT_TRUE(first->isLoaded() && second->isLoaded());

    // A unit that is not aboard cannot be unloaded, and stays where it is.
    EXPECT_FALSE(dropship->unload(outsider));
    EXPECT_EQ(lastError(), Errors::Invalid_Parameter);
    ASSERT_TRUE(dropship->unload(first));
    EXPECT_EQ(lastError(), Errors::None);
    s.advance();
    EXPECT_FALSE(first->isLoaded());
    EXPECT_LE(first->getDistance(dropship), 32);
    EXPECT_EQ(dropship->getLoadedUnits(), Unitset{second});
    EXPECT_EQ(outsider->getPosition(), tileCentre(30, 30));

    Position drop = tileCentre(40, 20);
    ASSERT_TRUE(dropship->unloadAll(drop));
    EXPECT_EQ(dropship->getOrder(), Orders::MoveUnload);
    s.advance(300);
    EXPECT_FALSE(second->isLoaded());
    EXPECT_TRUE(dropship->getLoadedUnits().empty());
    EXPECT_LE(second->getDistance(drop), 48);
    EXPECT_TRUE(dropship->isIdle());
}

// A Bunker cannot fly to the place: its crew comes out beside it at once.
TEST_F(UnitMechanicsTest, ABunkerUnloadsAtAPlaceBesideItself) {
    Unit* bunker = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Bunker, TilePosition(10, 10));
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 13));
    ASSERT_TRUE(bunker->load(marine));
    s.advance(40);
    ASSERT_TRUE(marine->isLoaded());
    ASSERT_TRUE(bunker->unloadAll(tileCentre(40, 40)));
    s.advance();
    EXPECT_FALSE(marine->isLoaded());
    EXPECT_LE(marine->getDistance(bunker), 32);
}

// Nothing morphs here: cancelMorph on an unfinished Barracks is refused and
// takes nothing down, where cancelConstruction would.
TEST_F(UnitMechanicsTest, OnlyAMorphingUnitHasAMorphToCancel) {
    Unit* barracks = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(10, 10));
    s.underConstruction(barracks, 500);
    s.setResources(Scenario::Self, 0);
    EXPECT_FALSE(barracks->cancelMorph());
    EXPECT_EQ(lastError(), Errors::Incompatible_State);
    s.advance();
    EXPECT_TRUE(barracks->exists());
    EXPECT_EQ(s.self()->minerals(), 0);
    EXPECT_TRUE(barracks->cancelConstruction());
}

// A Vulture gains speed as it sets off, keeps it, and brakes over its last
// stretch; a Marine, moved by its animation, does neither.
TEST_F(UnitMechanicsTest, AUnitAcceleratesThenBrakesAsItStops) {
    Unit* vulture = s.spawn(Scenario::Self, UnitTypes::Terran_Vulture, tileCentre(5, 5));
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 8));
    ASSERT_TRUE(vulture->move(tileCentre(35, 5)));
    ASSERT_TRUE(marine->move(tileCentre(20, 8)));
    std::vector<char> pace;  // 'a', 'b' or '-' each frame while moving
    double previous = 0;
    for (int frame = 0; frame < 200 && vulture->getOrder() == Orders::Move; ++frame) {
        s.advance();
        EXPECT_FALSE(marine->isBraking() || marine->isAccelerating());
        double speed = speedOf(vulture);
        if (vulture->isBraking()) {
            EXPECT_LT(speed, previous) << "frame " << frame;
        }
        if (vulture->isAccelerating()) {
            EXPECT_GT(speed, previous) << "frame " << frame;
        }
        pace.push_back(vulture->isBraking() ? 'b' : vulture->isAccelerating() ? 'a' : '-');
        previous = speed;
    }
    ASSERT_FALSE(pace.empty());
    EXPECT_EQ(pace.front(), 'a');
    std::string seen(pace.begin(), pace.end());
    // Speeding up, cruising, then braking, in that order and once each.
    EXPECT_NE(seen.find("a-"), std::string::npos) << seen;
    EXPECT_NE(seen.find("-b"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("b-a"), std::string::npos) << seen;
    EXPECT_EQ(vulture->getPosition(), tileCentre(35, 5));
    EXPECT_FALSE(vulture->isBraking());
    EXPECT_FALSE(vulture->isMoving());
}

// isStartingAttack holds on the frames the Marine's rifle fires, and only
// on those: the frames the Supply Depot loses hit points, one cooldown apart.
TEST_F(UnitMechanicsTest, StartingAttackHoldsOnTheFiringFrameOnly) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 10));
    Unit* depot = s.spawnAtTile(Scenario::Enemy, UnitTypes::Terran_Supply_Depot, TilePosition(13, 9));
    ASSERT_TRUE(marine->attack(depot));
    std::vector<int> firing, hurt;
    int hitPoints = depot->getHitPoints();
    for (int frame = 0; frame < 100; ++frame) {
        s.advance();
        if (marine->isStartingAttack()) firing.push_back(frame);
        EXPECT_EQ(asEnemySees(marine)->isStartingAttack(), marine->isStartingAttack());
        EXPECT_EQ(marine->isAttackFrame(), marine->isStartingAttack());
        if (depot->getHitPoints() < hitPoints) hurt.push_back(frame);
        hitPoints = depot->getHitPoints();
    }
    ASSERT_GE(firing.size(), 5u);
    EXPECT_EQ(firing, hurt);
    // The game spreads each cooldown by a frame less to two more.
    int cooldown = WeaponTypes::Gauss_Rifle.damageCooldown();
    for (size_t i = 1; i < firing.size(); ++i) {
        EXPECT_GE(firing[i] - firing[i - 1], cooldown - 1);
        EXPECT_LE(firing[i] - firing[i - 1], cooldown + 2);
    }
}

// Stim Packs cost 10 hit points, make the Marine half again as fast and fire
// twice as often, and wear off after 296 frames.
TEST_F(UnitMechanicsTest, StimPacksCostHitPointsSpeedTheUnitUpAndWearOff) {
    s.research(Scenario::Self, TechTypes::Stim_Packs);
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 20));
    Unit* firebat = s.spawn(Scenario::Self, UnitTypes::Terran_Firebat, tileCentre(5, 25));
    Unit* depot = s.spawnAtTile(Scenario::Enemy, UnitTypes::Terran_Supply_Depot, TilePosition(9, 19));

    ASSERT_TRUE(marine->useTech(TechTypes::Stim_Packs));
    ASSERT_TRUE(firebat->useTech(TechTypes::Stim_Packs));
    EXPECT_EQ(marine->getHitPoints(), 30);
    EXPECT_EQ(firebat->getHitPoints(), 40);
    EXPECT_TRUE(marine->isStimmed());
    EXPECT_EQ(marine->getStimTimer(), 37);

    ASSERT_TRUE(marine->attack(depot));
    ASSERT_TRUE(firebat->move(tileCentre(40, 25)));
    s.advance();
    EXPECT_DOUBLE_EQ(speedOf(firebat), 6.0);
    ASSERT_TRUE(firebat->stop());
    bool sawShot = false;
    for (int i = 0; i < 40 && !sawShot; ++i) {
        if (marine->isStartingAttack()) {
            sawShot = true;
            EXPECT_GE(marine->getGroundWeaponCooldown(), WeaponTypes::Gauss_Rifle.damageCooldown() / 2 - 1);
            EXPECT_LE(marine->getGroundWeaponCooldown(), WeaponTypes::Gauss_Rifle.damageCooldown() / 2 + 2);
        }
        s.advance();
    }
    EXPECT_TRUE(sawShot);

    s.advance(sim::Abilities::StimFrames - s.game().getFrameCount() - 1);
    EXPECT_TRUE(firebat->isStimmed());
    s.advance();
    EXPECT_FALSE(firebat->isStimmed());
    EXPECT_EQ(firebat->getStimTimer(), 0);
    ASSERT_TRUE(firebat->move(tileCentre(40, 25)));
    s.advance();
    EXPECT_DOUBLE_EQ(speedOf(firebat), 4.0);
}

TEST_F(UnitMechanicsTest, StimPacksNeedResearchAndEnoughHitPoints) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    EXPECT_FALSE(marine->useTech(TechTypes::Stim_Packs));
    EXPECT_EQ(s.game().getLastError(), Errors::Insufficient_Tech);
    s.research(Scenario::Self, TechTypes::Stim_Packs);
    s.state(marine).hitPoints = 10;
    EXPECT_FALSE(marine->useTech(TechTypes::Stim_Packs));
    EXPECT_EQ(s.game().getLastError(), Errors::Incompatible_State);
    EXPECT_EQ(marine->getHitPoints(), 10);
    EXPECT_FALSE(marine->isStimmed());
}

// The Medic blinds the enemy's Science Vessel: it sees one tile and detects
// nothing, so the cloaked Wraith it watched is hidden again.
TEST_F(UnitMechanicsTest, OpticalFlareBlindsADetector) {
    s.research(Scenario::Self, TechTypes::Optical_Flare);
    s.research(Scenario::Self, TechTypes::Cloaking_Field);
    Unit* vessel = s.spawn(Scenario::Enemy, UnitTypes::Terran_Science_Vessel, tileCentre(30, 30));
    Unit* wraith = s.spawn(Scenario::Self, UnitTypes::Terran_Wraith, tileCentre(30, 22));
    Unit* medic = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, tileCentre(30, 38));
    s.state(medic).energy = 100;
    ASSERT_TRUE(wraith->cloak());
    ASSERT_TRUE(wraith->holdPosition());
    s.advance();
    ASSERT_TRUE(asEnemySees(wraith)->isDetected());

    Unit* depot = s.spawnAtTile(Scenario::Enemy, UnitTypes::Terran_Supply_Depot, TilePosition(28, 36));
    EXPECT_FALSE(medic->useTech(TechTypes::Optical_Flare, depot));  // no building
    EXPECT_EQ(lastError(), Errors::Invalid_Parameter);
    ASSERT_TRUE(medic->useTech(TechTypes::Optical_Flare, vessel));
    EXPECT_EQ(medic->getOrder(), Orders::CastOpticalFlare);
    s.advance();
    EXPECT_TRUE(vessel->isBlind());
    EXPECT_TRUE(asEnemySees(vessel)->isBlind());
    EXPECT_EQ(medic->getEnergy(), 25);
    EXPECT_EQ(medic->getOrder(), Orders::PlayerGuard);
    s.advance();
    EXPECT_FALSE(asEnemySees(wraith)->isDetected());
    EXPECT_FALSE(s.game(Scenario::Enemy).isVisible(TilePosition(wraith->getPosition())));
    EXPECT_TRUE(s.game(Scenario::Enemy).isVisible(TilePosition(vessel->getPosition())));
}

// Out of reach, the Medic first walks up to the spell's range.
TEST_F(UnitMechanicsTest, OpticalFlareIsCastFromWithinItsRange) {
    s.research(Scenario::Self, TechTypes::Optical_Flare);
    s.revealMap();
    Unit* marine = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, tileCentre(30, 30));
    Unit* medic = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, tileCentre(30, 50));
    s.state(medic).energy = 75;
    s.state(marine).order = Orders::HoldPosition;
    ASSERT_TRUE(medic->useTech(TechTypes::Optical_Flare, marine));
    int range = TechTypes::Optical_Flare.getWeapon().maxRange();
    for (int i = 0; i < 200 && !marine->isBlind(); ++i) {
        EXPECT_GT(medic->getDistance(marine), range - 8);
        s.advance();
    }
    EXPECT_TRUE(marine->isBlind());
    EXPECT_LE(medic->getDistance(marine), range);
    EXPECT_LT(medic->getEnergy(), 8);  // paid 75, and got back a little on the way
}

// The last order this player gave and the host took, with its frame; a
// refused order leaves it, and the enemy learns nothing of it.
TEST_F(UnitMechanicsTest, LastCommandIsTheLastAcceptedOrder) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    EXPECT_EQ(marine->getLastCommand().getType(), UnitCommandTypes::None);
    s.advance(3);
    ASSERT_TRUE(marine->move(tileCentre(20, 5)));
    int given = s.game().getFrameCount();
    s.advance(5);
    EXPECT_FALSE(marine->train(UnitTypes::Terran_Marine));
    UnitCommand last = marine->getLastCommand();
    EXPECT_EQ(last.getType(), UnitCommandTypes::Move);
    EXPECT_EQ(last.getUnit(), marine);
    EXPECT_EQ(last.getTargetPosition(), tileCentre(20, 5));
    EXPECT_FALSE(last.isQueued());
    EXPECT_EQ(marine->getLastCommandFrame(), given);
    EXPECT_EQ(asEnemySees(marine)->getLastCommand().getType(), UnitCommandTypes::None);
    EXPECT_EQ(asEnemySees(marine)->getLastCommandFrame(), 0);
}

}  // namespace
