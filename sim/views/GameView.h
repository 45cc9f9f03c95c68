#pragma once
#include <memory>
#include <set>
#include <vector>

#include "BWAPI.h"

namespace sim {

class Engine;
class UnitView;
class PlayerView;
class ForceView;
class BulletView;

// The match as one player sees it: the host's Game interface for that player.
// Unit handles are made once per unit and stay valid for the whole match.
class GameView : public BWAPI::Game {
public:
    GameView(Engine& engine, int observer);
    ~GameView() override;

    int observer() const { return viewer; }
    Engine& engine() const { return host; }
    BWAPI::Unit* unitHandle(int id) const;
    BWAPI::Player* playerHandle(int id) const;
    BWAPI::Force* forceHandle(int id) const;
    // The accessible units of one player, as Player::getUnits answers.
    const BWAPI::Unitset& unitsOf(int player) const;
    // Brings the unit and bullet sets up to date; the engine calls it between
    // frames. While the modules run the sets stand still.
    void syncSets();

    const BWAPI::Forceset& getForces() const override;
    const BWAPI::Playerset& getPlayers() const override;
    const BWAPI::Unitset& getAllUnits() const override;
    const BWAPI::Unitset& getMinerals() const override;
    const BWAPI::Unitset& getGeysers() const override;
    const BWAPI::Unitset& getNeutralUnits() const override;
    const BWAPI::Bulletset& getBullets() const override;
    BWAPI::Unitset getUnitsOnTile(int tileX, int tileY) const override;
    BWAPI::Unitset getUnitsInRadius(BWAPI::Position center, int radius) const override;
    BWAPI::Unitset getUnitsInRectangle(BWAPI::Position topLeft, BWAPI::Position bottomRight) const override;
    BWAPI::Unit* getUnit(int id) const override;
    BWAPI::Player* getPlayer(int id) const override;
    BWAPI::Player* self() const override;
    BWAPI::Player* enemy() const override;
    BWAPI::Player* neutral() const override;

    int getFrameCount() const override;
    bool isReplay() const override;
    bool isPaused() const override;
    bool isMultiplayer() const override;
    bool isInGame() const override;
    void setLocalSpeed(int delayMs) override;
    void pauseGame() override;
    void resumeGame() override;
    void leaveGame() override;

    int mapWidth() const override;
    int mapHeight() const override;
    std::string mapName() const override;
    std::string mapFileName() const override;
    const std::set<BWAPI::TilePosition>& getStartLocations() const override;
    bool isWalkable(int walkX, int walkY) const override;
    bool isBuildable(int tileX, int tileY) const override;
    bool isVisible(int tileX, int tileY) const override;
    bool isExplored(int tileX, int tileY) const override;
    bool hasCreep(int tileX, int tileY) const override;
    bool hasPower(int tileX, int tileY, int tileWidth, int tileHeight) const override;
    int getGroundHeight(int tileX, int tileY) const override;
    bool hasPath(BWAPI::Position source, BWAPI::Position destination) const override;
    bool canBuildHere(const BWAPI::Unit* builder, BWAPI::TilePosition where, BWAPI::UnitType type,
                      bool checkExplored = false) const override;
    bool canMake(const BWAPI::Unit* builder, BWAPI::UnitType type) const override;
    bool canResearch(const BWAPI::Unit* unit, BWAPI::TechType tech) const override;
    bool canUpgrade(const BWAPI::Unit* unit, BWAPI::UpgradeType upgrade) const override;

    QUORBITAL_PRINTF(2, 3) void printf(const char* format, ...) override;
    QUORBITAL_PRINTF(2, 3) void sendText(const char* format, ...) override;
    QUORBITAL_PRINTF(4, 5) void drawTextScreen(int x, int y, const char* format, ...) override;
    QUORBITAL_PRINTF(4, 5) void drawTextMap(int x, int y, const char* format, ...) override;
    void drawDotMap(int x, int y, BWAPI::Color color) override;
    void drawLineMap(int x1, int y1, int x2, int y2, BWAPI::Color color) override;
    void drawCircle(BWAPI::CoordinateType ctype, int x, int y, int radius, BWAPI::Color color,
                    bool isSolid = false) override;
    void drawLine(BWAPI::CoordinateType ctype, int x1, int y1, int x2, int y2, BWAPI::Color color) override;
    void drawBox(BWAPI::CoordinateType ctype, int left, int top, int right, int bottom, BWAPI::Color color,
                 bool isSolid = false) override;

private:
    void refreshSets() const;
    void refreshBullets() const;
    void drawText(BWAPI::CoordinateType ctype, int x, int y, const char* format, va_list args);

    Engine& host;
    int viewer;
    mutable std::vector<std::unique_ptr<UnitView>> unitViews;   // by unit id
    std::vector<std::unique_ptr<PlayerView>> playerViews;       // by player id
    std::vector<std::unique_ptr<ForceView>> forceViews;         // by force id
    BWAPI::Playerset players;
    BWAPI::Forceset forces;
    std::set<BWAPI::TilePosition> startLocations;
    std::vector<std::unique_ptr<BulletView>> bulletViews;       // by slot of the host's table
    mutable BWAPI::Bulletset bullets;

    // Unit sets, rebuilt when the engine's state version moved on.
    mutable unsigned builtVersion = ~0u;
    mutable BWAPI::Unitset allUnits;
    mutable BWAPI::Unitset minerals;
    mutable BWAPI::Unitset geysers;
    mutable BWAPI::Unitset neutralUnits;
    mutable std::vector<BWAPI::Unitset> unitsByPlayer;
};

}  // namespace sim
