#pragma once
#include <string>
#include <vector>

#include "BWAPI.h"
#include "engine/Engine.h"
#include "map/MapData.h"
#include "views/GameView.h"

namespace sim {

// The test face of the stand-in host: a game put together by hand. Player 0
// ("Quorbital") and player 1 ("Opponent") are Terran enemies; handles
// returned here are as player 0 sees them. Units appear complete, idle and
// with full hit points; an add-on put at its building's add-on place (or a
// building beside its add-on) is attached to it, one put elsewhere stands
// alone. Change anything through state() and call refresh().
class Scenario {
public:
    // A blank map of open, buildable ground with a start location in two corners.
    explicit Scenario(int width = 64, int height = 64);
    explicit Scenario(MapData map);
    Scenario(MapData map, const std::vector<PlayerSetup>& players);

    static MapData blankMap(int width, int height);

    Engine& engine() { return host; }
    GameView& game(int player = 0) { return host.view(player); }
    // Points BWAPI::Broodwar at the player's view, for bot code linked into a test.
    void makeCurrent(int player = 0);
    BWAPI::Player* self() { return game().self(); }
    BWAPI::Player* enemy() { return game().enemy(); }
    BWAPI::Player* neutral() { return game().neutral(); }
    static constexpr int Self = 0;
    static constexpr int Enemy = 1;
    int neutralId() const { return host.neutralPlayer(); }

    // --- Units ---
    BWAPI::Unit* spawn(int owner, BWAPI::UnitType type, BWAPI::Position centre);
    BWAPI::Unit* spawnAtTile(int owner, BWAPI::UnitType type, BWAPI::TilePosition topLeft);
    SimUnit& state(BWAPI::Unit* unit);
    BWAPI::Unit* handle(const SimUnit& unit, int observer = 0) { return game(observer).unitHandle(unit.id); }
    // Makes the structure unfinished with that much build time left, with the
    // worker (if any) at it.
    void underConstruction(BWAPI::Unit* building, int remainingFrames, BWAPI::Unit* builder = nullptr);
    void kill(BWAPI::Unit* unit);
    // Recomputes sight and what each player can access after direct changes.
    void refresh() { host.updateVision(); }

    // --- Players and the match ---
    SimPlayer& player(int id) { return host.player(id); }
    void setFrame(int frame) { host.setFrame(frame); }
    void setResources(int player, int minerals, int gas = 0);
    void setSupply(int player, int used, int total);
    void research(int player, BWAPI::TechType tech);
    void setUpgradeLevel(int player, BWAPI::UpgradeType upgrade, int level);
    void revealMap(int player = 0) { host.setFullVision(player, true); }
    void setReplay(bool on) { host.setReplay(on); }
    void setPaused(bool on) { host.setPaused(on); }
    void advance(int frames = 1);

    // --- What the players did ---
    void refuse(BWAPI::UnitCommandType type) { host.refuseCommand(type); }
    const std::vector<OrderRecord>& orders() const { return host.orders(); }
    std::vector<OrderRecord> ordersOf(BWAPI::Unit* unit) const;
    std::vector<std::string> printed(int player = 0) const;
    std::vector<std::string> sent(int player = 0) const;
    const std::vector<DrawRecord>& drawings(int player = 0) const { return host.drawings(player); }

private:
    Engine host;
};

}  // namespace sim
