#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

// Hears which units changed hands, by id.
struct RenegadeLog : AIModule {
    std::vector<int> renegades;
    void onUnitRenegade(Unit* u) override { renegades.push_back(u->getID()); }
};

// A Command Center with its Comsat Station at (14, 11), both players seeing
// the whole map and hearing their events. Handles are our own view's.
struct ComsatBase {
    Scenario s;
    RenegadeLog logs[2];
    Unit* base;
    Unit* comsat;

    ComsatBase() {
        s.revealMap(Scenario::Self);
        s.revealMap(Scenario::Enemy);
        base = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(10, 10));
        comsat = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Comsat_Station, TilePosition(14, 11));
        s.setResources(Scenario::Self, 5000, 5000);
        s.setResources(Scenario::Enemy, 5000, 5000);
        s.engine().attachModule(Scenario::Self, &logs[0]);
        s.engine().attachModule(Scenario::Enemy, &logs[1]);
        s.advance();
    }
    Unit* seenBy(int player, Unit* u) { return s.game(player).unitHandle(u->getID()); }
    // Lifts the building (if it stands) and lands it at the tile.
    ::testing::AssertionResult landAt(Unit* building, TilePosition at, int player = Scenario::Self) {
        Unit* own = seenBy(player, building);
        if (!own->isLifted()) {
            if (!own->lift())
                return ::testing::AssertionFailure() << "lift: " << s.game(player).getLastError().toString();
            s.advance();
        }
        if (!own->land(at))
            return ::testing::AssertionFailure() << "land: " << s.game(player).getLastError().toString();
        for (int frame = 0; frame < 2000 && own->isLifted(); ++frame) s.advance();
        s.advance();  // the unit sets show the change the next frame
        if (own->isLifted() || own->getTilePosition() != at)
            return ::testing::AssertionFailure() << "not down there";
        return ::testing::AssertionSuccess();
    }
    // The Command Center lifts and flies off, leaving the Comsat.
    void leaveComsat() {
        ASSERT_TRUE(base->lift());
        ASSERT_TRUE(base->move(Position(40 * 32, 40 * 32)));
        s.advance(200);
    }
};

TEST(AddonLiftOffScenarioTest, ACommandCenterLiftsLeavingItsComsatAndANewOneLandingBesideItClaimsIt) {
    ComsatBase b;
    ASSERT_EQ(b.base->getAddon(), b.comsat);
    b.s.state(b.comsat).energy = 120;
    b.s.state(b.comsat).hitPoints = 400;
    // An enemy Marine at rest beside it: it shoots what is its enemy's.
    Unit* marine = b.s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(20 * 32, 12 * 32));

    ASSERT_TRUE(b.base->lift());
    EXPECT_EQ(b.base->getAddon(), nullptr);
    EXPECT_TRUE(b.comsat->exists());
    EXPECT_EQ(b.comsat->getPlayer(), b.s.self());
    EXPECT_EQ(b.comsat->getEnergy(), 120);
    EXPECT_EQ(b.comsat->getHitPoints(), 400);
    // Left alone it scans nothing, however charged.
    EXPECT_FALSE(b.comsat->useTech(TechTypes::Scanner_Sweep, Position(1500, 1500)));
    EXPECT_EQ(b.s.game().getLastError(), Errors::Incompatible_State);
    b.s.advance(24);
    EXPECT_LT(b.comsat->getHitPoints(), 400);
    EXPECT_EQ(b.comsat->getPlayer(), b.s.self());
    EXPECT_EQ(b.s.self()->completedUnitCount(UnitTypes::Terran_Comsat_Station), 1);
    b.s.kill(marine);

    ASSERT_TRUE(b.base->move(Position(40 * 32, 40 * 32)));
    Unit* second = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(30, 2));
    b.s.advance();
    ASSERT_TRUE(b.landAt(second, TilePosition(10, 10)));
    EXPECT_EQ(second->getAddon(), b.comsat);
    EXPECT_EQ(b.base->getAddon(), nullptr);
    EXPECT_EQ(b.comsat->getPlayer(), b.s.self());
    EXPECT_TRUE(b.logs[0].renegades.empty());  // it never left our hands
    EXPECT_TRUE(b.comsat->useTech(TechTypes::Scanner_Sweep, Position(1500, 1500)));
}

// A building that lands at the place where a lone add-on stands takes it
// over only if it is the add-on's own kind, whoever's add-on it is.
TEST(AddonLiftOffScenarioTest, WhoTakesOverALoneComsat) {
    struct Case {
        const char* name;
        int lander;
        UnitType type;
        bool claims;
    };
    const Case cases[] = {
        {"our Command Center", Scenario::Self, UnitTypes::Terran_Command_Center, true},
        {"the enemy's Command Center", Scenario::Enemy, UnitTypes::Terran_Command_Center, true},
        {"our Factory", Scenario::Self, UnitTypes::Terran_Factory, false},
        {"the enemy's Factory", Scenario::Enemy, UnitTypes::Terran_Factory, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComsatBase b;
        b.leaveComsat();
        Unit* lander = b.s.spawnAtTile(c.lander, c.type, TilePosition(30, 2));
        b.s.advance();
        ASSERT_TRUE(b.landAt(lander, TilePosition(10, 10), c.lander));

        Unit* theirs = b.seenBy(c.lander, b.comsat);
        Unit* landerSeen = b.seenBy(c.lander, lander);
        EXPECT_EQ(landerSeen->getAddon(), c.claims ? theirs : nullptr);
        int owner = c.claims ? c.lander : Scenario::Self;
        EXPECT_EQ(b.s.state(b.comsat).owner, owner);
        for (int p : {Scenario::Self, Scenario::Enemy})
            EXPECT_EQ(b.s.game(p).self()->completedUnitCount(UnitTypes::Terran_Comsat_Station),
                      p == owner ? 1 : 0)
                << "player " << p;
        // A change of hands is heard by the old owner and the new one.
        bool changedHands = owner != Scenario::Self;
        std::vector<int> expected = changedHands ? std::vector<int>{b.comsat->getID()} : std::vector<int>{};
        EXPECT_EQ(b.logs[0].renegades, expected);
        EXPECT_EQ(b.logs[1].renegades, expected);
        // Only its owner gives it orders; it scans once attached.
        EXPECT_EQ(b.comsat->useTech(TechTypes::Scanner_Sweep, Position(1500, 1500)),
                  owner == Scenario::Self && c.claims);
        if (changedHands) {
            EXPECT_EQ(b.s.game().getLastError(), Errors::Unit_Not_Owned);
            EXPECT_TRUE(theirs->useTech(TechTypes::Scanner_Sweep, Position(1500, 1500)));
        }
    }
}

// An add-on's work keeps its building on the ground: while it goes up, and
// while it researches; once done the building lifts and leaves it.
TEST(AddonLiftOffScenarioTest, ABuildingStaysDownWhileItsAddonIsAtWork) {
    Scenario s;
    s.revealMap();
    s.setResources(Scenario::Self, 5000, 5000);
    Unit* factory = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(10, 10));
    s.advance();
    ASSERT_TRUE(factory->buildAddon(UnitTypes::Terran_Machine_Shop));
    EXPECT_FALSE(factory->lift());  // ordered, not yet on the ground
    EXPECT_EQ(s.game().getLastError(), Errors::Incompatible_State);
    s.advance(10);
    Unit* shop = factory->getAddon();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(factory->lift());
    EXPECT_EQ(s.game().getLastError(), Errors::Incompatible_State);

    s.advance(UnitTypes::Terran_Machine_Shop.buildTime());
    ASSERT_TRUE(shop->isCompleted());
    ASSERT_TRUE(shop->research(TechTypes::Tank_Siege_Mode));
    EXPECT_FALSE(factory->lift());
    EXPECT_EQ(s.game().getLastError(), Errors::Incompatible_State);
    s.advance(TechTypes::Tank_Siege_Mode.researchTime() + 2);
    ASSERT_TRUE(s.self()->hasResearched(TechTypes::Tank_Siege_Mode));
    EXPECT_TRUE(factory->lift());
    EXPECT_EQ(factory->getAddon(), nullptr);
    EXPECT_TRUE(shop->exists());
}

// Attached, each add-on may do its work; left alone, none of it.
TEST(AddonLiftOffScenarioTest, ALoneAddonDoesNothingOnItsOwn) {
    struct Case {
        const char* name;
        UnitType building;
        UnitType addon;
        std::function<UnitCommand(Unit*)> command;
    };
    const Case cases[] = {
        {"a Comsat Station scans", UnitTypes::Terran_Command_Center, UnitTypes::Terran_Comsat_Station,
         [](Unit* u) { return UnitCommand::useTech(u, TechTypes::Scanner_Sweep, Position(1500, 1500)); }},
        {"a Nuclear Silo arms a missile", UnitTypes::Terran_Command_Center, UnitTypes::Terran_Nuclear_Silo,
         [](Unit* u) { return UnitCommand::train(u, UnitTypes::Terran_Nuclear_Missile); }},
        {"a Machine Shop researches", UnitTypes::Terran_Factory, UnitTypes::Terran_Machine_Shop,
         [](Unit* u) { return UnitCommand::research(u, TechTypes::Tank_Siege_Mode); }},
        {"a Machine Shop upgrades", UnitTypes::Terran_Factory, UnitTypes::Terran_Machine_Shop,
         [](Unit* u) { return UnitCommand::upgrade(u, UpgradeTypes::Ion_Thrusters); }},
        {"a Control Tower researches", UnitTypes::Terran_Starport, UnitTypes::Terran_Control_Tower,
         [](Unit* u) { return UnitCommand::research(u, TechTypes::Cloaking_Field); }},
        {"a Covert Ops researches", UnitTypes::Terran_Science_Facility, UnitTypes::Terran_Covert_Ops,
         [](Unit* u) { return UnitCommand::research(u, TechTypes::Lockdown); }},
        {"a Physics Lab upgrades", UnitTypes::Terran_Science_Facility, UnitTypes::Terran_Physics_Lab,
         [](Unit* u) { return UnitCommand::upgrade(u, UpgradeTypes::Colossus_Reactor); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario s;
        s.revealMap();
        s.setResources(Scenario::Self, 5000, 5000);
        s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(30, 30));
        Unit* building = s.spawnAtTile(Scenario::Self, c.building, TilePosition(10, 10));
        Unit* addon = s.spawnAtTile(Scenario::Self, c.addon, TilePosition(14, 11));
        s.advance();
        ASSERT_EQ(building->getAddon(), addon);
        EXPECT_TRUE(addon->canIssueCommand(c.command(addon)));
        ASSERT_TRUE(building->lift());
        EXPECT_FALSE(addon->canIssueCommand(c.command(addon)));
        EXPECT_EQ(s.game().getLastError(), Errors::Incompatible_State);
    }
}

// A Siege Tank comes only from a Factory with its own Machine Shop in place:
// one left behind, or another Factory's, does not do.
TEST(AddonLiftOffScenarioTest, AFactoryThatLeftItsMachineShopMakesNoSiegeTanks) {
    Scenario s;
    s.revealMap();
    s.setResources(Scenario::Self, 5000, 5000);
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(30, 30));
    Unit* factory = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(10, 10));
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Machine_Shop, TilePosition(14, 11));
    Unit* other = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(10, 20));
    s.advance();
    const UnitType tank = UnitTypes::Terran_Siege_Tank_Tank_Mode;
    EXPECT_TRUE(s.game().canMake(factory, tank));
    EXPECT_FALSE(s.game().canMake(other, tank));
    EXPECT_EQ(s.game().getLastError(), Errors::Insufficient_Tech);
    EXPECT_FALSE(other->train(tank));
    EXPECT_EQ(s.game().getLastError(), Errors::Insufficient_Tech);
    EXPECT_TRUE(other->train(UnitTypes::Terran_Vulture));

    ASSERT_TRUE(factory->lift());
    ASSERT_TRUE(factory->land(TilePosition(10, 40)));
    for (int frame = 0; frame < 2000 && factory->isLifted(); ++frame) s.advance();
    ASSERT_FALSE(factory->isLifted());
    EXPECT_EQ(factory->getAddon(), nullptr);
    EXPECT_FALSE(factory->train(tank));
    EXPECT_EQ(s.game().getLastError(), Errors::Insufficient_Tech);
}

}  // namespace
