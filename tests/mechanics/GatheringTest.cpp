#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "mechanics/Gathering.h"
#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

constexpr int FramesPerMinute = 24 * 60;  // a game minute at fastest speed

// A Command Center with one mineral field above it, three tiles of open
// ground between them: the usual distance of a main base's closest patch.
struct MiningBase {
    Scenario s;
    Unit* depot;
    Unit* field;
    MiningBase() {
        s.revealMap();
        depot = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(20, 20));
        field = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(21, 16));
        s.state(field).resources = s.state(field).initialResources = 1500;
        s.setResources(Scenario::Self, 0);
        s.advance();
    }
    Unit* worker(int i = 0) {
        return s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(660 + 24 * i, 740));
    }
    // Minerals brought home per game minute, measured over a few minutes
    // after the workers' first trip.
    double mineralsPerMinute(int workers) {
        std::vector<Unit*> scvs;
        for (int i = 0; i < workers; ++i) scvs.push_back(worker(i));
        for (Unit* scv : scvs) EXPECT_TRUE(scv->gather(field));
        s.advance(400);
        int before = s.self()->gatheredMinerals();
        s.advance(3 * FramesPerMinute);
        return (s.self()->gatheredMinerals() - before) / 3.0;
    }
};

TEST(GatheringTest, OneWorkerMinesAboutAsFastAsInTheGame) {
    MiningBase base;
    double rate = base.mineralsPerMinute(1);
    // Liquipedia's mining page gives 65 minerals a minute for one SCV on a
    // patch of a standard main: a trip of about 177 frames.
    EXPECT_NEAR(rate, 65, 65 * 0.05);
    std::printf("one worker: %.1f minerals per game minute\n", rate);
}

// The game's steps of a trip: the worker sees that it reached its field at
// its next look at its order, works 75 frames and sees the end at a look
// (so a load takes 75 to 83 frames at the field), heads home at once, sees
// that it reached the depot at a look and sets out again at the next one.
TEST(GatheringTest, ATripTakesTheGamesStepsAtTheFieldAndAtTheDepot) {
    MiningBase base;
    Unit* scv = base.worker();
    ASSERT_TRUE(scv->gather(base.field));
    std::vector<int> miningFrames, standingAtDepot;
    int mining = 0, standing = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        base.s.advance();
        if (scv->getOrder() == Orders::MiningMinerals) {
            ++mining;
        } else if (mining > 0) {
            miningFrames.push_back(mining);
            mining = 0;
        }
        bool atDepot = scv->getDistance(base.depot) == 0 && !scv->isMoving();
        if (atDepot) {
            ++standing;
        } else if (standing > 0) {
            standingAtDepot.push_back(standing);
            standing = 0;
        }
    }
    ASSERT_GE(miningFrames.size(), 8u);
    for (int frames : miningFrames) {
        EXPECT_GE(frames, sim::Gathering::MineralWorkFrames);
        EXPECT_LT(frames, sim::Gathering::MineralWorkFrames + sim::Gathering::OrderCheckFrames);
    }
    ASSERT_GE(standingAtDepot.size(), 8u);
    for (int frames : standingAtDepot) {
        // Up to a look to see it arrived, then a look to set out.
        EXPECT_GE(frames, sim::Gathering::OrderCheckFrames);
        EXPECT_LE(frames, 2 * sim::Gathering::OrderCheckFrames);
    }
}

// A worker that finds its field taken turns to the nearest free field
// within 8 tiles; it waits at its own only when there is none, and then
// takes it as soon as the miner leaves.
TEST(GatheringTest, AWorkerThatFindsItsFieldTakenTurnsToAFreeFieldNearbyOrWaits) {
    struct Case {
        const char* what;
        int otherFieldTileX;   // another field, on the row of the first one (tile 21): 2, 4 or 11 tiles right
        bool otherTaken;
        bool turns;
    };
    const Case cases[] = {
        {"a free field beside it", 23, false, true},
        {"a free field 4 tiles away", 25, false, true},
        {"a free field 11 tiles away", 32, false, false},
        {"the other field taken too", 23, true, false},
    };
    for (const Case& c : cases) {
        MiningBase base;
        Unit* other = base.s.spawnAtTile(base.s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(c.otherFieldTileX, 16));
        base.s.state(other).resources = 1500;
        Unit* miner = base.worker(0);
        ASSERT_TRUE(miner->gather(base.field));
        if (c.otherTaken) {
            ASSERT_TRUE(base.worker(2)->gather(other));
        }
        for (int i = 0; i < 300 && miner->getOrder() != Orders::MiningMinerals; ++i) base.s.advance();
        ASSERT_EQ(miner->getOrder(), Orders::MiningMinerals) << c.what;
        Unit* late = base.worker(1);
        ASSERT_TRUE(late->gather(base.field));
        bool waited = false;
        for (int i = 0; i < 200 && late->getOrder() != Orders::MiningMinerals; ++i) {
            base.s.advance();
            waited = waited || late->getOrder() == Orders::WaitForMinerals;
        }
        EXPECT_EQ(late->getOrder(), Orders::MiningMinerals) << c.what;
        EXPECT_EQ(late->getOrderTarget(), c.turns ? other : base.field) << c.what;
        EXPECT_EQ(waited, !c.turns) << c.what;
        if (!c.turns) {
            EXPECT_NE(miner->getOrder(), Orders::MiningMinerals) << c.what;  // the miner had left
        }
    }
}

TEST(GatheringTest, ThreeWorkersOnOneFieldTakeTurnsAndDoNotMineThreeTimesAsFast) {
    MiningBase one;
    double single = one.mineralsPerMinute(1);
    MiningBase three;
    std::vector<Unit*> scvs;
    for (int i = 0; i < 3; ++i) scvs.push_back(three.worker(i));
    for (Unit* scv : scvs) ASSERT_TRUE(scv->gather(three.field));
    bool someoneWaited = false;
    for (int frame = 0; frame < 400; ++frame) {
        three.s.advance();
        int mining = 0;
        for (Unit* scv : scvs) {
            mining += scv->getOrder() == Orders::MiningMinerals;
            someoneWaited = someoneWaited || scv->getOrder() == Orders::WaitForMinerals;
            EXPECT_TRUE(scv->isGatheringMinerals());
        }
        EXPECT_LE(mining, 1);  // one miner at a field at a time
    }
    EXPECT_TRUE(someoneWaited);
    int before = three.s.self()->gatheredMinerals();
    three.s.advance(3 * FramesPerMinute);
    double rate = (three.s.self()->gatheredMinerals() - before) / 3.0;
    // The field itself is the limit: one load per mining time at best.
    EXPECT_GT(rate, single * 1.5);
    EXPECT_LT(rate, single * 2.2);
    EXPECT_LE(rate, 8.0 * FramesPerMinute / sim::Gathering::MineralWorkFrames);
    std::printf("three workers on one field: %.1f minerals per game minute (one: %.1f)\n", rate, single);
}

TEST(GatheringTest, AWorkerGoesMinesCarriesHomeAndComesBack) {
    MiningBase base;
    Unit* scv = base.worker();
    ASSERT_TRUE(scv->gather(base.field));
    std::vector<Order> seen;
    for (int frame = 0; frame < 400; ++frame) {
        base.s.advance();
        if (seen.empty() || seen.back() != scv->getOrder()) seen.push_back(scv->getOrder());
        if (scv->getOrder() == Orders::ReturnMinerals) {
            EXPECT_TRUE(scv->isCarryingMinerals());
            EXPECT_EQ(scv->getOrderTarget(), base.depot);
        }
        if (scv->getOrder() == Orders::MiningMinerals) {
            EXPECT_TRUE(base.field->isBeingGathered());
        }
    }
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen[0], Orders::MoveToMinerals);
    EXPECT_EQ(seen[1], Orders::MiningMinerals);
    EXPECT_EQ(seen[2], Orders::ReturnMinerals);
    EXPECT_EQ(seen[3], Orders::MoveToMinerals);
    EXPECT_EQ(scv->getOrderTarget() == base.field || scv->getOrderTarget() == base.depot, true);
    EXPECT_EQ(base.s.self()->minerals(), base.s.self()->gatheredMinerals());
    EXPECT_EQ(base.field->getResources(), 1500 - base.s.self()->gatheredMinerals() - (scv->isCarryingMinerals() ? 8 : 0));
}

TEST(GatheringTest, AnEmptyFieldDisappearsAndItsWorkerMovesToTheNextOne) {
    MiningBase base;
    sim::SimUnit& field = base.s.state(base.field);
    field.resources = 12;
    Unit* spare = base.s.spawnAtTile(base.s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(24, 16));
    base.s.state(spare).resources = 1500;
    Unit* scv = base.worker();
    ASSERT_TRUE(scv->gather(base.field));
    base.s.advance(800);
    EXPECT_FALSE(base.field->exists());
    EXPECT_FALSE(field.alive);
    EXPECT_GE(base.s.self()->gatheredMinerals(), 12);
    EXPECT_EQ(base.s.self()->gatheredMinerals() % 8, 4);  // a full load, then the last four
    EXPECT_TRUE(scv->isGatheringMinerals());
    EXPECT_LT(spare->getResources(), 1500);
}

// Hears the unit events of its player.
struct EventLog : AIModule {
    std::vector<std::string> events;
    void onUnitMorph(Unit* u) override { events.push_back("morph " + u->getType().getName()); }
    void onUnitRenegade(Unit* u) override { events.push_back("renegade " + u->getType().getName()); }
};

TEST(GatheringTest, ARefineryIsTheGeyserMorphedAndGivesGasOnlyWhenFinished) {
    MiningBase base;
    EventLog log;
    base.s.engine().attachModule(Scenario::Self, &log);
    Unit* geyser = base.s.spawnAtTile(base.s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(28, 20));
    base.s.state(geyser).resources = 5000;
    base.s.setResources(Scenario::Self, 100);
    Unit* scv = base.worker();
    ASSERT_TRUE(scv->build(TilePosition(28, 20), UnitTypes::Terran_Refinery));
    for (int frame = 0; frame < 300 && scv->getBuildUnit() == nullptr; ++frame) base.s.advance();
    ASSERT_EQ(scv->getBuildUnit(), geyser);  // the same unit, now ours
    base.s.advance();
    EXPECT_EQ(geyser->getType(), UnitTypes::Terran_Refinery);
    EXPECT_EQ(geyser->getPlayer(), base.s.self());
    EXPECT_EQ(geyser->getResources(), 5000);
    EXPECT_FALSE(geyser->isCompleted());
    EXPECT_EQ(base.s.self()->minerals(), 0);
    EXPECT_EQ(log.events, (std::vector<std::string>{"morph Terran Refinery", "renegade Terran Refinery"}));

    Unit* gasWorker = base.worker(1);
    EXPECT_FALSE(gasWorker->gather(geyser));  // not finished yet
    base.s.advance(UnitTypes::Terran_Refinery.buildTime() + 1);  // done the frame after its time shows 0
    ASSERT_TRUE(geyser->isCompleted());
    EXPECT_EQ(base.s.self()->gas(), 0);

    ASSERT_TRUE(gasWorker->gather(geyser));
    base.s.advance(400);
    EXPECT_TRUE(gasWorker->isGatheringGas());
    EXPECT_GE(base.s.self()->gas(), 16);
    EXPECT_EQ(base.s.self()->gas() % 8, 0);
    EXPECT_EQ(geyser->getResources(), 5000 - base.s.self()->gatheredGas() - (gasWorker->isCarryingGas() ? 8 : 0));
}

TEST(GatheringTest, ThreeWorkersSaturateARefinery) {
    // Gas per game minute by the number of workers on one refinery three
    // tiles beside the depot. Liquipedia: about 103 gas a minute for one
    // worker and at most about 309 for the geyser (one worker inside at a time).
    struct Case {
        int workers;
        double atLeast;
        double atMost;
    };
    const Case cases[] = {{1, 90, 120}, {3, 270, 312}, {4, 270, 312}};
    for (const Case& c : cases) {
        MiningBase base;
        Unit* refinery = base.s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Refinery, TilePosition(27, 20));
        base.s.state(refinery).resources = 5000;
        std::vector<Unit*> scvs;
        for (int i = 0; i < c.workers; ++i) scvs.push_back(base.worker(i));
        for (Unit* scv : scvs) ASSERT_TRUE(scv->gather(refinery));
        base.s.advance(400);
        int before = base.s.self()->gatheredGas();
        base.s.advance(3 * FramesPerMinute);
        double rate = (base.s.self()->gatheredGas() - before) / 3.0;
        EXPECT_GE(rate, c.atLeast) << c.workers << " workers";
        EXPECT_LE(rate, c.atMost) << c.workers << " workers";
        std::printf("%d on gas: %.1f gas per game minute\n", c.workers, rate);
    }
}

}  // namespace
