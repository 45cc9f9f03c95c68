#include "tasks/military/ScanTargetTask.h"

#include "agents/Agent.h"
#include "market/TaskType.h"
#include "world/UnitValues.h"

using namespace BWAPI;

namespace {

// Armed units near the target that make the sweep part of a fight. With
// fewer the task says that nobody is in range, yet the sweep still goes out:
// a cloaked raider picking off workers where none of our fighters stands is
// revealed all the same, for the attack tasks to send somebody.
const int ShootersForScan = 5;

// The units the generator opens a scan on: seen but not targetable.
struct IsHidden {
    bool operator()(Unit* unit) const { return unit->isVisible() && !unit->isDetected(); }
};

}  // namespace

ScanTargetTask::ScanTargetTask(Unit* target, Environment* environment)
    : UnitTargetTask("Scan target", TaskType::ScanTarget, target, environment) {}

void ScanTargetTask::generate(Environment* environment) {
    generateFor<ScanTargetTask>(environment, TaskType::ScanTarget, IsHidden());
}

// Hard-hitting, badly hurt and cheap targets first: they are the quickest
// gain for the energy.
void ScanTargetTask::updatePriority() {
    const UnitType type = target->getType();
    const double worth = woundFactor(target) / typeValue(type);
    const double x = (airDamage(type) + groundDamage(type) + 1) * worth;
    setTargetPriority(x);
}

void ScanTargetTask::updateNeedsMoreUnits() { needsMoreUnits = agents.empty(); }

double ScanTargetTask::computeAptitude(Agent* agent) {
    const UnitType type = agent->unitType();
    if (type != UnitTypes::Terran_Comsat_Station) return -1.0;
    return double(agent->unit->getEnergy()) / type.maxEnergy();
}

void ScanTargetTask::evaluateStatus() {
    if (isTargetDestroyed()) return settle(TaskStatus::Failed, "Target doesn't exist.");
    if (!target->isVisible()) return settle(TaskStatus::Failed, "Target is no longer visible.");
    if (target->isDetected()) return settle(TaskStatus::Completed, "Target is dectected.");
    canExecute = !agents.empty();
    if (!canExecute) return settle(TaskStatus::Blocked, "No unit assigned.");
    const int energy = (*agents.begin())->unit->getEnergy();
    canExecute = energy >= TechTypes::Scanner_Sweep.energyUsed();
    if (!canExecute) return settle(TaskStatus::Blocked, "Not enough energy.");
    // Who stands near only names the state; the energy alone decides the sweep.
    if (armedAttackersNearTarget() < ShootersForScan)
        return settle(TaskStatus::Blocked, "No unit in range of target.");
    settle(TaskStatus::InProgress, "No issues.");
}

void ScanTargetTask::settle(int code, const char* text) {
    status = code;
    message = text;
}

int ScanTargetTask::armedAttackersNearTarget() const {
    const bool flying = target->getType().isFlyer();
    int count = 0;
    const AgentMap nearby = environment->agentsNear(target->getPosition());
    for (AgentMap::const_iterator entry = nearby.begin(); entry != nearby.end(); ++entry) {
        const Agent* agent = entry->second;
        if (!agent->hasType(AgentType::Attacker)) continue;
        const UnitType type = agent->unitType();
        const WeaponType weapon = flying ? type.airWeapon() : type.groundWeapon();
        if (weapon != WeaponTypes::None) ++count;
    }
    return count;
}

bool ScanTargetTask::execute(Agent* agent) {
    return agent->unit->useTech(TechTypes::Scanner_Sweep, target->getPosition());
}
