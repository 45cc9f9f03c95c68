#pragma once

namespace BWAPI {

// What an Event reports; each kind matches one AIModule callback.
namespace EventType {
enum Enum {
    MatchStart,
    MatchEnd,
    MatchFrame,
    MenuFrame,
    SendText,
    ReceiveText,
    PlayerLeft,
    NukeDetect,
    UnitDiscover,
    UnitEvade,
    UnitShow,
    UnitHide,
    UnitCreate,
    UnitDestroy,
    UnitMorph,
    UnitRenegade,
    SaveGame,
    UnitComplete,
    PlayerDropped,
    None
};
}  // namespace EventType

}  // namespace BWAPI
