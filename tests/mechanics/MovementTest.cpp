#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/Movement.h"
#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// A 32 x 32 map split by a wall down column 16, open only in its last three rows.
sim::MapData walledMap() {
    sim::MapData map = Scenario::blankMap(32, 32);
    for (int y = 0; y < 29; ++y) map.tiles[size_t(y) * 32 + 16] = sim::TileKind::Blocked;
    return map;
}

// Advances until the unit stops moving (or the limit runs out); calls the
// check with the unit's position after every frame.
template <typename Check>
int walk(Scenario& s, Unit* unit, int limit, Check check) {
    int frames = 0;
    do {
        s.advance();
        ++frames;
        check(unit->getPosition());
    } while (unit->getOrder() == Orders::Move && frames < limit);
    return frames;
}

TEST(MovementTest, AMoveShowsUntilArrivalThenTheUnitRests) {
    Scenario s;
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    s.advance();
    ASSERT_TRUE(marine->move(tileCentre(15, 5)));
    s.advance();
    EXPECT_EQ(marine->getOrder(), Orders::Move);
    EXPECT_EQ(marine->getOrderTargetPosition(), tileCentre(15, 5));
    EXPECT_TRUE(marine->isMoving());
    EXPECT_GT(marine->getVelocityX(), 0);
    EXPECT_NEAR(marine->getAngle(), 0.0, 1e-9);  // heading east

    // 320 pixels at the Marine's 4 pixels a frame.
    int frames = walk(s, marine, 200, [](Position) {});
    EXPECT_NEAR(frames, 80, 2);
    EXPECT_EQ(marine->getPosition(), tileCentre(15, 5));
    EXPECT_EQ(marine->getOrder(), Orders::PlayerGuard);
    EXPECT_FALSE(marine->isMoving());
    EXPECT_TRUE(marine->isIdle());
}

TEST(MovementTest, AGroundPathGoesAroundAWallInsteadOfThroughIt) {
    Scenario s(walledMap());
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 5));
    s.advance();
    ASSERT_TRUE(marine->move(tileCentre(22, 5)));
    int lowest = 0;
    int frames = walk(s, marine, 2000, [&](Position p) {
        EXPECT_TRUE(s.engine().terrain().isTileWalkable(p.x() / 32, p.y() / 32)) << p.x() << "," << p.y();
        lowest = std::max(lowest, p.y() / 32);
    });
    EXPECT_EQ(marine->getPosition(), tileCentre(22, 5));
    EXPECT_GE(lowest, 29);        // it went down through the opening
    EXPECT_GT(frames, 384 / 4);   // far longer than the straight 384 pixels would take
}

TEST(MovementTest, WithNoWayThereAWalkEndsAsNearAsTheGroundGoes) {
    sim::MapData map = Scenario::blankMap(32, 32);
    for (int y = 0; y < 32; ++y) map.tiles[size_t(y) * 32 + 16] = sim::TileKind::Blocked;
    Scenario s(map);
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 5));
    s.advance();
    ASSERT_TRUE(marine->move(tileCentre(22, 5)));
    walk(s, marine, 500, [&](Position p) { EXPECT_LT(p.x() / 32, 16); });
    EXPECT_EQ(marine->getPosition(), tileCentre(15, 5));
    EXPECT_EQ(marine->getOrder(), Orders::PlayerGuard);
}

// The wall's one gap closed by a Supply Depot: the way is cut by a building,
// not by the ground, and opens again when the depot is gone.
TEST(MovementTest, AGoalCutOffByABuildingIsWalkedTowardsAndReachedOnceItFalls) {
    sim::MapData map = Scenario::blankMap(32, 32);
    for (int y = 0; y < 32; ++y)
        if (y < 10 || y > 11) map.tiles[size_t(y) * 32 + 16] = sim::TileKind::Blocked;
    Scenario s(map);
    Unit* depot = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(15, 10));
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 5));
    s.advance();
    ASSERT_TRUE(marine->move(tileCentre(22, 5)));
    walk(s, marine, 500, [&](Position p) { EXPECT_LT(p.x() / 32, 16); });
    EXPECT_EQ(marine->getPosition(), tileCentre(15, 5));

    s.kill(depot);
    s.advance();
    ASSERT_TRUE(marine->move(tileCentre(22, 5)));
    walk(s, marine, 1000, [](Position) {});
    EXPECT_EQ(marine->getPosition(), tileCentre(22, 5));
}

TEST(MovementTest, GroundUnitsWalkAroundBuildingsAndFlyersGoStraight) {
    Scenario s;
    // A row of Supply Depots across the way from (10,10) to (10,20).
    for (int x = 4; x <= 16; x += 3) s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(x, 14));
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, tileCentre(10, 10));
    Unit* wraith = s.spawn(Scenario::Self, UnitTypes::Terran_Wraith, tileCentre(11, 10));
    s.advance();
    ASSERT_TRUE(scv->move(tileCentre(10, 20)));
    ASSERT_TRUE(wraith->move(tileCentre(11, 20)));
    for (int i = 0; i < 400; ++i) {
        s.advance();
        Position p = scv->getPosition();
        EXPECT_FALSE(p.y() / 32 >= 14 && p.y() / 32 <= 15 && p.x() / 32 >= 4 && p.x() / 32 <= 18)
            << "inside a depot at " << p.x() << "," << p.y();
        EXPECT_EQ(wraith->getPosition().x(), tileCentre(11, 10).x());  // straight down, over the depots
    }
    EXPECT_EQ(scv->getPosition(), tileCentre(10, 20));
    EXPECT_EQ(wraith->getPosition(), tileCentre(11, 20));
}

TEST(MovementTest, AWalkerFindsANewWayWhenABuildingGoesUpInIt) {
    Scenario s;
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(2, 10));
    s.advance();
    ASSERT_TRUE(marine->move(tileCentre(30, 10)));
    s.advance(10);
    // A wall of depots across its way, rows 4 to 15, after it set out.
    for (int y = 4; y <= 14; y += 2) s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(16, y));
    walk(s, marine, 1000, [&](Position p) {
        EXPECT_FALSE(p.x() / 32 >= 16 && p.x() / 32 <= 18 && p.y() / 32 >= 4 && p.y() / 32 <= 15);
    });
    EXPECT_EQ(marine->getPosition(), tileCentre(30, 10));
}

TEST(MovementTest, SpeedComesFromTheTypeAndItsUpgrades) {
    struct Case {
        UnitType type;
        bool ionThrusters;
        double pixelsPerFrame;
    };
    const Case cases[] = {
        {UnitTypes::Terran_Marine, false, 4.0},
        {UnitTypes::Terran_Siege_Tank_Tank_Mode, false, 4.0},
        {UnitTypes::Terran_Vulture, false, 6.4},
        {UnitTypes::Terran_Vulture, true, 9.6},
    };
    for (const Case& c : cases) {
        Scenario s;
        if (c.ionThrusters) s.setUpgradeLevel(Scenario::Self, UpgradeTypes::Ion_Thrusters, 1);
        Unit* unit = s.spawn(Scenario::Self, c.type, tileCentre(2, 30));
        s.advance();
        ASSERT_TRUE(unit->move(tileCentre(60, 30)));
        s.advance(60);  // long past any acceleration
        int before = unit->getPosition().x();
        s.advance(10);
        EXPECT_NEAR((unit->getPosition().x() - before) / 10.0, c.pixelsPerFrame, 0.15) << c.type.getName();
    }
}

TEST(MovementTest, AnSCVSpeedsUpAndSlowsDownBeforeItStops) {
    Scenario s;
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, tileCentre(2, 10));
    s.advance();
    ASSERT_TRUE(scv->move(tileCentre(30, 10)));
    s.advance();
    double first = scv->getVelocityX();
    s.advance(40);
    EXPECT_LT(first, 1.0);
    EXPECT_NEAR(scv->getVelocityX(), 4.92, 0.01);
    walk(s, scv, 400, [](Position) {});
    EXPECT_EQ(scv->getPosition(), tileCentre(30, 10));
}

TEST(MovementTest, StopAndHoldPositionHaltAtOnce) {
    Scenario s;
    Unit* a = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    Unit* b = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 8));
    s.advance();
    a->move(tileCentre(25, 5));
    b->move(tileCentre(25, 8));
    s.advance(10);
    ASSERT_TRUE(a->stop());
    ASSERT_TRUE(b->holdPosition());
    Position pa = a->getPosition(), pb = b->getPosition();
    s.advance(10);
    EXPECT_EQ(a->getPosition(), pa);
    EXPECT_EQ(b->getPosition(), pb);
    EXPECT_EQ(a->getOrder(), Orders::PlayerGuard);
    EXPECT_EQ(b->getOrder(), Orders::HoldPosition);
    EXPECT_FALSE(a->isMoving());
}

TEST(MovementTest, PatrolGoesBackAndForthAndFollowKeepsUp) {
    Scenario s;
    Unit* patrol = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    Unit* leader = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 20));
    Unit* follower = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(2, 20));
    s.advance();
    ASSERT_TRUE(patrol->patrol(tileCentre(10, 5)));
    ASSERT_TRUE(follower->follow(leader));
    ASSERT_TRUE(leader->move(tileCentre(20, 25)));
    int farthest = 0;
    bool cameBack = false;
    for (int i = 0; i < 200; ++i) {
        s.advance();
        farthest = std::max(farthest, patrol->getPosition().x());
        cameBack = cameBack || (farthest >= tileCentre(10, 5).x() && patrol->getPosition().x() <= tileCentre(5, 5).x());
    }
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(patrol->getOrder(), Orders::Patrol);
    EXPECT_EQ(follower->getOrder(), Orders::Follow);
    EXPECT_LE(follower->getDistance(leader), 40);
    // The leader sets off again: the follower, long caught up, goes after it.
    ASSERT_TRUE(leader->move(tileCentre(40, 10)));
    s.advance(200);
    EXPECT_LE(follower->getDistance(leader), 40);
}

TEST(MovementTest, ARightClickOnGroundMovesAUnitAndSetsABuildingsRallyPoint) {
    Scenario s;
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    Unit* barracks = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(20, 20));
    s.advance();
    ASSERT_TRUE(marine->rightClick(tileCentre(8, 5)));
    ASSERT_TRUE(barracks->rightClick(tileCentre(30, 30)));
    EXPECT_EQ(marine->getOrder(), Orders::Move);
    EXPECT_EQ(barracks->getRallyPosition(), tileCentre(30, 30));
    s.advance(40);
    EXPECT_EQ(marine->getPosition(), tileCentre(8, 5));
}

TEST(MovementTest, LoadedUnitsRideAlongAndComeOutBeside) {
    Scenario s;
    Unit* bunker = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Bunker, TilePosition(10, 10));
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(20, 11));
    s.advance();
    ASSERT_TRUE(bunker->load(marine));
    s.advance(100);
    EXPECT_TRUE(marine->isLoaded());
    EXPECT_EQ(marine->getTransport(), bunker);
    EXPECT_EQ(bunker->getLoadedUnits().size(), 1u);
    ASSERT_TRUE(bunker->unloadAll());
    s.advance();
    EXPECT_FALSE(marine->isLoaded());
    EXPECT_LE(marine->getDistance(bunker), 32);
}

}  // namespace
