#pragma once
#include <map>
#include <set>
#include <vector>

#include "BWAPI.h"
#include "market/Task.h"
#include "world/Environment.h"

// Has one building research one tech, or one level of one upgrade (the
// other type is None). Once the army is large enough, the generator orders
// the first tech, else the first upgrade, of the own race that a ready unit
// would use and that an idle building can start. The money is reserved only
// until the task first has to wait; after that, the host's refusal of the
// order tells that it is missing.
class ResearchTask : public Task {
public:
    ResearchTask(BWAPI::UpgradeType upgradeType, BWAPI::TechType techType, Environment* environment);
    // Frees the type's entry in its registry.
    virtual ~ResearchTask();
    // At most one new task a frame: a tech if one qualifies, else an upgrade.
    static void generate(Environment* environment);
    // Grows with the army beyond its minimum, shared among the research
    // tasks of earlier frames: the oldest ranks highest.
    virtual void updatePriority();
    virtual void evaluateStatus();
    // One building.
    virtual void updateNeedsMoreUnits();
    // 1 for a building of the researching type that is neither researching
    // nor upgrading (a training one waits in execute), -1 otherwise.
    virtual double computeAptitude(Agent* agent);
    virtual bool execute(Agent* agent);

    BWAPI::UpgradeType upgradeType;
    BWAPI::TechType techType;

    // The techs and upgrades that a live task has on order, for the whole
    // module; each entry goes with its task.
    static std::set<BWAPI::TechType> pendingTechs;
    static std::set<BWAPI::UpgradeType> pendingUpgrades;

private:
    // Ready own units of each type, in unit order.
    typedef std::map<BWAPI::UnitType, std::vector<BWAPI::Unit*> > ReadyUnits;
    static ReadyUnits readyUnitsByType(const Environment* environment);
    // Each returns whether it created a task.
    static bool generateTech(Environment* environment, BWAPI::Player* self, const ReadyUnits& ready);
    static bool generateUpgrade(Environment* environment, BWAPI::Player* self, const ReadyUnits& ready);

    bool isUpgrade() const { return upgradeType != BWAPI::UpgradeTypes::None; }
    BWAPI::UnitType researcherType() const;
    // Whether the accepted order has run its time out on the building.
    bool isDone(BWAPI::Unit* building) const;
    // Holds back the price out of the money in hand; false when it is short.
    bool reservePrice();
};
