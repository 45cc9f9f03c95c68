#include <gtest/gtest.h>

#include <vector>

#include "mechanics/Production.h"
#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// An open map in sight, money to spend and a Command Center's supply.
struct Base {
    Scenario s;
    Base() {
        s.revealMap();
        s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(2, 2));
        s.setResources(Scenario::Self, 5000, 5000);
        s.advance();
    }
    Unit* scv(Position at) { return s.spawn(Scenario::Self, UnitTypes::Terran_SCV, at); }
    // Advances until the condition holds; the frames it took, or -1.
    template <typename Condition>
    int until(Condition done, int limit = 5000) {
        for (int frames = 1; frames <= limit; ++frames) {
            s.advance();
            if (done()) return frames;
        }
        return -1;
    }
};

TEST(ProductionTest, AnSCVBuildsASupplyDepotInItsBuildTime) {
    Base b;
    Unit* scv = b.scv(tileCentre(10, 12));
    int supplyBefore = b.s.self()->supplyTotal();
    ASSERT_TRUE(scv->build(TilePosition(10, 15), UnitTypes::Terran_Supply_Depot));
    EXPECT_EQ(scv->getOrder(), Orders::PlaceBuilding);
    EXPECT_TRUE(scv->isConstructing());
    EXPECT_EQ(b.s.self()->minerals(), 5000);  // nothing paid until the foundation is laid

    ASSERT_GT(b.until([&] { return scv->getBuildUnit() != nullptr; }, 200), 0);
    Unit* depot = scv->getBuildUnit();
    EXPECT_EQ(depot->getType(), UnitTypes::Terran_Supply_Depot);
    EXPECT_EQ(depot->getTilePosition(), TilePosition(10, 15));
    EXPECT_EQ(depot->getBuildUnit(), scv);
    EXPECT_EQ(b.s.self()->minerals(), 4900);
    EXPECT_FALSE(depot->isCompleted());
    EXPECT_TRUE(depot->isBeingConstructed());
    EXPECT_EQ(depot->getOrder(), Orders::IncompleteBuilding);
    EXPECT_EQ(scv->getOrder(), Orders::ConstructingBuilding);
    EXPECT_EQ(depot->getHitPoints(), 50);  // a tenth of 500
    EXPECT_EQ(depot->getRemainingBuildTime(), 600);

    b.s.advance(300);
    EXPECT_EQ(depot->getRemainingBuildTime(), 301);  // the full time shows for one frame
    EXPECT_NEAR(depot->getHitPoints(), 275, 2);  // halfway from a tenth to full
    EXPECT_EQ(b.s.self()->supplyTotal(), supplyBefore);

    int rest = b.until([&] { return depot->isCompleted(); });
    EXPECT_EQ(rest, 302);  // 0 shows for one frame, then it is done
    EXPECT_EQ(depot->getHitPoints(), 500);
    EXPECT_EQ(b.s.self()->supplyTotal(), supplyBefore + 16);
    EXPECT_FALSE(scv->isConstructing());
    EXPECT_EQ(scv->getBuildUnit(), nullptr);
    EXPECT_EQ(depot->getBuildUnit(), nullptr);
    EXPECT_FALSE(scv->isIdle());  // let go a frame later
    // The SCV steps out of the finished depot.
    b.s.advance(30);
    EXPECT_GT(scv->getDistance(depot), 0);
    EXPECT_TRUE(scv->isIdle());
}

TEST(ProductionTest, ARefineryTakesOverItsGeyserAndCountsAsTheBuildersOwn) {
    Base b;
    Unit* geyser = b.s.spawnAtTile(b.s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(12, 16));
    Unit* scv = b.scv(tileCentre(10, 12));
    ASSERT_TRUE(scv->build(TilePosition(12, 16), UnitTypes::Terran_Refinery));
    ASSERT_GT(b.until([&] { return scv->getBuildUnit() != nullptr; }, 200), 0);
    EXPECT_EQ(scv->getBuildUnit(), geyser);
    EXPECT_EQ(geyser->getType(), UnitTypes::Terran_Refinery);
    EXPECT_EQ(geyser->getPlayer(), b.s.self());
    EXPECT_EQ(b.s.player(Scenario::Self).producedUnits[UnitTypes::Terran_Refinery], 1);
}

TEST(ProductionTest, ConstructionStallsWhenTheSCVLeavesAndResumesOnARightClick) {
    Base b;
    Unit* scv = b.scv(tileCentre(10, 12));
    Unit* other = b.scv(tileCentre(20, 12));
    ASSERT_TRUE(scv->build(TilePosition(10, 15), UnitTypes::Terran_Barracks));
    ASSERT_GT(b.until([&] { return scv->getBuildUnit() != nullptr; }, 200), 0);
    Unit* barracks = scv->getBuildUnit();
    b.s.advance(100);

    ASSERT_TRUE(scv->move(tileCentre(20, 25)));
    b.s.advance();
    int left = barracks->getRemainingBuildTime();
    int hitPoints = barracks->getHitPoints();
    b.s.advance(200);
    EXPECT_EQ(barracks->getRemainingBuildTime(), left);
    EXPECT_EQ(barracks->getHitPoints(), hitPoints);
    EXPECT_FALSE(barracks->isBeingConstructed());
    EXPECT_EQ(barracks->getBuildUnit(), nullptr);
    EXPECT_EQ(scv->getBuildUnit(), nullptr);
    EXPECT_FALSE(scv->isConstructing());

    ASSERT_TRUE(other->rightClick(barracks));
    ASSERT_GT(b.until([&] { return barracks->getBuildUnit() == other; }, 300), 0);
    EXPECT_TRUE(other->isConstructing());
    EXPECT_TRUE(barracks->isBeingConstructed());
    // It goes on from where it stopped (the frame it is taken up counts).
    EXPECT_NEAR(b.until([&] { return barracks->isCompleted(); }), left, 1);
}

TEST(ProductionTest, ABuilderWhoseSiteIsTakenGivesUpWithoutPaying) {
    Base b;
    Unit* scv = b.scv(tileCentre(10, 12));
    ASSERT_TRUE(scv->build(TilePosition(10, 15), UnitTypes::Terran_Supply_Depot));
    b.s.spawnAtTile(Scenario::Enemy, UnitTypes::Terran_Supply_Depot, TilePosition(11, 15));
    b.s.advance(200);
    EXPECT_EQ(scv->getBuildUnit(), nullptr);
    EXPECT_FALSE(scv->isConstructing());
    EXPECT_EQ(b.s.self()->minerals(), 5000);
}

TEST(ProductionTest, TrainingTakesCostUpFrontAndSupplyForTheUnitInTraining) {
    Base b;
    Unit* barracks = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(10, 10));
    b.s.advance();
    int used = b.s.self()->supplyUsed();
    ASSERT_TRUE(barracks->setRallyPoint(tileCentre(20, 20)));
    ASSERT_TRUE(barracks->train(UnitTypes::Terran_Marine));
    ASSERT_TRUE(barracks->train(UnitTypes::Terran_Marine));
    EXPECT_EQ(b.s.self()->minerals(), 4900);
    EXPECT_EQ(b.s.self()->supplyUsed(), used + 2);  // only the Marine in training holds supply
    EXPECT_TRUE(barracks->isTraining());
    EXPECT_EQ(barracks->getTrainingQueue().size(), 2u);
    EXPECT_EQ(barracks->getRemainingTrainTime(), 360);

    std::vector<Unit*> made;
    auto marines = [&] {
        made.clear();
        for (Unit* u : b.s.self()->getUnits())
            if (u->getType() == UnitTypes::Terran_Marine) made.push_back(u);
        return made.size();
    };
    EXPECT_EQ(b.until([&] { return marines() == 1; }), 362);
    Unit* marine = made.front();
    EXPECT_LE(marine->getDistance(barracks), 32);
    EXPECT_TRUE(b.s.engine().terrain().isTileWalkable(marine->getTilePosition().x(), marine->getTilePosition().y()));
    EXPECT_EQ(marine->getOrder(), Orders::Move);
    EXPECT_EQ(barracks->getTrainingQueue().size(), 1u);
    EXPECT_EQ(b.s.self()->supplyUsed(), used + 4);

    // The second one is cancelled: its money comes back, its supply is freed.
    ASSERT_TRUE(barracks->cancelTrain());
    EXPECT_EQ(b.s.self()->minerals(), 4950);
    EXPECT_EQ(b.s.self()->supplyUsed(), used + 2);
    EXPECT_FALSE(barracks->isTraining());
    b.s.advance(300);
    EXPECT_EQ(marine->getPosition(), tileCentre(20, 20));  // at the rally point
}

TEST(ProductionTest, TheQueueHoldsFiveAndItsNextUnitWaitsForSupply) {
    Base b;
    Unit* cc = *b.s.self()->getUnits().begin();
    for (int i = 0; i < 8; ++i) b.s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(20, 20));
    ASSERT_EQ(b.s.self()->supplyUsed(), 16);
    ASSERT_EQ(b.s.self()->supplyTotal(), 20);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(cc->train(UnitTypes::Terran_SCV));
    EXPECT_EQ(b.s.self()->supplyUsed(), 18);
    EXPECT_FALSE(cc->train(UnitTypes::Terran_SCV));  // five is a full queue
    b.s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(20, 20));
    ASSERT_EQ(b.s.self()->supplyUsed(), 20);

    // The first SCV comes out; the second finds no supply free and waits.
    int bt = UnitTypes::Terran_SCV.buildTime();
    b.s.advance(bt + 2);
    EXPECT_EQ(b.s.self()->completedUnitCount(UnitTypes::Terran_SCV), 1);
    EXPECT_EQ(cc->getTrainingQueue().size(), 4u);
    b.s.advance(50);
    EXPECT_EQ(cc->getRemainingTrainTime(), bt);
    EXPECT_EQ(b.s.self()->supplyUsed(), 20);

    b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(20, 2));
    b.s.advance(2);
    EXPECT_EQ(cc->getRemainingTrainTime(), bt - 1);
    EXPECT_EQ(b.s.self()->supplyUsed(), 22);
}

TEST(ProductionTest, AnAddonAttachesToItsBuildingAndBuildsItself) {
    Base b;
    Unit* factory = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(10, 10));
    b.s.advance();
    ASSERT_TRUE(factory->buildAddon(UnitTypes::Terran_Machine_Shop));
    EXPECT_EQ(b.s.self()->minerals(), 4950);
    EXPECT_EQ(b.s.self()->gas(), 4950);
    EXPECT_EQ(factory->getAddon(), nullptr);  // on the ground from the next frame
    b.s.advance();
    Unit* shop = factory->getAddon();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getType(), UnitTypes::Terran_Machine_Shop);
    EXPECT_EQ(shop->getTilePosition(), TilePosition(14, 11));  // right side, flush with the bottom
    EXPECT_TRUE(factory->isConstructing());
    EXPECT_TRUE(shop->isBeingConstructed());
    EXPECT_FALSE(factory->canIssueCommand(UnitCommand::lift(factory)));
    EXPECT_EQ(b.until([&] { return shop->isCompleted(); }), UnitTypes::Terran_Machine_Shop.buildTime());
    EXPECT_FALSE(factory->isConstructing());
    EXPECT_EQ(factory->getAddon(), shop);
    EXPECT_EQ(shop->getHitPoints(), UnitTypes::Terran_Machine_Shop.maxHitPoints());
}

TEST(ProductionTest, ResearchAndUpgradesCompleteAfterTheirTime) {
    Base b;
    Unit* academy = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Academy, TilePosition(10, 10));
    Unit* bay = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Engineering_Bay, TilePosition(20, 10));
    b.s.advance();
    ASSERT_TRUE(academy->research(TechTypes::Stim_Packs));
    ASSERT_TRUE(bay->upgrade(UpgradeTypes::Terran_Infantry_Weapons));
    EXPECT_EQ(b.s.self()->minerals(), 5000 - TechTypes::Stim_Packs.mineralPrice() -
                                          UpgradeTypes::Terran_Infantry_Weapons.mineralPrice(1));
    EXPECT_TRUE(b.s.self()->isResearching(TechTypes::Stim_Packs));
    EXPECT_TRUE(b.s.self()->isUpgrading(UpgradeTypes::Terran_Infantry_Weapons));
    EXPECT_EQ(academy->getRemainingResearchTime(), TechTypes::Stim_Packs.researchTime());
    EXPECT_EQ(academy->getTech(), TechTypes::Stim_Packs);

    EXPECT_EQ(b.until([&] { return b.s.self()->hasResearched(TechTypes::Stim_Packs); }),
              TechTypes::Stim_Packs.researchTime() + 2);
    EXPECT_FALSE(b.s.self()->isResearching(TechTypes::Stim_Packs));
    EXPECT_FALSE(academy->isResearching());
    b.until([&] { return !bay->isUpgrading(); });
    EXPECT_EQ(b.s.self()->getUpgradeLevel(UpgradeTypes::Terran_Infantry_Weapons), 1);
}

TEST(ProductionTest, CancellingGivesTheMoneyBack) {
    Base b;
    Unit* academy = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Academy, TilePosition(10, 10));
    b.s.advance();
    ASSERT_TRUE(academy->research(TechTypes::Stim_Packs));
    ASSERT_TRUE(academy->cancelResearch());
    EXPECT_EQ(b.s.self()->minerals(), 5000);
    EXPECT_EQ(b.s.self()->gas(), 5000);
    EXPECT_FALSE(b.s.self()->isResearching(TechTypes::Stim_Packs));

    Unit* scv = b.scv(tileCentre(20, 20));
    ASSERT_TRUE(scv->build(TilePosition(20, 22), UnitTypes::Terran_Barracks));
    ASSERT_GT(b.until([&] { return scv->getBuildUnit() != nullptr; }, 200), 0);
    Unit* barracks = scv->getBuildUnit();
    ASSERT_TRUE(barracks->cancelConstruction());
    EXPECT_FALSE(barracks->exists());
    EXPECT_EQ(b.s.self()->minerals(), 5000 - 150 + 150 * 3 / 4);
    EXPECT_FALSE(scv->isConstructing());
}

// Before the add-on stands on the ground nothing was built: all of it comes
// back; once it stands, three quarters.
TEST(ProductionTest, CancellingAnAddon) {
    Base b;
    Unit* factory = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(10, 10));
    b.s.advance();
    ASSERT_TRUE(factory->buildAddon(UnitTypes::Terran_Machine_Shop));
    ASSERT_TRUE(factory->cancelAddon());
    EXPECT_EQ(b.s.self()->minerals(), 5000);
    EXPECT_FALSE(factory->isConstructing());
    b.s.advance();
    EXPECT_EQ(factory->getAddon(), nullptr);
    EXPECT_TRUE(factory->isIdle());

    ASSERT_TRUE(factory->buildAddon(UnitTypes::Terran_Machine_Shop));
    b.s.advance(10);
    Unit* shop = factory->getAddon();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(factory->cancelAddon());
    EXPECT_FALSE(shop->exists());
    EXPECT_EQ(b.s.self()->minerals(), 5000 - 50 + 50 * 3 / 4);
    EXPECT_FALSE(factory->isConstructing());
}

// An add-on whose building is destroyed falls to nobody; what it was
// researching comes back to its owner, who may start it elsewhere. A building
// of its kind that lands beside it takes it.
TEST(ProductionTest, AnAddonWhoseBuildingDiesFallsToNobodyAndItsResearchIsPaidBack) {
    Base b;
    Unit* factory = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(10, 10));
    Unit* shop = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Machine_Shop, TilePosition(14, 11));
    b.s.advance();
    ASSERT_TRUE(shop->research(TechTypes::Tank_Siege_Mode));
    b.s.kill(factory);
    b.s.advance();
    EXPECT_EQ(shop->getPlayer(), b.s.neutral());
    EXPECT_FALSE(shop->isResearching());
    EXPECT_FALSE(b.s.self()->isResearching(TechTypes::Tank_Siege_Mode));
    EXPECT_EQ(b.s.self()->minerals(), 5000);
    EXPECT_EQ(b.s.self()->gas(), 5000);

    Unit* other = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(10, 20));
    b.s.advance();
    ASSERT_TRUE(other->lift());
    ASSERT_TRUE(other->land(TilePosition(10, 10)));
    ASSERT_GT(b.until([&] { return !other->isLifted(); }, 1000), 0);
    EXPECT_EQ(other->getAddon(), shop);
    EXPECT_EQ(shop->getPlayer(), b.s.self());
    EXPECT_TRUE(shop->research(TechTypes::Tank_Siege_Mode));
}

TEST(ProductionTest, ABuildingLiftsOffFliesAndLandsOnFreeGround) {
    Base b;
    Unit* barracks = b.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(10, 10));
    b.s.advance();
    ASSERT_TRUE(barracks->lift());
    EXPECT_TRUE(barracks->isLifted());
    EXPECT_FALSE(barracks->train(UnitTypes::Terran_Marine));
    // The place it stood on is open to walkers now.
    b.s.advance();
    EXPECT_TRUE(b.s.engine().mechanics().movement().occupancy().isFree(11, 11));

    EXPECT_FALSE(barracks->land(TilePosition(1, 1)));  // onto the Command Center
    ASSERT_TRUE(barracks->land(TilePosition(20, 20)));
    EXPECT_EQ(barracks->getOrder(), Orders::BuildingLand);
    ASSERT_GT(b.until([&] { return !barracks->isLifted(); }, 1000), 0);
    EXPECT_EQ(barracks->getTilePosition(), TilePosition(20, 20));
    EXPECT_TRUE(barracks->train(UnitTypes::Terran_Marine));
}

TEST(ProductionTest, ASiegeTankChangesModeAfterTheTransition) {
    Base b;
    b.s.research(Scenario::Self, TechTypes::Tank_Siege_Mode);
    Unit* tank = b.s.spawn(Scenario::Self, UnitTypes::Terran_Siege_Tank_Tank_Mode, tileCentre(20, 20));
    b.s.advance();
    ASSERT_TRUE(tank->siege());
    EXPECT_EQ(tank->getOrder(), Orders::Sieging);
    EXPECT_EQ(b.until([&] { return tank->isSieged(); }), sim::Production::SiegeFrames);
    EXPECT_EQ(tank->getType(), UnitTypes::Terran_Siege_Tank_Siege_Mode);
    EXPECT_EQ(tank->getHitPoints(), 150);
    EXPECT_FALSE(tank->move(tileCentre(30, 30)));
    ASSERT_TRUE(tank->unsiege());
    EXPECT_EQ(b.until([&] { return !tank->isSieged(); }), sim::Production::SiegeFrames);
    EXPECT_EQ(tank->getType(), UnitTypes::Terran_Siege_Tank_Tank_Mode);
    EXPECT_TRUE(tank->move(tileCentre(30, 30)));
}

}  // namespace
