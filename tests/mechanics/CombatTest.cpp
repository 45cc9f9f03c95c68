#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "mechanics/Vitals.h"
#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.revealMap(Scenario::Self);
        s.revealMap(Scenario::Enemy);
        s.advance();  // frame 0: the modules' start, no mechanics yet
    }
    // A unit that neither moves nor answers fire: it holds its position.
    Unit* dummy(int owner, UnitType type, Position at) {
        Unit* u = s.spawn(owner, type, at);
        s.state(u).order = Orders::HoldPosition;
        return u;
    }
    // Advances until the condition holds; the number of frames it took, or -1.
    int advanceUntil(const std::function<bool()>& done, int limit = 2000) {
        for (int frames = 1; frames <= limit; ++frames) {
            s.advance();
            if (done()) return frames;
        }
        return -1;
    }
    double hitPoints(Unit* u) { return sim::Vitals::hitPoints(s.state(u)) / 256.0; }

    Scenario s{64, 64};
};

// The cooldown the game gives a shot: the weapon's, a frame less to two more.
bool isSpreadCooldown(int cooldown, int weaponCooldown) {
    return cooldown >= weaponCooldown + sim::Combat::LeastCooldownSpread &&
           cooldown <= weaponCooldown + sim::Combat::MostCooldownSpread;
}

// 60 hit points, no armor, 6 normal damage a shot: ten shots, 14 to 17 frames apart.
TEST_F(CombatTest, MarineKillsALoneScvInTenShotsAtItsCooldown) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* scv = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(180, 100));
    ASSERT_TRUE(marine->attack(scv));

    int firstShot = advanceUntil([&] { return scv->getHitPoints() < 60; });
    ASSERT_GT(firstShot, 0);
    EXPECT_EQ(scv->getHitPoints(), 54);
    EXPECT_TRUE(marine->isAttacking());
    EXPECT_TRUE(isSpreadCooldown(marine->getGroundWeaponCooldown(), 15)) << marine->getGroundWeaponCooldown();
    EXPECT_TRUE(s.game(Scenario::Enemy).unitHandle(scv->getID())->isUnderAttack());

    int shots = (60 + 5) / 6;
    int rest = advanceUntil([&] { return !s.state(scv).alive; });
    EXPECT_GE(rest, (shots - 1) * (15 + sim::Combat::LeastCooldownSpread));
    EXPECT_LE(rest, (shots - 1) * (15 + sim::Combat::MostCooldownSpread));

    EXPECT_FALSE(scv->exists());
    EXPECT_EQ(s.self()->killedUnitCount(UnitTypes::Terran_SCV), 1);
    EXPECT_EQ(s.game(Scenario::Enemy).self()->deadUnitCount(UnitTypes::Terran_SCV), 1);
    EXPECT_EQ(marine->getKillCount(), 1);
    s.advance();
    EXPECT_EQ(marine->getOrder(), Orders::PlayerGuard);
    EXPECT_FALSE(marine->isAttacking());
}

TEST_F(CombatTest, UnderAttackHoldsForTwoSecondsAfterTheLastHit) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* scv = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(180, 100));
    Unit* seen = s.game(Scenario::Enemy).unitHandle(scv->getID());
    marine->attack(scv);
    ASSERT_GT(advanceUntil([&] { return scv->getHitPoints() < 60; }), 0);
    s.state(scv).position = Position(1500, 1500);  // out of reach at once
    s.state(marine).order = Orders::HoldPosition;
    s.advance(sim::Combat::UnderAttackFrames - 1);
    EXPECT_TRUE(seen->isUnderAttack());
    s.advance(2);
    EXPECT_FALSE(seen->isUnderAttack());
}

TEST_F(CombatTest, WeaponAndArmorUpgradesChangeTheShotsNeeded) {
    struct Case {
        int weapons, armor, shots;
    };
    // (6 + weapons - armor) damage a shot against 60 hit points.
    for (Case c : {Case{1, 0, 9}, Case{0, 1, 12}, Case{3, 0, 7}}) {
        Scenario t;
        t.revealMap(Scenario::Self);
        t.setUpgradeLevel(Scenario::Self, UpgradeTypes::Terran_Infantry_Weapons, c.weapons);
        t.setUpgradeLevel(Scenario::Enemy, UpgradeTypes::Terran_Infantry_Armor, c.armor);
        Unit* marine = t.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
        Unit* scv = t.spawn(Scenario::Enemy, UnitTypes::Terran_SCV, Position(180, 100));
        t.state(scv).order = Orders::HoldPosition;
        marine->attack(scv);
        int shots = 0;
        for (int frames = 0; t.state(scv).alive && frames < 1000; ++frames) {
            t.advance();
            shots += marine->isStartingAttack();
        }
        EXPECT_EQ(t.self()->killedUnitCount(UnitTypes::Terran_SCV), 1);
        EXPECT_EQ(shots, c.shots) << c.weapons << " " << c.armor;
    }
}

// Infantry Weapons raise the Marine's rifle but not the SCV's Fusion Cutter.
TEST_F(CombatTest, TheScvsCutterTakesNoWeaponUpgrade) {
    s.setUpgradeLevel(Scenario::Self, UpgradeTypes::Terran_Infantry_Weapons, 3);
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(100, 100));
    Unit* target = dummy(Scenario::Enemy, UnitTypes::Terran_Marine, Position(120, 100));
    ASSERT_TRUE(scv->attack(target));
    ASSERT_GT(advanceUntil([&] { return target->getHitPoints() < 40; }), 0);
    EXPECT_EQ(target->getHitPoints(), 40 - 5);
}

TEST_F(CombatTest, SiegeModeChangesTheTanksWeaponAndRange) {
    struct Case {
        bool sieged;
        int gap;         // pixels between the boxes
        int damageTaken; // by a Goliath: 1 armor, large
    };
    // Tank mode: 30 explosive, range 224. Siege mode: 70 explosive, range 64..384.
    for (Case c : {Case{false, 200, 29}, Case{false, 300, 0}, Case{true, 300, 69}, Case{true, 40, 0},
                   Case{true, 380, 69}, Case{true, 390, 0}}) {
        Scenario t;
        t.revealMap(Scenario::Self);
        Unit* tank = t.spawn(Scenario::Self, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(100, 500));
        if (c.sieged) t.state(tank).sieged = true;
        int goliathX = 100 + 15 + 1 + c.gap + 16;
        Unit* goliath = t.spawn(Scenario::Enemy, UnitTypes::Terran_Goliath, Position(goliathX, 500));
        t.state(goliath).order = Orders::HoldPosition;
        ASSERT_EQ(tank->getDistance(goliath), c.gap);
        t.advance(sim::Combat::GuardScanFrames + 1);
        EXPECT_EQ(125 - goliath->getHitPoints(), c.damageTaken) << "sieged " << c.sieged << " gap " << c.gap;
        EXPECT_EQ(t.state(tank).position, Position(100, 500));  // idle units hold still to fire
    }
}

TEST_F(CombatTest, RangeUpgradesReachFurther) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    s.state(marine).order = Orders::HoldPosition;
    Unit* scv = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(100 + 8 + 1 + 150 + 11, 100));
    ASSERT_EQ(marine->getDistance(scv), 150);
    s.advance(sim::Combat::GuardScanFrames);
    EXPECT_EQ(scv->getHitPoints(), 60);
    EXPECT_FALSE(marine->getUnitsInWeaponRange(WeaponTypes::Gauss_Rifle).count(scv));
    s.setUpgradeLevel(Scenario::Self, UpgradeTypes::U_238_Shells, 1);
    EXPECT_TRUE(marine->getUnitsInWeaponRange(WeaponTypes::Gauss_Rifle).count(scv));
    s.advance(sim::Combat::GuardScanFrames);
    EXPECT_EQ(scv->getHitPoints(), 54);
}

// Medics stand in as targets: they have no weapon to answer with.
TEST_F(CombatTest, SplashOfASiegeTankHitsEveryoneAroundTheTarget) {
    Unit* tank = s.spawn(Scenario::Self, UnitTypes::Terran_Siege_Tank_Siege_Mode, Position(700, 1000));
    Unit* target = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(1000, 1000));
    // A Medic's box reaches 8 pixels left of its centre: these stand 7, 22,
    // 37 and 52 pixels from the point of impact.
    Unit* inner = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(1015, 1000));
    Unit* median = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(1030, 1000));
    Unit* outer = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(1045, 1000));
    Unit* beyond = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(1060, 1000));
    Unit* own = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, Position(1000, 1030));
    ASSERT_TRUE(tank->attack(target));
    s.advance();
    // 70 explosive, halved against small units after 1 armor: 34.5; then
    // half or a quarter of the 70 before armor and size.
    EXPECT_DOUBLE_EQ(hitPoints(target), 60 - 34.5);
    EXPECT_DOUBLE_EQ(hitPoints(inner), 60 - 34.5);
    EXPECT_DOUBLE_EQ(hitPoints(median), 60 - 17);
    EXPECT_DOUBLE_EQ(hitPoints(outer), 60 - 8.25);
    EXPECT_DOUBLE_EQ(hitPoints(beyond), 60);
    EXPECT_DOUBLE_EQ(hitPoints(own), 60 - 17);  // 20 pixels away: own units are not spared
    EXPECT_EQ(target->getHitPoints(), 26);      // shown rounded up
}

TEST_F(CombatTest, FirebatFlamesSpareOwnUnits) {
    Unit* firebat = s.spawn(Scenario::Self, UnitTypes::Terran_Firebat, Position(500, 500));
    Unit* target = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(530, 500));
    Unit* enemyNear = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(545, 500));
    Unit* ownNear = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, Position(530, 515));
    ASSERT_TRUE(firebat->attack(target));
    s.advance();
    // Two flames of 8 concussive, less 1 armor each, in full against small units.
    EXPECT_DOUBLE_EQ(hitPoints(target), 46);
    EXPECT_DOUBLE_EQ(hitPoints(enemyNear), 46);  // 7 pixels from the impact: inner radius
    EXPECT_DOUBLE_EQ(hitPoints(ownNear), 60);
}

// The flames hit what they were aimed at, whoever's it is; the rest of the
// own side around it is spared.
TEST_F(CombatTest, FlamesAimedAtAnOwnUnitHitIt) {
    Unit* firebat = s.spawn(Scenario::Self, UnitTypes::Terran_Firebat, Position(500, 500));
    Unit* target = dummy(Scenario::Self, UnitTypes::Terran_Medic, Position(530, 500));
    Unit* ownNear = dummy(Scenario::Self, UnitTypes::Terran_Medic, Position(545, 500));
    ASSERT_TRUE(firebat->attack(target));
    s.advance();
    EXPECT_DOUBLE_EQ(hitPoints(target), 46);
    EXPECT_DOUBLE_EQ(hitPoints(ownNear), 60);
}

// SCVs holding their position stand in as targets that do not shoot back.
TEST_F(CombatTest, IdleUnitsFireAtTheNearestEnemyInReach) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* far = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(230, 100));
    Unit* near = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(100, 200));
    Unit* outOfReach = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(400, 400));
    // A unit at rest looks around every few frames.
    ASSERT_GT(advanceUntil([&] { return marine->getTarget() != nullptr; }, sim::Combat::GuardScanFrames), 0);
    EXPECT_EQ(near->getHitPoints(), 54);
    EXPECT_EQ(far->getHitPoints(), 60);
    EXPECT_EQ(outOfReach->getHitPoints(), 60);
    EXPECT_EQ(marine->getOrder(), Orders::AttackUnit);
    EXPECT_EQ(marine->getTarget(), near);
}

TEST_F(CombatTest, ArmedUnitsComeBeforeWorkersAndBuildings) {
    s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(300, 300));
    Unit* depot = dummy(Scenario::Enemy, UnitTypes::Terran_Supply_Depot, Position(300, 360));
    Unit* scv = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(360, 300));
    Unit* marine = dummy(Scenario::Enemy, UnitTypes::Terran_Marine, Position(300, 200));
    ASSERT_GT(advanceUntil([&] { return marine->getHitPoints() < 40; }, sim::Combat::GuardScanFrames), 0);
    EXPECT_EQ(marine->getHitPoints(), 34);
    EXPECT_EQ(scv->getHitPoints(), 60);
    EXPECT_EQ(depot->getHitPoints(), 500);
}

TEST_F(CombatTest, UnitsAtRestShootBackAndWorkersDoNotStartFights) {
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(300, 300));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_SCV, Position(330, 300));
    s.advance(5);
    EXPECT_EQ(scv->getOrder(), Orders::PlayerGuard);
    EXPECT_EQ(enemy->getHitPoints(), 60);

    Unit* marine = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(300, 400));
    s.state(marine).order = Orders::HoldPosition;
    ASSERT_TRUE(s.game(Scenario::Enemy).unitHandle(marine->getID())->attack(s.game(Scenario::Enemy).unitHandle(scv->getID())));
    s.advance();
    EXPECT_LT(scv->getHitPoints(), 60);
    EXPECT_EQ(scv->getOrder(), Orders::AttackUnit);
    EXPECT_EQ(scv->getOrderTarget(), marine);
}

TEST_F(CombatTest, AttackMoveFightsOnTheWayThenWalksOn) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 300));
    Unit* scv = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(500, 300));
    ASSERT_TRUE(marine->attack(Position(1000, 300)));
    EXPECT_EQ(marine->getOrder(), Orders::AttackMove);
    ASSERT_GT(advanceUntil([&] { return !s.state(scv).alive; }), 0);
    EXPECT_LT(marine->getPosition().x(), 500);
    ASSERT_GT(advanceUntil([&] { return marine->getOrder() == Orders::PlayerGuard; }), 0);
    EXPECT_LE(marine->getPosition().getApproxDistance(Position(1000, 300)), 8);
}

TEST_F(CombatTest, AirAndGroundNeedTheMatchingWeapon) {
    Unit* turret = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Missile_Turret, TilePosition(10, 10));
    Unit* wraith = dummy(Scenario::Enemy, UnitTypes::Terran_Wraith, Position(420, 352));
    Unit* marine = dummy(Scenario::Enemy, UnitTypes::Terran_Marine, Position(352, 420));
    Unit* tank = s.spawn(Scenario::Self, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(1000, 352));
    tank->attack(wraith);
    s.advance(sim::Combat::GuardScanFrames);
    EXPECT_EQ(wraith->getHitPoints(), 100);  // 20 explosive against large, no armor
    EXPECT_EQ(marine->getHitPoints(), 40);   // the turret has no ground weapon
    EXPECT_EQ(turret->getTarget(), wraith);
    EXPECT_EQ(tank->getOrder(), Orders::PlayerGuard);  // no air weapon: the order is dropped
}

// Over many shots the cooldown averages half a frame more than the weapon's
// (the game's spread of -1 to +2, drawn evenly), each spread as often as the
// others; stimmed, the halved cooldown spreads the same way.
TEST_F(CombatTest, CooldownsSpreadAFrameLessToTwoMoreAndAverageHalfAFrameLonger) {
    struct Case {
        bool stimmed;
        int weaponCooldown;
    };
    for (const Case& c : {Case{false, 15}, Case{true, 7}}) {
        Scenario game{64, 64};
        game.revealMap(Scenario::Self);
        game.advance();
        Unit* marine = game.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(300, 300));
        // 1,500 hit points and 1 armor: 300 shots of 5.
        Unit* target = game.spawnAtTile(Scenario::Enemy, UnitTypes::Terran_Command_Center, TilePosition(11, 8));
        if (c.stimmed) game.state(marine).stimFrames = 1000000;
        ASSERT_TRUE(marine->attack(target));
        std::vector<int> shots;
        std::map<int, int> seen;  // intervals by length
        for (int frame = 0; frame < 6000 && target->exists(); ++frame) {
            game.advance();
            if (!marine->isStartingAttack()) continue;
            if (!shots.empty()) ++seen[game.game().getFrameCount() - shots.back()];
            shots.push_back(game.game().getFrameCount());
        }
        ASSERT_GE(shots.size(), 250u) << "stimmed " << c.stimmed;
        double mean = double(shots.back() - shots.front()) / double(shots.size() - 1);
        EXPECT_NEAR(mean, c.weaponCooldown + 0.5, 0.2) << "stimmed " << c.stimmed;
        std::printf("cooldown %d%s: %.2f frames on average over %zu shots\n", c.weaponCooldown,
                    c.stimmed ? " (stimmed)" : "", mean, shots.size());
        for (int spread = sim::Combat::LeastCooldownSpread; spread <= sim::Combat::MostCooldownSpread; ++spread)
            EXPECT_GT(seen[c.weaponCooldown + spread], int(shots.size()) / 6) << "spread " << spread;
        EXPECT_EQ(seen.size(), 4u) << "stimmed " << c.stimmed;
    }
}

// The game puts a Bunker's crew at the Bunker's centre and adds 64 pixels to
// its range: a Marine reaches 128 + 64 pixels from its own box there, which
// is 168 to 186 pixels from the Bunker's box, by how far the Bunker's box
// reaches out on that side. Each side, a target just within and just beyond.
TEST_F(CombatTest, ABunkersCrewReachesFromTheBunkersCentre) {
    const UnitType bunkerType = UnitTypes::Terran_Bunker, marineType = UnitTypes::Terran_Marine;
    const int reach = WeaponTypes::Gauss_Rifle.maxRange() + 64;
    struct Case {
        const char* side;
        int dx, dy;             // the direction of the target from the Bunker
        int bunkerEdge;         // how far the Bunker's box reaches out that way
        int crewEdge;           // and the Marine's
    };
    const Case cases[] = {
        {"left", -1, 0, bunkerType.dimensionLeft(), marineType.dimensionLeft()},
        {"right", 1, 0, bunkerType.dimensionRight(), marineType.dimensionRight()},
        {"above", 0, -1, bunkerType.dimensionUp(), marineType.dimensionUp()},
        {"below", 0, 1, bunkerType.dimensionDown(), marineType.dimensionDown()},
    };
    const int fromBunkerBox[] = {168, 168, 177, 186};  // the reach from the Bunker's box, as the game's figures give it
    for (size_t i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        const int gap = reach - (c.bunkerEdge - c.crewEdge);
        EXPECT_EQ(gap, fromBunkerBox[i]) << c.side;
        for (int beyond : {0, 1}) {
            Scenario game{64, 64};
            game.revealMap(Scenario::Self);
            game.revealMap(Scenario::Enemy);
            game.advance();
            Unit* bunker = game.spawnAtTile(Scenario::Self, bunkerType, TilePosition(30, 30));
            Unit* marine = game.spawn(Scenario::Self, marineType, Position(30 * 32, 34 * 32));
            ASSERT_TRUE(bunker->load(marine));
            for (int f = 0; f < 200 && !marine->isLoaded(); ++f) game.advance();
            ASSERT_TRUE(marine->isLoaded());
            // An SCV (11 pixels each way from its centre) straight out from the Bunker's side.
            const sim::SimUnit& b = game.state(bunker);
            const int out = gap + beyond + 1 + 11;
            Position at = c.dx < 0 ? Position(b.left() - out, b.position.y())
                        : c.dx > 0 ? Position(b.right() + out, b.position.y())
                        : c.dy < 0 ? Position(b.position.x(), b.top() - out)
                                   : Position(b.position.x(), b.bottom() + out);
            Unit* scv = game.spawn(Scenario::Enemy, UnitTypes::Terran_SCV, at);
            game.state(scv).order = Orders::HoldPosition;
            ASSERT_EQ(bunker->getDistance(scv), gap + beyond) << c.side;
            EXPECT_EQ(marine->isInWeaponRange(scv), beyond == 0) << c.side << " +" << beyond;
            game.advance(sim::Combat::GuardScanFrames + 1);
            EXPECT_EQ(scv->getHitPoints() < 60, beyond == 0) << c.side << " +" << beyond;
        }
    }
}

// The crew climbs out of the Bunker's rubble.
TEST_F(CombatTest, ABunkersCrewOutlivesIt) {
    Unit* bunker = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Bunker, TilePosition(10, 10));
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(300, 300));
    s.state(marine).transport = bunker->getID();
    s.state(bunker).loadedUnits.push_back(marine->getID());
    s.engine().mechanics().combat().destroy(s.state(bunker), nullptr);
    EXPECT_FALSE(marine->isLoaded());
    EXPECT_TRUE(marine->exists());
}

TEST_F(CombatTest, CloakedUnitsCannotBeTargetedUndetected) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(300, 300));
    Unit* wraith = dummy(Scenario::Enemy, UnitTypes::Terran_Wraith, Position(360, 300));
    s.state(wraith).cloaked = true;
    s.refresh();
    marine->attack(wraith);
    s.advance(3);
    EXPECT_EQ(wraith->getHitPoints(), 120);
    EXPECT_NE(marine->getOrder(), Orders::AttackUnit);
}

TEST_F(CombatTest, DeathEndsConstructionAndLeavesTheGeyser) {
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(300, 300));
    Unit* depot = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(12, 12));
    s.underConstruction(depot, 300, scv);
    Unit* refinery = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Refinery, TilePosition(30, 30));
    s.state(refinery).resources = 4200;
    size_t before = s.engine().units().size();

    sim::Combat& combat = s.engine().mechanics().combat();
    combat.destroy(s.state(depot), nullptr);
    combat.destroy(s.state(refinery), nullptr);
    EXPECT_FALSE(scv->isConstructing());
    EXPECT_EQ(scv->getBuildUnit(), nullptr);
    EXPECT_EQ(scv->getOrder(), Orders::PlayerGuard);

    ASSERT_EQ(s.engine().units().size(), before + 1);
    const sim::SimUnit& geyser = *s.engine().units().back();
    EXPECT_EQ(geyser.type, UnitTypes::Resource_Vespene_Geyser);
    EXPECT_EQ(geyser.owner, s.neutralId());
    EXPECT_EQ(geyser.resources, 4200);
    EXPECT_EQ(geyser.position, s.state(refinery).position);
}

TEST_F(CombatTest, ShotsShowAsBulletsForAWhile) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* scv = dummy(Scenario::Enemy, UnitTypes::Terran_SCV, Position(180, 100));
    marine->attack(scv);
    s.advance();
    Bulletset bullets = s.game().getBullets();
    ASSERT_EQ(bullets.size(), 1u);
    Bullet* b = *bullets.begin();
    EXPECT_EQ(b->getType(), BulletTypes::Gauss_Rifle_Hit);
    EXPECT_EQ(b->getSource(), marine);
    EXPECT_EQ(b->getTarget(), scv);
    EXPECT_EQ(b->getPlayer(), s.self());
    EXPECT_EQ(b->getPosition(), Position(100, 100));
    EXPECT_GT(b->getVelocityX(), 0);
    EXPECT_EQ(b->getVelocityY(), 0);
    s.advance(sim::Combat::BulletLifetime);
    EXPECT_FALSE(b->exists());
}

}  // namespace
