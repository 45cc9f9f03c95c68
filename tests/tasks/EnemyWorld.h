#pragma once
#include "BWAPI.h"
#include "market/MarketWorld.h"

// A revealed map (all of it in sight, nothing detected by that) where
// enemies stand where a test puts them, remembered as the refresh would.
struct EnemyWorld : MarketWorld {
    EnemyWorld() { s.revealMap(); }

    BWAPI::Unit* enemy(BWAPI::UnitType type, BWAPI::Position where) {
        BWAPI::Unit* unit = s.spawn(sim::Scenario::Enemy, type, where);
        environment->addUnitMemory(unit);
        return unit;
    }
    BWAPI::Unit* cloaked(BWAPI::UnitType type, BWAPI::Position where) {
        BWAPI::Unit* unit = enemy(type, where);
        cloak(unit);
        return unit;
    }
    void cloak(BWAPI::Unit* unit) {
        s.state(unit).cloaked = true;
        s.refresh();
    }
    // What the module does when the host reports a unit destroyed in sight.
    void destroy(BWAPI::Unit* unit) {
        s.kill(unit);
        environment->removeUnitMemory(unit);
    }
    // Only the own units' sight is left.
    void outOfSight() { s.engine().setFullVision(sim::Scenario::Self, false); }
    // The market's end of a task: its agents leave it, then it goes.
    void remove(Task* task) {
        environment->tasks.erase(task);
        task->releaseAgents();
        delete task;
    }
    template <class T>
    T* add(T* task) {
        environment->addTask(task);
        return task;
    }
};
