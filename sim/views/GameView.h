/*
 * Implements BWAPI's Game interface for one player on top of an Engine that it refers to but does
 * not own. It owns the unit, player, force, bullet and region views and hands them out as plain
 * BWAPI pointers, so those pointers must not be deleted by callers nor used after this object is
 * gone. The sets are caches, marked mutable so that const queries can fill them, with a version, a
 * count or a flag telling when they are out of date. Between frames syncSets brings unit and
 * bullet sets forward and hearFrame replaces the events; commands and checks share a single
 * lastError, where a later reason overwrites an earlier one.
 */
#pragma once
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "BWAPI.h"
#include "engine/Event.h"
#include "engine/Records.h"

namespace sim {

// Declarations are enough here because the header holds these types only by reference or through
// unique_ptr. Code that creates, resets or destroys such a pointer needs the full class
// definition.
class Engine;
class UnitView;
class PlayerView;
class ForceView;
class BulletView;
class RegionMap;
class RegionView;
class ResourceGroups;

// The match as one player sees it: the host's Game interface for that player.
// Unit handles are made once per unit and stay valid for the whole match.
class GameView : public BWAPI::Game {
public:
    // The engine is kept by reference and so has to outlive this object. The observer is a player
    // id, in the same numbering that playerHandle and the player views use.
    GameView(Engine& engine, int observer);
    // Has to be defined where the view classes are complete, since the unique_ptr members cannot
    // delete an incomplete type.
    ~GameView() override;

    // PlayerView compares this id with its own, and looks it up among a player's allies, to decide
    // whether stocks and upgrade levels may be told.
    int observer() const { return viewer; }
    // Gives a changeable Engine even from a const GameView, because constness does not reach
    // through the reference. A const view therefore does not promise an unchanged match.
    Engine& engine() const { return host; }
    // Although this is const, unitViews is mutable, so a view can be added during a lookup. The
    // handle remains owned by that table.
    BWAPI::Unit* unitHandle(int id) const;
    // The tables behind this and forceHandle are not mutable, so these const lookups cannot add
    // entries; players and forces must be in place before they are asked for.
    BWAPI::Player* playerHandle(int id) const;
    BWAPI::Force* forceHandle(int id) const;
    // The accessible units of one player, as Player::getUnits answers.
    const BWAPI::Unitset& unitsOf(int player) const;
    // Brings the unit and bullet sets up to date; the engine calls it between
    // frames. While the modules run the sets stand still.
    void syncSets();
    // Why the host refused this player's last call, for getLastError.
    void noteError(BWAPI::Error reason) const { lastError = reason; }
    // Notes the reason of a check and answers whether it passed.
    bool noteCheck(BWAPI::Error reason) const {
        // A passing check is stored too, so it clears an earlier refusal: noteCheck(Errors::None)
        // leaves None as the last error and returns true, while any other reason is kept and
        // returns false.
        lastError = reason;
        return reason == BWAPI::Errors::None;
    }
    // The events delivered to this player on the frame now running.
    void hearFrame(const std::vector<Event>& delivered);
    int resourceGroupOf(int unitId) const;

    const BWAPI::Forceset& getForces() const override;
    const BWAPI::Playerset& getPlayers() const override;
    // The set getters return references, so the contents can change under a caller that keeps one
    // across frames. Copy the set to keep a snapshot.
    const BWAPI::Unitset& getAllUnits() const override;
    const BWAPI::Unitset& getMinerals() const override;
    const BWAPI::Unitset& getGeysers() const override;
    const BWAPI::Unitset& getNeutralUnits() const override;
    const BWAPI::Unitset& getStaticMinerals() const override;
    const BWAPI::Unitset& getStaticGeysers() const override;
    const BWAPI::Unitset& getStaticNeutralUnits() const override;
    const BWAPI::Bulletset& getBullets() const override;
    const std::set<BWAPI::Position>& getNukeDots() const override;
    const std::list<BWAPI::Event>& getEvents() const override;
    // The area searches return their sets by value, so a result belongs to the caller and later
    // rebuilds do not alter it. The handles inside still belong to this view.
    BWAPI::Unitset getUnitsOnTile(int tileX, int tileY) const override;
    BWAPI::Unitset getUnitsInRectangle(int left, int top, int right, int bottom) const override;
    BWAPI::Unitset getUnitsInRectangle(BWAPI::Position topLeft, BWAPI::Position bottomRight) const override;
    BWAPI::Unitset getUnitsInRadius(BWAPI::Position center, int radius) const override;
    BWAPI::Force* getForce(int forceID) const override;
    BWAPI::Player* getPlayer(int playerID) const override;
    BWAPI::Unit* getUnit(int unitID) const override;
    BWAPI::Unit* indexToUnit(int unitIndex) const override;
    BWAPI::Region* getRegion(int regionID) const override;
    const BWAPI::Regionset& getAllRegions() const override;
    BWAPI::Region* getRegionAt(int x, int y) const override;
    BWAPI::Region* getRegionAt(BWAPI::Position position) const override;
    BWAPI::Player* self() const override;
    BWAPI::Player* enemy() const override;
    BWAPI::Player* neutral() const override;
    const BWAPI::Playerset& allies() const override;
    const BWAPI::Playerset& enemies() const override;
    const BWAPI::Playerset& observers() const override;
    const BWAPI::Unitset& getSelectedUnits() const override;

    BWAPI::GameType getGameType() const override;
    int getFrameCount() const override;
    int getReplayFrameCount() const override;
    int elapsedTime() const override;
    int countdownTimer() const override;
    int getFPS() const override;
    double getAverageFPS() const override;
    int getLatency() const override;
    int getLatencyFrames() const override;
    int getLatencyTime() const override;
    int getRemainingLatencyFrames() const override;
    int getRemainingLatencyTime() const override;
    bool isLatComEnabled() const override;
    void setLatCom(bool isEnabled) override;
    int getLastEventTime() const override;
    // Default arguments are taken from the static type of the call, not from the override.
    // Defaults in this class must equal those in BWAPI::Game, or the same call would mean
    // different things through a GameView and through a Game pointer.
    int getAPM(bool includeSelects = false) const override;
    int getRevision() const override;
    bool isDebug() const override;
    int getInstanceNumber() const override;
    bool isReplay() const override;
    bool isPaused() const override;
    bool isMultiplayer() const override;
    bool isBattleNet() const override;
    bool isInGame() const override;
    void setLocalSpeed(int speed = -1) override;
    void setFrameSkip(int frameSkip = 1) override;
    void setGUI(bool enabled = true) override;
    void setCommandOptimizationLevel(int level = 2) override;
    void startGame() override;
    void pauseGame() override;
    void resumeGame() override;
    void leaveGame() override;
    void restartGame() override;
    void changeRace(BWAPI::Race race) override;
    bool setMap(const char* mapFileName) override;
    bool setAlliance(BWAPI::Player* player, bool allied = true, bool alliedVictory = true) override;
    bool setVision(BWAPI::Player* player, bool enabled = true) override;
    bool setReplayVision(BWAPI::Player* player, bool enabled = true) override;
    bool setRevealAll(bool reveal = true) override;
    bool isFlagEnabled(int flag) const override;
    void enableFlag(int flag) override;
    BWAPI::Error getLastError() const override;
    bool setLastError(BWAPI::Error e) override;
    bool issueCommand(const BWAPI::Unitset& units, BWAPI::UnitCommand command) override;

    BWAPI::Position getMousePosition() const override;
    bool getMouseState(BWAPI::MouseButton button) const override;
    bool getMouseState(int button) const override;
    bool getKeyState(BWAPI::Key key) const override;
    bool getKeyState(int key) const override;
    BWAPI::Position getScreenPosition() const override;
    void setScreenPosition(int x, int y) override;
    void setScreenPosition(BWAPI::Position p) override;
    void pingMinimap(int x, int y) override;
    void pingMinimap(BWAPI::Position p) override;
    void* getScreenBuffer() override;

    int mapWidth() const override;
    int mapHeight() const override;
    std::string mapFileName() const override;
    std::string mapPathName() const override;
    std::string mapName() const override;
    std::string mapHash() const override;
    const std::set<BWAPI::TilePosition>& getStartLocations() const override;
    // Walk coordinates count squares of 8 pixels, while tile coordinates count squares of 32, so a
    // tile spans 4 by 4 walk squares. Walk square (10, 5) lies on tile (2, 1).
    bool isWalkable(int walkX, int walkY) const override;
    int getGroundHeight(int tileX, int tileY) const override;
    int getGroundHeight(BWAPI::TilePosition position) const override;
    bool isBuildable(int tileX, int tileY, bool includeBuildings = false) const override;
    bool isBuildable(BWAPI::TilePosition position, bool includeBuildings = false) const override;
    bool isVisible(int tileX, int tileY) const override;
    bool isVisible(BWAPI::TilePosition position) const override;
    bool isExplored(int tileX, int tileY) const override;
    bool isExplored(BWAPI::TilePosition position) const override;
    bool hasCreep(int tileX, int tileY) const override;
    bool hasCreep(BWAPI::TilePosition position) const override;
    bool hasPower(int tileX, int tileY, BWAPI::UnitType unitType = BWAPI::UnitTypes::None) const override;
    bool hasPower(BWAPI::TilePosition position,
                  BWAPI::UnitType unitType = BWAPI::UnitTypes::None) const override;
    bool hasPower(int tileX, int tileY, int tileWidth, int tileHeight,
                  BWAPI::UnitType unitType = BWAPI::UnitTypes::None) const override;
    bool hasPower(BWAPI::TilePosition position, int tileWidth, int tileHeight,
                  BWAPI::UnitType unitType = BWAPI::UnitTypes::None) const override;
    // Takes pixels where hasPower takes tiles: pixel (100, 64) lies on tile (3, 2). Passing one
    // kind for the other compiles without complaint, as both are plain ints.
    bool hasPowerPrecise(int x, int y, BWAPI::UnitType unitType = BWAPI::UnitTypes::None) const override;
    bool hasPowerPrecise(BWAPI::Position position,
                         BWAPI::UnitType unitType = BWAPI::UnitTypes::None) const override;
    bool hasPath(BWAPI::Position source, BWAPI::Position destination) const override;
    bool canBuildHere(const BWAPI::Unit* builder, BWAPI::TilePosition position, BWAPI::UnitType type,
                      bool checkExplored = false) const override;
    bool canMake(const BWAPI::Unit* builder, BWAPI::UnitType type) const override;
    bool canResearch(const BWAPI::Unit* unit, BWAPI::TechType tech) const override;
    bool canUpgrade(const BWAPI::Unit* unit, BWAPI::UpgradeType upgrade) const override;

    // The macro's numbers are the positions of format and of the first variadic argument, counting
    // the hidden this as 1. Here they are 2 and 3; in sendTextEx toAllies comes first and makes
    // them 3 and 4. Adding a parameter before format means moving both.
    QUORBITAL_PRINTF(2, 3) void printf(const char* format, ...) override;
    QUORBITAL_PRINTF(2, 3) void sendText(const char* format, ...) override;
    QUORBITAL_PRINTF(3, 4) void sendTextEx(bool toAllies, const char* format, ...) override;

    void setTextSize(int size = 1) override;
    // With ctype, x and y ahead of it, format is argument 5 here. The three named forms carry the
    // coordinate kind in their name and have no ctype, which makes it argument 4.
    QUORBITAL_PRINTF(5, 6) void drawText(int ctype, int x, int y, const char* format, ...) override;
    QUORBITAL_PRINTF(4, 5) void drawTextMap(int x, int y, const char* format, ...) override;
    QUORBITAL_PRINTF(4, 5) void drawTextMouse(int x, int y, const char* format, ...) override;
    QUORBITAL_PRINTF(4, 5) void drawTextScreen(int x, int y, const char* format, ...) override;
    // Each shape has one form that takes the coordinate kind as ctype and three that fix it as
    // map, mouse or screen. A change to one form's parameters has to be carried through all four.
    void drawBox(int ctype, int left, int top, int right, int bottom, BWAPI::Color color,
                 bool isSolid = false) override;
    void drawBoxMap(int left, int top, int right, int bottom, BWAPI::Color color,
                    bool isSolid = false) override;
    void drawBoxMouse(int left, int top, int right, int bottom, BWAPI::Color color,
                      bool isSolid = false) override;
    void drawBoxScreen(int left, int top, int right, int bottom, BWAPI::Color color,
                       bool isSolid = false) override;
    void drawTriangle(int ctype, int ax, int ay, int bx, int by, int cx, int cy, BWAPI::Color color,
                      bool isSolid = false) override;
    void drawTriangleMap(int ax, int ay, int bx, int by, int cx, int cy, BWAPI::Color color,
                         bool isSolid = false) override;
    void drawTriangleMouse(int ax, int ay, int bx, int by, int cx, int cy, BWAPI::Color color,
                           bool isSolid = false) override;
    void drawTriangleScreen(int ax, int ay, int bx, int by, int cx, int cy, BWAPI::Color color,
                            bool isSolid = false) override;
    void drawCircle(int ctype, int x, int y, int radius, BWAPI::Color color, bool isSolid = false) override;
    void drawCircleMap(int x, int y, int radius, BWAPI::Color color, bool isSolid = false) override;
    void drawCircleMouse(int x, int y, int radius, BWAPI::Color color, bool isSolid = false) override;
    void drawCircleScreen(int x, int y, int radius, BWAPI::Color color, bool isSolid = false) override;
    void drawEllipse(int ctype, int x, int y, int xrad, int yrad, BWAPI::Color color,
                     bool isSolid = false) override;
    void drawEllipseMap(int x, int y, int xrad, int yrad, BWAPI::Color color, bool isSolid = false) override;
    void drawEllipseMouse(int x, int y, int xrad, int yrad, BWAPI::Color color,
                          bool isSolid = false) override;
    void drawEllipseScreen(int x, int y, int xrad, int yrad, BWAPI::Color color,
                           bool isSolid = false) override;
    void drawDot(int ctype, int x, int y, BWAPI::Color color) override;
    void drawDotMap(int x, int y, BWAPI::Color color) override;
    void drawDotMouse(int x, int y, BWAPI::Color color) override;
    void drawDotScreen(int x, int y, BWAPI::Color color) override;
    void drawLine(int ctype, int x1, int y1, int x2, int y2, BWAPI::Color color) override;
    void drawLineMap(int x1, int y1, int x2, int y2, BWAPI::Color color) override;
    void drawLineMouse(int x1, int y1, int x2, int y2, BWAPI::Color color) override;
    void drawLineScreen(int x1, int y1, int x2, int y2, BWAPI::Color color) override;

private:
    // The three refresh helpers are const so that const getters can call them, which limits them
    // to writing the mutable members below.
    void refreshSets() const;
    void refreshBullets() const;
    void refreshStaticSets() const;
    const RegionMap& regions() const;
    // A variadic method cannot pass its dots on, so the text methods need this va_list form to
    // share one path. The caller does va_start and va_end, and must not read args again after the
    // call without restarting it.
    void drawFormatted(int ctype, int x, int y, const char* format, va_list args);
    // Records a drawing whose coordinate kind is the host's; refuses any other.
    void draw(DrawRecord drawing);
    // Not const, unlike noteError and noteCheck, so const queries have to report their reason
    // through those two.
    bool refuse(BWAPI::Error reason);
    // Returns a reference, so the answer needs storage that outlives the call; alliedPlayers and
    // enemyPlayers are mutable and can be refilled from here.
    const BWAPI::Playerset& playersStillIn(bool allied) const;

    // A reference cannot be pointed elsewhere later, so a view stays with one engine for its whole
    // life.
    Engine& host;
    int viewer;
    // Holds pointers rather than UnitView objects, so growing the vector moves the pointers and
    // leaves the views at their addresses. Erasing or replacing an entry during a match would
    // break handles that modules have kept.
    mutable std::vector<std::unique_ptr<UnitView>> unitViews;  // by unit id
    // The position is the id in this table and the next, so entries must not be reordered or
    // closed up.
    std::vector<std::unique_ptr<PlayerView>> playerViews;      // by player id
    std::vector<std::unique_ptr<ForceView>> forceViews;        // by force id
    BWAPI::Playerset players;
    BWAPI::Forceset forces;
    std::set<BWAPI::TilePosition> startLocations;
    std::vector<std::unique_ptr<BulletView>> bulletViews;  // by slot of the host's table
    mutable BWAPI::Bulletset bullets;
    // Starts true because bullets is empty until it is first filled.
    mutable bool bulletsStale = true;   // not yet taken this frame

    // Unit sets, rebuilt when the engine's state version moved on.
    mutable unsigned builtVersion = ~0u;
    // The sets from here to unitsByPlayer share builtVersion and have to be rebuilt together, or
    // they would disagree about the same unit. It starts at the largest unsigned value, so a first
    // comparison with a low version number finds them out of date.
    mutable BWAPI::Unitset allUnits;
    mutable BWAPI::Unitset minerals;
    mutable BWAPI::Unitset geysers;
    mutable BWAPI::Unitset neutralUnits;
    // Resizing this vector can invalidate references to its sets, while refilling a set in place
    // keeps them good.
    mutable std::vector<BWAPI::Unitset> unitsByPlayer;

    // The neutral units of the match's start, gathered while units still appear before it.
    mutable size_t staticUnitsSeen = ~size_t(0);
    // Kept apart from the live neutral sets above, which follow the current state. staticUnitsSeen
    // starts at the largest size_t, which no real count of units reaches, so the first comparison
    // differs even when there are no units.
    mutable BWAPI::Unitset staticMinerals;
    mutable BWAPI::Unitset staticGeysers;
    mutable BWAPI::Unitset staticNeutralUnits;

    mutable std::unique_ptr<RegionMap> regionMap;  // made on the first question
    // Owns the region views, while regionSet holds bare pointers for callers; the two must be
    // filled and emptied together.
    mutable std::vector<std::unique_ptr<RegionView>> regionViews;
    mutable BWAPI::Regionset regionSet;
    std::unique_ptr<ResourceGroups> resourceGroups;

    // Separate sets let a caller hold the allies while asking for the enemies; with a single one
    // the second answer would overwrite the first.
    mutable BWAPI::Playerset alliedPlayers;
    mutable BWAPI::Playerset enemyPlayers;
    // A getter that returns a reference needs a lasting object even when the answer is empty, and
    // these three can serve as that.
    const BWAPI::Playerset noPlayers;
    const BWAPI::Unitset noUnits;
    const std::set<BWAPI::Position> noNukeDots;

    // Mutable because noteError and noteCheck are const, which lets a const query leave its reason
    // behind.
    mutable BWAPI::Error lastError = BWAPI::Errors::None;
    std::vector<Event> heard;                  // delivered on the frame now running
    int framesHeard = 0;
    mutable std::list<BWAPI::Event> events;    // made from heard when asked
    // The list is current while this equals framesHeard. Both start at 0, which fits the empty
    // list; once framesHeard is 1 the stored 0 no longer matches and heard has to be converted
    // again. A count that rises from 0 cannot equal -1.
    mutable int eventsMadeFor = 0;             // framesHeard when made; -1 once the match ended
    // Valid indexes run from 0 to Flag::Max - 1, and every flag starts off.
    bool flags[BWAPI::Flag::Max] = {};
    // This and the two settings below belong to the view, so changing them for one player leaves
    // other players' views as they were.
    BWAPI::Position screen = BWAPI::Position(0, 0);
    int textSize = 1;
    int commandOptimization = 0;
};

}  // namespace sim
