#include "module/ConsistencyCheck.h"

#include <map>
#include <set>

#include "agents/Agent.h"
#include "market/Task.h"
#include "tasks/economy/AddonBuildTask.h"
#include "tasks/economy/BuildRefineryTask.h"
#include "tasks/economy/BuildTask.h"
#include "tasks/economy/RecollectGasTask.h"
#include "tasks/economy/RecollectMinTask.h"
#include "tasks/economy/TrainTask.h"
#include "tasks/military/AssaultSectorTask.h"
#include "tasks/military/AttackUnitTask.h"
#include "tasks/military/ExploreSectorTask.h"
#include "tasks/military/MoveCommandTask.h"
#include "tasks/military/ProtectUnitTask.h"
#include "tasks/military/ScanTargetTask.h"
#include "world/BuildSite.h"
#include "world/Environment.h"
#include "world/MapSector.h"

using namespace BWAPI;

namespace {

std::string taskName(const Task* task) {
    return "task " + std::to_string(task->id) + " '" + task->name + "'";
}

std::string unitName(Unit* unit) { return "unit " + std::to_string(unit->getID()); }

// What the live tasks add up to; the Environment's counters must say the same.
struct Promises {
    int minerals = 0, gas = 0, supply = 0;
    int mineralPlaces = 0, gasPlaces = 0, buildPlaces = 0;
    std::map<const MapSector*, int> assaults;
    std::set<const BuildSite*> sites;
    // Which unit which live task aims at, under which type code: those that
    // must be in the target record, and those that may be.
    std::set<std::pair<int, int>> targets;
    std::set<std::pair<int, int>> mayTarget;
};

class Audit {
public:
    explicit Audit(const Environment& environment) : world(environment) {
        for (Task* task : world.tasks) liveTasks.insert(task);
        for (const auto& entry : world.agentsByUnit) liveAgents.insert(entry.second);
        for (const auto& entry : world.unitMemories) liveMemories.insert(entry.second);
        for (const auto& entry : world.sectors) liveSectors.insert(entry.second);
    }

    std::vector<std::string> run() {
        Promises promised;
        for (Task* task : world.tasks) checkTask(task, promised);
        checkCounters(promised);
        checkAgents();
        checkMemories();
        checkSectors(promised);
        checkSitesAndTargets(promised);
        return found;
    }

private:
    void report(std::string line) { found.push_back(std::move(line)); }

    void notNegative(const char* name, double value) {
        if (value < 0) report(std::string(name) + " is negative: " + std::to_string(value));
    }

    void equal(const char* name, int value, int expected) {
        if (value != expected)
            report(std::string(name) + " is " + std::to_string(value) + " but the live tasks add up to " +
                   std::to_string(expected));
    }

    bool isLiveAgent(const Agent* agent) const { return liveAgents.count(agent) > 0; }
    bool isLiveTask(const Task* task) const { return liveTasks.count(task) > 0; }

    void checkTask(Task* task, Promises& promised) {
        for (Agent* agent : task->agents) {
            if (!isLiveAgent(agent))
                report(taskName(task) + " holds an agent that is no longer registered");
            else if (agent->task != task)
                report(taskName(task) + " holds the agent of " + unitName(agent->unit) + ", which holds " +
                       (agent->task ? taskName(agent->task) : std::string("no task")));
        }
        addPromises(task, promised);
        checkTaskPointers(task);
    }

    void addPromises(Task* task, Promises& promised) {
        if (auto* build = dynamic_cast<BuildTask*>(task)) {
            promised.minerals += build->buildType.mineralPrice();
            promised.gas += build->buildType.gasPrice();
            promised.buildPlaces += 1;
            if (build->site) promised.sites.insert(build->site.get());
            // A structure is entered only once its construction has begun.
            if (build->building) promised.mayTarget.insert({build->building->getID(), TaskType::Build});
            if (auto* refinery = dynamic_cast<BuildRefineryTask*>(task))
                promised.targets.insert({refinery->geyser->getID(), TaskType::BuildRefinery});
        } else if (auto* train = dynamic_cast<TrainTask*>(task)) {
            promised.minerals += train->trainType.mineralPrice();
            promised.gas += train->trainType.gasPrice();
            promised.supply += train->trainType.supplyRequired();
        } else if (auto* addon = dynamic_cast<AddonBuildTask*>(task)) {
            promised.minerals += addon->addonType.mineralPrice();
            promised.gas += addon->addonType.gasPrice();
            for (Agent* agent : addon->agents)
                promised.targets.insert({agent->unit->getID(), TaskType::AddonBuild});
        } else if (auto* minerals = dynamic_cast<RecollectMinTask*>(task)) {
            promised.mineralPlaces += minerals->maxWorkers;
            promised.targets.insert({minerals->target->getID(), TaskType::RecollectMin});
        } else if (auto* gas = dynamic_cast<RecollectGasTask*>(task)) {
            promised.gasPlaces += gas->maxWorkers;
            promised.targets.insert({gas->target->getID(), TaskType::RecollectGas});
        } else if (auto* assault = dynamic_cast<AssaultSectorTask*>(task)) {
            promised.assaults[assault->sector]++;
        } else if (auto* attack = dynamic_cast<AttackUnitTask*>(task)) {
            promised.targets.insert({attack->target->getID(), TaskType::AttackUnit});
        } else if (auto* scan = dynamic_cast<ScanTargetTask*>(task)) {
            promised.targets.insert({scan->target->getID(), TaskType::ScanTarget});
        } else if (auto* move = dynamic_cast<MoveCommandTask*>(task)) {
            if (move->claim) promised.sites.insert(move->claim.get());
        }
    }

    // Agents and sectors a task remembers must still be there.
    void checkTaskPointers(Task* task) {
        if (auto* protect = dynamic_cast<ProtectUnitTask*>(task)) {
            if (protect->protectedAgent && !isLiveAgent(protect->protectedAgent))
                report(taskName(task) + " guards an agent that is no longer registered");
            else if (protect->protectedAgent && protect->protectedAgent->protectTask != task)
                report(taskName(task) + " guards " + unitName(protect->protectedAgent->unit) +
                       ", whose agent names another guard");
            checkLeader(task, protect->leader);
        } else if (auto* assault = dynamic_cast<AssaultSectorTask*>(task)) {
            checkLeader(task, assault->leader);
            if (!liveSectors.count(assault->sector)) report(taskName(task) + " assaults an unknown sector");
        } else if (auto* explore = dynamic_cast<ExploreSectorTask*>(task)) {
            if (!liveSectors.count(explore->sector)) report(taskName(task) + " explores an unknown sector");
        }
    }

    void checkLeader(const Task* task, const Agent* leader) {
        if (!leader) return;
        if (!isLiveAgent(leader))
            report(taskName(task) + " is led by an agent that is no longer registered");
        else if (!task->agents.count(const_cast<Agent*>(leader)))
            report(taskName(task) + " is led by " + unitName(leader->unit) +
                   ", which is not among its agents");
    }

    void checkCounters(const Promises& promised) {
        notNegative("reservedMinerals", world.reservedMinerals);
        notNegative("reservedGas", world.reservedGas);
        notNegative("reservedSupply", world.reservedSupply);
        notNegative("totalLostUnits", world.totalLostUnits);
        notNegative("taskCounter", world.taskCounter);
        for (const auto& entry : world.lostUnitsByType) notNegative("a count of lost units", entry.second);
        equal("committedMinerals", world.committedMinerals, promised.minerals);
        equal("committedGas", world.committedGas, promised.gas);
        equal("committedSupply", world.committedSupply, promised.supply);
        equal("wantedMineralWorkers", world.wantedMineralWorkers, promised.mineralPlaces);
        equal("wantedGasWorkers", world.wantedGasWorkers, promised.gasPlaces);
        equal("wantedWorkers", world.wantedWorkers,
              promised.mineralPlaces + promised.gasPlaces + promised.buildPlaces);
    }

    // Every agent stands for a live own unit and points only at live records.
    void checkAgents() {
        for (const auto& entry : world.agentsByUnit) {
            Unit* unit = entry.first;
            Agent* agent = entry.second;
            if (!agent || agent->unit != unit) {
                report(unitName(unit) + " is filed under an agent of another unit");
                continue;
            }
            if (!unit->exists() || unit->getPlayer() != world.self)
                report("the agent of " + unitName(unit) + " stands for a unit that is gone or not ours");
            if (agent->task && !isLiveTask(agent->task))
                report("the agent of " + unitName(unit) + " holds a deleted task");
            else if (agent->task && !agent->task->agents.count(agent))
                report("the agent of " + unitName(unit) + " holds " + taskName(agent->task) +
                       ", which does not list it");
            if (agent->protectTask && !isLiveTask(agent->protectTask))
                report("the agent of " + unitName(unit) + " is guarded by a deleted task");
            if (agent->sector && !liveSectors.count(agent->sector))
                report("the agent of " + unitName(unit) + " is filed in an unknown sector");
            else if (agent->sector && !agent->sector->agents.count(agent))
                report("the agent of " + unitName(unit) + " names a sector that does not list it");
        }
    }

    void checkMemories() {
        for (const auto& entry : world.unitMemories) {
            const UnitMemory* memory = entry.second;
            if (!memory || memory->unit != entry.first) {
                report(unitName(entry.first) + " is filed under the memory of another unit");
                continue;
            }
            if (memory->sector && !liveSectors.count(memory->sector))
                report("the memory of " + unitName(memory->unit) + " is filed in an unknown sector");
            else if (memory->sector && !memory->sector->memories.count(const_cast<UnitMemory*>(memory)))
                report("the memory of " + unitName(memory->unit) + " names a sector that does not list it");
        }
    }

    void checkSectorMemories(const UnitMemoryset& set, const char* what) {
        for (UnitMemory* memory : set)
            if (!liveMemories.count(memory))
                report("a sector lists a deleted memory among its " + std::string(what));
    }

    void checkSectors(const Promises& promised) {
        for (const auto& entry : world.sectors) {
            const MapSector* sector = entry.second;
            checkSectorMemories(sector->memories, "memories");
            checkSectorMemories(sector->minerals, "minerals");
            checkSectorMemories(sector->geysers, "geysers");
            checkSectorMemories(sector->enemies, "enemies");
            for (Agent* agent : sector->agents)
                if (!isLiveAgent(agent))
                    report("a sector lists an agent that is no longer registered");
                else if (agent->sector != sector)
                    report("a sector lists the agent of " + unitName(agent->unit) +
                           ", which is filed elsewhere");
            if (sector->exploreTask && !isLiveTask(sector->exploreTask))
                report("a sector names a deleted explore task");
            notNegative("a sector's deaths", sector->deaths);
            notNegative("a sector's death penalty", sector->deathPenalty);
            auto assaults = promised.assaults.find(sector);
            equal("a sector's assaultCount", sector->assaultCount,
                  assaults == promised.assaults.end() ? 0 : assaults->second);
        }
    }

    // Claimed sites belong to live tasks, and the target record lists
    // exactly what the live tasks aim at.
    void checkSitesAndTargets(const Promises& promised) {
        for (const BuildSite* site : world.reservedSites)
            if (!promised.sites.count(site)) report("a claimed building site belongs to no live task");
        std::set<std::pair<int, int>> recorded;
        for (const auto& entry : world.targetedBy)
            for (int code : entry.second) recorded.insert({entry.first->getID(), code});
        for (const auto& target : recorded)
            if (!promised.targets.count(target) && !promised.mayTarget.count(target))
                report("unit " + std::to_string(target.first) + " is recorded as the target of task code " +
                       std::to_string(target.second) + " that no live task aims at it");
        for (const auto& target : promised.targets)
            if (!recorded.count(target))
                report("a live task of code " + std::to_string(target.second) + " aims at unit " +
                       std::to_string(target.first) + " without a record of it");
    }

    const Environment& world;
    std::set<const Task*> liveTasks;
    std::set<const Agent*> liveAgents;
    std::set<const UnitMemory*> liveMemories;
    std::set<const MapSector*> liveSectors;
    std::vector<std::string> found;
};

}  // namespace

std::vector<std::string> ConsistencyCheck::problems(const Environment& environment) {
    return Audit(environment).run();
}
