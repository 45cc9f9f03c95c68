#pragma once
#include <vector>

#include "BWAPI.h"
#include "mechanics/UnitGrid.h"
#include "mechanics/WeaponRules.h"

namespace sim {

class Engine;
struct SimUnit;

// Weapons and death: units ordered to attack walk into range and fire at
// their weapon's cooldown, attack-moving units fight what they meet on the
// way, idle units and static defence fire at enemies that come near, and a
// unit whose last hit point goes is destroyed.
class Combat {
public:
    // isUnderAttack holds this many frames after the last damage (2 game seconds).
    static constexpr int UnderAttackFrames = 48;
    // A unit at rest looks around for enemies this often (units take turns
    // by id); one that is shot at answers at once.
    static constexpr int GuardScanFrames = 8;
    // Frames a bullet stays in the host's bullet list for the overlays.
    static constexpr int BulletLifetime = 8;
    // The game adds -1 to +2 frames, drawn evenly, to each cooldown.
    static constexpr int LeastCooldownSpread = -1;
    static constexpr int MostCooldownSpread = 2;

    explicit Combat(Engine& engine) : engine(engine), weapons(engine) {}
    // One frame of this part of the game's rules.
    void step();
    // An accepted order of this system's kind takes effect.
    void order(SimUnit& unit, const BWAPI::UnitCommand& command);

    // Removes a unit whose hit points ran out; the killer (if any) is credited.
    void destroy(SimUnit& victim, SimUnit* killer);
    // Deals one attack of the weapon from the attacker at the target (its
    // splash included), as if it had just fired.
    void fire(SimUnit& attacker, SimUnit& target, BWAPI::WeaponType weapon);
    // The live units by place, as of the start of this frame's combat.
    const UnitGrid& unitGrid() const { return grid; }
    // Whether the player may aim at the unit: visible, and detected if cloaked.
    bool canTarget(int player, const SimUnit& target) const;
    // Walks the unit to the place for its current order (through Movement);
    // true once the walk has ended there, or as near as the ground allows.
    bool walkTo(SimUnit& unit, BWAPI::Position goal);
    // Walks the unit until the target is within range; stops it once there.
    void closeIn(SimUnit& unit, const SimUnit& target, int range);
    void halt(SimUnit& unit);

private:
    void act(SimUnit& unit);
    void pursueOrderedTarget(SimUnit& unit);
    void attackMove(SimUnit& unit);
    void guard(SimUnit& unit);
    void actAsMine(SimUnit& mine);
    bool engage(SimUnit& unit, SimUnit& target, bool mayMove);
    // Maximum ranges of the unit's two weapons, upgrades included.
    struct Ranges {
        int ground = 0;
        int air = 0;
    };
    // What one weapon of a searching unit can aim at.
    struct Aim {
        bool usable = false;
        bool nonBuildingOnly = false;
        bool organicOnly = false;
        bool mechanicalOnly = false;
        int minRange = 0;
        int maxRange = 0;

        bool allows(const UnitGrid::Entry& e) const {
            return usable && !(nonBuildingOnly && e.building) && !(organicOnly && !e.organic) &&
                   !(mechanicalOnly && !e.mechanical);
        }
    };
    // What a unit looks for targets with: its weapons' ranges, how far it
    // looks on its own, and what each weapon may aim at. The same for every
    // unit of one type and player outside a Bunker, so worked out once a
    // frame for each of them.
    struct Search {
        Ranges ranges;
        int reach = 0;
        Aim ground;
        Aim air;
    };
    const Search& searchOf(const SimUnit& unit) const;
    Search makeSearch(const SimUnit& unit) const;
    SimUnit* acquire(const SimUnit& unit, int reach) const;
    SimUnit* acquire(const SimUnit& unit, int reach, const Search& search) const;
    void finishAttack(SimUnit& unit);
    int cooldownAfterShot(const SimUnit& unit, BWAPI::WeaponType weapon);
    void hit(SimUnit& attacker, SimUnit& victim, int damage, BWAPI::DamageType type);
    void splash(SimUnit& attacker, SimUnit& aimedAt, BWAPI::WeaponType weapon, int damage, int hits);
    void retaliate(SimUnit& victim, SimUnit& attacker);
    void releaseCargo(SimUnit& victim, SimUnit* killer);
    void releaseConstruction(SimUnit& victim);
    void leaveGeyser(const SimUnit& refinery);
    void addBullet(const SimUnit& attacker, const SimUnit& target, BWAPI::WeaponType weapon);
    void ageBullets();

    bool hostile(int playerA, int playerB) const;
    bool canFight(const SimUnit& unit) const;
    bool canMove(const SimUnit& unit) const;
    bool isTargetable(const SimUnit& target) const;

    // A walk to a place that Combat started for a unit's order, so that its
    // end can be told from a walk never begun.
    struct GoalWalk {
        bool started = false;
        BWAPI::Order order = BWAPI::Orders::None;
        BWAPI::Position goal = BWAPI::Positions::None;
    };
    GoalWalk& goalWalkOf(const SimUnit& unit);

    Engine& engine;
    WeaponRules weapons;
    UnitGrid grid;
    int nextBulletId = 0;
    std::vector<GoalWalk> goalWalks;   // by unit id
    std::vector<char> enemies;         // by player pair, as of this frame
    int enemyPlayers = 0;              // players in that table
    // Searches by player and unit type, each good for the step it was made in.
    struct KeptSearch {
        unsigned step = 0;
        Search search;
    };
    static constexpr int TypeRows = 256;
    unsigned steps = 0;
    mutable std::vector<KeptSearch> searches;
    mutable Search looseSearch;        // a unit in a Bunker's, made each time
};

}  // namespace sim
