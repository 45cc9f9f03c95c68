#pragma once

namespace BWAPI {

// How many frames the game holds a command back before it acts, by kind of game.
namespace Latency {
enum Enum {
    SinglePlayer = 2,
    LanLow = 5,
    LanMedium = 7,
    LanHigh = 9,
    BattlenetLow = 14,
    BattlenetMedium = 19,
    BattlenetHigh = 24
};
}  // namespace Latency

}  // namespace BWAPI
