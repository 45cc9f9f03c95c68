/*
 * Tests the group attacks on dangerous map sectors: which sectors get one, who joins, when the
 * group stops gathering and attacks, and what its members do then. The tests set the danger, hit
 * points or readiness by hand and then call one step, such as generate, evaluateStatus,
 * computeAptitude or execute. Readiness, leader, target and gathering point are worked out by
 * evaluateStatus, and execute only acts on them. The sector keeps its count of assaults and deaths
 * beyond the life of one task, so tasks on the same sector affect each other. Sectors exist only
 * after the world model has been started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "market/Adjuntant.h"
#include "market/MarketWorld.h"
#include "market/TaskType.h"
#include "tasks/military/AssaultSectorTask.h"
#include "tasks/military/SquadTactics.h"
#include "world/MapSector.h"
#include "world/UnitValues.h"

using namespace BWAPI;

namespace {

// A revealed 64 x 64 map with the world model started, so that sectors exist.
struct AssaultWorld : MarketWorld {
    AssaultWorld() { s.revealMap(); }
    // The economy counts as standing unless a test says otherwise.
    void start() {
        environment->initialize();
        environment->refresh();
        // Set after both calls, so that the test's own choice stands whatever they worked out from
        // the few units placed.
        environment->economyViable = true;
    }
    MapSector* sectorAt(int tileX, int tileY) { return environment->sectorAt(TilePosition(tileX, tileY)); }
    // Own units of the type in a block near the top-left corner.
    std::vector<Agent*> place(UnitType type, int count, int x0 = 200, int y0 = 200) {
        std::vector<Agent*> made;
        // Eight to a row, 24 pixels apart. The counter runs on from call to call, so later units
        // never land on earlier ones: the tenth unit stands at 224,224.
        for (int i = 0; i < count; ++i, ++placed)
            made.push_back(agentFor(type, Position(x0 + (placed % 8) * 24, y0 + (placed / 8) * 24)));
        return made;
    }
    AssaultSectorTask* assault(MapSector* sector) {
        auto* task = new AssaultSectorTask(sector, environment.get());
        environment->addTask(task);
        return task;
    }
    void hold(const std::vector<Agent*>& members, Task* task) {
        for (Agent* member : members) give(member, task);
    }
    // The group holding an assault on the dangerous far corner sector.
    AssaultSectorTask* assaultBy(const std::vector<Agent*>& group) {
        MapSector* sector = sectorAt(50, 50);
        // A sector without danger would complete the task at its first evaluation, so the helper
        // gives it some.
        sector->danger = 10;
        AssaultSectorTask* task = assault(sector);
        hold(group, task);
        return task;
    }
    int placed = 0;
};

class AssaultSectorTaskTest : public ::testing::Test, public AssaultWorld {};

// The limit counts live tasks over the whole map. With 24 there is room for just one more,
// although three sectors qualify.
TEST_F(AssaultSectorTaskTest, TheGeneratorStopsAtTwentyFiveAndSkipsFullQuietOrGroundlessSectors) {
    place(UnitTypes::Terran_Marine, 1);
    start();
    // Twelve sectors with two assaults each: 24 live tasks, none of them a candidate.
    for (int i = 0; i < 12; ++i)
        for (int twice = 0; twice < 2; ++twice) assault(sectorAt(10 * (i % 6), 10 * (i / 6)));
    MapSector* quiet = sectorAt(0, 30);
    MapSector* groundless = sectorAt(10, 30);
    // Dangerous like the three beside it, but with no centre on the ground there is no place to
    // send a group to.
    groundless->center = TilePositions::None;
    for (MapSector* dangerous : {sectorAt(20, 40), sectorAt(30, 40), sectorAt(40, 40), groundless})
        dangerous->danger = 5;
    quiet->danger = 0;
    // The highest danger on the map does not help it: a sector takes two assaults at most and this
    // one has both.
    sectorAt(0, 0)->danger = 100;  // full already

    AssaultSectorTask::generate(environment.get());
    EXPECT_EQ(environment->tasksOfType(TaskType::AssaultSector).size(), 25u);
    EXPECT_EQ(sectorAt(0, 0)->assaultCount, 2);
    EXPECT_EQ(groundless->assaultCount, 0);
    EXPECT_EQ(quiet->assaultCount, 0);
    // Two dangerous sectors are still without an assault, so only the limit of 25 can stop this
    // second run.
    AssaultSectorTask::generate(environment.get());
    EXPECT_EQ(environment->tasksOfType(TaskType::AssaultSector).size(), 25u);
}

TEST_F(AssaultSectorTaskTest, CandidatesComeByFewestAssaultsThenMostDanger) {
    place(UnitTypes::Terran_Marine, 1);
    start();
    MapSector* once = sectorAt(20, 20);
    MapSector* low = sectorAt(30, 30);
    MapSector* high = sectorAt(40, 40);
    once->danger = 1000;
    low->danger = 10;
    high->danger = 20;
    assault(once);
    AssaultSectorTask::generate(environment.get());
    std::vector<std::string> names;
    for (Task* task : environment->tasksOfType(TaskType::AssaultSector)) names.push_back(task->name);
    // The first name is the assault opened by hand. The two sectors without one follow, danger 20
    // before 10, and sector 2,2 comes last with its second assault: its danger of 1000 counts only
    // among sectors with equally many assaults.
    EXPECT_EQ(names, (std::vector<std::string>{"Assault 2,2", "Assault 4,4", "Assault 3,3", "Assault 2,2"}));
}

// The only units are workers, which join an assault once the economy has failed. Before that
// nobody could serve the task, so none is opened.
TEST_F(AssaultSectorTaskTest, OnlyWorkersReachASectorWhileTheEconomyHasFailed) {
    place(UnitTypes::Terran_SCV, 2);
    start();
    sectorAt(40, 40)->danger = 10;
    AssaultSectorTask::generate(environment.get());
    EXPECT_TRUE(environment->tasksOfType(TaskType::AssaultSector).empty());
    environment->economyViable = false;
    AssaultSectorTask::generate(environment.get());
    EXPECT_EQ(environment->tasksOfType(TaskType::AssaultSector).size(), 1u);
}

TEST_F(AssaultSectorTaskTest, ASecondAssaultOnASectorRanksAtHalfTheNeedAndGivesItsPlaceBack) {
    start();
    MapSector* sector = sectorAt(30, 40);
    sector->danger = 1000;
    AssaultSectorTask* first = assault(sector);
    AssaultSectorTask* second = assault(sector);
    EXPECT_EQ(first->name, "Assault 3,4");
    EXPECT_EQ(second->name, first->name);
    // The index is the number of assaults the sector had before this one, and it decides how much
    // of the need counts.
    EXPECT_EQ(second->assaultIndex, 1);
    first->updatePriority();
    second->updatePriority();
    // The need n gives 90 + 10 * n / (n + 1000), which rises with n but stays under 100. A need of
    // 1000 gives 95, and the second assault's 500 gives about 93.3.
    EXPECT_DOUBLE_EQ(first->priority, 90 + 10 * 1000.0 / 2000);
    EXPECT_DOUBLE_EQ(second->priority, 90 + 10 * 500.0 / 1500);
    sector->deaths = 40;  // losses halve the need
    first->updatePriority();
    EXPECT_DOUBLE_EQ(first->priority, 90 + 10 * 500.0 / 1500);

    // Taken out of the list before it is deleted, so the environment keeps no pointer to it. The
    // deletion lowers the sector's count and leaves room for another assault.
    environment->tasks.erase(second);
    delete second;
    EXPECT_EQ(sector->assaultCount, 1);
}

TEST_F(AssaultSectorTaskTest, TheGroupWaitsUntilBigStrongAndBackedOrAttacksAtOnce) {
    struct Case {
        const char* name;
        // The marines and medics belong to the group; the reserve is Marines elsewhere on the map
        // that hold no task.
        int marines, medics, reserve;
        bool economyViable;
        bool attackReady;
        // The group size the task asks for. While gathering it is usually one more than at
        // present, as 15 for 14; a ready group asks for nobody. The group of 20 that lacks a home
        // guard asks for 20, its present size, so it takes no more from those at home.
        unsigned int wanted;
    };
    // The two rows with 20 Marines differ only in the reserve. Of 30 fighters 10 would stay
    // behind, too few; of 35 there are 15, which is just enough. The row with 25 shows that from
    // this size on no guard is asked for.
    const Case cases[] = {
        {"14 marines gather one more at a time", 14, 0, 0, true, false, 15},
        {"25 marines attack at once", 25, 0, 0, true, true, 0},
        {"20 strong with 30 fighters in all keep 15 at home", 20, 0, 10, true, false, 20},
        {"20 strong with 35 fighters in all attack", 20, 0, 15, true, true, 0},
        {"medics alone never attack", 0, 3, 0, true, false, 4},
        {"a failed economy attacks at once", 5, 0, 0, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssaultWorld w;
        std::vector<Agent*> group = w.place(UnitTypes::Terran_Marine, c.marines);
        std::vector<Agent*> medics = w.place(UnitTypes::Terran_Medic, c.medics);
        group.insert(group.end(), medics.begin(), medics.end());
        // Placed far to the right of the group, so they count as fighters at home and not as
        // members.
        w.place(UnitTypes::Terran_Marine, c.reserve, 1200, 200);
        w.start();
        w.environment->economyViable = c.economyViable;
        AssaultSectorTask* task = w.assaultBy(group);
        task->evaluateStatus();
        EXPECT_EQ(task->attackReady, c.attackReady);
        EXPECT_EQ(task->wanted, c.wanted);
        EXPECT_EQ(task->period, c.attackReady ? 10 : 50);
        EXPECT_EQ(task->status, TaskStatus::InProgress);
        EXPECT_NE(task->gatherPoint, Positions::None);
    }
}

TEST_F(AssaultSectorTaskTest, AnEnemyNearTheGroupIsTheFocusAndWidensTheRadius) {
    std::vector<Agent*> group = place(UnitTypes::Terran_Marine, 4);
    Unit* enemy = s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(260, 330));
    s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_SCV, Position(240, 330));
    start();
    AssaultSectorTask* task = assaultBy(group);
    MapSector* sector = task->sector;
    task->evaluateStatus();
    EXPECT_EQ(task->target, enemy);  // armed before harmless, whatever their worth
    // Four Marines would go on gathering otherwise; an enemy close by makes the group fight at any
    // size.
    EXPECT_TRUE(task->attackReady);
    // Four members give (0.25 * 4 + 12) * 10 = 130 pixels, and the enemy nearby widens this by
    // half to 195.
    EXPECT_EQ(task->engageRadius, int(1.5 * int((0.25 * 4 + 12) * 10)));
    task->updatePriority();
    // A group in contact ranks from 110 up to 120, above any assault without contact, which stays
    // under 100.
    EXPECT_GE(task->priority, 110);
    EXPECT_LT(task->priority, 120);
    // The leader is a ground fighter of the group; the group gathers on it.
    ASSERT_NE(task->leader, nullptr);
    EXPECT_EQ(task->gatherPoint, task->leader->unit->getPosition());

    // The enemy is still beside the group, yet the task ends: the danger of its own sector
    // decides, not the fight at hand.
    sector->danger = 0;
    task->evaluateStatus();
    EXPECT_EQ(task->status, TaskStatus::Completed);
    EXPECT_EQ(task->message, "Completed.");
}

TEST_F(AssaultSectorTaskTest, EnemyBunkersCountWithTheirMarinesAndWorkersATenth) {
    std::vector<Agent*> group = place(UnitTypes::Terran_Marine, 15);
    s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Bunker, Position(1700, 1700));
    s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_SCV, Position(1800, 1800));
    start();
    AssaultSectorTask* task = assaultBy(group);
    task->evaluateStatus();
    // A bunker is rated as if four Marines were firing from it, since its crew cannot be seen from
    // outside.
    double bunker = groundDamage(UnitTypes::Terran_Bunker) + 4 * groundDamage(UnitTypes::Terran_Marine);
    double scv = 0.1 * groundDamage(UnitTypes::Terran_SCV);
    EXPECT_DOUBLE_EQ(task->enemyAntiGround, (bunker + scv) * 5);
    // Only the worker's damage is cut to a tenth; its hit points count in full, as they have to be
    // shot down all the same.
    EXPECT_DOUBLE_EQ(task->enemyGroundHitPoints,
                     UnitTypes::Terran_Bunker.maxHitPoints() + UnitTypes::Terran_SCV.maxHitPoints());
    EXPECT_DOUBLE_EQ(task->ownGroundHitPoints, 15 * UnitTypes::Terran_Marine.maxHitPoints());
}

// Near, fast, hard-hitting units first, weighed by the sector's air share;
// flyers count twice.
TEST_F(AssaultSectorTaskTest, TheAptitudeWeighsDistanceReachDamageWorthHealthAndSpeed) {
    Agent* marine = place(UnitTypes::Terran_Marine, 1).front();
    Agent* wraith = place(UnitTypes::Terran_Wraith, 1).front();
    // Half of a Marine's 40 hit points, so that the factor for wounds takes part in the product.
    s.state(marine->unit).hitPoints = 20;
    start();
    MapSector* sector = sectorAt(40, 40);
    // A share strictly between nought and one brings both weapons of a unit into the sum. At
    // nought the air weapons would drop out unnoticed.
    sector->airFraction = 0.25;
    const Position centre(sector->center);
    for (Agent* agent : {marine, wraith}) {
        const UnitType type = agent->unitType();
        SCOPED_TRACE(type.getName());
        const double air = 0.25, ground = 0.75;
        // The one added keeps the value finite for a unit standing exactly on the centre.
        double base = 100.0 / (agent->unit->getDistance(centre) + 1);
        if (type.isFlyer()) base *= 2;
        const double reach = type.airWeapon().maxRange() * air + type.groundWeapon().maxRange() * ground;
        const double damage =
            type.airWeapon().damageAmount() * air + type.groundWeapon().damageAmount() * ground;
        const double expected =
            base * reach * damage * typeValue(type) * woundFactor(agent->unit) * type.topSpeed();
        // With no gathering point given, the distance is measured to the centre of the sector.
        EXPECT_DOUBLE_EQ(AssaultSectorTask::assaultAptitude(sector, agent, Positions::None), expected);
        EXPECT_GT(expected, 0.0);
    }
}

// The weakest ground fighter leads; at equal strength the slowest, then the
// nearest to the centre, a later one winning at equal distance. Flyers and
// the unarmed never lead. Base guards take the strongest instead.
TEST(LeaderElectionTest, TheWeakestThenSlowestThenLaterGroundFighterLeads) {
    struct Member {
        UnitType type;
        int hitPoints;
        Position at;
    };
    struct Case {
        const char* name;
        std::vector<Member> members;
        SquadTactics::Lead::Type lead;
        // Counted in the order of the row. The made list below keeps that order, so the check does
        // not depend on how the set of agents sorts itself.
        int leader;  // index into members
    };
    const UnitType marine = UnitTypes::Terran_Marine, vulture = UnitTypes::Terran_Vulture;
    // In the row for the nearest, the members' centre is at x = (500 + 540 + 700) / 3 = 580, so
    // the second is 40 away and the others 80 and 120. With two at 500 and 600 both are 50 away
    // and the later wins. The Wraith and the Medic have one hit point, so they would win if they
    // were allowed to lead.
    const Case cases[] = {
        {"weakest", {{marine, 40, {500, 500}}, {marine, 20, {600, 500}}}, SquadTactics::Lead::Weakest, 1},
        {"strongest for a guard",
         {{marine, 40, {500, 500}}, {marine, 20, {600, 500}}},
         SquadTactics::Lead::Strongest,
         0},
        {"slowest at equal strength",
         {{vulture, 30, {500, 500}}, {marine, 30, {600, 500}}},
         SquadTactics::Lead::Weakest,
         1},
        {"nearest the centre",
         {{marine, 30, {500, 500}}, {marine, 30, {540, 500}}, {marine, 30, {700, 500}}},
         SquadTactics::Lead::Weakest,
         1},
        {"the later of two as near",
         {{marine, 30, {500, 500}}, {marine, 30, {600, 500}}},
         SquadTactics::Lead::Weakest,
         1},
        {"no flyer, no medic",
         {{UnitTypes::Terran_Wraith, 1, {500, 500}},
          {UnitTypes::Terran_Medic, 1, {520, 500}},
          {marine, 40, {540, 500}}},
         SquadTactics::Lead::Weakest,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketWorld w;
        Agentset members;
        std::vector<Agent*> made;
        for (const Member& m : c.members) {
            Agent* agent = w.agentFor(m.type, m.at);
            w.s.state(agent->unit).hitPoints = m.hitPoints;
            members.insert(agent);
            made.push_back(agent);
        }
        EXPECT_EQ(SquadTactics::electLeader(members, SquadTactics::centreOf(members), c.lead),
                  made[size_t(c.leader)]);
    }
}

// The leader stays until it is lost, except that every 200 frames a group
// with no target elects again.
TEST_F(AssaultSectorTaskTest, TheLeaderIsElectedAgainEveryTwoHundredFramesWhileNoTargetIsNear) {
    std::vector<Agent*> group = place(UnitTypes::Terran_Marine, 3);
    start();
    AssaultSectorTask* task = assaultBy(group);
    s.setFrame(150);
    task->evaluateStatus();
    Agent* first = task->leader;
    ASSERT_NE(first, nullptr);
    Agent* other = first == group[0] ? group[1] : group[0];
    // From now on this Marine would win any election, so the check shows exactly when the next one
    // is held.
    s.state(other->unit).hitPoints = 1;
    s.setFrame(199);
    task->evaluateStatus();
    EXPECT_EQ(task->leader, first);
    // Only 50 frames after the leader was chosen: the frame number of the game counts, not the
    // time since the last election.
    s.setFrame(200);
    task->evaluateStatus();
    EXPECT_EQ(task->leader, other);
}

// Against the known enemies of the target's quadrant a group of fifteen
// needs half again their hit points in damage, and half again their damage
// in hit points; the enemy's flyer share, harmless memories included,
// splits the group's damage between air and ground.
TEST(AssaultReadinessTest, FifteenAttackWhenTheyOutclassTheKnownEnemyByHalfAgain) {
    const double marineDamage = groundDamage(UnitTypes::Terran_Marine);
    const double marineHp = UnitTypes::Terran_Marine.maxHitPoints();
    // The most enemy Marines fifteen Marines outclass by half again.
    int most = 0;
    // Tries one enemy more than already accepted and stops at the first that breaks either half of
    // the rule, so the result is the largest number still outclassed.
    while (15 * marineDamage * 5 >= 1.5 * (most + 1) * marineHp &&
           15 * marineHp >= 1.5 * (most + 1) * marineDamage * 5)
        ++most;
    ASSERT_GT(most, 0);
    // Both sides of the limit are tried; a rule slightly too bold or too timid fails one of the
    // two.
    for (int enemies : {most, most + 1}) {
        SCOPED_TRACE(enemies);
        AssaultWorld w;
        std::vector<Agent*> group = w.place(UnitTypes::Terran_Marine, 15);
        // Fifteen at home meet the guard rule, so readiness turns on the enemy alone.
        w.place(UnitTypes::Terran_Marine, 15, 1200, 200);  // the home guard
        for (int i = 0; i < enemies; ++i)
            w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine,
                      Position(1650 + (i % 10) * 20, 1650 + (i / 10) * 20));
        w.start();
        AssaultSectorTask* task = w.assaultBy(group);
        task->evaluateStatus();
        EXPECT_EQ(task->attackReady, enemies == most);
    }

    AssaultWorld w;
    std::vector<Agent*> group = w.place(UnitTypes::Terran_Marine, 15);
    w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Wraith, Position(1650, 1650));
    w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(1700, 1650));
    w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Supply_Depot, Position(1800, 1800));
    w.start();
    AssaultSectorTask* task = w.assaultBy(group);
    task->evaluateStatus();
    // One flyer among three known enemies. The Supply Depot counts in this share although it is
    // harmless, but its hit points are left out below, where the ground side has the Marine's
    // only.
    const double share = 1.0 / 3;
    EXPECT_DOUBLE_EQ(task->ownAntiAir, share * 15 * airDamage(UnitTypes::Terran_Marine) * 5);
    EXPECT_DOUBLE_EQ(task->ownAntiGround, (1 - share) * 15 * marineDamage * 5);
    EXPECT_DOUBLE_EQ(task->enemyAirHitPoints, UnitTypes::Terran_Wraith.maxHitPoints());
    EXPECT_DOUBLE_EQ(task->enemyGroundHitPoints, marineHp);
}

// Each member's turn by its distance from the gathering point, in engage
// radii: Marines regroup beyond one, Medics beyond 0.3, sieged tanks pack up
// beyond two; a group advances on its sector only when ready; a Wraith
// takes on the target from anywhere.
TEST(AssaultExecuteTest, MembersActByTheirDistanceFromTheGroupAndItsReadiness) {
    struct Case {
        const char* name;
        UnitType type;
        // Turned into pixels with a radius of 200: 1.3 is 260 to the right of the gathering point.
        // The Wraith's 6 puts it at x = 2000, just inside the map's 2048.
        double radii;  // distance from the gathering point
        bool withTarget, ready;
        UnitCommandType expected;
        bool toSector;  // a move on the sector rather than to the group
    };
    const UnitType marine = UnitTypes::Terran_Marine, medic = UnitTypes::Terran_Medic;
    const UnitType sieged = UnitTypes::Terran_Siege_Tank_Siege_Mode;
    const Case cases[] = {
        {"marine beyond the radius regroups", marine, 1.3, false, true, UnitCommandTypes::Move, false},
        {"marine near a waiting group holds", marine, 0.5, false, false, UnitCommandTypes::None, false},
        {"marine near a ready group advances", marine, 0.5, false, true, UnitCommandTypes::Move, true},
        {"medic beyond 0.3 regroups", medic, 0.5, true, true, UnitCommandTypes::Move, false},
        {"medic within 0.3 stops to heal", medic, 0.15, true, true, UnitCommandTypes::Stop, false},
        {"sieged tank within two radii stays", sieged, 1.5, false, false, UnitCommandTypes::None, false},
        {"sieged tank beyond two radii packs up", sieged, 2.5, false, false, UnitCommandTypes::Unsiege,
         false},
        {"wraith goes for the target from afar", UnitTypes::Terran_Wraith, 6, true, false,
         UnitCommandTypes::Attack_Unit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssaultWorld w;
        const Position gather(800, 1000);
        const int radius = 200;
        Agent* member = w.agentFor(c.type, gather + Position(int(c.radii * radius), 0));
        if (c.type == sieged) w.s.state(member->unit).sieged = true;
        Unit* enemy = w.s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Marine, Position(1900, 200));
        w.start();
        MapSector* sector = w.sectorAt(50, 50);
        sector->danger = 10;
        AssaultSectorTask* task = w.assault(sector);
        AssaultWorld::give(member, task);
        // The values that evaluateStatus would work out are set by hand, so that execute is tested
        // alone and the distances are exact.
        task->gatherPoint = gather;
        task->engageRadius = radius;
        task->target = c.withTarget ? enemy : nullptr;
        task->attackReady = c.ready;
        // Counted beforehand so that only orders given by execute are judged; for a row expecting
        // none, the number must not change.
        const size_t before = w.s.ordersOf(member->unit).size();
        task->execute(member);
        const auto orders = w.s.ordersOf(member->unit);
        if (c.expected == UnitCommandTypes::None) {
            EXPECT_EQ(orders.size(), before);
            continue;
        }
        ASSERT_EQ(orders.size(), before + 1);
        EXPECT_EQ(orders.back().command, c.expected);
        if (c.expected == UnitCommandTypes::Move) {
            // Regrouping and advancing are both moves, so only the destination tells them apart.
            EXPECT_EQ(orders.back().position, c.toSector ? Position(sector->center) : gather);
        }
    }
}

TEST_F(AssaultSectorTaskTest, OneMedicForEightMarines) {
    start();
    MapSector* sector = sectorAt(50, 50);
    AssaultSectorTask* task = assault(sector);
    // Held Marines and Medics are counted as they join. Eight Marines are served by the one Medic,
    // so a second does not fit until the ninth Marine arrives.
    hold(place(UnitTypes::Terran_Marine, 8), task);
    hold(place(UnitTypes::Terran_Medic, 1), task);
    Agent* medic = place(UnitTypes::Terran_Medic, 1).front();
    EXPECT_EQ(task->computeAptitude(medic), -1.0);
    hold(place(UnitTypes::Terran_Marine, 1), task);
    EXPECT_NE(task->computeAptitude(medic), -1.0);
    // Buildings never fit; a worker only once the economy has failed.
    EXPECT_EQ(task->computeAptitude(place(UnitTypes::Terran_Barracks, 1, 900, 900).front()), -1.0);
    Agent* scv = place(UnitTypes::Terran_SCV, 1).front();
    EXPECT_EQ(task->computeAptitude(scv), -1.0);
    environment->economyViable = false;
    // The same worker was refused a moment ago; only the state of the economy has changed.
    EXPECT_GT(task->computeAptitude(scv), 0.0);
}

TEST_F(AssaultSectorTaskTest, AHigherAssaultStillGatheringHoldsBackTheLowerOnes) {
    start();
    AssaultSectorTask* high = assault(sectorAt(50, 50));
    AssaultSectorTask* low = assault(sectorAt(40, 50));
    high->priority = 99;
    low->priority = 95;
    // The lower assault has no members and wants three, so nothing but the higher one can keep it
    // from asking.
    low->wanted = 3;
    high->attackReady = false;
    low->updateNeedsMoreUnits();
    EXPECT_FALSE(low->needsMoreUnits);
    high->attackReady = true;
    low->updateNeedsMoreUnits();
    EXPECT_TRUE(low->needsMoreUnits);
    // A gathering assault that nobody could join holds nobody back.
    high->attackReady = false;
    high->servable = false;
    low->updateNeedsMoreUnits();
    EXPECT_TRUE(low->needsMoreUnits);
}

// The most dangerous sector lies beyond a wall of rock that only flyers
// cross, and no flyer is left: nobody can join that assault, and the lower
// one gets the Marines instead of every assault waiting for it forever.
TEST(AssaultWallTest, AnAssaultThatNoAgentCanServeHoldsNoOtherBack) {
    // Column 40 is blocked from top to bottom, which leaves no gap to walk around. Tile 50,50 lies
    // behind it and 20,30 on the Marines' side.
    sim::MapData map = sim::Scenario::blankMap(64, 64);
    for (int y = 0; y < map.height; ++y) map.tiles[size_t(y * map.width + 40)] = sim::TileKind::Blocked;
    sim::Scenario s(map);
    s.makeCurrent();
    s.revealMap();
    Environment environment;
    for (int i = 0; i < 4; ++i)
        environment.addAgent(
            s.spawn(sim::Scenario::Self, UnitTypes::Terran_Marine, Position(200 + 24 * i, 200)));
    environment.initialize();
    environment.refresh();
    environment.economyViable = true;
    MapSector* beyond = environment.sectorAt(TilePosition(50, 50));
    MapSector* home = environment.sectorAt(TilePosition(20, 30));
    // The danger ranks the unreachable assault first. If it held the others back while waiting for
    // members, the one at home would stay empty.
    beyond->danger = 1000;
    home->danger = 10;
    auto* high = new AssaultSectorTask(beyond, &environment);
    auto* low = new AssaultSectorTask(home, &environment);
    environment.addTask(high);
    environment.addTask(low);
    // Without generators no further assaults appear, so the two made here compete for the four
    // Marines alone.
    Adjuntant market(&environment, nullptr, {});
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            market.process();
            s.advance();
        }
    };
    frames(60);
    EXPECT_TRUE(high->agents.empty());
    // Cleared by the market's own rounds, not by the test; this is what lets the lower assault ask
    // for units.
    EXPECT_FALSE(high->servable);
    EXPECT_FALSE(low->agents.empty());
}

TEST_F(AssaultSectorTaskTest, MembersLostAreDeathsOfTheSectorAndTheLeaderIsForgotten) {
    start();
    MapSector* sector = sectorAt(50, 50);
    sector->danger = 10;
    AssaultSectorTask* task = assault(sector);
    std::vector<Agent*> group = place(UnitTypes::Terran_Marine, 3);
    hold(group, task);
    // Members may not retreat while they hold the task; the permission comes back when it lets
    // them go.
    EXPECT_EQ(group[0]->mayRetreat, 0);
    task->evaluateStatus();
    Agent* leader = task->leader;
    ASSERT_NE(leader, nullptr);
    s.kill(leader->unit);
    s.advance();
    // The loss is recorded here. The leader must be forgotten in the same step, or the task would
    // go on pointing at an agent that has left the environment.
    environment->removeAgent(leader->unit);
    group.erase(std::find(group.begin(), group.end(), leader));
    EXPECT_EQ(task->leader, nullptr);
    EXPECT_EQ(sector->deaths, 1);
    EXPECT_EQ(task->heldTypes[UnitTypes::Terran_Marine], 2);
    // The task goes while it still holds agents; the world's end takes the rest.
    environment->tasks.erase(task);
    // Released before the deletion, while the task is still whole, so its members are free for
    // other work and no longer point to it.
    task->releaseAgents();
    delete task;
    EXPECT_EQ(group[0]->task, nullptr);
    EXPECT_EQ(group[0]->mayRetreat, 1);
    EXPECT_EQ(sector->assaultCount, 0);
    hold(group, assault(sector));
    // The world is taken down while the new assault still holds the survivors, so the teardown has
    // to cope with tasks and agents that refer to each other.
    environment.reset();
}

}  // namespace
