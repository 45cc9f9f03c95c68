#pragma once
#include "BWAPI.h"
#include "tasks/military/UnitTargetTask.h"

// Destroy one enemy unit in sight. Every fit attacker may join; while they
// hold the task they do not retreat, they shoot the target whenever it is in
// reach and otherwise the most threatening armed enemy on the way. The task
// fails once the target is gone, invincible, in a transport or undetected.
class AttackUnitTask : public UnitTargetTask {
public:
    AttackUnitTask(BWAPI::Unit* target, Environment* environment);

    // One task for every detected, vulnerable enemy unit that has none yet.
    static void generate(Environment* environment);

    void updatePriority() override;
    void evaluateStatus() override;
    // Every fit attacker is welcome.
    void updateNeedsMoreUnits() override;
    // Near, fast units score highest, flyers double, workers a twentieth;
    // -1 for a unit that cannot hit the target's layer or reach it.
    double computeAptitude(Agent* agent) override;
    bool execute(Agent* agent) override;
    // A holder stands its ground: no retreat while it holds the task.
    void addAgent(Agent* agent) override;
    int removeAgent(Agent* agent) override;

    // Agents scoring less are unfit.
    double minAptitude = 0.4;

private:
    // The first failure of the target that ends the task, or null.
    const char* targetFailure() const;
    // Whether the agent has a weapon for the target's layer: the air for a
    // flyer or a lifted building, the ground otherwise.
    bool canHitTarget(const Agent* agent) const;
    // Drops the holders without a weapon for the target's layer; whether any remains.
    bool keepHoldersThatCanHit();
    // Looks through the units for the target or the most threatening armed
    // one; true when the target itself is among them.
    bool findTarget(const BWAPI::Unitset& units, BWAPI::Unit*& best, double& bestValue) const;
};
