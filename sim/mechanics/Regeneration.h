#pragma once
#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// What changes by itself every frame, in the game's 1/256 steps: energy
// comes back, a cloak costs energy while it lasts, Protoss shields and Zerg
// flesh regrow, and a Terran building in the red burns down.
class Regeneration {
public:
    static constexpr int EnergyPerFrame = 8;
    static constexpr int ShieldsPerFrame = 7;
    static constexpr int ZergHitPointsPerFrame = 4;
    static constexpr int BurnPerFrame = 20;
    static constexpr int WraithCloakPerFrame = 21;
    static constexpr int GhostCloakPerFrame = 18;

    explicit Regeneration(Engine& engine) : engine(engine) {}
    // Returns false when the unit burnt down.
    bool apply(SimUnit& unit);
    int maxEnergy(const SimUnit& unit) const;

private:
    void regainEnergy(SimUnit& unit);
    bool burn(SimUnit& unit);

    Engine& engine;
};

}  // namespace sim
