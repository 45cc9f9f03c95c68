/*
 * Checks how the host answers orders and the questions a bot asks before giving them: research,
 * cost, supply, placement, distance and paths. Most tests set up a Scenario, give an order or ask
 * a question, and compare the answer, often changing one condition at a time so that the cause of
 * a refusal is plain. Two also read the order log, and one runs a bare engine to show that it
 * keeps no such logs there.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "scenario/Scenario.h"
#include "views/GameView.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

TEST(OrderTest, OrdersAreRecordedWithTheirAnswer) {
    Scenario s;
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(140, 100));

    EXPECT_TRUE(marine->move(Position(300, 300)));
    EXPECT_FALSE(enemy->move(Position(300, 300)));  // not ours
    EXPECT_TRUE(marine->attack(enemy));

    // The refused order is logged too, in its place between the accepted ones.
    ASSERT_EQ(s.orders().size(), 3u);
    EXPECT_EQ(s.orders()[0].command, UnitCommandTypes::Move);
    EXPECT_EQ(s.orders()[0].position, Position(300, 300));
    EXPECT_TRUE(s.orders()[0].accepted);
    EXPECT_FALSE(s.orders()[1].accepted);
    // The record holds the target's id and not its handle.
    EXPECT_EQ(s.orders()[2].target, enemy->getID());
    EXPECT_EQ(marine->getOrder(), Orders::AttackUnit);
    EXPECT_EQ(marine->getOrderTarget(), enemy);
}

// A match gives millions of orders and may print a line every frame: the
// engine keeps their logs only when asked, each unit still knows the last
// order it took, and the text listener still hears every line.
TEST(OrderTest, AMatchKeepsNoLogOfOrdersOrTextButUnitsKnowTheirLastCommand) {
    sim::Engine engine(Scenario::blankMap(64, 64), {{"A", Races::Terran}, {"B", Races::Terran}});
    engine.setUpMeleeStart(1);
    engine.advance();
    Unit* scv = nullptr;
    // Keeps the last worker in the set; which of the four it is does not matter.
    for (Unit* u : engine.view(0).self()->getUnits())
        if (u->getType().isWorker()) scv = u;
    ASSERT_NE(scv, nullptr);
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(scv->move(Position(300 + i, 300)));
    EXPECT_TRUE(engine.orders().empty());
    EXPECT_EQ(scv->getLastCommand().getType(), UnitCommandTypes::Move);
    // The hundred moves go to x = 300 up to 399, and only the last one is remembered.
    EXPECT_EQ(scv->getLastCommand().getTargetPosition(), Position(399, 300));

    int heard = 0;
    engine.setTextListener([&](const sim::TextRecord&, bool) { ++heard; });
    for (int i = 0; i < 100; ++i) {
        engine.print(0, "line");
        engine.sendChat(0, "chat");
    }
    EXPECT_TRUE(engine.screenText().empty());
    EXPECT_TRUE(engine.chat().empty());
    // 100 printed lines and 100 chat lines reach the same listener.
    EXPECT_EQ(heard, 200);
}

TEST(OrderTest, ChosenOrdersCanBeRefused) {
    Scenario s;
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    // The refusal applies to one command type, so stop() further down is still accepted.
    s.refuse(UnitCommandTypes::Move);
    EXPECT_FALSE(marine->move(Position(300, 300)));
    EXPECT_FALSE(s.orders().back().accepted);
    EXPECT_TRUE(marine->stop());
}

TEST(OrderTest, CommandsNeedTheirResearchMoneyAndSupply) {
    Scenario s;
    Unit* tank = s.spawn(Scenario::Self, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(200, 200));
    // canIssueCommand() only asks and gives no order, so the same tank can be asked again after
    // the research.
    EXPECT_FALSE(tank->canIssueCommand(UnitCommand::siege(tank)));
    s.research(Scenario::Self, TechTypes::Tank_Siege_Mode);
    EXPECT_TRUE(tank->canIssueCommand(UnitCommand::siege(tank)));

    Unit* barracks = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(20, 20));
    // The arguments are supply used and supply total, and a Marine takes 2. With 0 of 20 used,
    // money is the only obstacle; later 20 + 2 exceeds 20, while 18 + 2 just fits.
    s.setSupply(Scenario::Self, 0, 20);
    s.setResources(Scenario::Self, 49);
    EXPECT_FALSE(barracks->train(UnitTypes::Terran_Marine));  // 50 minerals needed
    s.setResources(Scenario::Self, 50);
    s.setSupply(Scenario::Self, 20, 20);
    EXPECT_FALSE(barracks->train(UnitTypes::Terran_Marine));  // no supply left
    s.setSupply(Scenario::Self, 18, 20);
    EXPECT_TRUE(barracks->train(UnitTypes::Terran_Marine));
    EXPECT_FALSE(barracks->train(UnitTypes::Terran_Medic));  // no Academy
}

TEST(OrderTest, PlacementRules) {
    Scenario s;
    s.revealMap();
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(100, 100));
    s.setResources(Scenario::Self, 1000);
    s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(30, 30));

    EXPECT_TRUE(s.game().canBuildHere(nullptr, TilePosition(10, 10), UnitTypes::Terran_Supply_Depot));
    EXPECT_FALSE(s.game().canBuildHere(nullptr, TilePosition(62, 10), UnitTypes::Terran_Supply_Depot));  // off map
    // A depot covers 3 by 2 tiles, here 2 to 4 across and 2 to 3 down. The SCV at pixel (100, 100)
    // is on tile (3, 3), inside it.
    EXPECT_FALSE(s.game().canBuildHere(nullptr, TilePosition(2, 2), UnitTypes::Terran_Supply_Depot));  // SCV stands there
    EXPECT_TRUE(s.game().canBuildHere(scv, TilePosition(2, 2), UnitTypes::Terran_Supply_Depot));  // but may build over itself
    // The mineral field lies in row 30. A Command Center from row 33 leaves two free rows and is
    // refused; from row 35 it leaves four and is allowed.
    EXPECT_FALSE(s.game().canBuildHere(nullptr, TilePosition(30, 33), UnitTypes::Terran_Command_Center));  // near minerals
    EXPECT_TRUE(s.game().canBuildHere(nullptr, TilePosition(30, 35), UnitTypes::Terran_Command_Center));
    EXPECT_FALSE(s.game().canBuildHere(nullptr, TilePosition(10, 10), UnitTypes::Terran_Refinery));  // no geyser
}

TEST(OrderTest, DistancesAreBetweenBoxes) {
    Scenario s;
    Unit* a = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* b = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(140, 100));
    // Marine boxes reach 8 pixels left and right of the centre: 108 to 132 is a gap of 23.
    EXPECT_EQ(a->getDistance(b), 23);
    // A point inside the unit's own box is at distance 0.
    EXPECT_EQ(a->getDistance(Position(100, 100)), 0);
    // The box ends at 108, and 120 - 108 - 1 = 11, the same count of pixels between as for two
    // boxes.
    EXPECT_EQ(a->getDistance(Position(120, 100)), 11);
}

TEST(OrderTest, PathsFollowTheGround) {
    sim::MapData map = Scenario::blankMap(32, 32);
    // Tiles are stored row by row, so y * 32 + 16 is column 16 of row y. Blocking it in all 32
    // rows cuts the map in two.
    for (int y = 0; y < 32; ++y) map.tiles[size_t(y) * 32 + 16] = sim::TileKind::Blocked;  // a wall
    Scenario s(map);
    // Pixel x = 500 is in tile column 15, just left of the wall, and x = 600 below is in column
    // 18, beyond it.
    EXPECT_TRUE(s.game().hasPath(Position(16, 16), Position(500, 1000)));
    EXPECT_FALSE(s.game().hasPath(Position(16, 16), Position(600, 16)));
    EXPECT_FALSE(s.game().hasPath(Position(16 * 32 + 5, 16), Position(16, 16)));  // on the wall itself
    Unit* wraith = s.spawn(Scenario::Self, UnitTypes::Terran_Wraith, Position(16, 16));
    EXPECT_TRUE(wraith->hasPath(Position(600, 16)));  // fliers go anywhere
}

}  // namespace
