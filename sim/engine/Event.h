#pragma once
#include <string>

#include "EventType.h"
#include "Position.h"

namespace sim {

// The kinds of callback are the host interface's own.
using EventType = BWAPI::EventType::Enum;

// One callback waiting to be delivered to a player's module.
struct Event {
    EventType type = EventType::UnitCreate;
    int unit = -1;
    int player = -1;
    std::string text;
    BWAPI::Position position = BWAPI::Positions::None;
};

}  // namespace sim
