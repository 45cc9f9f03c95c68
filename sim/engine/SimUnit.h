#pragma once
#include <deque>
#include <vector>

#include "BWAPI.h"
#include "engine/Records.h"
#include "mechanics/UnitFacts.h"

namespace sim {

// The engine's own record of one unit: the whole truth, whoever looks.
// Players see it only through their views, which apply accessibility.
struct SimUnit {
    int id = -1;
    BWAPI::UnitType type;
    int owner = -1;                    // index of the owning player
    BWAPI::Position position;          // centre, pixels
    bool alive = true;

    int hitPoints = 0;
    int shields = 0;
    int energy = 0;
    int resources = 0;
    int initialResources = 0;

    bool completed = true;
    bool morphing = false;
    int remainingBuildTime = 0;        // frames until the structure or unit is done
    int remainingTrainTime = 0;
    int remainingResearchTime = 0;
    int remainingUpgradeTime = 0;
    std::deque<BWAPI::UnitType> trainingQueue;
    bool trainingUnderway = false;     // the queue's first unit has its supply and counts down
    BWAPI::TechType tech = BWAPI::TechTypes::None;            // being researched
    BWAPI::UpgradeType upgrade = BWAPI::UpgradeTypes::None;   // being upgraded
    BWAPI::UnitType buildType = BWAPI::UnitTypes::None;       // being built or trained

    bool lifted = false;
    bool sieged = false;
    bool cloaked = false;
    bool burrowed = false;
    bool invincible = false;
    bool stuck = false;
    bool selected = false;
    bool constructing = false;         // a worker building, or walking to build
    bool repairing = false;
    bool attacking = false;
    bool carryingMinerals = false;
    bool carryingGas = false;
    bool gatheringMinerals = false;
    bool gatheringGas = false;
    bool beingGathered = false;
    int underAttackUntil = -1;         // isUnderAttack holds up to this frame

    BWAPI::Order order = BWAPI::Orders::PlayerGuard;
    int orderTarget = -1;              // unit id
    BWAPI::Position orderTargetPosition = BWAPI::Positions::None;
    int target = -1;                   // unit id
    BWAPI::Position targetPosition = BWAPI::Positions::None;
    BWAPI::Position rallyPosition = BWAPI::Positions::None;
    int rallyUnit = -1;

    int buildUnit = -1;                // builder <-> structure under construction
    int addon = -1;                    // a building's add-on, while they stand together
    int attachedTo = -1;               // an add-on's building, the other side of the same link
    int transport = -1;
    std::vector<int> loadedUnits;

    double velocityX = 0;
    double velocityY = 0;
    double angle = 0;
    int groundWeaponCooldown = 0;
    int airWeaponCooldown = 0;
    int killCount = 0;

    // The game keeps hit points, shields and energy in 1/256 parts; these
    // hold the parts the whole numbers above do not show.
    int hitPointDeficit = 0;           // 1/256 parts already lost below hitPoints (0..255)
    int shieldFraction = 0;            // 1/256 parts above shields (0..255)
    int energyFraction = 0;            // 1/256 parts above energy (0..255)
    int lastAttacker = -1;             // unit id of the last unit that damaged this one
    int spellTimer = 0;                // frames a spell unit (Scanner Sweep) has left
    int spiderMineCount = 3;           // mines a Vulture has left to lay
    int stimFrames = 0;                // frames of Stim Packs left
    bool blind = false;                // hit by an Optical Flare: sees one tile, detects nothing
    int lastFireFrame = -1;            // the frame its weapon last fired
    int lastHealedFrame = -1;          // the frame a Medic or an SCV last mended it
    OrderRecord lastAcceptedOrder;     // not accepted while it has taken none

    // What the unit was when it appeared; the host tells players only of
    // the units that were neutral before the match began.
    BWAPI::UnitType initialType = BWAPI::UnitTypes::Unknown;
    BWAPI::Position initialPosition = BWAPI::Positions::Unknown;
    int initialHitPoints = 0;
    bool neutralAtStart = false;

    // Footprint box in pixels, from the type's dimensions (through the flat
    // facts table: distances between boxes are measured all frame long).
    int left() const { return position.x() - UnitFacts::of(type).dimensionLeft; }
    int top() const { return position.y() - UnitFacts::of(type).dimensionUp; }
    int right() const { return position.x() + UnitFacts::of(type).dimensionRight; }
    int bottom() const { return position.y() + UnitFacts::of(type).dimensionDown; }
    // The top-left tile of the unit's tile footprint, as the host reports it.
    BWAPI::TilePosition tilePosition() const {
        return BWAPI::TilePosition((position.x() - type.tileWidth() * 16) / 32,
                                   (position.y() - type.tileHeight() * 16) / 32);
    }
    bool isLoaded() const { return transport >= 0; }
};

}  // namespace sim
