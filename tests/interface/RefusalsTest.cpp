#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// A small base of player 0 with money and supply to spare, an enemy Marine
// and a Marine already dead; each case gets a base of its own.
struct Base {
    Base() {
        s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(2, 2));
        barracks = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(10, 10));
        academy = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Academy, TilePosition(20, 10));
        scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, tileCentre(16, 16));
        marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(17, 16));
        enemyMarine = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, tileCentre(18, 16));
        dead = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(19, 16));
        s.kill(dead);
        s.setResources(Scenario::Self, 1000, 1000);
        s.advance();
    }
    Game& game() { return s.game(); }

    Scenario s;
    Unit* barracks;
    Unit* academy;
    Unit* scv;
    Unit* marine;
    Unit* enemyMarine;
    Unit* dead;
};

struct Case {
    const char* what;
    std::function<bool(Base&)> call;
    Error reason;  // Errors::None: the call succeeds
};

// Every refused order and failed check says why, with the real host's code;
// an order taken or a check passed clears the reason.
TEST(RefusalsTest, EachRefusalCarriesTheHostsReason) {
    const std::vector<Case> cases = {
        {"order to a dead unit", [](Base& b) { return b.dead->move(tileCentre(5, 5)); }, Errors::Unit_Does_Not_Exist},
        {"order to another's unit", [](Base& b) { return b.enemyMarine->stop(); }, Errors::Unit_Not_Owned},
        {"train what the building does not make",
         [](Base& b) { return b.barracks->train(UnitTypes::Terran_SCV); }, Errors::Incompatible_UnitType},
        {"train with a full queue",
         [](Base& b) {
             for (int i = 0; i < 5; ++i) b.barracks->train(UnitTypes::Terran_Marine);
             return b.barracks->train(UnitTypes::Terran_Marine);
         },
         Errors::Unit_Busy},
        {"train without supply",
         [](Base& b) {
             b.s.setSupply(Scenario::Self, 20, 20);
             return b.barracks->train(UnitTypes::Terran_Marine);
         },
         Errors::Insufficient_Supply},
        {"build on a taken place",
         [](Base& b) { return b.scv->build(TilePosition(10, 10), UnitTypes::Terran_Supply_Depot); },
         Errors::Unbuildable_Location},
        {"build off the map",
         [](Base& b) { return b.scv->build(TilePosition(70, 3), UnitTypes::Terran_Supply_Depot); },
         Errors::Invalid_Tile_Position},
        {"build without the money",
         [](Base& b) {
             b.s.setResources(Scenario::Self, 99, 0);
             return b.scv->build(TilePosition(30, 30), UnitTypes::Terran_Supply_Depot);
         },
         Errors::Insufficient_Minerals},
        {"research elsewhere than its building",
         [](Base& b) { return b.barracks->research(TechTypes::Stim_Packs); }, Errors::Incompatible_UnitType},
        {"research twice",
         [](Base& b) {
             b.s.research(Scenario::Self, TechTypes::Stim_Packs);
             return b.academy->research(TechTypes::Stim_Packs);
         },
         Errors::Already_Researched},
        {"upgrade past its last level",
         [](Base& b) {
             b.s.setUpgradeLevel(Scenario::Self, UpgradeTypes::U_238_Shells, 1);
             return b.academy->upgrade(UpgradeTypes::U_238_Shells);
         },
         Errors::Fully_Upgraded},
        {"spell not researched", [](Base& b) { return b.marine->useTech(TechTypes::Stim_Packs); },
         Errors::Insufficient_Tech},
        {"spell the unit lacks", [](Base& b) { return b.scv->useTech(TechTypes::Stim_Packs); },
         Errors::Incompatible_TechType},
        {"gather from a Marine", [](Base& b) { return b.scv->gather(b.marine); }, Errors::Invalid_Parameter},
        {"Game::issueCommand to another's units",
         [](Base& b) { return b.game().issueCommand(Unitset{b.enemyMarine}, UnitCommand::stop(nullptr)); },
         Errors::Unit_Not_Owned},
        {"canBuildHere off the map",
         [](Base& b) { return b.game().canBuildHere(nullptr, TilePosition(-1, 3), UnitTypes::Terran_Supply_Depot); },
         Errors::Invalid_Tile_Position},
        {"canBuildHere on a taken place",
         [](Base& b) { return b.game().canBuildHere(b.scv, TilePosition(10, 10), UnitTypes::Terran_Supply_Depot); },
         Errors::Unbuildable_Location},
        {"canMake without the gas",
         [](Base& b) {
             b.s.setResources(Scenario::Self, 1000, 0);
             return b.game().canMake(nullptr, UnitTypes::Terran_Firebat);
         },
         Errors::Insufficient_Gas},
        {"canMake with another's builder",
         [](Base& b) { return b.game().canMake(b.enemyMarine, UnitTypes::Terran_Marine); }, Errors::Unit_Not_Owned},
        {"canMake with the wrong builder",
         [](Base& b) { return b.game().canMake(b.scv, UnitTypes::Terran_Marine); }, Errors::Incompatible_UnitType},
        {"canMake without the buildings it needs",
         [](Base& b) { return b.game().canMake(nullptr, UnitTypes::Terran_Starport); }, Errors::Insufficient_Tech},
        {"canResearch twice",
         [](Base& b) {
             b.s.research(Scenario::Self, TechTypes::Stim_Packs);
             return b.game().canResearch(b.academy, TechTypes::Stim_Packs);
         },
         Errors::Already_Researched},
        {"canUpgrade elsewhere than its building",
         [](Base& b) { return b.game().canUpgrade(b.barracks, UpgradeTypes::U_238_Shells); },
         Errors::Incompatible_UnitType},
        // What succeeds says so.
        {"move", [](Base& b) { return b.marine->move(tileCentre(5, 5)); }, Errors::None},
        {"canMake", [](Base& b) { return b.game().canMake(b.barracks, UnitTypes::Terran_Marine); }, Errors::None},
        {"canBuildHere", [](Base& b) { return b.game().canBuildHere(b.scv, TilePosition(30, 30), UnitTypes::Terran_Supply_Depot); },
         Errors::None},
        {"canResearch", [](Base& b) { return b.game().canResearch(b.academy, TechTypes::Stim_Packs); }, Errors::None},
    };
    for (const Case& c : cases) {
        Base base;
        base.game().setLastError(c.reason == Errors::None ? Errors::Unknown : Errors::None);
        EXPECT_EQ(c.call(base), c.reason == Errors::None) << c.what;
        EXPECT_EQ(base.game().getLastError(), c.reason) << c.what << ": " << base.game().getLastError().toString();
    }
}

}  // namespace
