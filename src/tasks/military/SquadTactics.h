#pragma once
#include <cstddef>

#include "BWAPI.h"
#include "agents/Agentset.h"

class Agent;
class MapSector;

// How the members of a fighting group act on their turns, by unit type.
// Assaults and base guards share the tactics; they differ only in when a
// member counts as near its group and what the group does with no target.
// Each order is given only when it changes something; the result is the
// order's, or true when none was needed.
class SquadTactics {
public:
    // What a member needs to know of its group this turn.
    struct Situation {
        Situation()
            : gatherPoint(BWAPI::Positions::None),
              target(NULL),
              near(false),
              medicNear(false),
              siegeTooFar(false),
              wraithEngagesAnywhere(false),
              advanceTo(NULL) {}

        BWAPI::Position gatherPoint;
        // The group's focus, or null.
        BWAPI::Unit* target;
        // Close enough to the group to fight (Marines, tanks, Wraiths).
        bool near;
        // Close enough for a Medic, which keeps tighter to the group.
        bool medicNear;
        // A sieged tank this far from the group packs up to follow it.
        bool siegeTooFar;
        // A Wraith may take on the target from wherever it is.
        bool wraithEngagesAnywhere;
        // The group moves on its sector when it has no target; null for a
        // group that only waits.
        MapSector* advanceTo;
    };

    static bool act(Agent* agent, const Situation& situation);

    // --- What a group reads of its members ---
    // The mean of the members' positions (integer division); the group must
    // not be empty.
    static BWAPI::Position centreOf(const Agentset& members);
    // The ground fighter the group follows: the weakest (assaults) or the
    // strongest (base guards) by hit points and shields, then the slowest,
    // then the nearest to the centre, a later one winning at equal
    // distance. Null when no member is a ground fighter.
    // Scoped in a struct: written Lead::Weakest, Lead::Strongest.
    struct Lead {
        enum Type { Weakest, Strongest };
    };
    static Agent* electLeader(const Agentset& members, BWAPI::Position centre, Lead::Type lead);

private:
    static bool marine(Agent* agent, const Situation& situation);
    static bool medic(Agent* agent, const Situation& situation);
    static bool wraith(Agent* agent, const Situation& situation);
    static bool tank(Agent* agent, const Situation& situation);
    static bool siegedTank(Agent* agent, const Situation& situation);
    static bool regroup(BWAPI::Unit* unit, const Situation& situation);
    // Moves on the sector unless already heading into it.
    static bool advance(BWAPI::Unit* unit, MapSector* sector);
    static bool attack(Agent* agent, BWAPI::Unit* target);
    // Whether the member has a weapon for the target's layer (air or ground).
    static bool canHit(const Agent* agent, BWAPI::Unit* target);
};
