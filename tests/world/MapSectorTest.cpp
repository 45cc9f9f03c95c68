#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agents/Agent.h"
#include "market/TaskType.h"
#include "scenario/Scenario.h"
#include "world/Environment.h"
#include "world/MapSector.h"
#include "world/Quadrant.h"
#include "world/UnitValues.h"

namespace {

using namespace BWAPI;

// A blank game seen by player 0 with an initialised world model over it.
struct SectorWorld {
    explicit SectorWorld(int width = 64, int height = 64) : s(width, height) { s.makeCurrent(); }
    Environment& start() {
        environment = std::make_unique<Environment>();
        environment->initialize();
        return *environment;
    }
    MapSector* sector(int x, int y) { return environment->sectors.at(Environment::tileKey(x, y)); }

    sim::Scenario s;
    std::unique_ptr<Environment> environment;
};

struct EdgeCase {
    int mapWidth, mapHeight;
    int left, top;
    int width, height;
    size_t sectorCount;
};

TEST(MapSectorTest, SectorsAreTenTilesSquareAndCutShortAtTheRightAndBottomEdges) {
    const EdgeCase cases[] = {
        {128, 96, 120, 90, 8, 6, 13 * 10},
        {128, 96, 110, 80, 10, 10, 13 * 10},
        {64, 64, 60, 0, 4, 10, 7 * 7},
        {30, 20, 20, 10, 10, 10, 3 * 2},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mapWidth << " x " << c.mapHeight);
        SectorWorld w(c.mapWidth, c.mapHeight);
        Environment& env = w.start();
        EXPECT_EQ(env.sectors.size(), c.sectorCount);
        MapSector* sector = w.sector(c.left, c.top);
        EXPECT_EQ(sector->width, c.width);
        EXPECT_EQ(sector->height, c.height);
        EXPECT_EQ(sector->tiles.size(), size_t(c.width * c.height));
        EXPECT_TRUE(sector->containsTile(TilePosition(c.left + c.width - 1, c.top + c.height - 1)));
        EXPECT_FALSE(sector->containsTile(TilePosition(c.left + c.width, c.top)));
        EXPECT_TRUE(sector->containsPosition(Position(c.left * 32, c.top * 32 + 31)));
        EXPECT_FALSE(sector->containsPosition(Position(c.left * 32 - 1, c.top * 32)));
    }
}

TEST(MapSectorTest, TheCentreIsTheWalkableTileNearestTheMiddle) {
    sim::MapData map = sim::Scenario::blankMap(64, 64);
    // Block the middle tile (5, 5) and its neighbours above and to the left
    // of the first sector; (5, 6) and (6, 5) stay, equally near: the upper row wins.
    for (auto [x, y] : {std::pair{5, 5}, {4, 5}, {5, 4}}) map.tiles[size_t(y * 64 + x)] = sim::TileKind::Blocked;
    sim::Scenario s(map);
    s.makeCurrent();
    Environment env;
    env.initialize();
    MapSector* first = env.sectors.at(0);
    EXPECT_EQ(first->center, TilePosition(6, 5));
    EXPECT_DOUBLE_EQ(first->walkableFraction, 0.97);
    EXPECT_DOUBLE_EQ(first->cornerDistance(), TilePosition(6, 5).getDistance(TilePosition(0, 0)));
    EXPECT_EQ(env.sectors.at(Environment::tileKey(60, 60))->center, TilePosition(62, 62));
}

TEST(MapSectorTest, AGroundlessSectorHasNoCentreAndIsNeverSeen) {
    sim::MapData map = sim::Scenario::blankMap(64, 64);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) map.tiles[size_t(y * 64 + x)] = sim::TileKind::Blocked;
    sim::Scenario s(map);
    s.makeCurrent();
    s.revealMap();
    s.setFrame(100);
    Environment env;
    env.initialize();
    MapSector* blocked = env.sectors.at(Environment::tileKey(10, 0));
    EXPECT_EQ(blocked->center, TilePositions::None);
    EXPECT_EQ(blocked->walkableFraction, 0.0);
    EXPECT_EQ(blocked->lastSeenFrame, -1);
    EXPECT_EQ(env.sectors.at(0)->lastSeenFrame, 100);
}

TEST(MapSectorTest, TheVisibilityStepRunsEvery11FramesAndAloneClearsTheDeathPenalty) {
    SectorWorld w;
    // A Marine at the centre of sector (10, 10) keeps it in sight.
    w.s.spawnAtTile(0, UnitTypes::Terran_Marine, TilePosition(15, 15));
    w.s.spawn(0, UnitTypes::Terran_Marine, Position(32 * 30, 32 * 30));
    Environment& env = w.start();
    MapSector* sector = w.sector(10, 10);
    ASSERT_EQ(sector->lastSeenFrame, -1);  // frame 0 is too early

    std::vector<int> sightings;
    for (int frame = 1; frame <= 45; ++frame) {
        w.s.setFrame(frame);
        if (frame == 15 || frame == 30) sector->deathPenalty += 50.0;
        sector->update();
        if (sector->lastSeenFrame == frame) sightings.push_back(frame);
        if (frame == 20) {
            EXPECT_EQ(sector->deathPenalty, 50.0);
            EXPECT_EQ(sector->danger, 50.0);
        }
        if (frame == 21) {
            EXPECT_EQ(sector->deathPenalty, 0.0);
        }
    }
    EXPECT_EQ(sightings, (std::vector<int>{10, 21, 32, 43}));
    EXPECT_EQ(sector->deathPenalty, 0.0);
    (void)env;
}

TEST(MapSectorTest, TheVisibilityStepNotesTheWalkableTilesOutOfSight) {
    SectorWorld w;
    w.s.spawnAtTile(0, UnitTypes::Terran_Marine, TilePosition(5, 5));
    w.s.setFrame(50);
    Environment& env = w.start();
    MapSector* sector = w.sector(0, 0);
    ASSERT_EQ(sector->lastSeenFrame, 50);
    size_t unseen = 0;
    for (const auto& entry : sector->walkableTiles)
        if (!Broodwar->isVisible(entry.second.x(), entry.second.y())) ++unseen;
    EXPECT_GT(unseen, 0u);  // a Marine sees 7 tiles around, not the whole square
    EXPECT_EQ(sector->unseenTiles.size(), unseen);
    (void)env;
}

TEST(MapSectorTest, AnEnemyInTheFogStillCountsUntilItsPlaceIsSeenEmpty) {
    SectorWorld w;
    Unit* scout = w.s.spawn(0, UnitTypes::Terran_Marine, Position(32 * 35, 32 * 35));
    Unit* enemy = w.s.spawn(1, UnitTypes::Terran_Wraith, Position(32 * 36, 32 * 35));
    w.s.state(enemy).hitPoints = 60;
    Environment& env = w.start();
    env.refresh();
    UnitMemory* memory = env.memoryOf(enemy);
    MapSector* sector = w.sector(30, 30);
    ASSERT_EQ(memory->sector, sector);
    const double weight = typeValue(UnitTypes::Terran_Wraith) * woundFactor(*memory);
    EXPECT_DOUBLE_EQ(sector->danger, weight);
    EXPECT_DOUBLE_EQ(sector->airFraction, 1.0);
    EXPECT_TRUE(env.quadrantOf(sector)->threatened);

    // The scout leaves: the Wraith is out of sight but still believed there.
    w.s.state(scout).position = Position(32 * 5, 32 * 5);
    w.s.refresh();
    env.refresh();
    EXPECT_EQ(memory->sector, sector);
    EXPECT_DOUBLE_EQ(sector->danger, weight);

    // The Wraith slips away in the fog; the scout comes back and sees the place empty.
    w.s.state(enemy).position = Position(32 * 60, 32 * 60);
    w.s.state(scout).position = Position(32 * 35, 32 * 35);
    w.s.refresh();
    env.refresh();
    EXPECT_EQ(memory->sector, nullptr);
    EXPECT_FALSE(sector->memories.count(memory));
    EXPECT_TRUE(env.remembers(enemy));
    EXPECT_EQ(sector->danger, 0.0);
    EXPECT_EQ(sector->airFraction, 0.0);
    EXPECT_FALSE(env.quadrantOf(sector)->threatened);
}

TEST(MapSectorTest, TakenOrEmptyFieldsAreNotFreeButAllResourcesAndOwnBuildingsAreObstacles) {
    SectorWorld w;
    w.s.revealMap();
    auto field = [&](int x) {
        Unit* unit = w.s.spawnAtTile(w.s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(x, 32));
        w.s.state(unit).resources = 1500;
        return unit;
    };
    field(30);
    Unit* taken = field(32);
    Unit* empty = field(34);
    w.s.state(empty).resources = 0;
    w.s.spawnAtTile(w.s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(30, 35));
    w.s.spawnAtTile(0, UnitTypes::Terran_Supply_Depot, TilePosition(35, 35));
    w.s.spawnAtTile(0, UnitTypes::Terran_Marine, TilePosition(36, 38));
    Environment& env = w.start();
    env.addTarget(taken, TaskType::RecollectMin);
    env.refresh();
    MapSector* sector = w.sector(30, 30);
    EXPECT_EQ(sector->minerals.size(), 3u);
    EXPECT_EQ(sector->geysers.size(), 1u);
    EXPECT_EQ(sector->agents.size(), 2u);
    EXPECT_EQ(sector->freeMinerals, 1.0);
    EXPECT_EQ(sector->obstacles, 3 + 1 + 1);

    // A field that disappears leaves every set of its sector with its memory.
    w.s.kill(empty);
    env.removeUnitMemory(empty);
    env.refresh();
    EXPECT_EQ(sector->minerals.size(), 2u);
    EXPECT_EQ(sector->obstacles, 2 + 1 + 1);
}

TEST(MapSectorTest, TheOpenSectorIsTheLeastClutteredThenTheMostOpenThenTheNearestThenTheFirst) {
    struct Case {
        const char* name;
        Position from;
        bool clutterFirst;
        Position expected;
    };
    // Sector centres: (0, 0) at pixel (160, 160), (10, 0) at (480, 160).
    const Case cases[] = {
        {"nearer wins", Position(200, 160), false, Position(160, 160)},
        {"equally near: first in key order", Position(320, 160), false, Position(160, 160)},
        {"fewer obstacles beat nearness", Position(200, 160), true, Position(480, 160)},
        {"unreachable everywhere", Position(-50, 160), false, Positions::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SectorWorld w;
        Environment& env = w.start();
        for (auto& entry : env.sectors) entry.second->obstacles = 1;
        w.sector(0, 0)->obstacles = c.clutterFirst ? 2 : 1;
        w.sector(10, 0)->obstacles = c.clutterFirst ? 0 : 1;
        EXPECT_EQ(env.findOpenSector(c.from), c.expected);
    }
}

TEST(MapSectorTest, OpennessAbove90PercentCountsAsEqual) {
    SectorWorld w;
    Environment& env = w.start();
    w.sector(0, 0)->walkableFraction = 0.91;
    w.sector(10, 0)->walkableFraction = 0.95;
    w.sector(0, 10)->walkableFraction = 0.5;
    EXPECT_EQ(env.findOpenSector(Position(170, 170)), Position(160, 160));
    w.sector(0, 0)->walkableFraction = 0.85;
    EXPECT_NE(env.findOpenSector(Position(170, 170)), Position(160, 160));
}

TEST(MapSectorTest, QuadrantsSplitTheMapInThreeByThree) {
    SectorWorld w(128, 96);
    Environment& env = w.start();
    EXPECT_EQ(env.quadrantWidth, 43);
    EXPECT_EQ(env.quadrantHeight, 33);
    EXPECT_EQ(env.quadrants.size(), 9u);
    Quadrant* middle = env.quadrantAt(50, 40);
    EXPECT_EQ(middle, env.quadrants.at(1 * 65536 + 1));
    // Its first sector is (50, 40): centre = that corner plus half a quadrant.
    EXPECT_EQ(middle->center, TilePosition(50 + 21, 40 + 16));
    std::vector<MapSector*> inMiddle = env.sectorsInQuadrant(middle);
    ASSERT_EQ(inMiddle.size(), 4u * 3u);  // columns 50..80, rows 40..60
    EXPECT_EQ(inMiddle.front(), w.sector(50, 40));
    EXPECT_EQ(inMiddle.back(), w.sector(80, 60));
    for (MapSector* sector : inMiddle) EXPECT_EQ(env.quadrantOf(sector), middle);

    for (auto& entry : env.quadrants) entry.second->explored = true;
    env.clearExplored();
    for (auto& entry : env.quadrants) EXPECT_FALSE(entry.second->explored);
}

}  // namespace
