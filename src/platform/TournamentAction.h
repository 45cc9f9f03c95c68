#pragma once

namespace BWAPI {

// The game calls a tournament module may allow or forbid a playing module,
// in the order the real host numbers them.
namespace Tournament {
enum ActionID {
    EnableFlag,
    ChangeRace,
    StartGame,
    PauseGame,
    ResumeGame,
    LeaveGame,
    RestartGame,
    SetLocalSpeed,
    SetTextSize,
    SetLatCom,
    SetGUI,
    SetMap,
    SetFrameSkip,
    Printf,
    SendText,
    SetCommandOptimizationLevel
};
}  // namespace Tournament

}  // namespace BWAPI
