#pragma once

namespace BWAPI {

// What a drawing's coordinates are measured from.
namespace CoordinateType {
enum Enum {
    Screen = 1,  // the screen's top-left corner
    Map = 2,     // the map's top-left corner
    Mouse = 3    // the mouse pointer
};
}  // namespace CoordinateType

}  // namespace BWAPI
