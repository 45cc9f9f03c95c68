#include "tasks/economy/ResearchTask.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <vector>

#include "agents/Agent.h"
#include "market/TaskType.h"
#include "tasks/economy/EconomyPriority.h"
#include "tasks/economy/MoneyReservation.h"

using namespace BWAPI;

namespace {

typedef std::map<UnitType, std::vector<Unit*> > UnitsByType;
typedef std::set<UnitType> UnitTypeSet;
typedef std::set<TechType> TechTypeSet;
typedef std::set<UpgradeType> UpgradeTypeSet;

// Research waits for an army of this many combat units.
const int MinimumArmy = 15;
// Each combat unit beyond the minimum weighs this much in the priority.
const double WeightPerUnit = 1000;

bool anyReady(const UnitsByType& ready, UnitType type) { return ready.count(type) > 0; }

bool anyReady(const UnitsByType& ready, const UnitTypeSet& types) {
    for (UnitTypeSet::const_iterator it = types.begin(); it != types.end(); ++it)
        if (anyReady(ready, *it)) return true;
    return false;
}

// The first idle ready unit of the type, or null.
Unit* firstIdle(const UnitsByType& ready, UnitType type) {
    UnitsByType::const_iterator found = ready.find(type);
    if (found == ready.end()) return NULL;
    const std::vector<Unit*>& units = found->second;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i]->isIdle()) return units[i];
    return NULL;
}

}  // namespace

std::set<TechType> ResearchTask::pendingTechs;
std::set<UpgradeType> ResearchTask::pendingUpgrades;

ResearchTask::ResearchTask(UpgradeType upgradeType, TechType techType, Environment* environment)
    : Task("Research " + (upgradeType == UpgradeTypes::None ? techType.getName() : upgradeType.getName()),
           true, 100, environment),
      upgradeType(upgradeType),
      techType(techType) {
    types.insert(TaskType::Research);
}

ResearchTask::~ResearchTask() {
    if (isUpgrade())
        pendingUpgrades.erase(upgradeType);
    else
        pendingTechs.erase(techType);
}

// --- Generators ---

// One walk over the agents serves every count the generators ask for.
ResearchTask::ReadyUnits ResearchTask::readyUnitsByType(const Environment* environment) {
    ReadyUnits ready;
    const AgentMap& byUnit = environment->agentsByUnit;
    for (AgentMap::const_iterator it = byUnit.begin(); it != byUnit.end(); ++it)
        if (it->second->isUsable()) ready[it->second->unitType()].push_back(it->first);
    return ready;
}

void ResearchTask::generate(Environment* environment) {
    if (environment->combatUnits() < MinimumArmy) return;
    Player* self = environment->self;
    const ReadyUnits ready = readyUnitsByType(environment);
    if (!generateTech(environment, self, ready)) generateUpgrade(environment, self, ready);
}

// The techs in id order: the first one that is not on order or known, that
// a ready unit would use and that an idle building can research.
bool ResearchTask::generateTech(Environment* environment, Player* self, const ReadyUnits& ready) {
    const Race race = self->getRace();
    const TechTypeSet& techs = TechTypes::allTechTypes();
    for (TechTypeSet::const_iterator it = techs.begin(); it != techs.end(); ++it) {
        const TechType tech = *it;
        if (tech == TechTypes::None || tech.getRace() != race) continue;
        if (pendingTechs.count(tech) || self->hasResearched(tech)) continue;
        if (!anyReady(ready, tech.whatUses())) continue;
        if (!firstIdle(ready, tech.whatResearches())) continue;
        environment->addTask(new ResearchTask(UpgradeTypes::None, tech, environment));
        pendingTechs.insert(tech);
        return true;
    }
    return false;
}

// The upgrades in id order: the first one not on order and below its top
// level, that a ready unit would use, whose next level's required building
// is ready and that an idle building can start.
bool ResearchTask::generateUpgrade(Environment* environment, Player* self, const ReadyUnits& ready) {
    const Race race = self->getRace();
    const UpgradeTypeSet& upgrades = UpgradeTypes::allUpgradeTypes();
    for (UpgradeTypeSet::const_iterator it = upgrades.begin(); it != upgrades.end(); ++it) {
        const UpgradeType upgrade = *it;
        if (upgrade == UpgradeTypes::None || upgrade.getRace() != race) continue;
        if (pendingUpgrades.count(upgrade)) continue;
        const int level = self->getUpgradeLevel(upgrade);
        if (level >= upgrade.maxRepeats()) continue;
        if (!anyReady(ready, upgrade.whatUses())) continue;
        const UnitType required = upgrade.whatsRequired(level + 1);
        if (required != UnitTypes::None && !anyReady(ready, required)) continue;
        if (!firstIdle(ready, upgrade.whatUpgrades())) continue;
        environment->addTask(new ResearchTask(upgrade, TechTypes::None, environment));
        pendingUpgrades.insert(upgrade);
        return true;
    }
    return false;
}

// --- The task ---

void ResearchTask::updatePriority() {
    const double army = std::max(environment->combatUnits() - MinimumArmy, 0);
    const double earlier =
        double(environment->countTasksOfTypeCreatedBefore(TaskType::Research, createdFrame));
    priority = economyPriority(WeightPerUnit * army / (earlier + 1));
}

UnitType ResearchTask::researcherType() const {
    return isUpgrade() ? upgradeType.whatUpgrades() : techType.whatResearches();
}

bool ResearchTask::isDone(Unit* building) const {
    return (isUpgrade() ? building->getRemainingUpgradeTime() : building->getRemainingResearchTime()) <= 0;
}

// Every level is reserved at the first level's price.
bool ResearchTask::reservePrice() {
    if (isUpgrade()) return reserveMoney(environment, upgradeType.mineralPrice(1), upgradeType.gasPrice(1));
    return reserveMoney(environment, techType.mineralPrice(), techType.gasPrice());
}

void ResearchTask::evaluateStatus() {
    canExecute = !agents.empty();
    if (!canExecute) {
        message = "No unit assigned.";
        status = TaskStatus::Blocked;
        return;
    }
    Unit* building = (*agents.begin())->unit;
    if (!building->exists()) {
        message = "Unit doesn't exist.";
        status = TaskStatus::Failed;
        return;
    }
    if (status == TaskStatus::InProgress) {
        if (isDone(building)) {
            message = "Done.";
            status = TaskStatus::Completed;
        } else {
            message = "No issues.";
        }
        return;
    }
    if (status != TaskStatus::NotEvaluated) {
        message = "No issues.";
        return;
    }
    // Only a task that has never waited reserves its price.
    canExecute = reservePrice();
    if (!canExecute) {
        message = "Not enough resources.";
        status = TaskStatus::Blocked;
    }
}

void ResearchTask::updateNeedsMoreUnits() { needsMoreUnits = agents.empty(); }

double ResearchTask::computeAptitude(Agent* agent) {
    Unit* building = agent->unit;
    if (building->getType() != researcherType() || building->isUpgrading() || building->isResearching())
        return -1.0;
    return 1.0;
}

bool ResearchTask::execute(Agent* agent) {
    if (status == TaskStatus::InProgress) return true;
    Unit* building = agent->unit;
    if (!building->exists()) {
        message = "Unit doesn't exist.";
        status = TaskStatus::Failed;
        return false;
    }
    // A building still busy with other work is asked again on its next turn.
    if (!building->isIdle()) return true;
    // Short of money the host refuses the order and the task fails: the
    // generator orders the same anew, and the new task reserves its price
    // again among the others, where a waiting one no longer would.
    const bool ordered = isUpgrade() ? building->upgrade(upgradeType) : building->research(techType);
    // A refusal leaves the message as it was.
    status = ordered ? TaskStatus::InProgress : TaskStatus::Failed;
    return ordered;
}
