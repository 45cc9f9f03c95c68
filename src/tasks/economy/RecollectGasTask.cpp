#include "tasks/economy/RecollectGasTask.h"

#include <algorithm>

#include "agents/Agent.h"
#include "agents/BaseAgent.h"
#include "market/TaskType.h"
#include "world/Environment.h"

using namespace BWAPI;

RecollectGasTask::RecollectGasTask(Unit* refinery, Environment* environment)
    : RecollectTask("Recollect Gas", TaskType::RecollectGas, false, refinery, environment) {}

void RecollectGasTask::generate(Environment* environment) {
    for (const auto& entry : environment->completedAgents(AgentType::Base)) {
        auto* base = static_cast<BaseAgent*>(entry.second);
        if (base->unit->isLifted()) continue;
        for (Unit* refinery : base->refineries)
            if (refinery->exists() && !environment->isTargeted(refinery, TaskType::RecollectGas)) {
                environment->addTask(new RecollectGasTask(refinery, environment));
                return;
            }
    }
}

void RecollectGasTask::updatePriority() {
    double gas = double(environment->completedAgentsHolding(TaskType::RecollectGas).size());
    double mining = double(environment->completedAgentsHolding(TaskType::RecollectMin).size());
    double held = double(agents.size());
    double need = std::max(mining - held, 0.0) / (gas + mining + 1);
    double inHand = std::max(environment->self->gas(), 1);
    double committed = std::max(environment->committedGas, 1);
    double x = committed / (committed + inHand) * 500 * need;
    priority = x / (x + 1000) * 10 + 30;
}

void RecollectGasTask::evaluateStatus() {
    if (reportResourceGone("No more gas.")) return;
    updateDesiredWorkers();
}

bool RecollectGasTask::execute(Agent* agent) {
    Unit* unit = agent->unit;
    if (unit->isGatheringGas()) {
        Unit* at = unit->getTarget();
        if (!at || !at->getType().isRefinery() || at == target) return true;
    }
    return unit->gather(target);
}
