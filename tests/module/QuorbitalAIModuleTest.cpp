#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BWAPI.h"
#include "market/ScriptedTask.h"
#include "module/QuorbitalAIModule.h"
#include "scenario/Scenario.h"

namespace {

using namespace BWAPI;
using Lines = std::vector<std::string>;

const char* const AdjuntantStages[] = {"removeFinishedTasks", "generateNecessaryTasks", "prioritizeTasks",
                                       "assignTasksToAgents", "evaluateStatus",         "stepAgents"};

// A live game of player 0 driven through the stand-in host.
class ModuleTest : public ::testing::Test {
protected:
    ModuleTest() {
        s.makeCurrent();
        s.engine().attachModule(0, &module);
    }

    // Starts the game (frame 0) if needed; the next advance is then `frame`.
    void nextFrameIs(int frame) {
        if (s.engine().frame() == 0 && !module.getEnvironment()) s.advance();
        s.setFrame(frame - 1);
    }

    bool timed(const char* label) const { return module.getProfiler()->findTimer(label) != nullptr; }
    bool marketRan() const {
        for (const char* stage : AdjuntantStages)
            if (!module.getAdjuntant()->getProfiler().findTimer(stage)) return false;
        return true;
    }
    Environment& environment() { return *module.getEnvironment(); }
    std::vector<std::string> screenLines() const {
        std::vector<std::string> lines;
        for (const sim::DrawRecord& d : s.drawings(0))
            if (d.shape == sim::DrawShape::Text && d.coordinates == CoordinateType::Screen)
                lines.push_back(d.text);
        return lines;
    }
    size_t dotsDrawn() const {
        size_t dots = 0;
        for (const sim::DrawRecord& d : s.drawings(0)) dots += d.shape == sim::DrawShape::Dot;
        return dots;
    }

    sim::Scenario s;
    QuorbitalAIModule module;
};

// --- Start and end ---

TEST_F(ModuleTest, StartPrintsTheMapAndMatchUpAndRegistersTheUnitsPresent) {
    Unit* own = s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(150, 100));
    s.advance();

    EXPECT_EQ(s.printed(0), (Lines{"The map is Scenario, a 2 player map", "The match up is Terran v Terran"}));
    ASSERT_NE(module.getEnvironment(), nullptr);
    EXPECT_NE(module.getAdjuntant(), nullptr);
    ASSERT_NE(module.getLogger(), nullptr);
    EXPECT_FALSE(module.getLogger()->isEnabled());
    EXPECT_NE(module.getProfiler(), nullptr);
    EXPECT_TRUE(environment().economyViable);
    EXPECT_TRUE(environment().militaryViable);
    EXPECT_EQ(environment().self, s.self());
    EXPECT_TRUE(environment().hasAgent(own));
    EXPECT_FALSE(environment().hasAgent(enemy));
    EXPECT_TRUE(environment().remembers(own));
    EXPECT_TRUE(environment().remembers(enemy));
    EXPECT_FALSE(module.isShowingBullets());
    EXPECT_FALSE(module.isShowingVisibility());
}

TEST_F(ModuleTest, MatchUpWithoutAnEnemyNamesItsRaceUnknown) {
    s.engine().setAlliance(0, 1, true);
    s.advance();
    EXPECT_EQ(s.printed(0).at(1), "The match up is Terran v Unknown");
}

TEST_F(ModuleTest, EndReleasesEverything) {
    s.advance();
    s.engine().end();
    EXPECT_EQ(module.getEnvironment(), nullptr);
    EXPECT_EQ(module.getAdjuntant(), nullptr);
    EXPECT_EQ(module.getProfiler(), nullptr);
    EXPECT_EQ(module.getLogger(), nullptr);
}

// --- The frame cycle ---

// A host may call in before onStart or after onEnd: nothing is there to
// work on, and nothing may break.
TEST_F(ModuleTest, EveryHandlerCopesWithoutAGameInProgress) {
    Unit* own = s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    s.setFrame(50);
    auto callEveryHandler = [&] {
        module.onFrame();
        module.onSendText("/show tasks");
        module.onReceiveText(nullptr, "hello");
        module.onUnitDiscover(own);
        module.onUnitShow(own);
        module.onUnitHide(own);
        module.onUnitEvade(own);
        module.onUnitCreate(own);
        module.onUnitMorph(own);
        module.onUnitRenegade(own);
        module.onUnitDestroy(own);
        module.onPlayerLeft(s.enemy());
        module.onNukeDetect(Positions::Unknown);
        module.onSaveGame("save");
        module.onEnd(false);
    };
    callEveryHandler();
    EXPECT_EQ(module.getEnvironment(), nullptr);

    s.setFrame(0);
    s.advance();
    ASSERT_NE(module.getEnvironment(), nullptr);
    module.onEnd(true);
    s.setFrame(50);
    callEveryHandler();
    EXPECT_EQ(module.getEnvironment(), nullptr);
}

TEST_F(ModuleTest, WaitsOnTheFirstTwoFramesAndWhilePausedButStillTimesAndDraws) {
    s.engine().typeText(0, "/show visibility");
    const size_t tiles = 64 * 64;

    s.advance();  // frame 0
    EXPECT_TRUE(timed("onFrame"));
    EXPECT_FALSE(timed("Environment refresh"));
    EXPECT_EQ(dotsDrawn(), tiles);

    s.advance();  // frame 1
    EXPECT_FALSE(timed("Environment refresh"));
    EXPECT_EQ(dotsDrawn(), tiles);

    s.setPaused(true);
    nextFrameIs(10);
    s.advance();
    EXPECT_FALSE(timed("Environment refresh"));
    EXPECT_FALSE(timed("Adjuntant process"));
    EXPECT_FALSE(marketRan());
    EXPECT_EQ(dotsDrawn(), tiles);

    s.setPaused(false);
    s.advance();
    EXPECT_TRUE(timed("Environment refresh"));
    EXPECT_TRUE(timed("Adjuntant process"));
    EXPECT_TRUE(marketRan());
}

struct ViabilityCase {
    bool economy;
    bool military;
    bool keepsPlaying;
};

TEST_F(ModuleTest, LeavesOnlyWhenNeitherEconomyNorMilitaryIsViable) {
    const ViabilityCase cases[] = {{true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    for (const ViabilityCase& c : cases) {
        sim::Scenario game;
        game.makeCurrent();
        QuorbitalAIModule bot;
        game.engine().attachModule(0, &bot);
        game.advance();
        bot.getEnvironment()->economyViable = c.economy;
        bot.getEnvironment()->militaryViable = c.military;
        game.setFrame(4);
        game.advance();
        SCOPED_TRACE(testing::Message() << c.economy << " " << c.military);
        EXPECT_EQ(game.player(0).left, !c.keepsPlaying);
        EXPECT_EQ(bot.getProfiler()->findTimer("Environment refresh") != nullptr, c.keepsPlaying);
    }
}

TEST_F(ModuleTest, AsksToLeaveAgainOnEveryLaterFrame) {
    nextFrameIs(5);
    environment().economyViable = false;
    environment().militaryViable = false;
    s.advance();
    ASSERT_TRUE(s.player(0).left);
    // The host may deliver further frames after the request.
    s.player(0).left = false;
    s.player(0).defeated = false;
    module.onFrame();
    EXPECT_TRUE(s.player(0).left);
    EXPECT_FALSE(timed("Environment refresh"));
    EXPECT_FALSE(marketRan());
}

// --- Unit events ---

TEST_F(ModuleTest, CreationsOnTheFirstTwoFramesAreIgnored) {
    s.advance();
    Unit* own = s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(150, 100));
    s.advance();  // frame 1: create, discover and show of both
    EXPECT_FALSE(environment().hasAgent(own));
    EXPECT_FALSE(environment().remembers(own));
    EXPECT_FALSE(environment().remembers(enemy));
}

TEST_F(ModuleTest, CreationGivesOwnUnitsAnAgentAndEveryUnitAMemory) {
    nextFrameIs(5);
    Unit* own = s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(150, 100));
    s.advance();
    EXPECT_TRUE(environment().hasAgent(own));
    EXPECT_TRUE(environment().remembers(own));
    EXPECT_FALSE(environment().hasAgent(enemy));
    EXPECT_TRUE(environment().remembers(enemy));
    EXPECT_TRUE(timed("addAgent_onUnitCreate"));
    EXPECT_TRUE(timed("addUnitMemory_onUnitCreate"));
}

TEST_F(ModuleTest, AUnitComingIntoSightIsRemembered) {
    s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(1800, 1800));
    nextFrameIs(5);
    EXPECT_FALSE(environment().remembers(enemy));
    s.state(enemy).position = Position(150, 100);
    s.advance();
    EXPECT_TRUE(environment().remembers(enemy));
    EXPECT_TRUE(timed("addUnitMemory_onUnitDiscover"));
    EXPECT_TRUE(timed("addUnitMemory_onUnitShow"));
}

TEST_F(ModuleTest, AMorphOnFrameZeroIsHandled) {
    Unit* tank = s.spawn(0, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(100, 100));
    s.engine().morphUnit(s.state(tank), UnitTypes::Terran_Siege_Tank_Siege_Mode);
    s.advance();
    EXPECT_TRUE(timed("addAgent_onUnitMorph"));
    EXPECT_TRUE(environment().hasAgent(tank));
}

TEST_F(ModuleTest, DestructionForgetsTheUnitAndRemovesAnOwnUnitsAgent) {
    Unit* own = s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(150, 100));
    nextFrameIs(5);
    s.kill(own);
    s.kill(enemy);
    s.advance();
    EXPECT_FALSE(environment().hasAgent(own));
    EXPECT_FALSE(environment().remembers(own));
    EXPECT_FALSE(environment().remembers(enemy));
    EXPECT_TRUE(timed("removeAgent_onUnitDestroy"));
}

TEST_F(ModuleTest, ChangingHandsMovesTheAgentAndKeepsTheMemory) {
    Unit* ours = s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    Unit* watcher = s.spawn(0, UnitTypes::Terran_Marine, Position(120, 100));
    Unit* theirs = s.spawn(1, UnitTypes::Terran_Marine, Position(150, 100));
    nextFrameIs(5);
    s.engine().changeOwner(s.state(ours), 1);
    s.engine().changeOwner(s.state(theirs), 0);
    s.advance();
    EXPECT_FALSE(environment().hasAgent(ours));
    EXPECT_TRUE(environment().remembers(ours));
    EXPECT_TRUE(environment().hasAgent(theirs));
    EXPECT_TRUE(environment().remembers(theirs));
    EXPECT_TRUE(environment().hasAgent(watcher));
    EXPECT_TRUE(timed("addAgent_onUnitRenegade"));
    EXPECT_TRUE(timed("removeAgent_onUnitRenegade"));
}

// --- Status displays ---

TEST_F(ModuleTest, ShowTasksAndShowAgentsDrawTheirLinesEveryFrameTasksFirst) {
    Unit* marine = s.spawn(0, UnitTypes::Terran_Marine, Position(100, 100));
    s.state(marine).selected = true;
    nextFrameIs(5);
    auto* task = new ScriptedTask(&environment(), 20.0, true, 100, "Gather");
    environment().addTask(task);
    s.engine().typeText(0, "/show tasks");
    s.engine().typeText(0, "/show agents");
    s.advance();  // drawn before this frame's market: nothing ranked or held yet
    EXPECT_EQ(screenLines(), (Lines{"Task 'Gather': priority = 0.000, canExecute = 0, status = 0, "
                                    "needsMoreUnits = 0, message = 'None specified.'"}));

    s.advance();
    EXPECT_EQ(screenLines(), (Lines{"Task 'Gather': priority = 20.000, canExecute = 1, status = 0, "
                                    "needsMoreUnits = 1, message = 'None specified.'",
                                    "Agent 'Terran Marine': task = Gather, aptitude = 1.000, held time 1"}));
    EXPECT_EQ(s.drawings(0).at(1).y1, 20);

    s.engine().typeText(0, "/show tasks");
    s.advance();
    EXPECT_EQ(screenLines(), (Lines{"Agent 'Terran Marine': task = Gather, aptitude = 1.000, held time 2"}));
}

// --- Text ---

struct ToggleCase {
    const char* command;
    bool (QuorbitalAIModule::*isOn)() const;
};

TEST_F(ModuleTest, ToggleCommandsFlipTheirSwitchAndAreNotSent) {
    const ToggleCase cases[] = {{"/show bullets", &QuorbitalAIModule::isShowingBullets},
                                {"/show visibility", &QuorbitalAIModule::isShowingVisibility},
                                {"/show tasks", &QuorbitalAIModule::isShowingTasks},
                                {"/show agents", &QuorbitalAIModule::isShowingAgents}};
    s.advance();
    const Lines printedAtStart = s.printed(0);
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(c.command);
        module.onSendText(c.command);
        EXPECT_TRUE((module.*c.isOn)());
        module.onSendText(c.command);
        EXPECT_FALSE((module.*c.isOn)());
    }
    EXPECT_EQ(s.printed(0), printedAtStart);
    EXPECT_TRUE(s.sent(0).empty());
}

TEST_F(ModuleTest, ListingCommandsPrintOnceAndAreNotSent) {
    s.advance();
    module.onSendText("/show players");
    module.onSendText("/show forces");
    EXPECT_EQ(s.printed(0), (Lines{"The map is Scenario, a 2 player map", "The match up is Terran v Terran",
                                   "Player [0]: Quorbital is in force: Force 1",
                                   "Player [1]: Opponent is in force: Force 2",
                                   "Player [2]: Neutral is in force: Neutral",
                                   "Force Force 1 has the following players:", "  - Player [0]: Quorbital",
                                   "Force Force 2 has the following players:", "  - Player [1]: Opponent",
                                   "Force Neutral has the following players:", "  - Player [2]: Neutral"}));
    EXPECT_TRUE(s.sent(0).empty());
}

TEST_F(ModuleTest, OtherTextIsEchoedAndSentVerbatim) {
    const char* const texts[] = {"/show bullets ", "/Show bullets", "hello", "%s%n%d", ""};
    for (const char* text : texts) {
        sim::Scenario game;
        game.makeCurrent();
        QuorbitalAIModule bot;
        game.engine().attachModule(0, &bot);
        game.engine().typeText(0, text);
        game.advance();
        SCOPED_TRACE(text);
        EXPECT_EQ(game.printed(0).back(), "You typed '" + std::string(text) + "'!");
        EXPECT_EQ(game.sent(0), Lines{text});
        EXPECT_FALSE(bot.isShowingBullets());
    }
}

TEST_F(ModuleTest, ReceivedChatNamesTheSender) {
    s.advance();
    s.engine().sendChat(1, "gl %s");
    s.advance();
    EXPECT_EQ(s.printed(0).back(), "Opponent said 'gl %s'");
}

TEST_F(ModuleTest, NuclearLaunchNamesItsTargetWhenKnown) {
    module.onNukeDetect(Positions::Unknown);
    module.onNukeDetect(Position(10, 20));
    EXPECT_EQ(s.printed(0), (Lines{"Nuclear Launch Detected", "Nuclear Launch Detected at (10,20)"}));
}

TEST_F(ModuleTest, SavingNamesTheSavedGame) {
    module.onSaveGame("name");
    module.onSaveGame("%s");
    EXPECT_EQ(s.printed(0), (Lines{"The game was saved to \"name\".", "The game was saved to \"%s\"."}));
}

// --- Replays ---

TEST(ReplayTest, OnlyReportsAndShowsDiagnostics) {
    sim::Scenario s(sim::Scenario::blankMap(64, 64),
                    {{"Quorbital", Races::Terran}, {"Opponent", Races::Terran}, {"Watcher", Races::Terran}});
    s.makeCurrent();
    QuorbitalAIModule module;
    s.engine().attachModule(0, &module);
    s.setReplay(true);
    s.revealMap(0);
    s.spawn(0, UnitTypes::Terran_Barracks, Position(300, 300));
    s.spawn(1, UnitTypes::Terran_Marine, Position(1500, 1500));
    s.spawn(s.neutralId(), UnitTypes::Terran_Supply_Depot, Position(1000, 300));

    s.advance();
    EXPECT_EQ(s.printed(0), (Lines{"The map is Scenario, a 2 player map", "The following players are in this replay:",
                                   "Quorbital, playing as a Terran", "Opponent, playing as a Terran"}));
    EXPECT_TRUE(s.sent(0).empty());  // buildings of the first frames are not announced
    EXPECT_EQ(module.getEnvironment(), nullptr);
    EXPECT_EQ(module.getAdjuntant(), nullptr);
    EXPECT_EQ(module.getProfiler(), nullptr);
    EXPECT_EQ(module.getLogger(), nullptr);

    s.setFrame(1800);  // the next frame is 1:15 into the game
    s.spawn(1, UnitTypes::Terran_Barracks, Position(1600, 1500));
    Unit* marine = s.spawn(1, UnitTypes::Terran_Marine, Position(1500, 1600));
    Unit* tank = s.spawn(1, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(1400, 1600));
    s.spawn(s.neutralId(), UnitTypes::Terran_Supply_Depot, Position(1000, 600));
    s.advance();
    s.engine().morphUnit(s.state(marine), UnitTypes::Terran_Bunker);
    s.engine().morphUnit(s.state(tank), UnitTypes::Terran_Siege_Tank_Siege_Mode);
    s.engine().typeText(0, "/show visibility");
    s.engine().typeText(0, "/show forces");
    s.advance();
    EXPECT_EQ(s.sent(0), (Lines{"01:15: Opponent creates a Terran Barracks", "01:15: Opponent morphs a Terran Bunker"}));
    EXPECT_TRUE(module.isShowingVisibility());
    EXPECT_EQ(s.drawings(0).size(), size_t(64 * 64));
    EXPECT_EQ(s.printed(0).at(4), "Force Force 1 has the following players:");

    const size_t printedBefore = s.printed(0).size();
    s.engine().end();
    EXPECT_EQ(s.printed(0).size(), printedBefore);
}

}  // namespace
