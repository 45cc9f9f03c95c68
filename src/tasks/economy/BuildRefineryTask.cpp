#include "tasks/economy/BuildRefineryTask.h"

#include "agents/AgentType.h"
#include "agents/BaseAgent.h"
#include "market/TaskType.h"
#include "tasks/economy/EconomyPriority.h"

using namespace BWAPI;

BuildRefineryTask::BuildRefineryTask(Unit* geyser, Environment* environment)
    : BuildTask(geyser, TaskType::BuildRefinery, environment), geyser(geyser) {
    environment->addTarget(geyser, TaskType::BuildRefinery);
}

BuildRefineryTask::~BuildRefineryTask() { environment->removeTarget(geyser, TaskType::BuildRefinery); }

// Every free geyser of every finished, landed base; a geyser within reach
// of two bases gets one task.
void BuildRefineryTask::generate(Environment* environment) {
    if (!isGeneratorFrame(100)) return;
    for (const auto& entry : environment->completedAgents(AgentType::Base)) {
        auto* base = static_cast<BaseAgent*>(entry.second);
        if (base->unit->isLifted()) continue;
        for (Unit* geyser : base->geysers)
            if (!environment->isTargeted(geyser, TaskType::BuildRefinery))
                launch(environment, new BuildRefineryTask(geyser, environment));
    }
}

void BuildRefineryTask::updatePriority() {
    double refineries = ready(environment, UnitTypes::Terran_Refinery);
    priority = economyPriority(900.0 * mineralGatherers(environment) / (6 * refineries + 6));
}
