#pragma once
#include <string>
#include <vector>

#include "BWAPI.h"

namespace sim {

// One order a player gave, whether the host took it or not.
struct OrderRecord {
    int frame = 0;
    int player = -1;
    int unit = -1;
    BWAPI::UnitCommandType command;
    int target = -1;                                  // unit id, or -1
    BWAPI::Position position = BWAPI::Positions::None;
    int extra = -1;                                   // unit, tech or upgrade type id, or -1
    bool accepted = false;
};

// A line printed on a player's screen or sent as chat.
struct TextRecord {
    int frame = 0;
    int player = -1;
    std::string text;
};

enum class DrawShape { Text, Dot, Line, Circle, Box, Triangle, Ellipse };

// One debug drawing of the current frame.
struct DrawRecord {
    DrawShape shape = DrawShape::Dot;
    int coordinates = BWAPI::CoordinateType::Map;      // a CoordinateType::Enum
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;               // a circle's radius is x2, an ellipse's radii x2 and y2
    BWAPI::Color color;
    bool solid = false;
    std::string text;
    int x3 = 0, y3 = 0;                               // a triangle's third corner
    int textSize = 1;                                 // of a text, as setTextSize left it
};

}  // namespace sim
