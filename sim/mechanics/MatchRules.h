#pragma once
#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// The melee end: a player left without buildings is defeated, and the match
// is over once only allies remain. Off until a melee start turns it on, so
// that hand-built test games with no buildings do not end at once.
class MatchRules {
public:
    explicit MatchRules(Engine& engine) : engine(engine) {}
    void enableMeleeEnd() { meleeEnd = true; }
    // For a test that watches a game past the point where it would be won.
    void disableMeleeEnd() { meleeEnd = false; }
    bool meleeEndEnabled() const { return meleeEnd; }
    // One frame of this part of the game's rules.
    void step();
    // An accepted order of this system's kind takes effect.
    void order(SimUnit& unit, const BWAPI::UnitCommand& command);

private:
    Engine& engine;
    bool meleeEnd = false;
};

}  // namespace sim
