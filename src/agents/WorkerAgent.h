#pragma once
#include "agents/AttackerAgent.h"

// An own worker: it gathers and builds, and like any armed unit it may be
// drawn into a fight, so every attacker query finds it too.
class WorkerAgent : public AttackerAgent {
public:
    WorkerAgent(BWAPI::Unit* unit, Environment* environment);
    // The retreat reflex, then the cargo return: a worker carrying what its
    // task does not gather takes it home first.
    void act() override;

private:
    void returnCargo();
    bool gathersWhatItCarries() const;
};
