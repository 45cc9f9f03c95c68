#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BWAPI.h"

namespace sim {

// The engine's record of one player and what it owns and knows.
struct SimPlayer {
    int id = -1;
    std::string name;
    BWAPI::Race race = BWAPI::Races::Terran;
    int force = -1;                    // index of its force
    bool neutral = false;
    BWAPI::Color color = BWAPI::Colors::Red;
    BWAPI::TilePosition startLocation = BWAPI::TilePositions::None;

    int minerals = 0;
    int gas = 0;
    int gatheredMinerals = 0;
    int gatheredGas = 0;
    int spentMinerals = 0;             // everything paid, refunds not taken off
    int spentGas = 0;
    int refundedMinerals = 0;
    int refundedGas = 0;
    int acceptedOrders = 0;
    int supplyTotal = 0;               // doubled units
    int supplyUsed = 0;

    std::set<int> allies;              // ids of allied players
    std::set<BWAPI::TechType> researched;
    std::set<BWAPI::TechType> researching;
    std::map<BWAPI::UpgradeType, int> upgradeLevels;
    std::set<BWAPI::UpgradeType> upgrading;

    std::map<BWAPI::UnitType, int> producedUnits;  // made during the match, the opening's units not counted
    std::map<BWAPI::UnitType, int> deadUnits;
    std::map<BWAPI::UnitType, int> killedUnits;

    bool victorious = false;
    bool defeated = false;
    bool left = false;
};

// A team of players, as the lobby set them up.
struct SimForce {
    int id = -1;
    std::string name;
    std::vector<int> players;
};

}  // namespace sim
