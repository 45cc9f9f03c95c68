#include "market/Adjuntant.h"

#include <algorithm>
#include <utility>

#include "agents/Agent.h"
#include "market/Task.h"
#include "tasks/GeneratorTable.h"
#include "world/Environment.h"

using namespace BWAPI;

namespace {

// An agent must have held its task for more steps than this before a more
// urgent task may take it, so agents do not flicker between tasks.
constexpr int MinimumHeldTime = 50;

// The aptitude with which a task turns an agent down.
constexpr double Unfit = -1.0;

bool isFinished(const Task* task) {
    return task->status == TaskStatus::Completed || task->status == TaskStatus::Failed;
}

}  // namespace

std::vector<TaskGenerator> Adjuntant::standardGenerators() { return generatorTable(); }

Adjuntant::Adjuntant(Environment* environment, AiLogger* logger)
    : Adjuntant(environment, logger, standardGenerators()) {}

Adjuntant::Adjuntant(Environment* environment, AiLogger* logger, std::vector<TaskGenerator> generators)
    : environment(environment), logger(logger), profiler(logger), generators(std::move(generators)) {}

void Adjuntant::process() {
    Timer* timer = profiler.startTimer("removeFinishedTasks");
    removeFinishedTasks();
    timer->stop();

    timer = profiler.startTimer("generateNecessaryTasks");
    generateNecessaryTasks();
    timer->stop();

    {
        // The ranking lives from the ranking stage to the evaluation stage.
        timer = profiler.startTimer("prioritizeTasks");
        const std::vector<Task*> ranked = prioritizeTasks();
        timer->stop();

        timer = profiler.startTimer("assignTasksToAgents");
        assignTasksToAgents(ranked);
        timer->stop();

        timer = profiler.startTimer("evaluateStatus");
        evaluateStatus(ranked);
        timer->stop();
    }

    timer = profiler.startTimer("stepAgents");
    stepAgents();
    timer->stop();
}

void Adjuntant::removeFinishedTasks() {
    std::vector<Task*> finished;
    for (Task* task : environment->tasks)
        if (isFinished(task)) finished.push_back(task);
    for (Task* task : finished) {
        environment->tasks.erase(task);
        task->releaseAgents();
        delete task;
    }
}

void Adjuntant::generateNecessaryTasks() {
    for (const TaskGenerator& generator : generators) {
        if (!generator.generate) continue;  // a family still to come
        Timer* timer = profiler.startTimer(generator.label);
        generator.generate(environment);
        timer->stop();
    }
}

std::vector<Task*> Adjuntant::prioritizeTasks() {
    for (Task* task : environment->tasks) task->updatePriority();
    std::vector<Task*> ranked(environment->tasks.begin(), environment->tasks.end());
    // Stable: a task moves ahead of another only on a strictly higher priority.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Task* a, const Task* b) { return a->priority > b->priority; });
    return ranked;
}

void Adjuntant::assignTasksToAgents(const std::vector<Task*>& ranked) {
    for (Task* task : ranked) assign(task, environment->agentsByUnit);
}

void Adjuntant::evaluateStatus(const std::vector<Task*>& ranked) {
    for (Task* task : ranked) task->evaluateStatus();
}

void Adjuntant::stepAgents() {
    for (auto& entry : environment->agentsByUnit) entry.second->step();
}

bool Adjuntant::canTakeTask(const Agent* agent) { return agent->isUsable() && !agent->unit->isStuck(); }

bool Adjuntant::mayPreempt(const Task* task, const Agent* agent) {
    const Task* held = agent->task;
    return held->preemptible && held->priority < task->priority && agent->heldTime > MinimumHeldTime;
}

void Adjuntant::assign(Task* task, AgentMap& agents) {
    task->updateNeedsMoreUnits();
    if (!task->needsMoreUnits) return;

    // An agent is a candidate when it may take the task and is fit for it.
    // Asking the aptitude changes nothing, so the cheap preemption test goes
    // first and an agent that may not leave its task is not asked at all.
    std::vector<Agent*> candidates;
    for (auto& entry : agents) {
        Agent* agent = entry.second;
        if (agent->task == task || !canTakeTask(agent)) continue;
        if (agent->task && !mayPreempt(task, agent)) continue;
        const double aptitude = task->computeAptitude(agent);
        if (aptitude == Unfit) continue;
        agent->aptitude = aptitude;
        candidates.push_back(agent);
    }
    // Stable: equal aptitudes keep the agents' order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Agent* a, const Agent* b) { return a->aptitude > b->aptitude; });

    for (Agent* agent : candidates) {
        // Asked again before each handover, so a task gets exactly what it wants.
        task->updateNeedsMoreUnits();
        if (!task->needsMoreUnits) return;
        if (agent->task) agent->task->removeAgent(agent);
        agent->heldTime = 0;
        agent->phase = 0;
        agent->setTask(task);
        task->addAgent(agent);
    }
}
