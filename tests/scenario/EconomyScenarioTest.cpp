#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "BWAPI.h"
#include "agents/AgentType.h"
#include "map/MapCatalog.h"
#include "market/Task.h"
#include "market/TaskType.h"
#include "module/QuorbitalAIModule.h"
#include "scenario/Scenario.h"
#include "tasks/economy/ResearchTask.h"
#include "world/Environment.h"

namespace {

using namespace BWAPI;

// Ten game minutes.
constexpr int MatchFrames = 14400;
constexpr int StartingWorkers = 4;

bool isEconomy(const Task& task) {
    for (int code : {TaskType::Build, TaskType::Train, TaskType::Recollect, TaskType::AddonBuild, TaskType::Research})
        if (task.hasType(code)) return true;
    return false;
}

// The host refuses a research order while the money is short, and by rule
// the task then fails and the same is ordered anew: such a failure is the
// rule at work, not a task looping on failure.
bool refusedForWantOfMoney(const Task& task, Player* self) {
    if (!task.hasType(TaskType::Research) || task.status != TaskStatus::Failed) return false;
    const ResearchTask& research = static_cast<const ResearchTask&>(task);
    if (research.upgradeType != UpgradeTypes::None) {
        const int level = self->getUpgradeLevel(research.upgradeType) + 1;
        return self->minerals() < research.upgradeType.mineralPrice(level) ||
               self->gas() < research.upgradeType.gasPrice(level);
    }
    return self->minerals() < research.techType.mineralPrice() || self->gas() < research.techType.gasPrice();
}

// What one task showed over its life: its name, the frames it spent under
// each message, and how it ended.
struct TaskLife {
    std::string name;
    bool economy = false;
    std::map<std::string, int> framesByMessage;
    int lastStatus = TaskStatus::NotEvaluated;
    bool refusedForWantOfMoney = false;
};

// The bot on the standard start of the default map against a player who
// does nothing, watched frame by frame from outside.
class EconomyScenario {
public:
    EconomyScenario() {
        sim::MapLoadResult loaded = sim::MapCatalog::resolve(sim::MapCatalog::defaultMapName());
        EXPECT_TRUE(loaded.ok) << loaded.error;
        s = std::make_unique<sim::Scenario>(std::move(loaded.map), std::vector<sim::PlayerSetup>{
                                                                       {"Quorbital", Races::Terran},
                                                                       {"Idle", Races::Terran}});
        s->engine().setUpMeleeStart(1);
        // The bot's army may win before the ten minutes are up; the economy
        // is watched to the end all the same.
        s->engine().mechanics().matchRules().disableMeleeEnd();
        s->makeCurrent(0);
        s->engine().attachModule(0, &module);
    }

    void play() {
        for (int frame = 0; frame < MatchFrames; ++frame) {
            s->advance();
            if (Environment* world = module.getEnvironment()) watch(*world);
        }
    }

    sim::SimPlayer& me() { return s->player(0); }
    int produced(UnitType type) { return me().producedUnits[type]; }

    std::unique_ptr<sim::Scenario> s;
    QuorbitalAIModule module;
    std::map<int, TaskLife> tasks;
    // The longest run of frames with all supply used while more could be built.
    int longestSupplyBlock = 0;
    int supplyBlock = 0;

private:
    void watch(const Environment& world) {
        for (const Task* task : world.tasks) {
            TaskLife& life = tasks[task->id];
            life.name = task->name;
            life.economy = isEconomy(*task);
            ++life.framesByMessage[task->message];
            life.lastStatus = task->status;
            life.refusedForWantOfMoney = refusedForWantOfMoney(*task, world.self);
        }
        Player* self = world.self;
        bool blocked = self->supplyUsed() >= self->supplyTotal() && self->supplyTotal() < 400;
        supplyBlock = blocked ? supplyBlock + 1 : 0;
        longestSupplyBlock = std::max(longestSupplyBlock, supplyBlock);
    }
};

TEST(EconomyScenarioTest, TenMinutesAgainstAnIdlePlayerBuildTheEconomy) {
    EconomyScenario match;
    match.play();

    // Every mineral field near the main base has been mined.
    sim::Engine& engine = match.s->engine();
    Position home(engine.view(0).self()->getStartLocation());
    int nearFields = 0;
    for (const auto& u : engine.units()) {
        if (!u->type.isMineralField() || u->position.getDistance(home) > 400) continue;
        ++nearFields;
        EXPECT_LT(u->resources, u->initialResources) << "a field at " << u->position.x() << "," << u->position.y();
    }
    EXPECT_GE(nearFields, 7);

    // Workers, depots, production and gas.
    EXPECT_GE(match.produced(UnitTypes::Terran_SCV) + StartingWorkers, 12);
    EXPECT_GE(match.produced(UnitTypes::Terran_Supply_Depot), 2);
    EXPECT_GE(match.produced(UnitTypes::Terran_Barracks), 1);
    EXPECT_GE(match.produced(UnitTypes::Terran_Refinery), 1);
    EXPECT_GE(match.produced(UnitTypes::Terran_Marine), 3);
    EXPECT_GT(match.me().gatheredGas, 0);
    // Depots come before the supply runs out for long: never a minute blocked.
    EXPECT_LT(match.longestSupplyBlock, 24 * 60);

    // No task loops on failure: a time-out takes 3000 frames, so a kind that
    // fails five times in ten minutes fails faster than it could wait. A
    // research order refused for want of money fails by rule and is ordered
    // anew; every other failure counts. And no task of the economy keeps one
    // complaint for most of the match.
    std::map<std::string, int> failures;
    for (const auto& entry : match.tasks) {
        const TaskLife& life = entry.second;
        // An attack ends as a failure when its target dies: only the
        // economy's failures tell.
        if (!life.economy) continue;
        if (life.lastStatus == TaskStatus::Failed && !life.refusedForWantOfMoney) ++failures[life.name];
        for (const auto& waited : life.framesByMessage) {
            if (waited.first == "No issues.") continue;
            EXPECT_LT(waited.second, MatchFrames / 2) << life.name << ": " << waited.first;
        }
    }
    for (const auto& failed : failures) EXPECT_LT(failed.second, 5) << failed.first;
}

}  // namespace
