/*
 * Ties one unit to the task it carries out and drives that task frame by frame. A step first runs
 * the agent's own act(), then executes the task if its turn has come, with heldTime and phase
 * keeping the rhythm. When the unit is lost, release() cuts its links to task, guard task and
 * sector and books the loss. The rest draws debug output and answers questions about weapons and
 * targets, taking usability and type from facts kept per frame while the environment holds them.
 */
#include "agents/Agent.h"

#include <algorithm>
#include <cstddef>

#include "market/Task.h"
#include "market/TaskType.h"
#include "tasks/military/AssaultSectorTask.h"
#include "tasks/military/ProtectUnitTask.h"
#include "world/Environment.h"
#include "world/MapSector.h"
#include "world/UnitValues.h"

using namespace BWAPI;

namespace {

// What the own side loses in a sector for each of its units lost there.
const double LossPenalty = 50.0;
// Half the side of the mark on a sector's centre, in pixels.
const int CentreMark = 5;
// A sector's side, in pixels.
const int SectorPixels = 10 * TILE_SIZE;
// How far the box around a guarded unit stands off its edges, in pixels.
const int GuardMargin = 8;

}  // namespace

// Orders agents by unit id and not by address, so iteration order does not vary with memory
// layout. Two agents with the same id count as equal, and a unit must stay valid while its agent
// sits in a container ordered this way.
bool AgentLess::operator()(const Agent* a, const Agent* b) const {
    return a->unit->getID() < b->unit->getID();
}

// The kept facts start out empty. Serial 0 stands for nothing kept, which holds as long as the
// environment does not report serial 0 while it holds frame facts.
Agent::Agent(Unit* unit, Environment* environment)
    : unit(unit),
      task(NULL),
      environment(environment),
      heldTime(0),
      phase(0),
      mayRetreat(1),
      followsTask(true),
      protectTask(NULL),
      sector(NULL),
      aptitude(0.0),
      keptUsable(false),
      keptSerial(0) {
    types.insert(AgentType::Any);
}

// The task is read after act(), so a task that act() takes or drops already counts in this step.
// followsTask is set anew each time, so act() must clear it in every step in which the unit should
// not follow its task.
void Agent::step() {
    followsTask = true;
    act();
    if (!task) return;
    // A period of 0 or less would mean no rhythm: the task acts every step.
    const int period = std::max(task->period, 1);
    // Makes the current frame the turn: with heldTime 13 and period 8 the phase becomes 5. While
    // the flag stays set, each step is a turn.
    if (task->resync) phase = heldTime % period;
    // A task may shorten its period without a resync; a phase beyond the
    // new period would never come round again.
    phase %= period;
    // With period 8 and phase 0, turns fall at held times 0, 8 and 16. If the one at 8 fails or is
    // missed, the phase becomes 1 and 9 is a turn; success there moves the next to 17.
    const bool onTurn = heldTime % period == phase;
    if (followsTask && task->canExecute) {
        // A failed turn is tried again on the next frame.
        if (onTurn && !task->execute(this)) phase = (phase + 1) % period;
    } else if (onTurn) {
        // The turn was missed: it moves on by one frame.
        phase = (phase + 1) % period;
    }
    // Counts steps spent with a task, including those where it was not executed, since the turn is
    // worked out from elapsed frames.
    ++heldTime;
}

// To be called once per lost unit: the task, guard and sector parts are skipped on a second call,
// but recordLoss would count the unit again.
void Agent::release() {
    if (task) {
        task->removeAgent(this);
        heldTime = 0;
        phase = 0;
    }
    setTask(NULL);
    // This is the task that guards this agent, not the one it carries out. It fails because its
    // charge is gone, and it must let go of the agent, whose unit drawGuardedUnit would otherwise
    // still read.
    if (protectTask) {
        protectTask->status = TaskStatus::Failed;
        protectTask->message = "None.";
        protectTask->clearProtectedAgent();
        protectTask = NULL;
    }
    environment->recordLoss(unit->getType());
    if (sector) {
        sector->deaths += 1;
        sector->deathPenalty += LossPenalty;
        sector->agents.erase(this);
        sector = NULL;
    }
}

// line is the caller's running count of text rows, shared by the agents drawn in turn. Row 0 is
// written at y 10 and row 3 at y 40. A selected agent uses up a row even without a task.
void Agent::drawStatus(int& line) {
    const bool selected = unit->isSelected();
    if (selected && task) {
        Broodwar->drawTextScreen(5, 10 * (line + 1), "Agent '%s': task = %s, aptitude = %0.3f, held time %d",
                                 unit->getType().getName().c_str(), task->name.c_str(),
                                 task->computeAptitude(this), heldTime);
    }
    if (selected) ++line;
    if (!task) return;
    // The type tag is what makes the static_cast valid, so a task may carry it only if it is of
    // that class. The guard drawing does not depend on selection.
    if (task->hasType(TaskType::ProtectUnit)) {
        drawGuardedUnit(static_cast<const ProtectUnitTask&>(*task));
    } else if (task->hasType(TaskType::AssaultSector)) {
        const AssaultSectorTask& assault = static_cast<const AssaultSectorTask&>(*task);
        if (selected) drawAssaultLines(assault, line);
        drawSector(assault.sector, Colors::Red);
    }
}

// A box around the guarded unit and a line from this member to it.
void Agent::drawGuardedUnit(const ProtectUnitTask& guard) const {
    if (!guard.protectedAgent) return;
    Unit* guarded = guard.protectedAgent->unit;
    const Position there = guarded->getPosition();
    const UnitType type = guarded->getType();
    const Position at = unit->getPosition();
    // The dimensions are distances from the unit's position to its edges, so the sides can differ:
    // a dimensionLeft of 16 puts the left side 24 pixels out.
    Broodwar->drawBox(CoordinateType::Map, there.x() - type.dimensionLeft() - GuardMargin,
                      there.y() - type.dimensionUp() - GuardMargin,
                      there.x() + type.dimensionRight() + GuardMargin,
                      there.y() + type.dimensionDown() + GuardMargin, Colors::Blue);
    Broodwar->drawLine(CoordinateType::Map, at.x(), at.y(), there.x(), there.y(), Colors::Blue);
}

// Each threshold beside what it is compared with: the attack needs the
// group's damage against the enemy's hit points, the defence the group's hit
// points against the enemy's damage.
void Agent::drawAssaultLines(const AssaultSectorTask& assault, int& line) const {
    // Raising line before use continues below the headline: after a headline at y 10, line is 1
    // and these five rows fall at y 20 to 60. It ends on the last row written, where the next
    // agent carries on.
    Broodwar->drawTextScreen(5, 10 * (++line), "Assault readiness: %d", assault.attackReady ? 1 : 0);
    Broodwar->drawTextScreen(5, 10 * (++line),
                             "Minimum Attack Ground Strength: %0.3f, Ground Strength: %0.3f",
                             assault.enemyGroundHitPoints, assault.ownAntiGround);
    Broodwar->drawTextScreen(5, 10 * (++line), "Minimum Attack Air Strength: %0.3f, Air Strength: %0.3f",
                             assault.enemyAirHitPoints, assault.ownAntiAir);
    Broodwar->drawTextScreen(5, 10 * (++line),
                             "Minimum Defense Ground Strength: %0.3f, Enemy Ground Strength: %0.3f",
                             assault.ownGroundHitPoints, assault.enemyAntiGround);
    Broodwar->drawTextScreen(5, 10 * (++line),
                             "Minimum Defense Air Strength: %0.3f, Enemy Air Strength: %0.3f",
                             assault.ownAirHitPoints, assault.enemyAntiAir);
}

void Agent::drawSector(const MapSector* sector, Color color) const {
    const bool hasCentre = sector->center != TilePositions::None;
    const Position at = unit->getPosition();
    const Position corner(sector->topLeft);
    // Without a known centre the line leads to the middle of the square, 160 pixels in from the
    // corner on both axes, and no mark is drawn there.
    const Position centre =
        hasCentre ? Position(sector->center) : corner + Position(SectorPixels / 2, SectorPixels / 2);
    Broodwar->drawLine(CoordinateType::Map, at.x(), at.y(), centre.x(), centre.y(), color);
    if (hasCentre)
        Broodwar->drawBox(CoordinateType::Map, centre.x() - CentreMark, centre.y() - CentreMark,
                          centre.x() + CentreMark, centre.y() + CentreMark, color);
    Broodwar->drawBox(CoordinateType::Map, corner.x(), corner.y(), corner.x() + SectorPixels,
                      corner.y() + SectorPixels, color);
}

bool Agent::isUsable() const {
    if (!environment->holdsFrameFacts()) return readUsable();
    keepFacts();
    return keptUsable;
}

UnitType Agent::unitType() const {
    if (!environment->holdsFrameFacts()) return unit->getType();
    keepFacts();
    return keptType;
}

// Reads both facts once per serial and together, so they describe the same moment. A change in the
// unit goes unseen until the environment's serial moves on.
void Agent::keepFacts() const {
    if (keptSerial == environment->frameFactsSerial()) return;
    keptUsable = readUsable();
    keptType = unit->getType();
    keptSerial = environment->frameFactsSerial();
}

bool Agent::readUsable() const {
    return !unit->isMorphing() && unit->isCompleted() && unit->getRemainingBuildTime() == 0;
}

// Changes of task go through here so that the environment hears of them. The former task is not
// told, which is why release() calls removeAgent first, and heldTime and phase carry over.
void Agent::setTask(Task* next) {
    task = next;
    environment->noteAssignment();
}

bool Agent::hasAirWeapon() const { return unitType().airWeapon() != WeaponTypes::None; }

bool Agent::hasGroundWeapon() const { return unitType().groundWeapon() != WeaponTypes::None; }

int Agent::airWeaponDamage() const { return hasAirWeapon() ? unitType().airWeapon().damageAmount() : 0; }

int Agent::groundWeaponDamage() const {
    return hasGroundWeapon() ? unitType().groundWeapon().damageAmount() : 0;
}

int Agent::airWeaponRange() const { return hasAirWeapon() ? unitType().airWeapon().maxRange() : 0; }

int Agent::groundWeaponRange() const {
    return hasGroundWeapon() ? unitType().groundWeapon().maxRange() : 0;
}

// Drops allies, neutrals and enemies that are not detected, such as cloaked ones. The end() hint
// affects the speed of the insertion, not the result.
Unitset Agent::enemiesAmong(const Unitset& units) const {
    Unitset enemies;
    for (Unitset::const_iterator it = units.begin(); it != units.end(); ++it) {
        Unit* other = *it;
        if (other->getPlayer()->isEnemy(environment->self) && other->isDetected())
            enemies.insert(enemies.end(), other);
    }
    return enemies;
}

Unitset Agent::enemiesInRadius(int radius) const { return enemiesAmong(unit->getUnitsInRadius(radius)); }

Unitset Agent::enemiesInAirRange() const {
    return enemiesAmong(unit->getUnitsInWeaponRange(unitType().airWeapon()));
}

// Measures with the weapon of the mode asked for, not the current one, so a tank can learn what it
// would reach after switching. Other types keep their own weapon, and no order is given.
Unitset Agent::enemiesInGroundRange(bool siegeMode) const {
    UnitType type = unitType();
    if (siegeMode && type == UnitTypes::Terran_Siege_Tank_Tank_Mode)
        type = UnitTypes::Terran_Siege_Tank_Siege_Mode;
    if (!siegeMode && type == UnitTypes::Terran_Siege_Tank_Siege_Mode)
        type = UnitTypes::Terran_Siege_Tank_Tank_Mode;
    return enemiesAmong(unit->getUnitsInWeaponRange(type.groundWeapon()));
}

// best and bestValue are both input and output, so successive calls compete against the same
// leader. The flying test is needed because a set gathered by range may hold units the weapon
// cannot hit.
void Agent::considerTargets(const Unitset& units, bool onlyDangerous, bool wantFlying, Unit*& best,
                            double& bestValue) const {
    for (Unitset::const_iterator it = units.begin(); it != units.end(); ++it) {
        Unit* candidate = *it;
        if (onlyDangerous && !isDangerous(candidate)) continue;
        if (isFlying(candidate) != wantFlying) continue;
        // Only a strictly greater value wins: ties keep the first, and a
        // unit worth nothing is never chosen.
        const double value = threatValue(candidate);
        if (value > bestValue) {
            best = candidate;
            bestValue = value;
        }
    }
}

// Flyers are weighed first, so a ground unit must be worth strictly more to replace one: at 30
// against 30 the flyer stays, at 31 the ground unit wins. The result is null if no candidate is
// worth more than 0.
Unit* Agent::chooseTarget(bool onlyDangerous, bool siegeMode) const {
    Unit* best = NULL;
    double bestValue = 0.0;
    if (hasAirWeapon()) considerTargets(enemiesInAirRange(), onlyDangerous, true, best, bestValue);
    if (hasGroundWeapon())
        considerTargets(enemiesInGroundRange(siegeMode), onlyDangerous, false, best, bestValue);
    return best;
}
