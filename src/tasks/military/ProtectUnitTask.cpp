#include "tasks/military/ProtectUnitTask.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "agents/Agent.h"
#include "compat/Portability.h"
#include "market/TaskType.h"
#include "tasks/military/SquadTactics.h"
#include "world/Environment.h"
#include "world/UnitValues.h"

using namespace BWAPI;

namespace {

std::string positionName(Position position) {
    char text[32];
    portable::formatText(text, sizeof text, "%d,%d", position.x(), position.y());
    return text;
}

}  // namespace

const int ProtectUnitTask::MaxWanted;

ProtectUnitTask::ProtectUnitTask(Agent* protectedAgent, Environment* environment)
    : Task("Protect Unit ", true, 100, environment),
      protectedAgent(protectedAgent),
      wanted(0),
      target(NULL),
      engageRadius(0),
      gatherPoint(Positions::None),
      leader(NULL) {
    types.insert(TaskType::ProtectUnit);
    name += positionName(protectedAgent->unit->getPosition());
    protectedAgent->protectTask = this;
}

ProtectUnitTask::~ProtectUnitTask() {
    if (protectedAgent) protectedAgent->protectTask = NULL;
}

void ProtectUnitTask::generate(Environment* environment) {
    for (AgentMap::const_iterator entry = environment->agentsByUnit.begin(); entry != environment->agentsByUnit.end();
         ++entry) {
        Agent* agent = entry->second;
        if (agent->unitType().isResourceDepot() && !agent->protectTask)
            environment->addTask(new ProtectUnitTask(agent, environment));
    }
}

// Quiet the task ranks between 10 and 20, alerted between 100 and 110; the
// more the enemies near the base outweigh the members, the higher.
void ProtectUnitTask::updatePriority() {
    target = NULL;
    period = 100;
    if (!protectedAgent) return;
    UnitType type = protectedAgent->unitType();
    double enemyThreat = 0, best = 0;
    const Unitset enemies = protectedAgent->enemiesInRadius(int(2 * type.sightRange()));
    for (Unitset::const_iterator it = enemies.begin(); it != enemies.end(); ++it) {
        Unit* enemy = *it;
        double value = threatValue(enemy);
        enemyThreat += value;
        if (value > best) {
            best = value;
            target = enemy;
        }
        period = 10;
    }
    double ownThreat = 0;
    for (Agentset::const_iterator it = agents.begin(); it != agents.end(); ++it) ownThreat += threatValue((*it)->unit);
    double x = (std::max(enemyThreat - ownThreat, 0.0) + 1) * typeValue(type);
    double r = x / (x + 1000);
    priority = target ? 100 + 10 * r : 10 + 10 * r;
}

void ProtectUnitTask::evaluateStatus() {
    engageRadius = 0;
    gatherPoint = Positions::None;
    canExecute = true;
    wanted = 0;
    shareTheFighters();
    if (agents.empty() || !protectedAgent) return;
    engageRadius = int((0.25 * agents.size() + 10) * 10);
    placeGatherPoint();
}

void ProtectUnitTask::shareTheFighters() {
    double total = 0;
    for (Taskset::const_iterator it = environment->tasks.begin(); it != environment->tasks.end(); ++it)
        if ((*it)->hasType(TaskType::ProtectUnit)) total += (*it)->priority;
    double share = total > 0 ? priority / total : 0;
    wanted = std::min(int(share * environment->combatUnits()), MaxWanted);
}

// Alerted, the members gather on their leader; quiet, on open ground near the base.
void ProtectUnitTask::placeGatherPoint() {
    if (!target) {
        Position open = environment->findOpenSector(protectedAgent->unit->getPosition());
        if (open != Positions::None) gatherPoint = open;
        return;
    }
    gatherPoint = SquadTactics::centreOf(agents);
    if (!leader) leader = SquadTactics::electLeader(agents, gatherPoint, SquadTactics::Lead::Strongest);
    if (leader && leader->unit->getPosition() != Positions::None) gatherPoint = leader->unit->getPosition();
}

void ProtectUnitTask::updateNeedsMoreUnits() { needsMoreUnits = int(agents.size()) < wanted; }

double ProtectUnitTask::computeAptitude(Agent* agent) {
    if (!protectedAgent) return -1.0;
    Unit* u = agent->unit;
    UnitType type = agent->unitType();
    if (type.isBuilding() || type.isWorker()) return -1.0;
    Position base = protectedAgent->unit->getPosition();
    if (base == Positions::None) return -1.0;
    double aptitude = 100.0 / (double(u->getDistance(base)) + 1);
    if (type.isFlyer()) {
        aptitude *= 2;
    } else if (!base.hasPath(u->getPosition())) {
        return -1.0;
    }
    return aptitude * type.sightRange() * type.topSpeed() * 0.25;
}

void ProtectUnitTask::addAgent(Agent* agent) {
    agents.insert(agent);
    agent->mayRetreat = 0;
}

// An agent the task does not hold keeps its leadership elsewhere and the
// retreat rule its own task gave it.
int ProtectUnitTask::removeAgent(Agent* agent) {
    if (agents.erase(agent) == 0) return 0;
    if (agent == leader) leader = NULL;
    agent->mayRetreat = 1;
    return 1;
}

// A member counts as near when it is within the regroup radius, or, in a
// fight, closer to the base than to the group.
bool ProtectUnitTask::execute(Agent* agent) {
    if (!protectedAgent) return true;
    Unit* u = agent->unit;
    double toGroup = u->getPosition().getDistance(gatherPoint);
    double toBase = u->getDistance(protectedAgent->unit);
    bool defendingTheBase = target && toBase < toGroup;
    SquadTactics::Situation situation;
    situation.gatherPoint = gatherPoint;
    situation.target = target;
    situation.near = toGroup <= engageRadius || defendingTheBase;
    situation.medicNear = toGroup <= 0.3 * engageRadius;
    situation.siegeTooFar = toGroup > 2.0 * engageRadius && !defendingTheBase;
    return SquadTactics::act(agent, situation);
}
