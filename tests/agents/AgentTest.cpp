#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "agents/Agent.h"
#include "market/MarketWorld.h"
#include "tasks/economy/BuildSupplyTask.h"
#include "tasks/economy/RecollectMinTask.h"
#include "tasks/military/AssaultSectorTask.h"
#include "tasks/military/ProtectUnitTask.h"
#include "world/MapSector.h"

namespace {

using namespace BWAPI;

class AgentTest : public ::testing::Test, public MarketWorld {
protected:
    // Steps the agent once on each frame from `from` to `to`, both included.
    void stepFrames(Agent* agent, int from, int to, const std::function<void(int)>& beforeStep = nullptr) {
        for (int frame = from; frame <= to; ++frame) {
            s.setFrame(frame);
            if (beforeStep) beforeStep(frame);
            agent->step();
        }
    }
};

// --- Pacing ---

struct PacingCase {
    const char* name;
    std::vector<bool> executeResults;
    int executableFrom;               // frames after the assignment
    std::vector<int> expectedFrames;  // frames after the assignment
};

TEST_F(AgentTest, ATaskActsOnTheAgentsTurnOncePerPeriodAndRetriesNextFrameAfterAFailure) {
    const PacingCase cases[] = {
        {"every turn used", {}, 0, {0, 100, 200}},
        {"a failed turn is retried next frame", {false}, 0, {0, 1, 101, 201}},
        {"two failures in a row", {false, false}, 0, {0, 1, 2, 102}},
        {"missed turns slide by a frame each", {}, 3, {3, 103}},
    };
    const int f = 1000;
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTask* t = task();
        t->executeResults.assign(c.executeResults.begin(), c.executeResults.end());
        Agent* agent = marine();
        give(agent, t);

        stepFrames(agent, f, f + 201, [&](int frame) { t->canExecute = frame >= f + c.executableFrom; });

        std::vector<int> expected;
        for (int offset : c.expectedFrames) expected.push_back(f + offset);
        EXPECT_EQ(t->executionFrames(), expected);
        EXPECT_EQ(agent->heldTime, 202);
        env().removeAgent(agent->unit);
    }
}

TEST_F(AgentTest, ResyncLinesUpTheTurnsOfAgentsAssignedOnDifferentFrames) {
    ScriptedTask* t = task();
    Agent* early = marine(100, 100);
    Agent* late = marine(200, 100);
    t->canExecute = true;
    give(early, t);
    s.setFrame(10);
    early->step();
    s.setFrame(11);
    early->step();
    give(late, t);
    t->resync = true;

    s.setFrame(12);
    early->step();
    late->step();
    t->executions.clear();
    t->resync = false;
    for (int frame = 13; frame <= 113; ++frame) {
        s.setFrame(frame);
        early->step();
        late->step();
    }
    // Both now act on the same frame, once a period.
    ASSERT_EQ(t->executions.size(), 2u);
    EXPECT_EQ(t->executions[0].frame, 112);
    EXPECT_EQ(t->executions[1].frame, 112);
}

TEST_F(AgentTest, APeriodThatShrinksOrIsNotPositiveStrandsNoAgent) {
    struct Case {
        const char* name;
        int phase, newPeriod;
        int firstTurn;  // frames after the change
    };
    const Case cases[] = {
        {"phase 37 under a period of 10", 37, 10, 7},
        {"period 0 acts every step", 5, 0, 0},
        {"negative period acts every step", 5, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedTask* t = task();
        t->canExecute = true;
        Agent* agent = marine();
        give(agent, t);
        agent->phase = c.phase;
        t->period = c.newPeriod;
        stepFrames(agent, 2000, 2019);
        ASSERT_FALSE(t->executions.empty());
        EXPECT_EQ(t->executions.front().frame, 2000 + c.firstTurn);
        EXPECT_EQ(t->executions.size(), c.newPeriod > 0 ? 2u : 20u);
        env().removeAgent(agent->unit);
    }
}

// --- Release ---

class GuardTask : public ScriptedTask {
public:
    using ScriptedTask::ScriptedTask;
    void clearProtectedAgent() override { guarded = nullptr; }
    Agent* guarded = nullptr;
};

TEST_F(AgentTest, ReleaseLeavesTheTaskFailsTheGuardCountsTheLossAndLeavesTheSector) {
    ScriptedTask* held = task();
    auto* guard = new GuardTask(environment.get());
    env().addTask(guard);
    MapSector sector(0, 0, environment.get());
    Agent* agent = marine();
    Agent* neighbour = marine(600, 500);
    give(agent, held);
    agent->heldTime = 40;
    guard->guarded = agent;
    agent->protectTask = guard;
    agent->sector = &sector;
    sector.agents = {agent, neighbour};
    sector.deaths = 1;
    sector.deathPenalty = 20.0;

    agent->release();

    EXPECT_EQ(agent->task, nullptr);
    EXPECT_EQ(agent->heldTime, 0);
    EXPECT_TRUE(held->agents.empty());
    EXPECT_EQ(guard->status, TaskStatus::Failed);
    EXPECT_EQ(guard->message, "None.");
    EXPECT_EQ(guard->guarded, nullptr);
    EXPECT_EQ(agent->protectTask, nullptr);
    EXPECT_EQ(env().lostUnitsOfType(UnitTypes::Terran_Marine), 1);
    EXPECT_EQ(sector.deaths, 2);
    EXPECT_DOUBLE_EQ(sector.deathPenalty, 70.0);
    EXPECT_EQ(sector.agents, Agentset{neighbour});
    EXPECT_EQ(agent->sector, nullptr);
}

TEST_F(AgentTest, ReleaseOfAnAgentWithoutTaskGuardOrSectorOnlyCountsTheLoss) {
    Agent* agent = agentFor(UnitTypes::Terran_SCV, Position(300, 300));
    agent->release();
    EXPECT_EQ(env().lostUnitsOfType(UnitTypes::Terran_SCV), 1);
    EXPECT_EQ(env().totalLostUnits, 1);
}

// --- Unit queries ---

struct UsableCase {
    const char* name;
    std::function<void(sim::SimUnit&)> change;
    bool usable;
};

TEST_F(AgentTest, OnlyAFinishedUnitThatIsNotMorphingIsUsable) {
    const UsableCase cases[] = {
        {"finished", [](sim::SimUnit&) {}, true},
        {"morphing", [](sim::SimUnit& u) { u.morphing = true; }, false},
        {"not completed", [](sim::SimUnit& u) { u.completed = false; }, false},
        {"build time left", [](sim::SimUnit& u) { u.remainingBuildTime = 1; }, false},
    };
    for (const UsableCase& c : cases) {
        SCOPED_TRACE(c.name);
        Agent* agent = marine();
        c.change(s.state(agent->unit));
        EXPECT_EQ(agent->isUsable(), c.usable);
    }
}

struct WeaponCase {
    UnitType type;
    bool air, ground;
    int airDamage, groundDamage, airRange, groundRange;
};

TEST_F(AgentTest, WeaponQueriesReadTheUnitTypesWeaponsAndGiveZeroWithoutOne) {
    const WeaponCase cases[] = {
        {UnitTypes::Terran_Marine, true, true, 6, 6, 128, 128},
        {UnitTypes::Terran_Wraith, true, true, 20, 8, 160, 160},
        {UnitTypes::Terran_Vulture, false, true, 0, 20, 0, 160},
        {UnitTypes::Terran_Medic, false, false, 0, 0, 0, 0},
    };
    for (const WeaponCase& c : cases) {
        SCOPED_TRACE(c.type.getName());
        Agent* agent = agentFor(c.type, Position(500, 500));
        EXPECT_EQ(agent->hasAirWeapon(), c.air);
        EXPECT_EQ(agent->hasGroundWeapon(), c.ground);
        EXPECT_EQ(agent->airWeaponDamage(), c.airDamage);
        EXPECT_EQ(agent->groundWeaponDamage(), c.groundDamage);
        EXPECT_EQ(agent->airWeaponRange(), c.airRange);
        EXPECT_EQ(agent->groundWeaponRange(), c.groundRange);
    }
}

TEST_F(AgentTest, EnemiesInRadiusAreDetectedUnitsOfHostilePlayersOnly) {
    Agent* agent = marine(500, 500);
    marine(540, 500);
    Unit* enemy = s.spawn(1, UnitTypes::Terran_Marine, Position(500, 540));
    Unit* cloaked = s.spawn(1, UnitTypes::Terran_Wraith, Position(460, 500));
    s.state(cloaked).cloaked = true;
    s.spawn(s.neutralId(), UnitTypes::Resource_Mineral_Field, Position(500, 460));
    s.spawn(1, UnitTypes::Terran_Marine, Position(900, 500));
    s.refresh();

    EXPECT_EQ(agent->enemiesInRadius(100), Unitset{enemy});
}

struct SiegeCase {
    const char* name;
    UnitType tank;
    bool siegeMode;
    int gap;  // pixels between the boxes
    bool inRange;
};

TEST_F(AgentTest, GroundRangeOfATankIsAskedInTheModeTheCallerNames) {
    const SiegeCase cases[] = {
        {"tank asked as sieged", UnitTypes::Terran_Siege_Tank_Tank_Mode, true, 300, true},
        {"tank asked as tank", UnitTypes::Terran_Siege_Tank_Tank_Mode, false, 300, false},
        {"sieged asked as tank", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, 300, false},
        {"sieged asked as sieged", UnitTypes::Terran_Siege_Tank_Siege_Mode, true, 300, true},
        {"sieged, too close for siege fire", UnitTypes::Terran_Siege_Tank_Siege_Mode, true, 40, false},
        {"sieged asked as tank, close", UnitTypes::Terran_Siege_Tank_Siege_Mode, false, 40, true},
    };
    for (const SiegeCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Scenario game;
        game.makeCurrent();
        Environment model;
        Unit* tankUnit = game.spawn(0, c.tank, Position(500, 500));
        const int x = 500 + c.tank.dimensionRight() + 1 + c.gap + UnitTypes::Terran_Marine.dimensionLeft();
        Unit* enemy = game.spawn(1, UnitTypes::Terran_Marine, Position(x, 500));
        game.refresh();
        ASSERT_EQ(tankUnit->getDistance(enemy), c.gap);
        Agent tank(tankUnit, &model);

        EXPECT_EQ(tank.enemiesInGroundRange(c.siegeMode).count(enemy), c.inRange ? 1u : 0u);
    }
}

// --- Target choice ---

struct TargetCase {
    const char* name;
    UnitType shooter;
    bool onlyDangerous;
    int medicEnergy;
    bool withWraith;
    int expected;  // index into the enemies: 0 Marine, 1 Medic, 2 Wraith; -1 none
};

TEST_F(AgentTest, ChooseTargetTakesTheHighestThreatThatTheWeaponsCanHit) {
    // Threat values: Marine 100 * 1000 / 41; Medic (2 * energy + 100) * 10000 / 61;
    // the cloaked Wraith 100 * 100 * 1000 / 121.
    const TargetCase cases[] = {
        {"a Medic with energy outweighs a Marine", UnitTypes::Terran_Marine, true, 50, false, 1},
        {"a Medic without energy is harmless", UnitTypes::Terran_Marine, true, 0, false, 0},
        {"but still the best when harm does not matter", UnitTypes::Terran_Marine, false, 0, false, 1},
        {"an air target for an anti-air weapon", UnitTypes::Terran_Marine, true, 50, true, 2},
        {"no air target for a ground-only weapon", UnitTypes::Terran_Vulture, true, 50, true, 1},
        {"nothing without a weapon", UnitTypes::Terran_Medic, false, 50, true, -1},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Scenario game;
        game.makeCurrent();
        Environment model;
        std::vector<Unit*> enemies = {game.spawn(1, UnitTypes::Terran_Marine, Position(560, 500)),
                                      game.spawn(1, UnitTypes::Terran_Medic, Position(500, 560))};
        game.state(enemies[1]).energy = c.medicEnergy;
        if (c.withWraith) {
            enemies.push_back(game.spawn(1, UnitTypes::Terran_Wraith, Position(440, 500)));
            game.state(enemies[2]).cloaked = true;
            game.spawn(0, UnitTypes::Terran_Science_Vessel, Position(500, 440));  // detects it
        }
        Agent shooter(game.spawn(0, c.shooter, Position(500, 500)), &model);
        game.refresh();

        Unit* target = shooter.chooseTarget(c.onlyDangerous, false);

        EXPECT_EQ(target, c.expected < 0 ? nullptr : enemies[size_t(c.expected)]);
    }
}

TEST_F(AgentTest, ChooseTargetIgnoresWorthlessUnitsAndKeepsTheFirstOfEquals) {
    Agent* agent = marine(500, 500);
    s.spawn(1, UnitTypes::Zerg_Larva, Position(540, 500));
    s.spawn(1, UnitTypes::Zerg_Egg, Position(500, 540));
    s.refresh();
    EXPECT_EQ(agent->chooseTarget(false, false), nullptr);

    Unit* first = s.spawn(1, UnitTypes::Terran_Marine, Position(460, 500));
    s.spawn(1, UnitTypes::Terran_Marine, Position(500, 460));
    s.refresh();
    EXPECT_EQ(agent->chooseTarget(true, false), first);
}

// --- Display ---

struct AgentDrawCase {
    const char* name;
    bool selected;
    bool holdsTask;
    int linesAfter;
    const char* text;
};

TEST_F(AgentTest, DrawStatusWritesALineForASelectedUnitWithATask) {
    const AgentDrawCase cases[] = {
        {"selected with a task", true, true, 1,
         "Agent 'Terran Marine': task = Scripted, aptitude = 2.500, held time 7"},
        {"selected without a task", true, false, 1, nullptr},
        {"not selected", false, true, 0, nullptr},
    };
    for (const AgentDrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        Agent* agent = marine();
        ScriptedTask* t = task();
        t->aptitude = 2.5;
        if (c.holdsTask) give(agent, t);
        agent->heldTime = 7;
        s.state(agent->unit).selected = c.selected;
        s.advance();

        int line = 0;
        agent->drawStatus(line);

        EXPECT_EQ(line, c.linesAfter);
        if (!c.text) {
            EXPECT_TRUE(s.drawings(0).empty());
            continue;
        }
        ASSERT_EQ(s.drawings(0).size(), 1u);
        EXPECT_EQ(s.drawings(0).front().text, c.text);
        EXPECT_EQ(s.drawings(0).front().y1, 10);
    }
}

}  // namespace

namespace {

// Map markers of the shape, in drawing order.
std::vector<sim::DrawRecord> markers(sim::Scenario& s, sim::DrawShape shape) {
    std::vector<sim::DrawRecord> found;
    for (const sim::DrawRecord& d : s.drawings(0))
        if (d.shape == shape && d.coordinates == CoordinateType::Map) found.push_back(d);
    return found;
}

TEST_F(AgentTest, AWorkerMarksTheSiteItBuildsOnOrTheResourceItGathers) {
    Agent* worker = agentFor(UnitTypes::Terran_SCV, Position(100, 100));
    auto* build = new BuildSupplyTask(environment.get(), TilePosition(10, 12));
    environment->addTask(build);
    give(worker, build);
    s.advance();
    int line = 0;
    worker->drawStatus(line);
    ASSERT_EQ(markers(s, sim::DrawShape::Line).size(), 1u);
    EXPECT_EQ(markers(s, sim::DrawShape::Line)[0].x2, 320);
    EXPECT_EQ(markers(s, sim::DrawShape::Line)[0].y2, 384);
    ASSERT_EQ(markers(s, sim::DrawShape::Box).size(), 1u);
    EXPECT_EQ(markers(s, sim::DrawShape::Box)[0].x2, 320 + 3 * 32);  // a depot is 3 x 2 tiles
    EXPECT_EQ(markers(s, sim::DrawShape::Box)[0].y2, 384 + 2 * 32);
    EXPECT_EQ(markers(s, sim::DrawShape::Circle).size(), 1u);

    Unit* field = s.spawn(s.neutralId(), UnitTypes::Resource_Mineral_Field, Position(300, 100));
    auto* gather = new RecollectMinTask(field, environment.get());
    environment->addTask(gather);
    give(worker, gather);
    s.advance();
    worker->drawStatus(line);
    ASSERT_EQ(markers(s, sim::DrawShape::Circle).size(), 1u);
    EXPECT_EQ(markers(s, sim::DrawShape::Circle)[0].x1, 300);
    EXPECT_EQ(markers(s, sim::DrawShape::Circle)[0].x2, UnitTypes::Resource_Mineral_Field.dimensionRight());
    EXPECT_EQ(markers(s, sim::DrawShape::Line).size(), 1u);
    EXPECT_TRUE(markers(s, sim::DrawShape::Box).empty());
}

// Screen lines in drawing order.
std::vector<std::string> screenLines(sim::Scenario& s) {
    std::vector<std::string> found;
    for (const sim::DrawRecord& d : s.drawings(0))
        if (d.coordinates == CoordinateType::Screen) found.push_back(d.text);
    return found;
}

// A selected assault member shows its group's readiness and strengths under
// its own line; selected or not it marks the sector (a box over it, another
// on its centre, a line to it).
TEST_F(AgentTest, AnAssaultMemberShowsItsGroupsFiguresAndMarksTheSector) {
    environment->initialize();
    Agent* member = marine(300, 300);
    MapSector* sector = environment->sectorAt(TilePosition(30, 40));
    auto* assault = new AssaultSectorTask(sector, environment.get());
    environment->addTask(assault);
    give(member, assault);
    assault->attackReady = true;
    assault->enemyGroundHitPoints = 1;
    assault->ownAntiGround = 2;
    assault->enemyAirHitPoints = 3;
    assault->ownAntiAir = 4;
    assault->ownGroundHitPoints = 5;
    assault->enemyAntiGround = 6;
    assault->ownAirHitPoints = 7.5;
    assault->enemyAntiAir = 8;
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected ? "selected" : "not selected");
        s.state(member->unit).selected = selected;
        s.advance();
        int line = 2;
        member->drawStatus(line);
        if (selected) {
            EXPECT_EQ(line, 8);
            const std::vector<std::string> lines = screenLines(s);
            ASSERT_EQ(lines.size(), 6u);
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
                      (std::vector<std::string>{
                          "Assault readiness: 1",
                          "Minimum Attack Ground Strength: 1.000, Ground Strength: 2.000",
                          "Minimum Attack Air Strength: 3.000, Air Strength: 4.000",
                          "Minimum Defense Ground Strength: 5.000, Enemy Ground Strength: 6.000",
                          "Minimum Defense Air Strength: 7.500, Enemy Air Strength: 8.000",
                      }));
            EXPECT_EQ(s.drawings(0)[5].y1, 80);  // the sixth line under the two before
        } else {
            EXPECT_EQ(line, 2);
            EXPECT_TRUE(screenLines(s).empty());
        }
        const std::vector<sim::DrawRecord> boxes = markers(s, sim::DrawShape::Box);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1].x1, 30 * 32);
        EXPECT_EQ(boxes[1].y2, 50 * 32);
        ASSERT_EQ(markers(s, sim::DrawShape::Line).size(), 1u);
        EXPECT_EQ(markers(s, sim::DrawShape::Line)[0].x2, Position(sector->center).x());
    }
}

// A guard's member marks the base it guards, selected or not.
TEST_F(AgentTest, AGuardsMemberMarksTheGuardedBase) {
    Agent* base = agentFor(UnitTypes::Terran_Command_Center, Position(400, 400));
    Agent* member = marine(700, 400);
    auto* guard = new ProtectUnitTask(base, environment.get());
    environment->addTask(guard);
    give(member, guard);
    s.advance();
    int line = 0;
    member->drawStatus(line);
    EXPECT_EQ(line, 0);
    const std::vector<sim::DrawRecord> boxes = markers(s, sim::DrawShape::Box);
    ASSERT_EQ(boxes.size(), 1u);
    const UnitType cc = UnitTypes::Terran_Command_Center;
    EXPECT_LT(boxes[0].x1, 400 - cc.dimensionLeft());
    EXPECT_GT(boxes[0].x2, 400 + cc.dimensionRight());
    EXPECT_LT(boxes[0].y1, 400 - cc.dimensionUp());
    EXPECT_GT(boxes[0].y2, 400 + cc.dimensionDown());
    ASSERT_EQ(markers(s, sim::DrawShape::Line).size(), 1u);
    EXPECT_EQ(markers(s, sim::DrawShape::Line)[0].x1, 700);
    EXPECT_EQ(markers(s, sim::DrawShape::Line)[0].x2, 400);
}

}  // namespace
