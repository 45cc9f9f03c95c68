#include "tasks/economy/TrainTask.h"

#include <algorithm>
#include <cmath>

#include "agents/Agent.h"
#include "market/TaskType.h"

using namespace BWAPI;

namespace {

// Every waiting train task holds back this much more than its share.
constexpr double ReserveMargin = 8;

}  // namespace

TrainTask::TrainTask(UnitType type, int code, Environment* environment)
    : Task("Train " + type.getName(), false, 100, environment), trainType(type),
      builderType(type.whatBuilds().first) {
    types.insert(TaskType::Train);
    types.insert(code);
    for (const auto& entry : type.requiredUnits())
        if (entry.first.isAddon() && entry.first.whatBuilds().first == builderType) {
            requiredAddon = entry.first;
            break;
        }
    commit(1);
}

TrainTask::~TrainTask() { commit(-1); }

void TrainTask::commit(int sign) {
    environment->committedMinerals = std::max(0, environment->committedMinerals + sign * trainType.mineralPrice());
    environment->committedGas = std::max(0, environment->committedGas + sign * trainType.gasPrice());
    environment->committedSupply = std::max(0, environment->committedSupply + sign * trainType.supplyRequired());
}

void TrainTask::setPriority(double x) { priority = 60 + 10 * x / (x + 1000); }

double TrainTask::supplyShare() const {
    double k = std::max(trainType.supplyRequired(), 1);
    double free = std::max(environment->self->supplyTotal() - environment->self->supplyUsed(), 0);
    return free / (free + k);
}

double TrainTask::armyWeight() const {
    double workers = double(environment->completedAgents(AgentType::Worker).size());
    double attackers = double(environment->completedAgents(AgentType::Attacker).size());
    double lost = environment->totalLostUnits;
    double lostOfType = environment->lostUnitsOfType(trainType);
    return supplyShare() * 100 * std::max(19 * workers - 10 * attackers, 0.0) * (lost - lostOfType + 20) /
           (lost + 20);
}

// The price is held back from the tasks evaluated later, whether or not it
// can be paid now.
bool TrainTask::reserveAndCheckMoney() {
    Player* self = environment->self;
    double m = trainType.mineralPrice(), g = trainType.gasPrice();
    int u = trainType.supplyRequired();
    double am = std::max(self->minerals() - environment->reservedMinerals, 0);
    double ag = std::max(self->gas() - environment->reservedGas, 0);
    int au = std::max(self->supplyTotal() - self->supplyUsed() - environment->reservedSupply, 0);
    bool affordable = am >= m && ag >= g && au >= u;
    canExecute = affordable;
    double share = m <= 0 || g <= 0 ? 1.0 : std::min({1.0, ag / g, am / m});
    environment->reservedMinerals += int(std::floor(share * m + ReserveMargin));
    environment->reservedGas += int(std::floor(share * g + ReserveMargin));
    environment->reservedSupply += u;
    return affordable;
}

void TrainTask::evaluateStatus() {
    canExecute = true;
    message = "None specified.";
    unitWanted = false;
    bool hasUnit = !agents.empty();
    if (status == TaskStatus::InProgress) {
        if (hasUnit && (*agents.begin())->unit->getRemainingTrainTime() <= 0) {
            message = "Finished.";
            status = TaskStatus::Completed;
            return;
        }
    } else if (status == TaskStatus::NotEvaluated && !reserveAndCheckMoney()) {
        message = "Not enough resources.";
        return;
    }
    unitWanted = true;
    canExecute = hasUnit;
    message = hasUnit ? "No issues." : "No unit assigned.";
}

void TrainTask::updateNeedsMoreUnits() { needsMoreUnits = agents.empty() && unitWanted; }

double TrainTask::computeAptitude(Agent* agent) {
    Unit* u = agent->unit;
    if (u->getType() != builderType) return -1.0;
    if (requiredAddon != UnitTypes::None && (!u->getAddon() || u->getAddon()->getType() != requiredAddon))
        return -1.0;
    if (u->isLifted() || u->isUnpowered()) return -1.0;
    double busy = double(u->getRemainingBuildTime()) + u->getRemainingTrainTime() + u->getRemainingResearchTime() +
                  u->getRemainingUpgradeTime();
    double aptitude = 100.0 / (busy + 1);
    if (rallyPoint != Positions::None) aptitude /= rallyPoint.getDistance(u->getPosition()) + 1;
    return aptitude;
}

bool TrainTask::execute(Agent* agent) {
    if (status == TaskStatus::InProgress) return true;
    Unit* u = agent->unit;
    if (!u->isIdle()) return true;
    if (!u->train(trainType)) {
        status = TaskStatus::Failed;
        return false;
    }
    if (rallyPoint == Positions::None) rallyPoint = u->getPosition();
    u->setRallyPoint(rallyPoint);
    status = TaskStatus::InProgress;
    return true;
}
