/*
 * Plays short scripted matches and compares what the game interface reports with known values,
 * from errors, regions and events to drawings, messages and the clock. Each test builds its own
 * Scenario, sets up units or ground, and reads the results through one player's game object or
 * another's. Timing matters: neutral units placed and flags set before the first advance belong to
 * the start of the match, and events are read for the frame just run. So does sight, since the
 * same unit or tile can give different answers to different players.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

// A tile is 32 pixels wide, so adding 16 gives its middle: tile (5, 5) becomes pixel (176, 176).
Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// A refused order says why; an accepted one, and canIssueCommand's yes, clear the reason.
TEST(GameCallsTest, TheLastErrorTellsWhyTheHostRefused) {
    Scenario s;
    Unit* barracks = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(10, 10));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, tileCentre(12, 14));
    // Supply is settled once up front, so the rows below differ in minerals, gas and unit type
    // alone.
    s.setSupply(Scenario::Self, 0, 20);
    struct Case {
        int minerals;
        int gas;
        UnitType type;
        Error reason;
    };
    // The rows also fix which shortage is named first. The Firebat with 100 minerals and no gas
    // lacks the Academy too, yet the answer is Insufficient_Gas; with gas in hand it becomes
    // Insufficient_Tech. The Marine is tried one mineral short at 49, then with exactly 50. The
    // accepted row stands last because the cancelTrain check further down needs a unit in
    // training.
    const std::vector<Case> cases = {
        {49, 0, UnitTypes::Terran_Marine, Errors::Insufficient_Minerals},
        {100, 0, UnitTypes::Terran_Firebat, Errors::Insufficient_Gas},
        {100, 100, UnitTypes::Terran_Firebat, Errors::Insufficient_Tech},  // no Academy
        {100, 100, UnitTypes::Terran_Vulture, Errors::Incompatible_UnitType},
        {50, 0, UnitTypes::Terran_Marine, Errors::None},
    };
    for (const Case& c : cases) {
        s.setResources(Scenario::Self, c.minerals, c.gas);
        EXPECT_EQ(barracks->train(c.type), c.reason == Errors::None) << c.type.getName();
        EXPECT_EQ(s.game().getLastError(), c.reason) << c.type.getName();
    }
    EXPECT_FALSE(enemy->move(tileCentre(20, 20)));
    EXPECT_EQ(s.game().getLastError(), Errors::Unit_Not_Owned);
    // The last error is still Unit_Not_Owned at this point, so the None on the next line shows
    // that a yes really clears it.
    EXPECT_TRUE(barracks->canIssueCommand(UnitCommand::cancelTrain(barracks)));
    EXPECT_EQ(s.game().getLastError(), Errors::None);
    // The call returns false although it does store the error, as the next line shows; the result
    // is not a sign of failure.
    EXPECT_FALSE(s.game().setLastError(Errors::Unit_Busy));
    EXPECT_EQ(s.game().getLastError(), Errors::Unit_Busy);
    // The lookup takes the spaced wording, the same style that toString gives, and not the
    // identifier with its underscore.
    EXPECT_EQ(Errors::getError("Unit Busy"), Errors::Unit_Busy);
    EXPECT_EQ(Errors::Insufficient_Minerals.toString(), "Insufficient Minerals");
}

// A mineral field and a geyser present when the match began keep their
// first picture, seen or not, mined out or not; a unit made later has none.
TEST(GameCallsTest, StaticNeutralUnitsKeepTheirInitialState) {
    Scenario s;
    Unit* field = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(40, 40));
    Unit* geyser = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(50, 40));
    // The first frame draws the line: neutrals standing on the map by now are remembered as
    // static, and the field spawned next comes too late.
    s.advance();
    Unit* late = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(44, 40));
    // The player has no units, so nothing sees the field. This is asserted because the getters
    // below would prove less if the field were in sight.
    ASSERT_FALSE(field->exists());  // in the fog
    EXPECT_EQ(s.game().getStaticMinerals(), Unitset{field});
    EXPECT_EQ(s.game().getStaticGeysers(), Unitset{geyser});
    EXPECT_EQ(s.game().getStaticNeutralUnits(), (Unitset{field, geyser}));
    EXPECT_EQ(field->getInitialType(), UnitTypes::Resource_Mineral_Field);
    EXPECT_EQ(field->getInitialTilePosition(), TilePosition(40, 40));
    // A mineral field is two tiles wide and one high, so its centre lies 32 pixels right and 16
    // down from its tile's corner, at (1312, 1296).
    EXPECT_EQ(field->getInitialPosition(), Position(40 * 32 + 32, 40 * 32 + 16));
    EXPECT_EQ(field->getInitialResources(), 1500);
    EXPECT_EQ(field->getInitialHitPoints(), UnitTypes::Resource_Mineral_Field.maxHitPoints());
    EXPECT_EQ(geyser->getInitialResources(), 5000);

    s.kill(field);
    EXPECT_EQ(s.game().getStaticMinerals(), Unitset{field});
    EXPECT_EQ(field->getInitialResources(), 1500);
    EXPECT_EQ(late->getInitialType(), UnitTypes::Unknown);
    EXPECT_EQ(late->getInitialPosition(), Positions::Unknown);
    // Zero stands for no record here, not for a field that started empty.
    EXPECT_EQ(late->getInitialResources(), 0);
}

// A base's fields and geyser form one group; another base's, another.
TEST(GameCallsTest, ResourcesNearTogetherShareAGroup) {
    Scenario s;
    // No unit of the player stands by the resources, so the map is revealed to bring them into
    // sight.
    s.revealMap();
    std::vector<Unit*> home, away;
    for (int i = 0; i < 4; ++i)
        home.push_back(
            s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(4, 10 + i)));
    // This geyser is six columns and six rows from the nearest field, at (4, 10), and must still
    // share its group. The other base lies some forty tiles away, so moving any of these positions
    // may change what the test proves.
    home.push_back(s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(10, 4)));
    away.push_back(s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(50, 50)));
    away.push_back(s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(56, 46)));
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(30, 30));
    int group = home.front()->getResourceGroup();
    // Zero is the answer for a unit that is no resource, such as the marine below, so a real group
    // has to be above it.
    EXPECT_GT(group, 0);
    for (Unit* u : home) EXPECT_EQ(u->getResourceGroup(), group);
    EXPECT_NE(away.front()->getResourceGroup(), group);
    EXPECT_EQ(away.back()->getResourceGroup(), away.front()->getResourceGroup());
    EXPECT_EQ(marine->getResourceGroup(), 0);
}

// A wall of blocked ground splits the map; regions are pieces of cells of
// CellTiles tiles, grouped by the ground that joins them.
TEST(GameCallsTest, RegionsCutTheMapIntoConnectedPieces) {
    sim::MapData map = Scenario::blankMap(32, 32);
    // Tiles are stored row by row, so tile (16, 2) has index 2 * 32 + 16 = 80. Column 16 is the
    // first of the third column of 8-tile cells, so the wall cuts each of the four cells there
    // into a blocked strip and the ground east of it.
    for (int y = 0; y < 32; ++y) map.tiles[size_t(y) * 32 + 16] = sim::TileKind::Blocked;
    Scenario s(map);
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    Game& game = s.game();
    // West: 2 x 4 whole cells; the wall's column: 4 pieces; east of it: 4 pieces and 4 whole cells.
    ASSERT_EQ(game.getAllRegions().size(), 20u);
    Region* corner = game.getRegionAt(tileCentre(2, 2));
    Region* wall = game.getRegionAt(tileCentre(16, 2));
    Region* eastOfWall = game.getRegionAt(tileCentre(17, 2));
    EXPECT_EQ(marine->getRegion(), corner);
    EXPECT_TRUE(corner->isWalkable());
    EXPECT_FALSE(wall->isWalkable());
    // The two tiles lie in different cells but on the same side of the wall, so a chain of
    // walkable regions joins them into one group.
    EXPECT_EQ(corner->getRegionGroupID(), game.getRegionAt(tileCentre(15, 31))->getRegionGroupID());
    EXPECT_NE(corner->getRegionGroupID(), eastOfWall->getRegionGroupID());
    // The wall is unbroken from top to bottom, yet its pieces do not form a group, since no
    // walkable ground joins them.
    EXPECT_NE(wall->getRegionGroupID(), game.getRegionAt(tileCentre(16, 30))->getRegionGroupID());
    // Neighbours share a side: the cell diagonal to the corner, which holds tile (10, 10), is not
    // listed.
    EXPECT_EQ(corner->getNeighbors(), (Regionset{game.getRegionAt(tileCentre(10, 2)), game.getRegionAt(tileCentre(2, 10))}));
    // Being a neighbour does not depend on walkability: the list holds ground on both sides and
    // the next piece of wall below.
    EXPECT_EQ(wall->getNeighbors(), (Regionset{game.getRegionAt(tileCentre(10, 2)), eastOfWall,
                                               game.getRegionAt(tileCentre(16, 10))}));
    // With centres in the middle of the bounds, the wall's is at x 528, the eastern piece's at 656
    // and the western cell's at 384: 128 pixels against 144.
    EXPECT_EQ(wall->getClosestAccessibleRegion(), eastOfWall);  // its centre lies nearer than the western cell's
    // Two neighbours at the same distance: the lower id, the first in reading order.
    EXPECT_EQ(corner->getClosestAccessibleRegion(), game.getRegionAt(tileCentre(10, 2)));
    // The search goes no further than direct neighbours. The map does have blocked regions, but
    // both neighbours of the corner are walkable, so the answer is null.
    EXPECT_EQ(corner->getClosestInaccessibleRegion(), nullptr);
    EXPECT_EQ(corner->getBoundsLeft(), 0);
    // The right bound is inclusive: the cell ends at pixel 255, while its centre is at 128.
    EXPECT_EQ(corner->getBoundsRight(), 8 * 32 - 1);
    EXPECT_EQ(corner->getCenter(), Position(4 * 32, 4 * 32));
    EXPECT_EQ(game.getRegion(corner->getID()), corner);
    // An id that no region has gives null, as does a point off the map, so callers must check
    // before using the result.
    EXPECT_EQ(game.getRegion(99), nullptr);
    EXPECT_EQ(game.getRegionAt(-1, 5), nullptr);
}

// The first frame opens with the match's start, each frame closes with
// itself, and the unit events come between, as the module hears them.
TEST(GameCallsTest, EventsListTheFramesCallbacks) {
    Scenario s;
    s.advance();
    const std::list<Event>& first = s.game().getEvents();
    // Reading front or back of an empty list is undefined, so the size is asserted first.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first.front().getType(), EventType::MatchStart);
    EXPECT_EQ(first.back().getType(), EventType::MatchFrame);
    // Spawned after the first frame so that its events fall in the second, apart from MatchStart.
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    s.advance();
    std::vector<EventType::Enum> types;
    for (const Event& e : s.game().getEvents()) {
        types.push_back(e.getType());
        if (e.getType() != EventType::MatchFrame) {
            EXPECT_EQ(e.getUnit(), marine);
        }
    }
    // The whole list is compared, so an extra event, a missing one or a changed order fails the
    // test.
    EXPECT_EQ(types, (std::vector<EventType::Enum>{EventType::UnitCreate, EventType::UnitDiscover,
                                                   EventType::UnitShow, EventType::UnitComplete,
                                                   EventType::MatchFrame}));
}

// Building tiles under a structure the player sees count as taken; under
// one it cannot see, the ground alone answers.
TEST(GameCallsTest, BuildableWithBuildingsCountsTheStructuresInSight) {
    Scenario s;
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(10, 10));
    s.spawnAtTile(Scenario::Enemy, UnitTypes::Terran_Supply_Depot, TilePosition(50, 50));
    s.advance();
    Game& game = s.game();
    // Without the second argument the depot standing here makes no difference.
    EXPECT_TRUE(game.isBuildable(10, 10));
    EXPECT_FALSE(game.isBuildable(TilePosition(10, 10), true));
    // A Supply Depot is three tiles wide and covers columns 10 to 12, so 13 is the first free one.
    EXPECT_TRUE(game.isBuildable(13, 10, true));
    // The tile is taken, but saying so would give away a depot the player has not seen; its owner,
    // asked on the next line, gets false.
    EXPECT_TRUE(game.isBuildable(50, 50, true));
    EXPECT_FALSE(s.game(Scenario::Enemy).isBuildable(50, 50, true));
}

// Flags are set before the first frame only.
TEST(GameCallsTest, FlagsAreSetBeforeTheFirstFrameOnly) {
    Scenario s;
    Game& game = s.game();
    game.enableFlag(Flag::UserInput);
    EXPECT_TRUE(game.isFlagEnabled(Flag::UserInput));
    EXPECT_EQ(game.getLastError(), Errors::None);
    game.enableFlag(7);
    EXPECT_EQ(game.getLastError(), Errors::Invalid_Parameter);
    s.advance();
    // The refusal is tried on the other player because its flag is still off. The first player's
    // is already on, so isFlagEnabled could not tell a refusal from a success there.
    Game& other = s.game(Scenario::Enemy);
    other.enableFlag(Flag::UserInput);
    EXPECT_FALSE(other.isFlagEnabled(Flag::UserInput));
    EXPECT_EQ(other.getLastError(), Errors::Access_Denied);
}

// Complete map information makes the enemy's units in the fog accessible,
// discovered but neither shown nor visible; the other player still sees
// only what is in its sight.
TEST(GameCallsTest, CompleteMapInformationShowsEveryUnitInTheFog) {
    Scenario s;
    s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(3, 3));
    Unit* far = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, tileCentre(50, 50));
    // This has to come before the first advance, after which enabling a flag is refused.
    s.game().enableFlag(Flag::CompleteMapInformation);
    EXPECT_TRUE(s.game().isFlagEnabled(Flag::CompleteMapInformation));
    s.advance();

    EXPECT_TRUE(far->exists());
    EXPECT_FALSE(far->isVisible());
    EXPECT_EQ(far->getType(), UnitTypes::Terran_Marine);
    EXPECT_EQ(far->getPosition(), tileCentre(50, 50));
    EXPECT_EQ(s.enemy()->getUnits().count(far), 1u);
    // A set records that a kind of event came, not how often, so the counts below can be just 0 or
    // 1.
    std::set<EventType::Enum> heard;
    for (const Event& e : s.game().getEvents())
        if (e.getUnit() == far) heard.insert(e.getType());
    EXPECT_EQ(heard.count(EventType::UnitDiscover), 1u);
    EXPECT_EQ(heard.count(EventType::UnitShow), 0u);
    Unit* mine = *s.self()->getUnits().begin();
    // A handle shows a unit as one player knows it. state finds the unit behind the first player's
    // handle, and handle gives the enemy's view of it; the enemy set no flag, so for it the marine
    // does not exist.
    EXPECT_FALSE(s.handle(s.state(mine), Scenario::Enemy)->exists());
}

// A structure is heard of as completed when its construction ends, once.
TEST(GameCallsTest, AStructureIsCompletedWhenItsConstructionEnds) {
    Scenario s;
    Unit* depot = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(10, 10));
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, tileCentre(12, 10));
    s.underConstruction(depot, 3, scv);
    int completions = 0;
    // The count runs on across frames and is compared in each one. The event must therefore come
    // in the very frame in which isCompleted turns true, and a repeat in a later frame would make
    // it 2.
    for (int frame = 0; frame < 8; ++frame) {
        s.advance();
        for (const Event& e : s.game().getEvents())
            if (e.getType() == EventType::UnitComplete && e.getUnit() == depot) ++completions;
        EXPECT_EQ(completions, depot->isCompleted() ? 1 : 0) << "frame " << frame;
    }
    // Without this, a depot that stayed unfinished would pass, since the loop accepts zero
    // completions until then.
    EXPECT_TRUE(depot->isCompleted());
}

// Points read true on the map only; conversions keep the covered pixel's corner.
TEST(GameCallsTest, PointsAreTrueOnTheMapAndConvertBetweenScales) {
    // Width and height differ so that a mix-up of x and y shows: tile (63, 47) is on the map,
    // while row 48 is not.
    Scenario s(64, 48);
    // A point holds just its coordinates, so the map size has to come from the current game. It
    // must be set before the table below is built, because the conversions to bool run there.
    s.makeCurrent();
    struct Truth {
        bool value;
        bool expected;
        const char* what;
    };
    const std::vector<Truth> truths = {
        {bool(Position(0, 0)), true, "Position(0, 0)"},
        {bool(Position(64 * 32 - 1, 48 * 32 - 1)), true, "the last pixel"},
        {bool(Position(64 * 32, 0)), false, "one pixel east of the map"},
        {bool(Position(-1, 5)), false, "west of the map"},
        {bool(Positions::None), false, "Positions::None"},
        {bool(Positions::Unknown), false, "Positions::Unknown"},
        {bool(TilePosition(63, 47)), true, "the last tile"},
        {bool(TilePosition(63, 48)), false, "a tile south of the map"},
        {bool(TilePositions::Invalid), false, "TilePositions::Invalid"},
        {bool(WalkPosition(255, 191)), true, "the last walk tile"},
    };
    for (const Truth& t : truths) EXPECT_EQ(t.value, t.expected) << t.what;
    EXPECT_EQ(Position(TilePosition(2, 3)), Position(64, 96));
    // Tile (2, 3) covers x 64 to 95 and y 96 to 127, so this is its last pixel and division by 32
    // has to round down.
    EXPECT_EQ(TilePosition(Position(95, 127)), TilePosition(2, 3));
    // Walk tiles are 8 pixels wide, so 17 falls in the third, index 2; four of them span a tile,
    // so 9 becomes 2 on the next line.
    EXPECT_EQ(WalkPosition(Position(17, 8)), WalkPosition(2, 1));
    EXPECT_EQ(TilePosition(WalkPosition(9, 4)), TilePosition(2, 1));
    // Each coordinate is clamped by itself: 5000 comes down to 2047 and -3 up to 0.
    EXPECT_EQ(Position(5000, -3).makeValid(), Position(64 * 32 - 1, 0));
    EXPECT_EQ(TilePosition(1, 1) + TilePosition(2, 3), TilePosition(3, 4));
    EXPECT_EQ(Position(0, 0).getApproxDistance(Position(30, 40)), Position(30, 40).getApproxDistance(Position(0, 0)));
    EXPECT_DOUBLE_EQ(TilePosition(3, 4).getLength(), 5.0);
    // Broodwar is global and outlives this test's scenario, so it is cleared to keep later tests
    // from reaching a game that is gone.
    BWAPI::Broodwar = nullptr;
}

// Drawings keep their coordinate kind and text size; an unknown kind is refused.
TEST(GameCallsTest, DrawingsCarryTheirKindAndBadKindsAreRefused) {
    Scenario s;
    s.advance();
    Game& game = s.game();
    // The size is a setting of the game that later text picks up, so it must come before the
    // drawing call.
    game.setTextSize(2);
    game.drawTextMouse(1, 2, "%s", "hello");
    game.drawTriangleScreen(1, 2, 3, 4, 5, 6, Colors::Red, true);
    game.drawEllipseMap(10, 20, 5, 3, Colors::Blue);
    // Kind 9 is no coordinate kind. The call must set the error and add no record, which is why
    // four calls leave three drawings.
    game.drawCircle(9, 0, 0, 4, Colors::Red);
    EXPECT_EQ(game.getLastError(), Errors::Invalid_Parameter);
    const std::vector<sim::DrawRecord>& drawn = s.drawings();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].coordinates, CoordinateType::Mouse);
    EXPECT_EQ(drawn[0].text, "hello");
    EXPECT_EQ(drawn[0].textSize, 2);
    EXPECT_EQ(drawn[1].shape, sim::DrawShape::Triangle);
    EXPECT_EQ(drawn[1].x3, 5);
    EXPECT_EQ(drawn[1].y3, 6);
    EXPECT_EQ(drawn[2].shape, sim::DrawShape::Ellipse);
    // The record has no field just for radii in use here: an ellipse keeps its vertical radius, 3,
    // in y2.
    EXPECT_EQ(drawn[2].y2, 3);
}

// Text to allies reaches allies only.
TEST(GameCallsTest, TextToAlliesReachesOnlyAllies) {
    Scenario s(Scenario::blankMap(64, 64),
               {{"A", Races::Terran}, {"B", Races::Terran}, {"C", Races::Terran}});
    s.engine().setAlliance(0, 1, true);
    s.advance();
    s.game().sendTextEx(true, "%s", "push now");
    s.game().sendTextEx(false, "%s", "gg");
    // The texts are read from the events of the frame that follows the sending.
    s.advance();
    // Gathers one player's received texts in order, keeping those sent by player 0. The event type
    // is tested first, so getPlayer is followed for ReceiveText events alone.
    auto heard = [&](int player) {
        std::vector<std::string> texts;
        for (const Event& e : s.game(player).getEvents())
            if (e.getType() == EventType::ReceiveText && e.getPlayer()->getID() == 0)
                texts.push_back(e.getText());
        return texts;
    };
    EXPECT_EQ(heard(1), (std::vector<std::string>{"push now", "gg"}));
    EXPECT_EQ(heard(2), (std::vector<std::string>{"gg"}));
    // Neither set holds the asking player itself.
    EXPECT_EQ(s.game().allies(), Playerset{s.game().getPlayer(1)});
    EXPECT_EQ(s.game().enemies(), Playerset{s.game().getPlayer(2)});
}

// The game clock, the order rate, and commands given to a set of units.
TEST(GameCallsTest, ClockApmAndOrdersToASet) {
    Scenario s;
    Unit* a = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(5, 5));
    Unit* b = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(6, 5));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, tileCentre(8, 5));
    s.advance();
    Game& game = s.game();
    EXPECT_EQ(game.getAPM(), 0);
    // The command names no unit; it is applied to the members of the set. The enemy's marine
    // cannot be ordered, yet the call still returns true and leaves no error, since the other two
    // obey.
    EXPECT_TRUE(game.issueCommand(Unitset{a, b, enemy}, UnitCommand::holdPosition(nullptr)));
    EXPECT_EQ(a->getOrder(), Orders::HoldPosition);
    EXPECT_EQ(b->getOrder(), Orders::HoldPosition);
    EXPECT_EQ(game.getLastError(), Errors::None);
    s.advance(720);
    EXPECT_EQ(game.getFrameCount(), 720);
    // The rate counts one order per unit that obeyed; counting the enemy's marine too would give
    // 6.
    EXPECT_EQ(game.getAPM(), 4);  // two orders in half a game minute
    // This clock runs on another scale than the rate above: 720 frames make 45, or 16 frames to
    // one.
    EXPECT_EQ(game.elapsedTime(), 45);
    EXPECT_EQ(game.getGameType(), GameTypes::Use_Map_Settings);
    EXPECT_EQ(game.getInstanceNumber(), 0);
    EXPECT_EQ(s.game(Scenario::Enemy).getInstanceNumber(), 1);
    EXPECT_EQ(game.indexToUnit(a->getID()), a);
    EXPECT_EQ(game.getForce(0), s.self()->getForce());
}

}  // namespace
