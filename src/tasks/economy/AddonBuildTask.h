#pragma once
#include "BWAPI.h"
#include "market/Task.h"
#include "world/Environment.h"

// Has one finished production building attach its add-on. The task is not
// bound to a building: any idle, landed building of the right kind without
// an add-on may take it, and while one holds it the Environment records that
// building under the add-on code, so that no other add-on task counts or
// takes it. The price is committed while the task lives and reserved each
// frame until the add-on stands. The families differ in the add-on, their
// type code and their generator.
class AddonBuildTask : public Task {
public:
    virtual ~AddonBuildTask();
    virtual void evaluateStatus();
    // One building, and only while one is wanted this frame.
    virtual void updateNeedsMoreUnits();
    // 1 for an idle, free building of the carrying type, -1 otherwise: all
    // fit buildings are equal and the market's stable order picks one.
    virtual double computeAptitude(Agent* agent);
    virtual bool execute(Agent* agent);
    virtual void addAgent(Agent* agent);
    virtual int removeAgent(Agent* agent);

    // The building type that carries the add-on.
    BWAPI::UnitType builderType;
    BWAPI::UnitType addonType;
    bool unitWanted;
    // The add-on once the holding building has started it.
    BWAPI::Unit* addon;

protected:
    AddonBuildTask(BWAPI::UnitType addonType, int code, Environment* environment);
    // The one priority of every add-on task.
    void setAddonPriority();
    // Whether every unit type that the add-on requires has a ready unit.
    static bool prerequisitesReady(Environment* environment, BWAPI::UnitType addonType);
    // Creates tasks of the code until there are as many live ones as there
    // are buildings among `buildings` that could still take one; never removes any.
    template <class T>
    static void createForFreeBuildings(Environment* environment, int code, const AgentMap& buildings);

private:
    static int freeBuildings(Environment* environment, const AgentMap& buildings);
    // Landed, without an add-on, held by no add-on task and not resting
    // after a refused add-on order.
    static bool isFree(Environment* environment, BWAPI::Unit* building);
    static bool isResting(Environment* environment, BWAPI::Unit* building);
    // The add-on stands: wait for it to finish. False once the task has ended.
    bool followAddon();
    // The add-on is ours and the holding building's own.
    bool isHoldersAddon() const;
    // No add-on yet: prerequisites and money. False when the task must wait.
    bool readyToOrder();
};

template <class T>
void AddonBuildTask::createForFreeBuildings(Environment* environment, int code, const AgentMap& buildings) {
    const int free = freeBuildings(environment, buildings);
    // Most frames every building has its add-on: no need to count the tasks then.
    if (free == 0) return;
    const int missing = free - environment->countTasksOfType(code);
    for (int i = 0; i < missing; ++i) {
        environment->addTask(new T(environment));
        // Like every new construction task, it has the free tiles brought up to date.
        environment->refreshFreeTiles();
    }
}
