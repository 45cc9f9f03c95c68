#pragma once
#include <string>

#include "Position.h"

namespace BWAPI {

class Player;
class Unit;

// The callbacks the host calls on the module. The order of the virtual
// functions is the host's and must not change: a module library built
// against it is called through this table.
class AIModule {
public:
    AIModule() = default;
    virtual ~AIModule() = default;
    virtual void onStart() {}
    virtual void onEnd(bool isWinner) { (void)isWinner; }
    virtual void onFrame() {}
    virtual void onSendText(std::string text) { (void)text; }
    virtual void onReceiveText(Player* player, std::string text) { (void)player; (void)text; }
    virtual void onPlayerLeft(Player* player) { (void)player; }
    virtual void onNukeDetect(Position target) { (void)target; }
    virtual void onUnitDiscover(Unit* unit) { (void)unit; }
    virtual void onUnitEvade(Unit* unit) { (void)unit; }
    virtual void onUnitShow(Unit* unit) { (void)unit; }
    virtual void onUnitHide(Unit* unit) { (void)unit; }
    virtual void onUnitCreate(Unit* unit) { (void)unit; }
    virtual void onUnitDestroy(Unit* unit) { (void)unit; }
    virtual void onUnitMorph(Unit* unit) { (void)unit; }
    virtual void onUnitRenegade(Unit* unit) { (void)unit; }
    virtual void onSaveGame(std::string gameName) { (void)gameName; }
    virtual void onUnitComplete(Unit* unit) { (void)unit; }
    virtual void onPlayerDropped(Player* player) { (void)player; }
};

// A module that watches a match for a tournament and may forbid the playing
// module's calls (a Tournament::ActionID each). The stand-in host loads none.
class TournamentModule {
public:
    TournamentModule() = default;
    virtual ~TournamentModule() = default;
    // True lets the action through.
    virtual bool onAction(int actionType, void* parameter = nullptr) {
        (void)actionType;
        (void)parameter;
        return true;
    }
    // When the playing module first puts its name on the screen.
    virtual void onFirstAdvertisement() {}
};

}  // namespace BWAPI
