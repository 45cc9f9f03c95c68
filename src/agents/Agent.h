#pragma once
#include <set>

#include "BWAPI.h"
#include "agents/AgentType.h"

class AssaultSectorTask;
class Environment;
class MapSector;
class ProtectUnitTask;
class Task;

// One own unit in the task market. The agent links the unit to the task it
// holds, counts how long it has held it and, each frame, runs its own
// reflexes and then, on its turn, lets the task act for it. The Environment
// owns the agents; tasks and sectors only point at them.
class Agent {
public:
    Agent(BWAPI::Unit* unit, Environment* environment);
    virtual ~Agent() {}
    // Right after the Environment has registered the agent.
    virtual void onCreated() {}
    // Once a frame, during the Environment's refresh.
    virtual void update() {}
    // The reflexes of the agent's kind; may clear `followsTask`.
    virtual void act() {}
    // The unit is lost to us: detaches the agent from its task, fails the
    // protect task that guards it, counts the loss and leaves its sector.
    // The same for every kind of agent, so not virtual.
    void release();
    // Screen lines about a selected unit; advances the line counter. A
    // guard marks the unit it guards and an assault its sector, selected or
    // not; a selected assault member also shows its group's readiness and
    // strengths.
    virtual void drawStatus(int& line);

    // One frame: reflexes first, then the task on the agent's turn.
    void step();

    bool hasType(int code) const { return types.count(code) > 0; }
    // Finished and not morphing: the unit can take orders for a task. This
    // and unitType are read once a frame while the Environment holds the
    // frame's facts.
    bool isUsable() const;
    BWAPI::UnitType unitType() const;
    // Takes the task (null: none), so that the Environment's counts by held
    // task follow; every change of `task` goes through here.
    void setTask(Task* next);

    bool hasAirWeapon() const;
    bool hasGroundWeapon() const;
    int airWeaponDamage() const;
    int groundWeaponDamage() const;
    // Pixels.
    int airWeaponRange() const;
    int groundWeaponRange() const;

    // Detected units of players hostile to us, within the radius in pixels.
    BWAPI::Unitset enemiesInRadius(int radius) const;
    BWAPI::Unitset enemiesInAirRange() const;
    // With siegeMode a Siege Tank is asked as if sieged, without it as if in
    // tank mode, so it can weigh what the other mode would reach.
    BWAPI::Unitset enemiesInGroundRange(bool siegeMode) const;
    // The most threatening enemy in weapon range, or null.
    BWAPI::Unit* chooseTarget(bool onlyDangerous, bool siegeMode) const;

    BWAPI::Unit* unit;
    // Changed only through setTask.
    Task* task;
    Environment* environment;
    // Steps taken since the current task was assigned.
    int heldTime;
    // The task acts for the agent when heldTime mod period equals phase.
    int phase;
    std::set<int> types;
    // 1 while the reflexes may make the agent drop its task and retreat;
    // military tasks set 0 while they hold it.
    int mayRetreat;
    // Cleared by a reflex to skip the task in this step.
    bool followsTask;
    // The protect task that guards this unit, if any.
    Task* protectTask;
    // The sector whose `agents` set holds this agent.
    MapSector* sector;
    // Scratch value of the assignment: the aptitude for the task being assigned.
    double aptitude;

protected:
    // A line from the unit to the sector's centre (its middle when it has no
    // ground), a mark on the centre and a box over the sector.
    void drawSector(const MapSector* sector, BWAPI::Color color) const;

private:
    // Not copyable: the Environment owns each agent, and tasks and sectors point at it.
    Agent(const Agent&);
    Agent& operator=(const Agent&);

    bool readUsable() const;
    // Reads the kept facts anew unless they are this held frame's.
    void keepFacts() const;

    // What isUsable and unitType answered, kept for the Environment's frame of that serial.
    mutable bool keptUsable;
    mutable BWAPI::UnitType keptType;
    mutable int keptSerial;

    BWAPI::Unitset enemiesAmong(const BWAPI::Unitset& units) const;
    void drawGuardedUnit(const ProtectUnitTask& guard) const;
    void drawAssaultLines(const AssaultSectorTask& assault, int& line) const;
    // Picks from the units the one of highest threat, if above `best`.
    void considerTargets(const BWAPI::Unitset& units, bool onlyDangerous, bool wantFlying, BWAPI::Unit*& best,
                         double& bestValue) const;
};
