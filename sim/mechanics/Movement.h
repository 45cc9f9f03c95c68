#pragma once
#include <vector>

#include "BWAPI.h"
#include "mechanics/OccupancyGrid.h"
#include "mechanics/PathFinder.h"

namespace sim {

class Engine;
struct SimUnit;

// How units get from one place to another. Ground units follow a path
// around blocked terrain and structures (searched once per walk, searched
// again only when a new structure stands in the way), flyers and lifted
// buildings go straight. Speed and acceleration come from the type tables.
//
// Other systems move units through moveTo / approach: the walk serves the
// unit's order as it is at that moment (order, order target and order target
// position) and ends by itself as soon as the order changes, so a walk never
// outlives what it was for. Calling approach again with the same target and
// range is cheap; a system may call it every frame.
class Movement {
public:
    explicit Movement(Engine& engine);
    // One frame: every walking unit moves, passengers ride with their transport.
    void step();
    // Move, Stop, Hold Position, Follow, Patrol, right clicks, Load and Unload.
    void order(SimUnit& unit, const BWAPI::UnitCommand& command);

    // --- For the other systems ---
    // Walks or flies the unit to the place.
    void moveTo(SimUnit& unit, BWAPI::Position goal);
    // Walks the unit until the gap between its box and the target's box is at
    // most `range` pixels; keeps after the target while it moves.
    void approach(SimUnit& unit, const SimUnit& target, int range);
    // Stops the unit where it is.
    void halt(SimUnit& unit);
    bool isWalking(const SimUnit& unit) const;
    // Gaining or losing speed this frame, by the type's acceleration.
    bool isAccelerating(const SimUnit& unit) const;
    bool isBraking(const SimUnit& unit) const;
    // The unit's top speed changed (Stim Packs came or went): its walk takes it up.
    void refreshSpeed(SimUnit& unit);
    // The unit's walk for its present order ended without reaching its goal (no way there).
    bool gaveUp(const SimUnit& unit) const;
    static bool inReach(const SimUnit& unit, const SimUnit& target, int range);
    // Pixels per frame at full speed, upgrades and Stim Packs included.
    double topSpeed(const SimUnit& unit) const;
    // Where a unit of this type appears beside a building: an open tile next
    // to it, below first, preferring tiles no other ground unit stands on.
    BWAPI::Position placeBeside(const SimUnit& building, BWAPI::UnitType type);
    OccupancyGrid& occupancy() { return grid; }
    PathFinder& paths() { return finder; }

private:
    static constexpr size_t NoFinalApproach = ~size_t(0);
    enum class Pace { Steady, Accelerating, Braking };
    struct Walk {
        bool active = false;
        bool failed = false;
        // The order the walk serves.
        BWAPI::Order order = BWAPI::Orders::None;
        int orderTarget = -1;
        BWAPI::Position orderPosition = BWAPI::Positions::None;
        BWAPI::Position goal = BWAPI::Positions::None;
        int target = -1;                   // a unit to reach, or -1 for a place
        int range = 0;
        BWAPI::Position targetWas = BWAPI::Positions::None;  // where the target stood when planned
        int plannedAt = 0;
        std::vector<BWAPI::Position> path;
        size_t next = 0;
        size_t finalFrom = NoFinalApproach; // the path's straight last stretch onto a unit's edge starts here
        int replans = 0;
        double speed = 0;
        double topSpeed = 0;               // of the unit when the walk began, upgrades included
        double acceleration = 0;           // pixels per frame, per frame
        Pace pace = Pace::Steady;          // how the speed changed on the last frame walked
        double exactX = 0;                 // the position with its fraction of a pixel
        double exactY = 0;
        BWAPI::Position patrolFrom = BWAPI::Positions::None;
        // The last step's direction and the angle worked out for it: a
        // walker going straight on often steps the same way again.
        double headingX = 0;
        double headingY = 0;
        double heading = 0;
    };

    Walk& walkOf(const SimUnit& unit);
    const Walk* findWalk(const SimUnit& unit) const;
    void begin(SimUnit& unit, Walk& walk);
    void plan(const SimUnit& unit, Walk& walk, BWAPI::Position goal);
    bool stillServes(const SimUnit& unit, const Walk& walk) const;
    void advance(SimUnit& unit, Walk& walk);
    bool glide(SimUnit& unit, Walk& walk, double toX, double toY, double& budget);
    double remainingLength(const Walk& walk) const;
    bool faceTowards(SimUnit& unit, BWAPI::Position point);
    static double headingOf(Walk& walk, double velocityX, double velocityY);
    void addFinalApproach(Walk& walk, const SimUnit& target);
    void finishOwnOrder(SimUnit& unit, Walk& walk);
    void keepFollowing(SimUnit& unit);
    void setIdle(SimUnit& unit);
    bool flies(const SimUnit& unit) const;
    void rideAlong(SimUnit& unit);
    void boardWaiting(SimUnit& passenger);
    void load(SimUnit& transport, SimUnit& passenger);
    void unloadAll(SimUnit& transport);
    int freeSpace(const SimUnit& transport) const;

    Engine& engine;
    OccupancyGrid grid;
    PathFinder finder;
    std::vector<Walk> walks;               // by unit id
};

}  // namespace sim
