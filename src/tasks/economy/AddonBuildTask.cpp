#include "tasks/economy/AddonBuildTask.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include "agents/Agent.h"
#include "market/TaskType.h"
#include "tasks/economy/EconomyPriority.h"
#include "tasks/economy/MoneyReservation.h"

using namespace BWAPI;

namespace {

typedef std::map<UnitType, int> UnitTypeCounts;

// The need at which the economy's priority shape gives the add-on's rank:
// above every build or train order of a smaller need.
const double AddonNeed = 100000;

// After the host refused an add-on order at a building (most often a unit
// stands on the add-on's place) the building is left to its other work for
// this long: asked again every frame, it would never train anything.
const int RefusalRest = 240;

}  // namespace

AddonBuildTask::AddonBuildTask(UnitType addonType, int code, Environment* environment)
    : Task("Build Addon " + addonType.getName(), true, 100, environment),
      builderType(addonType.whatBuilds().first),
      addonType(addonType),
      unitWanted(false),
      addon(NULL) {
    types.insert(TaskType::AddonBuild);
    types.insert(code);
    commitMoney(environment, addonType.mineralPrice(), addonType.gasPrice(), 1);
}

AddonBuildTask::~AddonBuildTask() { commitMoney(environment, addonType.mineralPrice(), addonType.gasPrice(), -1); }

void AddonBuildTask::setAddonPriority() { priority = economyPriority(AddonNeed); }

bool AddonBuildTask::prerequisitesReady(Environment* environment, UnitType addonType) {
    const UnitTypeCounts& required = addonType.requiredUnits();
    for (UnitTypeCounts::const_iterator it = required.begin(); it != required.end(); ++it)
        if (environment->countCompletedAgentsOfUnitType(it->first) == 0) return false;
    return true;
}

bool AddonBuildTask::isFree(Environment* environment, Unit* building) {
    return !building->isLifted() && !building->getAddon() &&
           !environment->isTargeted(building, TaskType::AddonBuild) && !isResting(environment, building);
}

bool AddonBuildTask::isResting(Environment* environment, Unit* building) {
    return environment->addonRefusedSince(building, Broodwar->getFrameCount() - RefusalRest + 1);
}

int AddonBuildTask::freeBuildings(Environment* environment, const AgentMap& buildings) {
    int free = 0;
    for (AgentMap::const_iterator it = buildings.begin(); it != buildings.end(); ++it)
        if (isFree(environment, it->second->unit)) ++free;
    return free;
}

void AddonBuildTask::evaluateStatus() {
    canExecute = true;
    message = "None specified.";
    unitWanted = false;
    const bool hasUnit = !agents.empty();
    // The add-on shows only once the building has started it.
    if (hasUnit && !addon) addon = (*agents.begin())->unit->getAddon();
    const bool goesOn = addon ? followAddon() : readyToOrder();
    if (!goesOn) return;
    canExecute = hasUnit;
    if (hasUnit) {
        message = "No issues.";
        status = TaskStatus::InProgress;
    } else {
        message = "No unit assigned.";
    }
}

bool AddonBuildTask::followAddon() {
    unitWanted = true;
    // A destroyed add-on also reads no build time left; it did not finish.
    if (!addon->exists()) {
        message = "Addon doesn't exist.";
        status = TaskStatus::Failed;
        return false;
    }
    // Left behind by a destroyed building, or no longer ours: it will never
    // finish for us, and holding on would keep the next building from its own.
    if (!isHoldersAddon()) {
        message = "Addon lost.";
        status = TaskStatus::Failed;
        return false;
    }
    if (addon->getRemainingBuildTime() <= 0) {
        message = "Finished.";
        status = TaskStatus::Completed;
        return false;
    }
    // Taking the building away now would leave the add-on half built.
    preemptible = !addon->isBeingConstructed();
    return true;
}

bool AddonBuildTask::isHoldersAddon() const {
    return !agents.empty() && (*agents.begin())->unit->getAddon() == addon &&
           addon->getPlayer() == environment->self;
}

bool AddonBuildTask::readyToOrder() {
    if (!prerequisitesReady(environment, addonType)) {
        canExecute = false;
        message = "Required building hasn't been created.";
        return false;
    }
    if (!reserveMoney(environment, addonType.mineralPrice(), addonType.gasPrice())) {
        canExecute = false;
        message = "Not enough resources.";
        return false;
    }
    unitWanted = true;
    return true;
}

void AddonBuildTask::updateNeedsMoreUnits() { needsMoreUnits = agents.empty() && unitWanted; }

double AddonBuildTask::computeAptitude(Agent* agent) {
    Unit* building = agent->unit;
    if (agent->unitType() != builderType || !building->isIdle() || !isFree(environment, building))
        return -1.0;
    return 1.0;
}

bool AddonBuildTask::execute(Agent* agent) {
    Unit* building = agent->unit;
    // Building it already, or it stands: nothing more to order.
    if (building->isConstructing() || addon) return true;
    if (building->buildAddon(addonType)) return true;
    environment->noteAddonRefused(building, Broodwar->getFrameCount());
    status = TaskStatus::Failed;
    return false;
}

void AddonBuildTask::addAgent(Agent* agent) {
    Task::addAgent(agent);
    environment->addTarget(agent->unit, TaskType::AddonBuild);
}

// Only a holder's record is dropped: another add-on task may hold a building
// that this task was asked about.
int AddonBuildTask::removeAgent(Agent* agent) {
    const int removed = Task::removeAgent(agent);
    if (removed) environment->removeTarget(agent->unit, TaskType::AddonBuild);
    return removed;
}
