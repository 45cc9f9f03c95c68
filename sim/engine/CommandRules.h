#pragma once
#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// Whether the host would accept an order now: the unit's kind, its state,
// the player's money, supply, research and the placement rules. A refusal
// comes with the host's reason for it.
class CommandRules {
public:
    explicit CommandRules(const Engine& engine) : engine(engine) {}

    // Errors::None when the host would take the order.
    BWAPI::Error check(int player, const BWAPI::UnitCommand& command) const;
    bool allows(int player, const BWAPI::UnitCommand& command) const {
        return check(player, command) == BWAPI::Errors::None;
    }
    bool canBuildHere(const SimUnit* builder, BWAPI::TilePosition where, BWAPI::UnitType type,
                      bool checkExplored, int player) const;
    // Why a structure may not stand there: off the map, or not there; None when it may.
    BWAPI::Error checkPlacement(const SimUnit* builder, BWAPI::TilePosition where, BWAPI::UnitType type,
                                bool checkExplored, int player) const;
    bool canAfford(int player, BWAPI::UnitType type) const {
        return checkPrice(player, type) == BWAPI::Errors::None;
    }
    bool hasRequirements(int player, BWAPI::UnitType type) const;
    // The price, the supply, then the buildings and research the type needs.
    BWAPI::Error checkMaking(int player, BWAPI::UnitType type) const;
    bool canUseTech(int player, const SimUnit& unit, BWAPI::TechType tech) const {
        return checkTech(player, unit, tech) == BWAPI::Errors::None;
    }
    // Whether the producer has in place the add-on of its own kind that the type needs.
    bool hasAddonFor(const SimUnit& producer, BWAPI::UnitType type) const;

private:
    BWAPI::Error checkOnUnit(int player, const SimUnit& unit, const BWAPI::UnitCommand& command) const;
    BWAPI::Error checkPrice(int player, BWAPI::UnitType type) const;
    BWAPI::Error checkTech(int player, const SimUnit& unit, BWAPI::TechType tech) const;
    BWAPI::Error checkTrain(int player, const SimUnit& unit, BWAPI::UnitType type) const;
    BWAPI::Error checkBuild(int player, const SimUnit& unit, BWAPI::UnitType type,
                            BWAPI::Position where) const;
    BWAPI::Error checkAddon(int player, const SimUnit& unit, BWAPI::UnitType type) const;
    BWAPI::Error checkResearch(int player, const SimUnit& unit, BWAPI::TechType tech) const;
    BWAPI::Error checkUpgrade(int player, const SimUnit& unit, BWAPI::UpgradeType upgrade) const;
    BWAPI::Error checkGather(int player, const SimUnit& unit, const SimUnit* target) const;
    BWAPI::Error checkLoad(int player, const SimUnit& unit, const SimUnit* target) const;
    BWAPI::Error checkUnload(const SimUnit& unit, const BWAPI::UnitCommand& command) const;
    BWAPI::Error checkCloak(int player, const SimUnit& unit) const;
    bool isBusy(const SimUnit& unit) const;
    bool isAddonAtWork(const SimUnit& building) const;
    bool isDetachedAddon(const SimUnit& unit) const;
    bool canMoveNow(const SimUnit& unit) const;
    const SimUnit* targetOf(int player, const BWAPI::UnitCommand& command) const;
    bool footprintFree(const SimUnit* builder, BWAPI::TilePosition where, BWAPI::UnitType type) const;
    bool nearResources(BWAPI::TilePosition where, BWAPI::UnitType type) const;

    const Engine& engine;
};

}  // namespace sim
