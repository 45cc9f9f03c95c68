#pragma once
#include <memory>

#include "BWAPI.h"
#include "agents/Agent.h"
#include "market/ScriptedTask.h"
#include "scenario/Scenario.h"
#include "world/Environment.h"

// A blank game seen by player 0, with the bot's world model over it. Units
// spawned through it get their agents at once.
class MarketWorld {
public:
    MarketWorld() {
        s.makeCurrent();
        environment = std::make_unique<Environment>();
    }

    Agent* agentFor(BWAPI::UnitType type, BWAPI::Position centre) {
        BWAPI::Unit* unit = s.spawn(0, type, centre);
        environment->addAgent(unit);
        return environment->agentOf(unit);
    }
    // The building an add-on works for, put against it (without an agent):
    // an add-on on its own does nothing.
    BWAPI::Unit* buildingFor(BWAPI::Unit* addon) {
        const BWAPI::UnitType addonType = addon->getType(), type = addonType.whatBuilds().first;
        const BWAPI::TilePosition t = addon->getTilePosition();
        const int bottom = t.y() + addonType.tileHeight();
        const BWAPI::TilePosition at(t.x() - type.tileWidth(), bottom - type.tileHeight());
        return s.spawnAtTile(0, type, at);
    }
    Agent* marine(int x = 500, int y = 500) {
        return agentFor(BWAPI::UnitTypes::Terran_Marine, BWAPI::Position(x, y));
    }

    ScriptedTask* task(double priority = 50.0, bool preemptible = true) {
        auto* task = new ScriptedTask(environment.get(), priority, preemptible);
        environment->addTask(task);
        return task;
    }

    // Hands the agent to the task as the assignment would.
    static void give(Agent* agent, Task* task) {
        if (agent->task) agent->task->removeAgent(agent);
        agent->setTask(task);
        agent->heldTime = 0;
        agent->phase = 0;
        task->addAgent(agent);
    }

    // Takes the task out and deletes it, as the market does with a finished one.
    void removeTask(Task* task) {
        environment->tasks.erase(task);
        task->releaseAgents();
        delete task;
    }

    Environment& env() { return *environment; }

    sim::Scenario s;
    std::unique_ptr<Environment> environment;
};
