// A module written the way bots for the real host are written: it reaches
// the game through BWAPI::Broodwar, keeps plain std::set<Unit*> and walks
// them with const_iterators, mines, trains workers and reports refusals.
// It is compiled with the tests so that the interface cannot drift from the
// real host's, and played for a few game minutes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BWAPI.h"
#include "scenario/Scenario.h"

using namespace BWAPI;

namespace {

// The counters are public so that the test can read them after the match; the bot itself makes no
// assertions.
class GatherAndTrain : public AIModule {
public:
    virtual void onStart() {
        // onStart still counts as before the first frame, so the flag is accepted; the test checks
        // at the end that it stayed on.
        Broodwar->enableFlag(Flag::UserInput);
        Broodwar->setCommandOptimizationLevel(1);
        Broodwar->setLocalSpeed(0);
        home = Broodwar->self()->getStartLocation();
        if (!home) home = TilePosition(2, 2);
    }

    virtual void onFrame() {
        Broodwar->drawTextScreen(5, 5, "frame %d, APM %d", Broodwar->getFrameCount(), Broodwar->getAPM());
        // Orders wait until the latency has passed, so that the effect of the last ones shows
        // before new ones are given. The position checks below are skipped on the same frames.
        if (Broodwar->getFrameCount() % Broodwar->getLatencyFrames() != 0) return;
        // This is a copy, so changes to the player's own set during the loop cannot upset the
        // iterators.
        std::set<Unit*> myUnits = Broodwar->self()->getUnits();
        for (std::set<Unit*>::const_iterator i = myUnits.begin(); i != myUnits.end(); ++i) {
            Unit* u = *i;
            if (u->getType().isWorker() && u->isIdle()) gatherNearest(u);
            if (u->getType().isResourceDepot() && !u->isTraining()) train(u);
        }
        for (Unit* u : Broodwar->self()->getUnits()) {
            Position p = u->getPosition();
            if (!p) ++offMap;  // an own unit is always on the map
            TilePosition t(p);
            // Position(t) is the tile's corner, and no pixel of the tile is farther from it than
            // 31 across and 31 down, about 43.8. More than 46 therefore means a wrong conversion.
            if (Position(t).getDistance(p) > 46) ++badConversions;
        }
    }

    virtual void onUnitComplete(Unit* unit) {
        if (unit->getPlayer() == Broodwar->self() && unit->getType().isWorker()) ++workersCompleted;
    }

    // The text goes in as an argument to "%s", so a percent sign typed in it is not read as a
    // format.
    virtual void onSendText(std::string text) { Broodwar->sendText("%s", text.c_str()); }

    int workersCompleted = 0;
    int refusals = 0;
    int offMap = 0;
    int badConversions = 0;

private:
    void gatherNearest(Unit* worker) {
        // Stays NULL when no mineral is known, and then nothing is ordered or reported. At equal
        // distances the first field met is kept.
        Unit* closest = NULL;
        std::set<Unit*> minerals = Broodwar->getMinerals();
        for (std::set<Unit*>::iterator m = minerals.begin(); m != minerals.end(); ++m)
            if (closest == NULL || worker->getDistance(*m) < worker->getDistance(closest)) closest = *m;
        if (closest != NULL && !worker->gather(closest)) report();
    }

    void train(Unit* depot) {
        UnitType worker = Broodwar->self()->getRace().getWorker();
        // Asking first means that a plain lack of minerals is no refusal; report is reached just
        // when the host says yes and then declines.
        if (Broodwar->canMake(depot, worker)) {
            if (!depot->train(worker)) report();
        }
    }

    // Must be called right after the failed call, as the next command may replace the last error.
    void report() {
        ++refusals;
        Broodwar->printf("refused: %s", Broodwar->getLastError().toString().c_str());
    }

    TilePosition home;
};

// The rest of what such bots reach for, checked by the compiler.
void usesTheRestOfTheInterface(Unit* unit) {
    // Binding results to plain std::set types is the point here: a change of return type that
    // breaks this would stop the build.
    const std::set<Unit*>& near = Broodwar->getUnitsInRadius(unit->getPosition(), 5 * TILE_SIZE);
    std::set<Unit*> inRange = unit->getUnitsInWeaponRange(unit->getType().groundWeapon());
    Broodwar->issueCommand(near, UnitCommand::stop(NULL));
    std::set<Player*> players = Broodwar->getPlayers();
    std::set<Player*> allies = Broodwar->self()->getForce()->getPlayers();
    std::set<Bullet*> bullets = Broodwar->getBullets();
    for (std::set<Bullet*>::const_iterator b = bullets.begin(); b != bullets.end(); ++b)
        (*b)->isVisible(Broodwar->enemy());
    // Fixes the order of the constructor's arguments: unit, command type, target, x, y, and the
    // unit type as a number.
    UnitCommand c(unit, UnitCommandTypes::Build, NULL, 3, 4, UnitTypes::Terran_Supply_Depot.getID());
    (void)(c < UnitCommand::stop(unit));
    int typeId = unit->getType();
    (void)typeId;
    Color grey(128, 128, 128);
    Broodwar->drawCircleMap(unit->getPosition().x(), unit->getPosition().y(), 20, grey);
    Broodwar->drawLineMap(0, 0, 10, 10, Colors::Red);
    if (unit->isLockedDown() || unit->isMaelstrommed() || unit->isStasised() || unit->getPowerUp() != NULL)
        Broodwar->sendTextEx(true, "%s", "held");
    (void)(Broodwar->getFPS() + Broodwar->getAverageFPS() + Broodwar->getLatencyFrames());
    (void)Broodwar->self()->isObserver();
    (void)Broodwar->getGameType().c_str();
    (void)Broodwar->self()->getType().getName();
    (void)(BWAPI_getRevision() + BWAPI_isDebug());
    (void)Tournament::SendText;
    (void)Errors::Unit_Busy.c_str();
    Errors::init();
    Colors::init();
    (void)Broodwar->getKeyState(K_ESCAPE);
    (void)Broodwar->getMouseState(M_LEFT);
    (void)inRange;
    (void)players;
    (void)allies;
}

TEST(HostStyleModuleTest, AModuleWrittenForTheRealHostMinesAndTrains) {
    sim::Scenario s(64, 64);
    s.spawnAtTile(sim::Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(4, 4));
    for (int i = 0; i < 4; ++i) s.spawn(sim::Scenario::Self, UnitTypes::Terran_SCV, Position(150 + 24 * i, 260));
    for (int i = 0; i < 4; ++i)
        s.spawnAtTile(s.neutralId(), UnitTypes::Resource_Mineral_Field, TilePosition(12, 2 + i));
    // The bot reaches the game through Broodwar, so the pointer has to be set before the first
    // frame calls onStart.
    s.makeCurrent(sim::Scenario::Self);
    GatherAndTrain bot;
    s.engine().attachModule(sim::Scenario::Self, &bot);
    // 4320 frames, or three minutes at 24 frames a second.
    s.advance(24 * 60 * 3);

    EXPECT_GT(s.self()->gatheredMinerals(), 200);
    EXPECT_GE(bot.workersCompleted, 3);
    // The four SCVs placed before the match do not reach the bot's counter, so they are taken off
    // the player's total.
    EXPECT_EQ(bot.workersCompleted, s.self()->completedUnitCount(UnitTypes::Terran_SCV) - 4);
    EXPECT_EQ(bot.offMap, 0);
    EXPECT_EQ(bot.badConversions, 0);
    EXPECT_FALSE(s.drawings().empty());
    EXPECT_TRUE(Broodwar->isFlagEnabled(Flag::UserInput));
    // The function is run as well as compiled, so it needs a live unit and must come before
    // Broodwar is cleared.
    usesTheRestOfTheInterface(*Broodwar->self()->getUnits().begin());
    Broodwar = nullptr;
}

}  // namespace
