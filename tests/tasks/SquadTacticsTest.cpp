/*
 * Checks which single order, if any, SquadTactics::act gives a squad member in a described
 * situation. Each case builds a world with one member and one enemy, fills in a Situation by hand,
 * calls act once and compares the unit's order log before and after. The later tests add two
 * limits: no unit is sent after a target it cannot hit, and an order already being carried out is
 * not given again. The world must be initialized and advanced after the units are placed and
 * before act is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "market/MarketWorld.h"
#include "tasks/military/SquadTactics.h"
#include "world/MapSector.h"

using namespace BWAPI;

namespace {

// One member of a group beside an enemy, and the order its turn gives.
struct TacticsCase {
    const char* name;
    UnitType type;
    // The first two are the member's starting state. The third grants both Cloaking Field and
    // siege mode, so the Wraith and tank rows share one flag.
    bool sieged, cloaked, researched;
    // Where the group is relative to the member, and what it knows.
    bool near, medicNear, siegeTooFar, withTarget, advancing, enemyInRange;
    // The command the turn gives, or None for no order.
    UnitCommandType expected;
};

class SquadTacticsTest : public ::testing::Test {};

TEST_F(SquadTacticsTest, EachUnitTypeActsOnItsSituation) {
    const UnitCommandType none = UnitCommandTypes::None;
    // The flags are positional, in the order of the struct: sieged, cloaked, researched, then
    // near, medicNear, siegeTooFar, withTarget, advancing, enemyInRange. In "marine away" near is
    // false while withTarget and enemyInRange are true, and the answer is Move: regrouping comes
    // before fighting. In "medic beyond its radius" near is true but medicNear is false, which is
    // enough to move a Medic though a Marine would stay and fight.
    const TacticsCase cases[] = {
        // Marines: regroup when away, fight the target, advance or hold.
        {"marine away", UnitTypes::Terran_Marine, false, false, false, false, false, false, true, false, true,
         UnitCommandTypes::Move},
        {"marine near a target", UnitTypes::Terran_Marine, false, false, false, true, true, false, true, false, true,
         UnitCommandTypes::Attack_Unit},
        {"marine advancing", UnitTypes::Terran_Marine, false, false, false, true, true, false, false, true, false,
         UnitCommandTypes::Move},
        {"marine waiting", UnitTypes::Terran_Marine, false, false, false, true, true, false, false, false, false, none},
        // Medics keep closer, and stop to heal in a fight.
        {"medic beyond its radius", UnitTypes::Terran_Medic, false, false, false, true, false, false, true, false,
         false, UnitCommandTypes::Move},
        {"medic in a fight", UnitTypes::Terran_Medic, false, false, false, true, true, false, true, false, false,
         UnitCommandTypes::Stop},
        // Wraiths cloak before they fight when they can.
        {"wraith fighting cloaks", UnitTypes::Terran_Wraith, false, false, true, true, true, false, true, false, false,
         UnitCommandTypes::Cloak},
        {"wraith without the tech attacks", UnitTypes::Terran_Wraith, false, false, false, true, true, false, true,
         false, false, UnitCommandTypes::Attack_Unit},
        {"cloaked wraith with nothing to do decloaks", UnitTypes::Terran_Wraith, false, true, true, true, true, false,
         false, false, false, UnitCommandTypes::Decloak},
        // Tanks dig in while they wait and when siege mode reaches the enemy.
        {"tank waiting near a quiet group sieges", UnitTypes::Terran_Siege_Tank_Tank_Mode, false, false, true, true,
         true, false, false, false, false, UnitCommandTypes::Siege},
        {"tank advancing moves", UnitTypes::Terran_Siege_Tank_Tank_Mode, false, false, true, true, true, false, false,
         true, false, UnitCommandTypes::Move},
        {"tank in a fight sieges", UnitTypes::Terran_Siege_Tank_Tank_Mode, false, false, true, true, true, false, true,
         false, true, UnitCommandTypes::Siege},
        {"tank without siege mode fights as a marine", UnitTypes::Terran_Siege_Tank_Tank_Mode, false, false, false,
         true, true, false, true, false, true, UnitCommandTypes::Attack_Unit},
        {"sieged tank shoots", UnitTypes::Terran_Siege_Tank_Siege_Mode, true, false, true, true, true, false, true,
         false, true, UnitCommandTypes::Attack_Unit},
        {"sieged tank stays while the group waits", UnitTypes::Terran_Siege_Tank_Siege_Mode, true, false, true, true,
         true, false, false, false, false, none},
        {"sieged tank follows a group gone far", UnitTypes::Terran_Siege_Tank_Siege_Mode, true, false, true, false,
         false, true, false, false, false, UnitCommandTypes::Unsiege},
        {"sieged tank packs up to advance", UnitTypes::Terran_Siege_Tank_Siege_Mode, true, false, true, true, true,
         false, false, true, false, UnitCommandTypes::Unsiege},
        // Anything else stays with the group.
        {"ghost regroups", UnitTypes::Terran_Ghost, false, false, false, true, true, false, true, false, false,
         UnitCommandTypes::Move},
    };
    for (const TacticsCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarketWorld w;
        w.s.revealMap();
        // Techs are granted before the environment is initialized, so it starts out with them in
        // place.
        if (c.researched) {
            w.s.research(sim::Scenario::Self, TechTypes::Cloaking_Field);
            w.s.research(sim::Scenario::Self, TechTypes::Tank_Siege_Mode);
        }
        Agent* member = w.agentFor(c.type, Position(500, 500));
        sim::SimUnit& state = w.s.state(member->unit);
        // Siege and cloak are set directly on the simulator's unit and not ordered, so getting the
        // member into its starting state adds nothing to its order log.
        state.sieged = c.sieged;
        state.cloaked = c.cloaked;
        // Plenty for cloaking, so a Wraith that does not cloak is held back by the missing tech
        // and not by its energy.
        state.energy = 200;
        // The near place is 200 pixels from the member, within the reach of siege mode; the far
        // one is about 1400 pixels away, out of reach for every unit in the table.
        Unit* enemy = w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine,
                                c.enemyInRange ? Position(700, 500) : Position(1500, 1500));
        w.environment->initialize();
        w.s.advance();

        // act is told the distances as flags. The member is about 424 pixels from the gather point
        // in every row, so near, medicNear and siegeTooFar come from the table and not from the
        // positions.
        SquadTactics::Situation situation;
        situation.gatherPoint = Position(800, 800);
        situation.target = c.withTarget ? enemy : nullptr;
        situation.near = c.near;
        situation.medicNear = c.medicNear;
        situation.siegeTooFar = c.siegeTooFar;
        // A sector means the group advances and null means it waits. Tile (50, 50) is pixel (1600,
        // 1600), well away from both the member and the gather point, so advancing calls for a
        // real move.
        situation.advanceTo = c.advancing ? w.environment->sectorAt(TilePosition(50, 50)) : nullptr;
        // Only the growth of the log is judged, so an order from the setup would not be mistaken
        // for one from act.
        size_t before = w.s.ordersOf(member->unit).size();
        SquadTactics::act(member, situation);
        const auto orders = w.s.ordersOf(member->unit);
        if (c.expected == none) {
            EXPECT_EQ(orders.size(), before);
        } else {
            // Exactly one order may be added: a tank told to siege and attack in the same turn
            // would fail here. The assertion also guards back() below against an empty log, and on
            // failure it ends the test with the later rows not run.
            ASSERT_EQ(orders.size(), before + 1);
            EXPECT_EQ(orders.back().command, c.expected);
        }
    }
}

// The group's focus is a Wraith out of everybody's reach: whoever can shoot
// up goes for it, a tank (in either way it fights) keeps its place.
TEST_F(SquadTacticsTest, NobodyIsSentAfterATargetItCannotHit) {
    struct Case {
        const char* name;
        UnitType type;
        bool siegeResearched;
        UnitCommandType expected;
    };
    const Case cases[] = {
        {"tank", UnitTypes::Terran_Siege_Tank_Tank_Mode, true, UnitCommandTypes::None},
        {"tank without siege mode, as a marine", UnitTypes::Terran_Siege_Tank_Tank_Mode, false,
         UnitCommandTypes::None},
        {"marine", UnitTypes::Terran_Marine, false, UnitCommandTypes::Attack_Unit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketWorld w;
        w.s.revealMap();
        if (c.siegeResearched) w.s.research(sim::Scenario::Self, TechTypes::Tank_Siege_Mode);
        // The same tank type appears twice because research decides which rules it follows, siege
        // tank or Marine. Neither may chase a flyer, since a tank's guns hit ground only.
        Agent* member = w.agentFor(c.type, Position(500, 500));
        Unit* wraith = w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Wraith, Position(1500, 1500));
        w.environment->initialize();
        w.s.advance();

        SquadTactics::Situation situation;
        // Only about 28 pixels from the member, and both near flags are set, so regrouping cannot
        // explain an order.
        situation.gatherPoint = Position(520, 520);
        situation.target = wraith;
        situation.near = true;
        situation.medicNear = true;
        const size_t before = w.s.ordersOf(member->unit).size();
        // True comes back for the tanks as well, though they get no order. The result therefore
        // cannot be read as "an order was given"; the log has to be checked.
        EXPECT_TRUE(SquadTactics::act(member, situation));
        const auto orders = w.s.ordersOf(member->unit);
        if (c.expected == UnitCommandTypes::None) {
            // This rules out Siege as well as Attack_Unit and Move. With no target at all, the
            // waiting tank in the table above does siege.
            EXPECT_EQ(orders.size(), before);
        } else {
            ASSERT_EQ(orders.size(), before + 1);
            EXPECT_EQ(orders.back().command, c.expected);
        }
    }
}

TEST_F(SquadTacticsTest, NoOrderRepeatsWhatTheUnitIsAlreadyDoing) {
    MarketWorld w;
    w.s.revealMap();
    Agent* marine = w.marine(500, 500);
    Unit* enemy = w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(900, 900));
    w.environment->initialize();
    MapSector* sector = w.environment->sectorAt(TilePosition(50, 50));
    SquadTactics::Situation situation;
    // The Marine already is at the gather point, so the only reason left to move is the sector.
    situation.gatherPoint = Position(500, 500);
    situation.near = true;
    situation.advanceTo = sector;
    ASSERT_TRUE(SquadTactics::act(marine, situation));  // moves on the sector
    // A frame has to pass so that the order becomes what the unit is doing. The second call has
    // that to compare with, and must stay silent yet still return true.
    w.s.advance();
    size_t orders = w.s.ordersOf(marine->unit).size();
    EXPECT_TRUE(SquadTactics::act(marine, situation));
    EXPECT_EQ(w.s.ordersOf(marine->unit).size(), orders);

    // advanceTo stays set, so the Marine now has a sector and a target at the same time.
    situation.target = enemy;
    ASSERT_TRUE(SquadTactics::act(marine, situation));  // goes for the target
    w.s.advance();
    // Counted afresh, because switching to the target may add an order of its own; only the
    // repeated call after this must add none.
    orders = w.s.ordersOf(marine->unit).size();
    EXPECT_TRUE(SquadTactics::act(marine, situation));
    EXPECT_EQ(w.s.ordersOf(marine->unit).size(), orders);
}

}  // namespace
