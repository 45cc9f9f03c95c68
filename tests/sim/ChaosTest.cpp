#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Chaos.h"
#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Chaos;
using sim::Scenario;

namespace {

// Counts the frames and the typed lines a seat hears.
class SeatModule : public AIModule {
public:
    std::vector<int> frames;
    std::vector<std::string> typed;
    void onFrame() override { frames.push_back(Broodwar->getFrameCount()); }
    void onSendText(std::string text) override { typed.push_back(text); }
};

// Two bases in opposite corners of a blank map, each seat with a module, and
// the host turned hostile. Every unit the test wants to keep is invincible.
class ChaosTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.makeCurrent();
        for (int p : {Scenario::Self, Scenario::Enemy}) s.engine().attachModule(p, &seats[p]);
        s.engine().setEventListener([this](int player, const sim::Event& e) {
            events[player].push_back(std::to_string(int(e.type)) + " " + std::to_string(e.unit));
        });
        ownBase = keep(s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(2, 2)));
        enemyBase =
            keep(s.spawnAtTile(Scenario::Enemy, UnitTypes::Terran_Command_Center, TilePosition(58, 59)));
    }

    Unit* keep(Unit* unit) {
        s.state(unit).invincible = true;
        return unit;
    }
    const Chaos::Tally& tally() { return s.engine().chaos()->tally(); }
    // Advances until the count reads `wanted`, at most `limit` frames; false if it never did.
    template <class Count>
    bool advanceUntil(Count count, int wanted, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (count() >= wanted) return true;
            s.advance();
        }
        return count() >= wanted;
    }
    bool heard(int player, sim::EventType type, Unit* unit) const {
        const std::vector<std::string>& list = events[player];
        return std::find(list.begin(), list.end(),
                         std::to_string(int(type)) + " " + std::to_string(unit->getID())) != list.end();
    }

    Scenario s;
    SeatModule seats[2];
    std::vector<std::string> events[2];
    Unit* ownBase = nullptr;
    Unit* enemyBase = nullptr;
};

TEST_F(ChaosTest, RefusesAboutOneOrderInTenWithAReasonTheHostGives) {
    Unit* marine = keep(s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(400, 400)));
    s.advance();
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(marine->stop());
    s.engine().enableChaos(9);
    int refused = 0;
    for (int i = 0; i < 1000; ++i) {
        if (marine->stop()) continue;
        ++refused;
        Error reason = Broodwar->getLastError();
        EXPECT_TRUE(reason == Errors::Unit_Busy || reason == Errors::Incompatible_State) << reason.toString();
    }
    EXPECT_GT(refused, 60);
    EXPECT_LT(refused, 140);
    EXPECT_EQ(tally().refusedOrders, refused);
    EXPECT_EQ(std::count_if(s.orders().begin(), s.orders().end(),
                            [](const sim::OrderRecord& o) { return !o.accepted; }),
              refused);
}

// A unit handed over shows on the other side's unit list, supply and sight
// the next frame; the old owner hears of the change before the unit leaves
// its sight, the new owner hears of it too.
TEST_F(ChaosTest, AHandedOverUnitChangesSidesInEveryView) {
    Unit* marine = keep(s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(1000, 300)));
    s.engine().enableChaos(4);
    s.advance();
    ASSERT_TRUE(
        advanceUntil([&] { return tally().handOvers; }, 1, Chaos::HandOverGap + Chaos::HandOverSpread + 200));
    s.advance();
    EXPECT_EQ(s.state(marine).owner, Scenario::Enemy);
    EXPECT_FALSE(s.self()->getUnits().count(marine));
    Unit* seen = s.game(Scenario::Enemy).unitHandle(marine->getID());
    EXPECT_TRUE(s.game(Scenario::Enemy).self()->getUnits().count(seen));
    EXPECT_EQ(s.player(Scenario::Self).supplyUsed, 0);
    EXPECT_EQ(s.player(Scenario::Enemy).supplyUsed, UnitTypes::Terran_Marine.supplyRequired());
    EXPECT_TRUE(s.engine().vision(Scenario::Enemy).isVisible(1000 / 32, 300 / 32));
    EXPECT_FALSE(marine->exists());  // out of our sight now
    EXPECT_TRUE(heard(Scenario::Self, sim::EventType::UnitRenegade, marine));
    EXPECT_TRUE(heard(Scenario::Self, sim::EventType::UnitEvade, marine));
    EXPECT_TRUE(heard(Scenario::Enemy, sim::EventType::UnitRenegade, marine));
}

// The game's own death: events, losses, what hangs on the unit; and a
// player's last building is never taken.
TEST_F(ChaosTest, KillsThroughTheGamesDeathAndSparesTheLastBuilding) {
    s.state(ownBase).invincible = false;
    s.state(enemyBase).invincible = false;
    std::vector<Unit*> workers;
    for (int i = 0; i < 20; ++i)
        workers.push_back(s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(200 + 20 * i, 300)));
    s.engine().enableChaos(5);
    const int frames = 24 * 60 * 5;
    s.advance(frames);
    EXPECT_GT(tally().kills, 0);
    EXPECT_LE(tally().kills, frames / Chaos::KillGap);
    EXPECT_TRUE(ownBase->exists());
    EXPECT_TRUE(s.state(enemyBase).alive);
    // Some workers may have changed sides first: each death is its owner's.
    int dead = 0;
    for (Unit* worker : workers) {
        if (s.state(worker).alive) continue;
        ++dead;
        EXPECT_TRUE(heard(s.state(worker).owner, sim::EventType::UnitDestroy, worker));
    }
    EXPECT_EQ(dead, tally().kills);
    EXPECT_EQ(s.player(Scenario::Self).deadUnits[UnitTypes::Terran_SCV] +
                  s.player(Scenario::Enemy).deadUnits[UnitTypes::Terran_SCV],
              dead);
    EXPECT_EQ(s.player(Scenario::Self).supplyUsed + s.player(Scenario::Enemy).supplyUsed,
              (20 - dead) * UnitTypes::Terran_SCV.supplyRequired());
}

// While the chaos holds the game, the modules get their frames with the
// clock standing; it resumes on its own, and leaves a player's own pause alone.
TEST_F(ChaosTest, PausesWithTheClockStandingAndResumesOnItsOwn) {
    s.engine().enableChaos(6);
    s.advance();
    ASSERT_TRUE(advanceUntil([&] { return tally().pauses; }, 1, Chaos::PauseGap + Chaos::PauseSpread + 1));
    const int frame = s.engine().frame();
    const size_t heardBefore = seats[0].frames.size();
    int pausedFrames = 0;
    while (s.engine().isPaused() && pausedFrames <= Chaos::LongestPause) {
        s.advance();
        ++pausedFrames;
        EXPECT_EQ(seats[0].frames.back(), frame);
        EXPECT_EQ(seats[1].frames.back(), frame);
    }
    EXPECT_GE(pausedFrames, Chaos::ShortestPause);
    EXPECT_LE(pausedFrames, Chaos::LongestPause);
    EXPECT_EQ(seats[0].frames.size(), heardBefore + size_t(pausedFrames));
    s.advance();
    EXPECT_EQ(s.engine().frame(), frame + 1);

    Broodwar->pauseGame();
    const Chaos::Tally before = tally();
    s.advance(Chaos::PauseGap + Chaos::PauseSpread + Chaos::KillGap + Chaos::KillSpread);
    EXPECT_TRUE(s.engine().isPaused());
    EXPECT_EQ(s.engine().frame(), frame + 1);
    EXPECT_EQ(tally().pauses, before.pauses);
    EXPECT_EQ(tally().chatLines, before.chatLines);
}

TEST_F(ChaosTest, TypesAwkwardLinesAtEverySeat) {
    s.engine().enableChaos(7);
    s.advance(24 * 60 * 10);
    EXPECT_GT(tally().chatLines, 5);
    EXPECT_EQ(seats[0].typed.size(), size_t(tally().chatLines));
    EXPECT_EQ(seats[0].typed, seats[1].typed);
    for (const std::string& line : seats[0].typed)
        EXPECT_NE(std::find(Chaos::chatLines().begin(), Chaos::chatLines().end(), line),
                  Chaos::chatLines().end());
    bool longLine = false;
    for (const std::string& line : Chaos::chatLines()) longLine = longLine || line.size() > 4096;
    EXPECT_TRUE(longLine);
}

}  // namespace
