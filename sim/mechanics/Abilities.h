#pragma once
#include "BWAPI.h"
#include "mechanics/Healing.h"
#include "mechanics/Regeneration.h"

namespace sim {

class Engine;
struct SimUnit;

// Energy and what it pays for: regeneration, cloaking, Medic healing and
// Optical Flare, the Scanner Sweep, laying Spider Mines and the EMP
// Shockwave; and Stim Packs, paid for in hit points.
class Abilities {
public:
    // How long a Scanner Sweep's sight and detection last.
    static constexpr int ScannerSweepFrames = 262;
    // Stim Packs: what they cost, how many hit points a unit needs to take
    // them, and how long they last.
    static constexpr int StimHitPoints = 10;
    static constexpr int StimLeastHitPoints = 11;
    static constexpr int StimFrames = 296;
    // The game counts the stim timer down once every this many frames.
    static constexpr int StimTimerStep = 8;
    // A blinded unit sees this far and detects nothing.
    static constexpr int BlindSightRange = 32;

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
    void stim(SimUnit& unit);
    void wearOffStim(SimUnit& unit);
    void castOpticalFlare(SimUnit& medic);
    void expire(SimUnit& spell);

    Engine& engine;
    Regeneration regeneration;
    Healing healing;
};

}  // namespace sim
