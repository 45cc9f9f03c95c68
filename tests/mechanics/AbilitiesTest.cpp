#include <gtest/gtest.h>

#include "mechanics/Abilities.h"
#include "mechanics/Combat.h"
#include "mechanics/Healing.h"
#include "mechanics/Regeneration.h"
#include "mechanics/Vitals.h"
#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

class AbilitiesTest : public ::testing::Test {
protected:
    void SetUp() override { s.advance(); }
    Unit* asEnemySees(Unit* u) { return s.game(Scenario::Enemy).unitHandle(u->getID()); }
    double energy(Unit* u) { return sim::Vitals::energy(s.state(u)) / 256.0; }

    Scenario s{64, 64};
};

// 8/256 of an energy point a frame: 8 points in 256 frames, up to the maximum.
TEST_F(AbilitiesTest, EnergyRegeneratesToTheMaximum) {
    Unit* comsat = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Comsat_Station, TilePosition(10, 10));
    EXPECT_EQ(comsat->getEnergy(), 50);
    s.advance(256);
    EXPECT_EQ(comsat->getEnergy(), 58);
    s.advance(5000);
    EXPECT_EQ(comsat->getEnergy(), 200);

    Unit* wraith = s.spawn(Scenario::Self, UnitTypes::Terran_Wraith, Position(600, 600));
    s.setUpgradeLevel(Scenario::Self, UpgradeTypes::Apollo_Reactor, 1);
    s.advance(7000);
    EXPECT_EQ(wraith->getEnergy(), 250);
}

// Within the Scanner Sweep's 262 frames the cloaked Wraith is detected and
// the Marine shoots it; before and after, it is only visible (a Supply Depot
// out of the Wraith's reach keeps it in sight).
TEST_F(AbilitiesTest, CloakedWraithIsVisibleButNotDetectedUntilAScannerSweepCoversIt) {
    s.research(Scenario::Enemy, TechTypes::Cloaking_Field);
    Unit* wraith = s.spawn(Scenario::Enemy, UnitTypes::Terran_Wraith, Position(1200, 1200));
    s.state(wraith).order = Orders::HoldPosition;
    ASSERT_TRUE(asEnemySees(wraith)->cloak());
    EXPECT_EQ(s.state(wraith).energy, 25);
    s.spawn(Scenario::Self, UnitTypes::Terran_Supply_Depot, Position(1200, 1200 - 7 * 32));
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(1200, 1260));
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(2, 2));
    Unit* comsat = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Comsat_Station, TilePosition(6, 3));
    s.advance(3);
    EXPECT_TRUE(wraith->isVisible());
    EXPECT_FALSE(wraith->isDetected());
    marine->attack(wraith);
    s.advance(sim::Combat::GuardScanFrames);
    EXPECT_EQ(wraith->getHitPoints(), 120);

    ASSERT_TRUE(comsat->useTech(TechTypes::Scanner_Sweep, Position(1200, 1200)));
    EXPECT_EQ(comsat->getEnergy(), 0);
    s.advance();
    EXPECT_TRUE(wraith->isDetected());
    s.advance(30);
    EXPECT_LT(wraith->getHitPoints(), 120);
    s.kill(marine);

    s.advance(sim::Abilities::ScannerSweepFrames - 32);
    EXPECT_TRUE(wraith->isDetected());
    s.advance();
    EXPECT_FALSE(wraith->isDetected());
    EXPECT_TRUE(wraith->isVisible());
    EXPECT_EQ(s.self()->deadUnitCount(UnitTypes::Spell_Scanner_Sweep), 0);
}

// A Missile Turret sees 11 tiles but detects only within its 7-tile reach.
TEST_F(AbilitiesTest, MissileTurretDetectsWithinItsWeaponRangeOnly) {
    Unit* turret = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Missile_Turret, TilePosition(10, 10));
    Unit* near = s.spawn(Scenario::Enemy, UnitTypes::Terran_Ghost, Position(352 + 6 * 32, 352));
    Unit* far = s.spawn(Scenario::Enemy, UnitTypes::Terran_Ghost, Position(352, 352 + 9 * 32));
    s.state(near).cloaked = s.state(far).cloaked = true;
    s.advance();
    EXPECT_EQ(turret->getPosition(), Position(352, 352));
    EXPECT_TRUE(near->isDetected());
    EXPECT_TRUE(far->isVisible());
    EXPECT_FALSE(far->isDetected());
}

// 25 energy to cloak, then 21/256 a frame against 8/256 regained: a net
// 13/256, until too little is left to pay for the next frame.
TEST_F(AbilitiesTest, CloakCostsEnergyAndFallsWhenItRunsOut) {
    s.research(Scenario::Self, TechTypes::Cloaking_Field);
    Unit* wraith = s.spawn(Scenario::Self, UnitTypes::Terran_Wraith, Position(600, 600));
    s.state(wraith).energy = 30;
    ASSERT_TRUE(wraith->cloak());
    EXPECT_TRUE(wraith->isCloaked());
    EXPECT_EQ(wraith->getEnergy(), 5);
    // 5 energy = 1280/256; it lasts while at least 21/256 is left before the frame.
    int frames = 0;
    while (wraith->isCloaked() && frames < 1000) {
        s.advance();
        ++frames;
    }
    EXPECT_EQ(frames, (1280 - 21) / 13 + 2);
    EXPECT_FALSE(wraith->canIssueCommand(UnitCommand::cloak(wraith)));
}

TEST_F(AbilitiesTest, MedicHealsTwoHitPointsPerEnergy) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(300, 300));
    Unit* medic = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, Position(400, 300));
    s.state(marine).hitPoints = 20;
    s.advance(2);
    EXPECT_EQ(medic->getOrder(), Orders::MedicHeal1);
    EXPECT_EQ(medic->getTarget(), marine);
    double before = energy(medic);
    int frames = 0;
    while (marine->getHitPoints() < 40 && frames < 500) {
        s.advance();
        ++frames;
    }
    EXPECT_EQ(marine->getHitPoints(), 40);
    // 200/256 hit points a frame: 20 points take 26 frames and cost 10 energy,
    // less what regenerates meanwhile. The walk there took a few frames.
    EXPECT_LT(frames, 26 + 20);
    EXPECT_NEAR(before - energy(medic), 10 - frames * 8 / 256.0, 0.5);
    s.advance(2);  // the last part of a hit point, then back to rest
    EXPECT_EQ(s.state(marine).hitPointDeficit, 0);
    EXPECT_EQ(medic->getOrder(), Orders::PlayerGuard);
}

// The game's Medic heals within 30 pixels, box to box: from further away she
// first walks up to that reach.
TEST_F(AbilitiesTest, AMedicHealsWithinThirtyPixels) {
    struct Case {
        int gap;          // pixels between the boxes at the start
        bool walks;
    };
    for (const Case& c : {Case{0, false}, Case{30, false}, Case{31, true}, Case{60, true}}) {
        Scenario game{64, 64};
        game.advance();
        Unit* medic = game.spawn(Scenario::Self, UnitTypes::Terran_Medic, Position(400, 300));
        const int medicRight = 400 + UnitTypes::Terran_Medic.dimensionRight();
        Unit* marine = game.spawn(Scenario::Self, UnitTypes::Terran_Marine,
                                  Position(medicRight + 1 + c.gap + UnitTypes::Terran_Marine.dimensionLeft(), 300));
        ASSERT_EQ(medic->getDistance(marine), c.gap);
        game.state(marine).hitPoints = 20;
        int healedAt = -1;
        for (int frame = 0; frame < 100 && healedAt < 0; ++frame) {
            game.advance();
            if (marine->getHitPoints() > 20) healedAt = frame;
        }
        ASSERT_GE(healedAt, 0) << "gap " << c.gap;
        EXPECT_LE(medic->getDistance(marine), sim::Healing::Range) << "gap " << c.gap;
        EXPECT_EQ(medic->getPosition() != Position(400, 300), c.walks) << "gap " << c.gap;
    }
    EXPECT_EQ(sim::Healing::Range, 30);
}

TEST_F(AbilitiesTest, MedicsHealOnlyTheirSideOneEach) {
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(300, 300));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_Medic, Position(2000, 2000));
    Unit* tank = s.spawn(Scenario::Self, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(300, 360));
    Unit* first = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, Position(340, 300));
    Unit* second = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, Position(340, 320));
    s.state(marine).hitPoints = 10;
    s.state(tank).hitPoints = 50;
    s.state(enemy).position = Position(330, 330);
    s.state(enemy).hitPoints = 10;
    s.advance(3);
    EXPECT_EQ(first->getTarget(), marine);
    EXPECT_NE(second->getTarget(), marine);
    EXPECT_EQ(s.state(tank).hitPoints, 50);  // machines need an SCV
}

TEST_F(AbilitiesTest, AMedicToldToAttackMoveHealsHerWayThere) {
    Unit* medic = s.spawn(Scenario::Self, UnitTypes::Terran_Medic, Position(300, 300));
    ASSERT_TRUE(medic->attack(Position(900, 300)));
    EXPECT_EQ(medic->getOrder(), Orders::HealMove);
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(600, 300));
    s.state(marine).hitPoints = 30;
    int frames = 0;
    while (marine->getHitPoints() < 40 && frames < 300) {
        s.advance();
        ++frames;
    }
    EXPECT_EQ(marine->getHitPoints(), 40);
    for (int i = 0; i < 300 && medic->getOrder() != Orders::PlayerGuard; ++i) s.advance();
    EXPECT_EQ(medic->getOrder(), Orders::PlayerGuard);
    EXPECT_LE(medic->getPosition().getApproxDistance(Position(900, 300)), 8);
}

// A Spider Mine rises under an enemy ground unit: 125 explosive, half against
// a small Marine, is more than its 40 hit points. Hovering Vultures pass.
TEST_F(AbilitiesTest, SpiderMinesWaitForEnemiesOnTheGround) {
    s.research(Scenario::Self, TechTypes::Spider_Mines);
    Unit* vulture = s.spawn(Scenario::Self, UnitTypes::Terran_Vulture, Position(300, 300));
    ASSERT_TRUE(vulture->useTech(TechTypes::Spider_Mines, Position(600, 300)));
    for (int i = 0; i < 200 && s.engine().units().size() < 2; ++i) s.advance();
    ASSERT_EQ(s.engine().units().size(), 2u);
    Unit* mine = s.handle(*s.engine().units().back());
    EXPECT_EQ(mine->getType(), UnitTypes::Terran_Vulture_Spider_Mine);
    EXPECT_TRUE(mine->isBurrowed());
    EXPECT_EQ(s.state(vulture).spiderMineCount, 2);
    s.state(vulture).position = Position(300, 900);
    s.state(vulture).order = Orders::HoldPosition;

    Unit* enemyVulture = s.spawn(Scenario::Enemy, UnitTypes::Terran_Vulture, Position(650, 300));
    s.state(enemyVulture).order = Orders::HoldPosition;
    s.advance(20);
    EXPECT_TRUE(mine->exists());
    EXPECT_EQ(enemyVulture->getHitPoints(), 80);

    Unit* marine = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(660, 340));
    s.state(marine).order = Orders::HoldPosition;
    for (int i = 0; i < 100 && mine->exists(); ++i) s.advance();
    EXPECT_FALSE(mine->exists());
    EXPECT_FALSE(marine->exists());
    EXPECT_LT(enemyVulture->getHitPoints(), 80);  // caught in the blast
}

// The vessel flies within reach of the place; then everything within the
// blast, either side's, is left without shields and energy.
TEST_F(AbilitiesTest, EMPShockwaveTakesShieldsAndEnergyInItsArea) {
    s.research(Scenario::Self, TechTypes::EMP_Shockwave);
    Unit* vessel = s.spawn(Scenario::Self, UnitTypes::Terran_Science_Vessel, Position(200, 1000));
    s.state(vessel).energy = 150;
    const Position blast(1000, 1000);
    Unit* zealot = s.spawn(Scenario::Enemy, UnitTypes::Protoss_Zealot, blast);
    Unit* wraith = s.spawn(Scenario::Enemy, UnitTypes::Terran_Wraith, Position(1040, 1000));
    Unit* ownWraith = s.spawn(Scenario::Self, UnitTypes::Terran_Wraith, Position(1000, 1040));
    Unit* farZealot = s.spawn(Scenario::Enemy, UnitTypes::Protoss_Zealot, Position(1200, 1000));
    for (Unit* u : {zealot, wraith, ownWraith, farZealot}) s.state(u).order = Orders::HoldPosition;
    s.revealMap();
    s.advance();
    ASSERT_TRUE(vessel->useTech(TechTypes::EMP_Shockwave, blast));
    EXPECT_EQ(vessel->getOrder(), Orders::CastEMPShockwave);
    for (int frames = 0; vessel->getOrder() == Orders::CastEMPShockwave; ++frames) {
        ASSERT_LT(frames, 1000);
        s.advance();
    }
    EXPECT_LE(vessel->getDistance(blast), TechTypes::EMP_Shockwave.getWeapon().maxRange());
    EXPECT_LT(vessel->getEnergy(), 150 - 100 + 10);  // paid, a little regained on the way
    EXPECT_EQ(zealot->getShields(), 0);
    EXPECT_EQ(wraith->getEnergy(), 0);
    EXPECT_EQ(ownWraith->getEnergy(), 0);
    EXPECT_EQ(farZealot->getShields(), UnitTypes::Protoss_Zealot.maxShields());
    EXPECT_EQ(zealot->getHitPoints(), UnitTypes::Protoss_Zealot.maxHitPoints());
}

}  // namespace
