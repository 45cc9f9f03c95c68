// What the stand-in host reports after an order, and when: the real host's
// answers, frame by frame (k = frames advanced since the order).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "scenario/Scenario.h"

using namespace BWAPI;
using sim::Scenario;

namespace {

// Gives the middle pixel of a tile: tile (10, 10) starts at pixel 320, so its centre is (336,
// 336).
Position tileCentre(int x, int y) { return Position(x * 32 + 16, y * 32 + 16); }

// Copies the ids out, so that a later comparison does not depend on the set it was taken from.
std::set<int> idsOf(const Unitset& units) {
    std::set<int> ids;
    for (Unit* u : units) ids.insert(u->getID());
    return ids;
}

// --- Within a frame, the unit sets stand still ---

// A bot that walks its own units and gives each an order that changes what
// exists or what can be seen (lift-off, a scan, an add-on, a building, a
// trained unit), while asking for the sets again inside the loop.
class OrderEveryUnit : public AIModule {
public:
    explicit OrderEveryUnit(Game& game) : game(game) {}
    void onFrame() override {
        // Acts in one frame only, the second one, since the count starts at 0. Later frames then
        // show the effect of these orders and no others.
        if (game.getFrameCount() != 1) return;
        // These are references and not copies: the loop below walks the host's own set while
        // giving orders. A set that changed within the frame could break the iteration.
        const Unitset& own = game.self()->getUnits();
        const Unitset& all = game.getAllUnits();
        ownBefore = idsOf(own);
        allBefore = idsOf(all);
        for (Unit* u : own) {
            UnitType type = u->getType();
            if (type == UnitTypes::Terran_Barracks) u->lift();
            if (type == UnitTypes::Terran_Comsat_Station) u->useTech(TechTypes::Scanner_Sweep, tileCentre(50, 50));
            if (type == UnitTypes::Terran_Factory) u->buildAddon(UnitTypes::Terran_Machine_Shop);
            if (type == UnitTypes::Terran_Command_Center) u->train(UnitTypes::Terran_SCV);
            if (type == UnitTypes::Terran_SCV) u->build(TilePosition(30, 30), UnitTypes::Terran_Supply_Depot);
            // stop() makes nothing new, so it stands for the orders that should leave the sets
            // alone anyway.
            if (type == UnitTypes::Terran_Marine) u->stop();
            // Asking again gives the same set, unchanged.
            sameObjects = sameObjects && &game.self()->getUnits() == &own && &game.getAllUnits() == &all;
            // The result is not used; the call is there so that the bullets too are asked for in
            // the middle of the walk.
            game.getBullets();
        }
        ownAfter = idsOf(own);
        allAfter = idsOf(game.getAllUnits());
    }

    Game& game;
    std::set<int> ownBefore, ownAfter, allBefore, allAfter;
    // Starts true and is only ever combined with and, so a single mismatch stays recorded to the
    // end of the loop.
    bool sameObjects = true;
};

TEST(FrameSetsTest, OrdersGivenWhileWalkingASetShowInTheNextFrameOnly) {
    Scenario s(64, 64);
    s.setResources(Scenario::Self, 1000, 1000);
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(2, 2));
    // The Command Center covers tiles 2 to 5 across, so the Comsat Station at tile 6 stands flush
    // against its right side, where an add-on belongs.
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Comsat_Station, TilePosition(6, 3));
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Barracks, TilePosition(2, 10));
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Factory, TilePosition(2, 16));
    s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Supply_Depot, TilePosition(12, 2));
    for (int i = 0; i < 3; ++i) {
        s.spawn(Scenario::Self, UnitTypes::Terran_SCV, tileCentre(20 + i, 20));
        s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(20 + i, 22));
    }
    OrderEveryUnit bot(s.game());
    s.engine().attachModule(Scenario::Self, &bot);
    // Runs frames 0 and 1, and the bot gives its orders in frame 1. Both of its snapshots were
    // taken inside that one callback.
    s.advance(2);

    EXPECT_TRUE(bot.sameObjects);
    EXPECT_EQ(bot.ownAfter, bot.ownBefore);
    EXPECT_EQ(bot.allAfter, bot.allBefore);
    // The next frame shows what the orders made: the sweep and the Machine Shop.
    s.advance();
    std::set<int> now = idsOf(s.self()->getUnits());
    // Five buildings and six units make 11 before the orders and 13 now. The SCV in training is
    // not counted yet.
    EXPECT_EQ(now.size(), bot.ownBefore.size() + 2);
}

// --- Orders and the flags they set ---

// A unit as the test puts it on the map, the order given, and what must hold
// at k = 0 (the order's own frame) and at k = 1.
struct OrderRow {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores.
    const char* name;
    UnitType type;
    // Runs after the spawn and one frame before the order, for research or state the order depends
    // on.
    std::function<void(Scenario&, Unit*)> prepare;
    // Returns the host's answer; a refusal ends the test for that row.
    std::function<bool(Unit*)> order;
    std::function<void(Unit*, int k)> expect;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// OrderRow. Without it a failure would print the row as raw bytes.
void PrintTo(const OrderRow& row, std::ostream* out) { *out << row.name; }

// Calling an empty std::function throws, so rows that need no setup name this function instead.
void noPreparation(Scenario&, Unit*) {}

const OrderRow orderRows[] = {
    {"StopSetsStopThenRests", UnitTypes::Terran_Marine, noPreparation, [](Unit* u) { return u->stop(); },
     [](Unit* u, int k) {
         // Stop lasts for the order's own frame only, then the Marine falls back to PlayerGuard.
         // It counts as idle in both.
         EXPECT_EQ(u->getOrder(), k == 0 ? Orders::Stop : Orders::PlayerGuard);
         EXPECT_TRUE(u->isIdle());
     }},
    {"CloakSetsCloak", UnitTypes::Terran_Wraith,
     [](Scenario& s, Unit*) { s.research(Scenario::Self, TechTypes::Cloaking_Field); },
     [](Unit* u) { return u->cloak(); },
     [](Unit* u, int k) {
         // The order is pinned for its own frame only, while the cloaked flag has to hold at both
         // readings.
         if (k == 0) {
             EXPECT_EQ(u->getOrder(), Orders::Cloak);
         }
         EXPECT_TRUE(u->isCloaked());
     }},
    {"DecloakSetsDecloak", UnitTypes::Terran_Wraith,
     [](Scenario& s, Unit* u) {
         s.research(Scenario::Self, TechTypes::Cloaking_Field);
         // Sets the flag directly instead of giving a cloak order, so the row depends on decloak()
         // alone.
         s.state(u).cloaked = true;
     },
     [](Unit* u) { return u->decloak(); },
     [](Unit* u, int k) {
         if (k == 0) {
             EXPECT_EQ(u->getOrder(), Orders::Decloak);
         }
         EXPECT_FALSE(u->isCloaked());
     }},
    {"LiftSetsLiftOffAtOnce", UnitTypes::Terran_Barracks, noPreparation, [](Unit* u) { return u->lift(); },
     [](Unit* u, int k) {
         EXPECT_EQ(u->getOrder(), k == 0 ? Orders::BuildingLiftOff : Orders::Nothing);
         EXPECT_TRUE(u->isLifted());
     }},
    {"MoveIsMovingFromItsFrame", UnitTypes::Terran_Marine, noPreparation,
     [](Unit* u) { return u->move(tileCentre(40, 40)); },
     [](Unit* u, int) {
         // The frame number is ignored because the same must hold at k = 0 and k = 1.
         EXPECT_TRUE(u->isMoving());
         EXPECT_EQ(u->getOrder(), Orders::Move);
     }},
    {"RightClickOnGroundIsMovingFromItsFrame", UnitTypes::Terran_Vulture, noPreparation,
     [](Unit* u) { return u->rightClick(tileCentre(40, 40)); }, [](Unit* u, int) { EXPECT_TRUE(u->isMoving()); }},
    {"AFlyerIsMovingFromItsFrame", UnitTypes::Terran_Battlecruiser, noPreparation,
     [](Unit* u) { return u->move(tileCentre(40, 40)); }, [](Unit* u, int) { EXPECT_TRUE(u->isMoving()); }},
};

class OrderFlags : public ::testing::TestWithParam<OrderRow> {};

TEST_P(OrderFlags, HoldOnTheOrdersFrameAndTheNext) {
    const OrderRow& row = GetParam();
    Scenario s(64, 64);
    Unit* u = s.spawn(Scenario::Self, row.type, tileCentre(10, 10));
    row.prepare(s, u);
    // Lets the preparation take effect first. The check that follows sets the baseline: a unit
    // found moving later was set moving by the order.
    s.advance();
    EXPECT_FALSE(u->isMoving());
    ASSERT_TRUE(row.order(u));
    for (int k = 0; k <= 1; ++k) {
        // At k = 0 the unit is read with no frame in between, which shows what the order changes
        // at once.
        if (k > 0) s.advance();
        SCOPED_TRACE("k = " + std::to_string(k));
        row.expect(u, k);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, OrderFlags, ::testing::ValuesIn(orderRows),
                         [](const ::testing::TestParamInfo<OrderRow>& info) { return std::string(info.param.name); });

TEST(OrderFlagsTest, AMoveEndsMovingOnArrival) {
    Scenario s(64, 64);
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 10));
    s.advance();
    ASSERT_TRUE(marine->move(tileCentre(14, 10)));
    // The way is 4 tiles, or 128 pixels. The limit of 300 frames turns a Marine that never arrives
    // into a failure instead of an endless loop.
    for (int frames = 0; marine->getPosition() != tileCentre(14, 10); ++frames) {
        ASSERT_LT(frames, 300);
        EXPECT_TRUE(marine->isMoving());
        s.advance();
    }
    // The loop stops on arrival without reading the flag there; the move only has to be over one
    // frame later.
    s.advance();
    EXPECT_FALSE(marine->isMoving());
}

// An SCV stopped with gas in hand keeps it but no longer gathers; one that
// had just delivered is plainly idle.
TEST(OrderFlagsTest, StoppingAGathererEndsGatheringAtOnceButKeepsItsLoad) {
    struct Row {
        bool carrying;
    };
    for (Row row : {Row{true}, Row{false}}) {
        SCOPED_TRACE(row.carrying ? "carrying" : "empty-handed");
        Scenario s(64, 64);
        s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Command_Center, TilePosition(2, 2));
        Unit* refinery = s.spawnAtTile(Scenario::Self, UnitTypes::Terran_Refinery, TilePosition(12, 2));
        s.state(refinery).resources = 5000;
        Unit* scv = s.spawn(Scenario::Self, UnitTypes::Terran_SCV, tileCentre(10, 6));
        s.advance();
        ASSERT_TRUE(scv->gather(refinery));
        s.advance();
        // Sets the load by hand, so the test need not wait for a real trip into the refinery. Both
        // rows must still count as gathering just before the stop.
        s.state(scv).carryingGas = row.carrying;
        ASSERT_TRUE(scv->isGatheringGas());

        ASSERT_TRUE(scv->stop());
        // No frame passes after stop(), so these readings show its immediate effect.
        EXPECT_FALSE(scv->isGatheringGas());
        EXPECT_EQ(scv->isCarryingGas(), row.carrying);
        EXPECT_EQ(scv->getOrder(), Orders::Stop);
        EXPECT_TRUE(scv->isIdle());
    }
}

// A unit may board a Bunker or a Dropship by its own order, as the
// transport may load it.
TEST(OrderFlagsTest, APassengerBoardsByItsOwnLoadOrder) {
    for (UnitType transportType : {UnitTypes::Terran_Bunker, UnitTypes::Terran_Dropship}) {
        SCOPED_TRACE(transportType.getName());
        Scenario s(64, 64);
        Unit* transport = s.spawnAtTile(Scenario::Self, transportType, TilePosition(10, 10));
        Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(16, 16));
        Unit* enemyTransport = s.spawnAtTile(Scenario::Enemy, transportType, TilePosition(14, 10));
        s.advance();
        // Another player's transport and the Marine itself are refused as targets, although both
        // transports are of the same type.
        EXPECT_FALSE(marine->load(enemyTransport));
        EXPECT_FALSE(marine->load(marine));
        ASSERT_TRUE(marine->load(transport));
        EXPECT_EQ(marine->getOrder(), Orders::EnterTransport);
        for (int frames = 0; !marine->isLoaded(); ++frames) {
            ASSERT_LT(frames, 300);
            s.advance();
        }
        EXPECT_EQ(marine->getTransport(), transport);
        EXPECT_EQ(transport->getLoadedUnits().size(), 1u);
    }
}

// --- The match as a whole ---

TEST(MatchFlagsTest, APausedGameStandsStillButTheModulesStillGetTheirFrames) {
    Scenario s(64, 64);
    struct Counter : AIModule {
        int frames = 0;
        void onFrame() override { ++frames; }
    } counter;
    s.engine().attachModule(Scenario::Self, &counter);
    Unit* marine = s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(10, 10));
    s.advance(5);
    ASSERT_TRUE(marine->move(tileCentre(40, 10)));
    // One frame under way before the pause, so the Marine has a move that the pause must hold and
    // the resume must continue.
    s.advance();
    s.game().pauseGame();
    const int frame = s.game().getFrameCount();
    const Position at = marine->getPosition();
    s.advance(20);
    EXPECT_TRUE(s.game().isPaused());
    EXPECT_EQ(s.game().getFrameCount(), frame);
    EXPECT_EQ(marine->getPosition(), at);
    // 5 frames, then 1 after the move order, then 20 paused ones make 26, though the game clock
    // did not advance during the last 20.
    EXPECT_EQ(counter.frames, 26);
    s.game().resumeGame();
    s.advance(5);
    EXPECT_EQ(s.game().getFrameCount(), frame + 5);
    EXPECT_NE(marine->getPosition(), at);
}

TEST(MatchFlagsTest, AReplayShowsEveryUnit) {
    Scenario s(64, 64);
    Unit* far = s.spawn(Scenario::Enemy, UnitTypes::Terran_Marine, tileCentre(60, 60));
    s.spawn(Scenario::Self, UnitTypes::Terran_Marine, tileCentre(2, 2));
    s.advance();
    EXPECT_FALSE(far->exists());
    s.setReplay(true);
    // The replay flag alone is not enough for the reading below; the views are refreshed after
    // setting it.
    s.refresh();
    EXPECT_TRUE(far->exists());
    EXPECT_EQ(far->getType(), UnitTypes::Terran_Marine);
    EXPECT_TRUE(s.game().getAllUnits().count(far));
}

// A tech is known from the start exactly when nothing researches it.
TEST(MatchFlagsTest, EachRaceStartsWithTheTechsNothingResearches) {
    Scenario s(64, 64);
    Player* self = s.self();
    for (TechType t : TechTypes::allTechTypes()) {
        // These two are placeholders in the list of techs and not something a player can know.
        if (t == TechTypes::None || t == TechTypes::Unknown) continue;
        SCOPED_TRACE(t.getName());
        EXPECT_EQ(self->hasResearched(t), t.whatResearches() == UnitTypes::None);
    }
    // Two fixed answers, so the test does not rest on whatResearches() alone, which the loop uses
    // as its measure.
    EXPECT_TRUE(self->hasResearched(TechTypes::Scanner_Sweep));
    EXPECT_FALSE(self->hasResearched(TechTypes::Stim_Packs));
}

}  // namespace
