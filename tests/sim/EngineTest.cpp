/*
 * Checks which callbacks the engine delivers to a module and in what order, and what a melee start
 * puts on the map. The event tests attach a recorder to the Self seat, change the simulated world,
 * advance, and compare the whole list of recorded lines, so an extra, absent or misplaced event
 * fails the test. take() empties the recorder between steps. The melee tests build an engine
 * directly and read its players and views without a module.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

// Writes down every callback it gets, as one short line each.
class RecordingModule : public AIModule {
public:
    // Lines stay in the order the callbacks arrived. Units are written by id, which follows spawn
    // order from 0.
    std::vector<std::string> calls;
    void onStart() override { calls.push_back("start"); }
    void onEnd(bool isWinner) override { calls.push_back(isWinner ? "end won" : "end lost"); }
    void onFrame() override { calls.push_back("frame " + std::to_string(Broodwar->getFrameCount())); }
    void onSendText(std::string text) override { calls.push_back("sendText " + text); }
    void onReceiveText(Player* p, std::string text) override {
        calls.push_back("receiveText " + p->getName() + " " + text);
    }
    void onPlayerLeft(Player* p) override { calls.push_back("playerLeft " + p->getName()); }
    void onUnitDiscover(Unit* u) override { calls.push_back("discover " + std::to_string(u->getID())); }
    void onUnitEvade(Unit* u) override { calls.push_back("evade " + std::to_string(u->getID())); }
    void onUnitShow(Unit* u) override { calls.push_back("show " + std::to_string(u->getID())); }
    void onUnitHide(Unit* u) override { calls.push_back("hide " + std::to_string(u->getID())); }
    void onUnitCreate(Unit* u) override { calls.push_back("create " + std::to_string(u->getID())); }
    void onUnitDestroy(Unit* u) override { calls.push_back("destroy " + std::to_string(u->getID())); }
    void onUnitMorph(Unit* u) override { calls.push_back("morph " + std::to_string(u->getID())); }
    void onUnitRenegade(Unit* u) override { calls.push_back("renegade " + std::to_string(u->getID())); }
};

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder asks the global Broodwar for the frame count, so this scenario is made
        // current before a callback can run.
        s.makeCurrent();
        s.engine().attachModule(Scenario::Self, &module);
    }
    std::vector<std::string> take() {
        std::vector<std::string> calls;
        // Swapping with an empty list hands over what was recorded and clears the module at once,
        // so the next take() holds only later calls.
        calls.swap(module.calls);
        return calls;
    }
    Scenario s{64, 64};
    RecordingModule module;
};

TEST_F(EventTest, StartThenCreationEventsThenFrame) {
    s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(100, 100));
    s.spawn(Scenario::Enemy, UnitTypes::Terran_SCV, Position(1900, 1900));  // out of sight
    s.advance();
    // The start event and the creation events all come in the first advance, ahead of that frame's
    // own callback. The enemy SCV has id 1 and must leave no line.
    EXPECT_EQ(take(), (std::vector<std::string>{"start", "create 0", "discover 0", "show 0", "frame 0"}));
    s.advance();
    EXPECT_EQ(take(), (std::vector<std::string>{"frame 1"}));
}

TEST_F(EventTest, EnemyComingIntoAndOutOfSight) {
    Unit* own = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(1000, 1000));
    s.advance();
    take();

    s.state(enemy).position = Position(150, 100);
    s.advance();
    EXPECT_EQ(take(), (std::vector<std::string>{"discover 1", "show 1", "frame 1"}));

    s.state(own).position = Position(1900, 1900);
    s.advance();
    // Losing sight reports hide before evade, while gaining it reported discover before show.
    EXPECT_EQ(take(), (std::vector<std::string>{"hide 1", "evade 1", "frame 2"}));
}

TEST_F(EventTest, DeathMorphAndOwnerChangeOfSeenUnits) {
    Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, Position(100, 100));
    Unit* geyser = s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Vespene_Geyser, TilePosition(5, 5));
    Unit* far = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, Position(1900, 1900));
    s.advance();
    take();

    // These calls change the world between frames, and the module hears of them during the next
    // advance. The ids are 0 for the SCV, 1 for the geyser and 2 for the far Marine.
    s.engine().morphUnit(s.state(geyser), UnitTypes::Terran_Refinery);
    s.engine().changeOwner(s.state(geyser), Scenario::Self);
    s.kill(far);  // never seen: no event
    s.kill(scv);
    s.advance();
    // A death leaves sight and reach first, as the real host reports it.
    EXPECT_EQ(take(), (std::vector<std::string>{"morph 1", "renegade 1", "hide 0", "evade 0", "destroy 0", "frame 1"}));
}

TEST_F(EventTest, ChatReachesTheOtherPlayersAndTypedTextTheTypist) {
    s.advance();
    take();
    s.engine().sendChat(Scenario::Enemy, "gl hf");
    s.engine().typeText(Scenario::Self, "/show players");
    s.advance();
    EXPECT_EQ(take(), (std::vector<std::string>{"receiveText Opponent gl hf", "sendText /show players", "frame 1"}));
    // Typed text does not enter the chat log: the line typed after the chat message leaves that
    // message as the last entry.
    EXPECT_EQ(s.engine().chat().back().text, "gl hf");
}

TEST_F(EventTest, LeavingEndsTheMatchForTheOthers) {
    s.advance();
    take();
    s.engine().leaveGame(Scenario::Enemy);
    EXPECT_TRUE(s.engine().isOver());
    // The match is already over once one of the two players has left, but the recorder gets its
    // result from end(), with no further frame in between.
    s.engine().end();
    EXPECT_EQ(take(), (std::vector<std::string>{"end won"}));
    EXPECT_TRUE(s.self()->isVictorious());
    EXPECT_TRUE(s.enemy()->leftGame());
}

TEST(MeleeStartTest, EachPlayerGetsADepotFourWorkersAndFiftyMinerals) {
    sim::Engine engine(Scenario::blankMap(64, 64), {{"A", Races::Terran}, {"B", Races::Terran}});
    engine.setUpMeleeStart(1);
    for (int p = 0; p < 2; ++p) {
        sim::GameView& view = engine.view(p);
        int depots = 0, workers = 0;
        for (Unit* u : view.self()->getUnits()) {
            // Each comparison adds 1 when true and 0 when false.
            depots += u->getType() == UnitTypes::Terran_Command_Center;
            workers += u->getType() == UnitTypes::Terran_SCV;
            EXPECT_TRUE(u->isCompleted());
            // isWalkable() takes walk tiles of 8 pixels a side, so pixel 100 lies in walk tile 12.
            // It asks about terrain, which is why the depot's own centre can pass.
            EXPECT_TRUE(view.isWalkable(u->getPosition().x() / 8, u->getPosition().y() / 8));
        }
        EXPECT_EQ(depots, 1);
        EXPECT_EQ(workers, 4);
        EXPECT_EQ(view.self()->minerals(), 50);
        // Supply is counted in halves of what a player sees on screen: 20 stands for 10, and four
        // workers at 2 each use 8.
        EXPECT_EQ(view.self()->supplyTotal(), 20);
        EXPECT_EQ(view.self()->supplyUsed(), 8);
        EXPECT_NE(view.self()->getStartLocation(), TilePositions::None);
    }
    EXPECT_NE(engine.player(0).startLocation, engine.player(1).startLocation);
}

TEST(MeleeStartTest, TheSeedDecidesTheStartLocations) {
    auto startOf = [](unsigned seed) {
        sim::Engine engine(Scenario::blankMap(64, 64), {{"A", Races::Terran}, {"B", Races::Terran}});
        engine.setUpMeleeStart(seed);
        return engine.player(0).startLocation;
    };
    EXPECT_EQ(startOf(7), startOf(7));
    bool differs = false;
    // Different seeds may still pick the same start, so one seed out of 2 to 19 that differs from
    // seed 1 is enough. Seed 1 itself is compared with its own result and adds nothing.
    for (unsigned seed = 1; seed < 20; ++seed) differs = differs || startOf(seed) != startOf(1);
    EXPECT_TRUE(differs);
}

}  // namespace
