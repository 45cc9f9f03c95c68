#pragma once
#include "BWAPI.h"
#include "mechanics/Healing.h"
#include "mechanics/Regeneration.h"

namespace sim {

class Engine;
struct SimUnit;

// Energy and what it pays for: regeneration, cloaking, Medic healing, the
// Scanner Sweep, laying Spider Mines and the EMP Shockwave.
class Abilities {
public:
    // How long a Scanner Sweep's sight and detection last.
    static constexpr int ScannerSweepFrames = 262;

    explicit Abilities(Engine& engine) : engine(engine), regeneration(engine), healing(engine) {}
    // One frame of this part of the game's rules.
    void step();
    // An accepted order of this system's kind takes effect.
    void order(SimUnit& unit, const BWAPI::UnitCommand& command);

private:
    void cloak(SimUnit& unit);
    void sweep(SimUnit& comsat, BWAPI::Position where);
    void placeMine(SimUnit& vulture);
    void castShockwave(SimUnit& vessel);
    void expire(SimUnit& spell);

    Engine& engine;
    Regeneration regeneration;
    Healing healing;
};

}  // namespace sim
