#include <gtest/gtest.h>

#include <memory>

#include "scenario/Scenario.h"
#include "agents/BaseAgent.h"
#include "world/BuildSite.h"
#include "world/Environment.h"
#include "world/Footprint.h"
#include "world/MapSector.h"
#include "world/Quadrant.h"

namespace {

using namespace BWAPI;

// A revealed blank map of 64 x 64 tiles with the world model started.
class PlacementTest : public ::testing::Test {
protected:
    PlacementTest() {
        s.makeCurrent();
        s.revealMap();
    }
    Environment& start() {
        environment = std::make_unique<Environment>();
        environment->initialize();
        return *environment;
    }
    // Leaves free exactly the footprint anchored at the tile.
    void freeOnly(TilePosition topLeft, Footprint footprint) {
        environment->freeTiles.clear();
        for (int x = topLeft.x(); x < topLeft.x() + footprint.width; ++x)
            for (int y = topLeft.y(); y < topLeft.y() + footprint.height; ++y)
                environment->freeTiles.emplace(Environment::tileKey(x, y), TilePosition(x, y));
    }

    sim::Scenario s;
    std::unique_ptr<Environment> environment;
};

TEST_F(PlacementTest, FootprintsAddAMarginAndRoomForAnAddOn) {
    struct Case {
        UnitType type;
        int width, height;
    };
    const Case cases[] = {
        {UnitTypes::Terran_Barracks, 6, 5},         {UnitTypes::Terran_Factory, 8, 6},
        {UnitTypes::Terran_Command_Center, 8, 5},   {UnitTypes::Terran_Supply_Depot, 5, 4},
        {UnitTypes::Terran_Starport, 8, 5},         {UnitTypes::Terran_Science_Facility, 8, 5},
        {UnitTypes::Terran_Marine, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.getName());
        const Footprint footprint = buildingFootprint(c.type);
        EXPECT_EQ(footprint.width, c.width);
        EXPECT_EQ(footprint.height, c.height);
    }
}

TEST_F(PlacementTest, FreeTilesLeaveOutUnitsSitesMarginsMiningLanesAndUnexploredGround) {
    s.revealMap(0);
    Unit* base = s.spawnAtTile(0, UnitTypes::Terran_Command_Center, TilePosition(20, 20));
    Unit* field = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(20, 14));
    s.state(field).resources = 1500;
    s.spawnAtTile(0, UnitTypes::Terran_Barracks, TilePosition(40, 40));
    BuildSite site(TilePosition(5, 40), UnitTypes::Terran_Supply_Depot);
    Environment& env = start();
    env.reserveSite(&site);
    env.refreshFreeTiles();
    auto isFree = [&](int x, int y) { return env.freeTiles.count(Environment::tileKey(x, y)) > 0; };

    EXPECT_TRUE(isFree(0, 0));
    EXPECT_FALSE(isFree(20, 20));  // the base
    EXPECT_FALSE(isFree(27, 24));  // its add-on room and margin: 8 x 5
    EXPECT_TRUE(isFree(28, 20));
    EXPECT_TRUE(isFree(20, 25));
    EXPECT_FALSE(isFree(21, 17));  // the lane between base and field
    EXPECT_FALSE(isFree(45, 44));  // the Barracks' 6 x 5
    EXPECT_TRUE(isFree(46, 44));
    EXPECT_FALSE(isFree(9, 43));   // the claimed Supply Depot's 5 x 4
    EXPECT_TRUE(isFree(10, 43));
    ASSERT_EQ(static_cast<BaseAgent*>(env.agentOf(base)) != nullptr, true);
}

// Units whose boxes reach over tile edges, and over the map's edge: a tile
// with anything on it, as the host answers tile by tile, is never free.
TEST_F(PlacementTest, NoTileWithAUnitOnItIsFree) {
    const Position places[] = {Position(66, 80), Position(95, 95), Position(4, 40), Position(2040, 2046),
                               Position(300, 2), Position(1000, 1000)};
    for (const Position& place : places) s.spawn(0, UnitTypes::Terran_Marine, place);
    s.spawn(1, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(500, 17));
    s.spawnAtTile(0, UnitTypes::Terran_Supply_Depot, TilePosition(30, 30));
    Environment& env = start();
    int occupied = 0;
    for (int x = 0; x < Broodwar->mapWidth(); ++x)
        for (int y = 0; y < Broodwar->mapHeight(); ++y) {
            if (Broodwar->getUnitsOnTile(x, y).empty()) continue;
            ++occupied;
            EXPECT_FALSE(env.freeTiles.contains(x, y)) << x << "," << y;
        }
    EXPECT_GT(occupied, 12);
    // A Marine at (66, 80) reaches back over the edge into column 1.
    EXPECT_FALSE(env.freeTiles.contains(1, 2));
    EXPECT_TRUE(env.freeTiles.contains(1, 4));
}

TEST_F(PlacementTest, EquallyNearTilesGoToTheSmallerColumnThenTheSmallerRow) {
    struct Case {
        const char* name;
        Position position;
        TilePosition expected;
    };
    const Case cases[] = {
        {"tie between columns 10 and 11", Position(336, 320), TilePosition(10, 10)},
        {"tie between rows 10 and 11", Position(320, 336), TilePosition(10, 10)},
        {"four-way tie", Position(336, 336), TilePosition(10, 10)},
        {"no tie", Position(360, 360), TilePosition(11, 11)},
    };
    Environment& env = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(env.findBuildLocation(UnitTypes::Terran_Supply_Depot, c.position), c.expected);
    }
}

TEST_F(PlacementTest, AThreatenedQuadrantIsNeverOffered) {
    Environment& env = start();
    Quadrant* home = env.quadrantAt(10, 10);
    home->threatened = true;
    const TilePosition found = env.findBuildLocation(UnitTypes::Terran_Supply_Depot, Position(320, 320));
    ASSERT_NE(found, TilePositions::None);
    EXPECT_NE(env.quadrantAt(found.x(), found.y()), home);

    // Even the only free place is refused there.
    freeOnly(TilePosition(10, 10), buildingFootprint(UnitTypes::Terran_Supply_Depot));
    EXPECT_EQ(env.findBuildLocation(UnitTypes::Terran_Supply_Depot, Position(320, 320)), TilePositions::None);
    home->threatened = false;
    EXPECT_EQ(env.findBuildLocation(UnitTypes::Terran_Supply_Depot, Position(320, 320)), TilePosition(10, 10));
}

TEST_F(PlacementTest, AMissingQuadrantOfASmallMapCountsAsNotThreatened) {
    // 20 tiles wide: quadrant columns of 7 tiles, sectors at columns 0 and 10
    // only, so tiles from column 14 on lie in a quadrant without a sector.
    sim::Scenario small(20, 20);
    small.makeCurrent();
    small.revealMap();
    Environment env;
    env.initialize();
    ASSERT_EQ(env.quadrantAt(16, 5), nullptr);
    for (auto& entry : env.quadrants) entry.second->threatened = true;
    EXPECT_EQ(env.findBuildLocation(UnitTypes::Terran_Supply_Depot, Position(32 * 14, 32 * 5)),
              TilePosition(14, 5));
    s.makeCurrent();
}

TEST_F(PlacementTest, ARefineryGoesOnAFreeGeyserWithin400Pixels) {
    Unit* geyser = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(30, 30));
    Environment& env = start();
    const Position left(geyser->getLeft(), geyser->getTop());
    EXPECT_EQ(env.findBuildLocation(UnitTypes::Terran_Refinery, left - Position(399, 0)), TilePosition(30, 30));
    EXPECT_EQ(env.findBuildLocation(UnitTypes::Terran_Refinery, left - Position(401, 0)), TilePositions::None);

    s.engine().morphUnit(s.state(geyser), UnitTypes::Terran_Refinery);
    s.refresh();
    EXPECT_EQ(env.findBuildLocation(UnitTypes::Terran_Refinery, left), TilePositions::None);
}

// The candidate expansion tile lies 15 or 16 tiles from a base or a claimed
// base site; a sector nearby holds untaken minerals.
TEST_F(PlacementTest, ANewBaseKeeps16TilesFromBasesAndClaimedBaseSites) {
    struct Case {
        const char* name;
        int distance;
        bool claimedSite;
        bool accepted;
    };
    const Case cases[] = {
        {"base at 15 tiles", 15, false, false},
        {"base at 16 tiles", 16, false, true},
        {"claimed site at 15 tiles", 15, true, false},
        {"claimed site at 16 tiles", 16, true, true},
    };
    const UnitType cc = UnitTypes::Terran_Command_Center;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Scenario world;
        world.makeCurrent();
        world.revealMap();
        // The base at (10, 10) has its centre on tile (12, 11).
        if (!c.claimedSite) world.spawnAtTile(0, cc, TilePosition(10, 10));
        Environment env;
        env.initialize();
        BuildSite site(TilePosition(12, 11), cc);
        if (c.claimedSite) env.reserveSite(&site);
        const TilePosition candidate(12 + c.distance, 11);
        env.freeTiles.clear();
        for (int x = candidate.x(); x < candidate.x() + 8; ++x)
            for (int y = candidate.y(); y < candidate.y() + 5; ++y)
                env.freeTiles.emplace(Environment::tileKey(x, y), TilePosition(x, y));
        env.sectors.at(Environment::tileKey(20, 10))->freeMinerals = 2.0;  // centre (25, 15)

        EXPECT_EQ(env.findExpansionSite(), c.accepted ? candidate : TilePositions::None);
    }
    s.makeCurrent();
}

TEST_F(PlacementTest, AnExpansionNeedsUntakenMineralsNearby) {
    Environment& env = start();
    EXPECT_EQ(env.findExpansionSite(), TilePositions::None);
    env.sectors.at(Environment::tileKey(30, 30))->freeMinerals = 1.0;
    const TilePosition found = env.findExpansionSite();
    ASSERT_NE(found, TilePositions::None);
    EXPECT_LE(found.getDistance(env.sectors.at(Environment::tileKey(30, 30))->center), 5.0);
}

}  // namespace
