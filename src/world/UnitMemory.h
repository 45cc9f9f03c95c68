#pragma once
#include <set>

#include "BWAPI.h"

class MapSector;

// What was last seen of one unit, own, neutral or enemy. It keeps those
// values while the unit is out of sight.
struct UnitMemory {
    explicit UnitMemory(BWAPI::Unit* unit) : unit(unit) {}

    BWAPI::Unit* unit;
    // None until the unit was first seen well.
    BWAPI::UnitType type = BWAPI::UnitTypes::None;
    int hitPoints = 0;
    int shields = 0;
    // Minerals or gas left in a resource.
    int resources = 0;
    bool lifted = false;
    bool detected = false;
    // Pixels; (0, 0) until the unit was first seen well.
    BWAPI::Position position;
    // The sector the memory is filed in, if any.
    MapSector* sector = nullptr;
    BWAPI::Player* player = nullptr;
    // Whether that owner regards us as an enemy.
    bool enemy = false;
    // Whether the unit was visible when the memory was last brought up to
    // date in the Environment's held frame of that serial.
    bool visibleThen = false;
    int visibleSerial = 0;
};

// Orders memories by their unit's id, so that sets of them iterate the same
// on every run of a match.
struct UnitMemoryLess {
    bool operator()(const UnitMemory* a, const UnitMemory* b) const {
        return a->unit->getID() < b->unit->getID();
    }
};

using UnitMemoryset = std::set<UnitMemory*, UnitMemoryLess>;
