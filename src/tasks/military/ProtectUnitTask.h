#pragma once
#include "BWAPI.h"
#include "market/Task.h"

// Keeps a share of the army near one own base. Quiet, it ranks low and its
// members wait on open ground near the base; when an enemy comes within
// twice the base's sight it ranks above every gathering assault, and its
// members follow their strongest ground fighter into the fight. It lives
// as long as the base's agent.
class ProtectUnitTask : public Task {
public:
    // The agent's protect task becomes this one.
    ProtectUnitTask(Agent* protectedAgent, Environment* environment);
    ~ProtectUnitTask() override;

    // One task for every own resource depot that has none.
    static void generate(Environment* environment);

    void updatePriority() override;
    // Shares the fighters among the protect tasks by priority and places
    // the gathering point; the status never changes.
    void evaluateStatus() override;
    void updateNeedsMoreUnits() override;
    // Mobile fighters and Medics, by distance, sight and speed.
    double computeAptitude(Agent* agent) override;
    bool execute(Agent* agent) override;
    void addAgent(Agent* agent) override;
    int removeAgent(Agent* agent) override;
    // The base is gone: nothing is left to point back to.
    void clearProtectedAgent() override { protectedAgent = nullptr; }

    Agent* protectedAgent;
    int wanted = 0;
    BWAPI::Unit* target = nullptr;
    int engageRadius = 0;
    BWAPI::Position gatherPoint = BWAPI::Positions::None;
    Agent* leader = nullptr;

    static constexpr int MaxWanted = 200;

private:
    void shareTheFighters();
    void placeGatherPoint();
};
