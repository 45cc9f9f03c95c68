#include "GameView.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "engine/CommandRules.h"
#include "engine/Engine.h"
#include "views/BulletView.h"
#include "views/ForceView.h"
#include "views/FormatText.h"
#include "views/PlayerView.h"
#include "views/RegionMap.h"
#include "views/RegionView.h"
#include "views/ResourceGroups.h"
#include "views/UnitView.h"

namespace sim {

using namespace BWAPI;

GameView::GameView(Engine& engine, int observer) : host(engine), viewer(observer) {
    for (int p = 0; p < engine.playerCount(); ++p) {
        playerViews.push_back(std::make_unique<PlayerView>(*this, p));
        players.insert(playerViews.back().get());
    }
    for (const SimForce& f : engine.forces()) {
        forceViews.push_back(std::make_unique<ForceView>(*this, f.id));
        forces.insert(forceViews.back().get());
    }
    for (const TilePosition& t : engine.map().startLocations) startLocations.insert(t);
    for (int slot = 0; slot < Engine::BulletSlots; ++slot)
        bulletViews.push_back(std::make_unique<BulletView>(*this, slot));
    resourceGroups = std::make_unique<ResourceGroups>(engine);
}

GameView::~GameView() = default;

Unit* GameView::unitHandle(int id) const {
    if (id < 0 || size_t(id) >= host.units().size()) return nullptr;
    while (unitViews.size() <= size_t(id))
        unitViews.push_back(std::make_unique<UnitView>(*this, int(unitViews.size())));
    return unitViews[size_t(id)].get();
}

Player* GameView::playerHandle(int id) const {
    return id >= 0 && size_t(id) < playerViews.size() ? playerViews[size_t(id)].get() : nullptr;
}

Force* GameView::forceHandle(int id) const {
    return id >= 0 && size_t(id) < forceViews.size() ? forceViews[size_t(id)].get() : nullptr;
}

// Bullets change only while the engine steps, so their set is taken on the
// first call of the frame rather than every frame.
void GameView::syncSets() {
    refreshSets();
    bulletsStale = true;
}

// Outside the modules' turn (a test putting a game together) the sets follow
// every change at once.
void GameView::refreshSets() const {
    if (builtVersion == host.version() || host.modulesAreRunning()) return;
    builtVersion = host.version();
    allUnits.clear();
    minerals.clear();
    geysers.clear();
    neutralUnits.clear();
    unitsByPlayer.assign(size_t(host.playerCount()), Unitset());
    for (const auto& u : host.units()) {
        if (!host.isAccessibleTo(viewer, *u)) continue;
        Unit* handle = unitHandle(u->id);
        allUnits.insert(allUnits.end(), handle);
        unitsByPlayer[size_t(u->owner)].insert(unitsByPlayer[size_t(u->owner)].end(), handle);
        if (u->type.isMineralField()) minerals.insert(minerals.end(), handle);
        if (u->type == UnitTypes::Resource_Vespene_Geyser) geysers.insert(geysers.end(), handle);
        if (u->owner == host.neutralPlayer()) neutralUnits.insert(neutralUnits.end(), handle);
    }
}

const Unitset& GameView::unitsOf(int player) const {
    refreshSets();
    return unitsByPlayer[size_t(player)];
}

const Forceset& GameView::getForces() const { return forces; }
const Playerset& GameView::getPlayers() const { return players; }
const Unitset& GameView::getAllUnits() const { refreshSets(); return allUnits; }
const Unitset& GameView::getMinerals() const { refreshSets(); return minerals; }
const Unitset& GameView::getGeysers() const { refreshSets(); return geysers; }
const Unitset& GameView::getNeutralUnits() const { refreshSets(); return neutralUnits; }
// The bullets flying where the player sees, as the frame began.
const Bulletset& GameView::getBullets() const {
    refreshBullets();
    return bullets;
}

void GameView::refreshBullets() const {
    if (host.modulesAreRunning() && !bulletsStale) return;
    bulletsStale = false;
    bullets.clear();
    for (const auto& b : bulletViews)
        if (b->exists()) bullets.insert(b.get());
}

Unitset GameView::getUnitsInRectangle(int left, int top, int right, int bottom) const {
    return getUnitsInRectangle(Position(left, top), Position(right, bottom));
}

Unitset GameView::getUnitsOnTile(int tileX, int tileY) const {
    return getUnitsInRectangle(Position(tileX * 32, tileY * 32), Position(tileX * 32 + 31, tileY * 32 + 31));
}

Unitset GameView::getUnitsInRectangle(Position topLeft, Position bottomRight) const {
    Unitset found;
    for (const auto& u : host.units()) {
        if (!host.isAccessibleTo(viewer, *u)) continue;
        if (u->left() <= bottomRight.x() && u->right() >= topLeft.x() && u->top() <= bottomRight.y() &&
            u->bottom() >= topLeft.y())
            found.insert(found.end(), unitHandle(u->id));
    }
    return found;
}

Unitset GameView::getUnitsInRadius(Position center, int radius) const {
    Unitset found;
    for (const auto& u : host.units()) {
        if (!host.isAccessibleTo(viewer, *u)) continue;
        if (unitHandle(u->id)->getDistance(center) <= radius) found.insert(found.end(), unitHandle(u->id));
    }
    return found;
}

Unit* GameView::getUnit(int unitID) const { return unitHandle(unitID); }
Player* GameView::getPlayer(int playerID) const { return playerHandle(playerID); }
Player* GameView::self() const { return playerHandle(viewer); }

Player* GameView::enemy() const {
    for (int p = 0; p < host.playerCount(); ++p)
        if (host.isEnemy(viewer, p)) return playerHandle(p);
    return nullptr;
}

Player* GameView::neutral() const { return playerHandle(host.neutralPlayer()); }

int GameView::getFrameCount() const { return host.frame(); }
bool GameView::isReplay() const { return host.isReplay(); }
bool GameView::isPaused() const { return host.isPaused(); }
bool GameView::isMultiplayer() const { return host.neutralPlayer() > 1; }
bool GameView::isInGame() const { return !host.hasEnded(); }
// Headless frames have no delay to set.
void GameView::setLocalSpeed(int) {}

void GameView::pauseGame() { host.setPaused(true); }
void GameView::resumeGame() { host.setPaused(false); }
void GameView::leaveGame() { host.leaveGame(viewer); }

int GameView::mapWidth() const { return host.terrain().width(); }
int GameView::mapHeight() const { return host.terrain().height(); }
std::string GameView::mapName() const { return host.map().name; }
std::string GameView::mapFileName() const { return host.map().fileName; }
const std::set<TilePosition>& GameView::getStartLocations() const { return startLocations; }
bool GameView::isWalkable(int walkX, int walkY) const { return host.terrain().isWalkable(walkX, walkY); }
// A structure counts only where the player sees it stand.
bool GameView::isBuildable(int tileX, int tileY, bool includeBuildings) const {
    if (!host.terrain().isBuildable(tileX, tileY)) return false;
    if (!includeBuildings || !isVisible(tileX, tileY)) return true;
    OccupancyGrid& grid = host.mechanics().movement().occupancy();
    grid.refresh();
    return grid.structureAt(tileX, tileY) < 0;
}
bool GameView::isVisible(int tileX, int tileY) const { return host.vision(viewer).isVisible(tileX, tileY); }
bool GameView::isExplored(int tileX, int tileY) const { return host.vision(viewer).isExplored(tileX, tileY); }
// Creep and psi power belong to the other races; no Terran structure makes them.
bool GameView::hasCreep(int, int) const { return false; }
bool GameView::hasPower(int, int, int, int, UnitType) const { return false; }
// The map format knows no heights: all ground is one level.
int GameView::getGroundHeight(int, int) const { return 0; }
bool GameView::hasPath(Position source, Position destination) const {
    return host.terrain().hasPath(source, destination);
}

// The checks answer as the real host does: false with the reason in
// getLastError, or true with Errors::None.
bool GameView::canBuildHere(const Unit* builder, TilePosition where, UnitType type, bool checkExplored) const {
    const SimUnit* b = builder ? host.unit(builder->getID()) : nullptr;
    return noteCheck(CommandRules(host).checkPlacement(b, where, type, checkExplored, viewer));
}

// A builder must also have in place the add-on of its own kind that the type
// needs (a Factory its Machine Shop for a Siege Tank).
bool GameView::canMake(const Unit* builder, UnitType type) const {
    CommandRules rules(host);
    if (!builder) return noteCheck(rules.checkMaking(viewer, type));
    const SimUnit* b = host.unit(builder->getID());
    if (!b || !b->alive || !builder->exists()) return noteCheck(Errors::Unit_Does_Not_Exist);
    if (b->owner != viewer) return noteCheck(Errors::Unit_Not_Owned);
    if (b->type != type.whatBuilds().first) return noteCheck(Errors::Incompatible_UnitType);
    Error making = rules.checkMaking(viewer, type);
    if (making != Errors::None) return noteCheck(making);
    return noteCheck(rules.hasAddonFor(*b, type) ? Errors::None : Errors::Insufficient_Tech);
}

bool GameView::canResearch(const Unit* unit, TechType tech) const {
    if (!unit) return noteCheck(Errors::Unit_Does_Not_Exist);
    UnitCommand c(const_cast<Unit*>(unit), UnitCommandTypes::Research);
    c.extra = tech.getID();
    return noteCheck(host.check(viewer, c));
}

bool GameView::canUpgrade(const Unit* unit, UpgradeType upgrade) const {
    if (!unit) return noteCheck(Errors::Unit_Does_Not_Exist);
    UnitCommand c(const_cast<Unit*>(unit), UnitCommandTypes::Upgrade);
    c.extra = upgrade.getID();
    return noteCheck(host.check(viewer, c));
}

void GameView::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    host.print(viewer, text);
}

void GameView::sendText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    host.sendChat(viewer, text);
}

// --- The match's start, events and regions ---

int GameView::resourceGroupOf(int unitId) const { return resourceGroups->groupOf(unitId); }

// Units that were neutral before the match began, seen or not, alive or gone.
void GameView::refreshStaticSets() const {
    if (staticUnitsSeen == host.units().size()) return;
    staticUnitsSeen = host.units().size();
    staticMinerals.clear();
    staticGeysers.clear();
    staticNeutralUnits.clear();
    for (const auto& u : host.units()) {
        if (!u->neutralAtStart) continue;
        Unit* handle = unitHandle(u->id);
        staticNeutralUnits.insert(staticNeutralUnits.end(), handle);
        if (u->initialType.isMineralField()) staticMinerals.insert(staticMinerals.end(), handle);
        if (u->initialType == UnitTypes::Resource_Vespene_Geyser) staticGeysers.insert(staticGeysers.end(), handle);
    }
}

const Unitset& GameView::getStaticMinerals() const { refreshStaticSets(); return staticMinerals; }
const Unitset& GameView::getStaticGeysers() const { refreshStaticSets(); return staticGeysers; }
const Unitset& GameView::getStaticNeutralUnits() const { refreshStaticSets(); return staticNeutralUnits; }
// No nuclear missiles are launched here.
const std::set<Position>& GameView::getNukeDots() const { return noNukeDots; }

namespace {

BWAPI::Event eventOf(const sim::Event& e, Unit* unit, Player* player) {
    using BWAPI::Event;
    switch (e.type) {
        case EventType::SendText: return Event::SendText(e.text.c_str());
        case EventType::ReceiveText: return Event::ReceiveText(player, e.text.c_str());
        case EventType::PlayerLeft: return Event::PlayerLeft(player);
        case EventType::NukeDetect: return Event::NukeDetect(e.position);
        case EventType::UnitDiscover: return Event::UnitDiscover(unit);
        case EventType::UnitEvade: return Event::UnitEvade(unit);
        case EventType::UnitShow: return Event::UnitShow(unit);
        case EventType::UnitHide: return Event::UnitHide(unit);
        case EventType::UnitCreate: return Event::UnitCreate(unit);
        case EventType::UnitDestroy: return Event::UnitDestroy(unit);
        case EventType::UnitMorph: return Event::UnitMorph(unit);
        case EventType::UnitRenegade: return Event::UnitRenegade(unit);
        case EventType::UnitComplete: return Event::UnitComplete(unit);
        case EventType::SaveGame: return Event::SaveGame(e.text.c_str());
        default: break;  // the match's start, frames and end are not queued
    }
    return Event();
}

}  // namespace

// Kept as delivered; getEvents makes values of them only when asked.
void GameView::hearFrame(const std::vector<Event>& delivered) {
    heard.assign(delivered.begin(), delivered.end());
    ++framesHeard;
}

// The first frame opens with the match's start; every frame ends with the
// frame itself; after the end, only the end.
const std::list<BWAPI::Event>& GameView::getEvents() const {
    int wanted = host.hasEnded() ? -1 : framesHeard;
    if (eventsMadeFor == wanted) return events;
    eventsMadeFor = wanted;
    events.clear();
    if (host.hasEnded()) {
        events.push_back(BWAPI::Event::MatchEnd(host.player(viewer).victorious));
        return events;
    }
    if (framesHeard == 0) return events;
    if (framesHeard == 1) events.push_back(BWAPI::Event::MatchStart());
    for (const Event& e : heard)
        events.push_back(eventOf(e, e.unit >= 0 ? unitHandle(e.unit) : nullptr, playerHandle(e.player)));
    events.push_back(BWAPI::Event::MatchFrame());
    return events;
}

Force* GameView::getForce(int forceID) const { return forceHandle(forceID); }

// Unit ids are the slots of the host's unit table.
Unit* GameView::indexToUnit(int unitIndex) const {
    const SimUnit* u = host.unit(unitIndex);
    return u && host.isAccessibleTo(viewer, *u) ? unitHandle(unitIndex) : nullptr;
}

const RegionMap& GameView::regions() const {
    if (regionMap) return *regionMap;
    regionMap = std::make_unique<RegionMap>(host.terrain());
    for (int id = 0; id < regionMap->count(); ++id) {
        regionViews.push_back(std::make_unique<RegionView>(regionMap->region(id)));
        regionSet.insert(regionSet.end(), regionViews.back().get());
    }
    for (int id = 0; id < regionMap->count(); ++id) {
        Regionset neighbors;
        for (int n : regionMap->region(id).neighbors) neighbors.insert(neighbors.end(), regionViews[size_t(n)].get());
        regionViews[size_t(id)]->setNeighbors(std::move(neighbors));
    }
    return *regionMap;
}

Region* GameView::getRegion(int regionID) const {
    return regionID >= 0 && regionID < regions().count() ? regionViews[size_t(regionID)].get() : nullptr;
}
const Regionset& GameView::getAllRegions() const { regions(); return regionSet; }
Region* GameView::getRegionAt(int x, int y) const { return getRegion(regions().regionAt(x, y)); }
Region* GameView::getRegionAt(Position position) const { return getRegionAt(position.x(), position.y()); }

// --- Players still in the match ---

const Playerset& GameView::playersStillIn(bool allied) const {
    Playerset& found = allied ? alliedPlayers : enemyPlayers;
    found.clear();
    for (int p = 0; p < host.neutralPlayer(); ++p) {
        const SimPlayer& other = host.player(p);
        if (p == viewer || other.defeated || other.left) continue;
        bool isAlly = host.player(viewer).allies.count(p) > 0;
        if (isAlly == allied && (allied || host.isEnemy(viewer, p))) found.insert(found.end(), playerHandle(p));
    }
    return found;
}

const Playerset& GameView::allies() const { return playersStillIn(true); }
const Playerset& GameView::enemies() const { return playersStillIn(false); }
// Every seat here plays; nobody only watches.
const Playerset& GameView::observers() const { return noPlayers; }
// Nobody sits at the screen to select units.
const Unitset& GameView::getSelectedUnits() const { return noUnits; }

// --- The clock and the host's settings ---

namespace {

constexpr int GameFramesPerSecond = 24;   // the game's "fastest" speed
constexpr int FrameMilliseconds = 42;     // one frame at "fastest"
constexpr int FramesPerGameSecond = 16;   // the game's own clock, as its elapsed-time triggers count it
constexpr int FramesPerMinute = GameFramesPerSecond * 60;
constexpr int MaxCommandOptimization = 3;

}  // namespace

// A melee start makes a melee game; a game put together by hand plays by its own settings.
GameType GameView::getGameType() const {
    return host.mechanics().matchRules().meleeEndEnabled() ? GameTypes::Melee : GameTypes::Use_Map_Settings;
}
// Replays are not played here.
int GameView::getReplayFrameCount() const { return 0; }
int GameView::elapsedTime() const { return host.frame() / FramesPerGameSecond; }
// Melee games have no countdown.
int GameView::countdownTimer() const { return 0; }
// The rate the game clock stands for, not the headless host's own pace,
// which would make a match depend on the machine.
int GameView::getFPS() const { return GameFramesPerSecond; }
double GameView::getAverageFPS() const { return GameFramesPerSecond; }
// Orders take effect at once here, as latency compensation shows them; the
// host reports the least latency the game has, so that code dividing by it
// keeps working.
int GameView::getLatency() const { return Latency::SinglePlayer; }
int GameView::getLatencyFrames() const { return Latency::SinglePlayer; }
int GameView::getLatencyTime() const { return getLatencyFrames() * FrameMilliseconds; }
int GameView::getRemainingLatencyFrames() const { return getLatencyFrames(); }
int GameView::getRemainingLatencyTime() const { return getLatencyTime(); }
bool GameView::isLatComEnabled() const { return true; }
void GameView::setLatCom(bool) {}
// Timing a module's calls would make a match depend on the machine.
int GameView::getLastEventTime() const { return 0; }
// Accepted orders per game minute so far; selecting units is no order here.
int GameView::getAPM(bool) const {
    int frames = host.frame();
    return frames > 0 ? int(static_cast<long long>(host.player(viewer).acceptedOrders) * FramesPerMinute / frames) : 0;
}
// The stand-in host is no build of the real one.
int GameView::getRevision() const { return 0; }
bool GameView::isDebug() const { return false; }
// Each seat runs as if in a game instance of its own.
int GameView::getInstanceNumber() const { return viewer; }
bool GameView::isBattleNet() const { return false; }
// Nothing is drawn on a screen, so there is no frame to skip and no interface to hide.
void GameView::setFrameSkip(int) {}
void GameView::setGUI(bool) {}
// Orders are applied one by one whatever the level; the level is kept for the asking.
void GameView::setCommandOptimizationLevel(int level) {
    if (level < 0 || level > MaxCommandOptimization) {
        lastError = Errors::Invalid_Parameter;
        return;
    }
    commandOptimization = level;
    lastError = Errors::None;
}

bool GameView::refuse(Error reason) {
    lastError = reason;
    return false;
}

// The lobby's business: the match has begun and there is no next one.
void GameView::startGame() { refuse(Errors::Access_Denied); }
void GameView::restartGame() { refuse(Errors::Access_Denied); }
void GameView::changeRace(Race) { refuse(Errors::Access_Denied); }
bool GameView::setMap(const char* mapFileName) {
    return refuse(mapFileName ? Errors::Access_Denied : Errors::Invalid_Parameter);
}
// Alliances and shared vision stay as the match was set up, as in tournament play.
bool GameView::setAlliance(Player* player, bool, bool) {
    return refuse(player ? Errors::Access_Denied : Errors::Invalid_Parameter);
}
bool GameView::setVision(Player* player, bool) { return refuse(player ? Errors::Access_Denied : Errors::Invalid_Parameter); }
// Only for replays, which are not played here.
bool GameView::setReplayVision(Player*, bool) { return refuse(Errors::Access_Denied); }
bool GameView::setRevealAll(bool) { return refuse(Errors::Access_Denied); }

bool GameView::isFlagEnabled(int flag) const { return flag >= 0 && flag < Flag::Max && flags[flag]; }

// Flags are set before the first frame, while onStart runs, as the real
// host allows them. Complete map information makes every unit accessible to
// this player, seen or not, from the next time the sets are brought up to date.
void GameView::enableFlag(int flag) {
    if (flag < 0 || flag >= Flag::Max) {
        lastError = Errors::Invalid_Parameter;
        return;
    }
    if (framesHeard > 0) {
        lastError = Errors::Access_Denied;
        return;
    }
    flags[flag] = true;
    if (flag == Flag::CompleteMapInformation) host.setCompleteInformation(viewer, true);
    lastError = Errors::None;
}

Error GameView::getLastError() const { return lastError; }
bool GameView::setLastError(Error e) {
    lastError = e;
    return e == Errors::None;
}

bool GameView::issueCommand(const Unitset& units, UnitCommand command) {
    bool any = false;
    for (Unit* u : units) any = u->issueCommand(command) || any;
    if (any) lastError = Errors::None;
    return any;
}

// --- The person at the screen ---

// Nobody sits at the screen: no mouse, no keys, and pings reach nobody. The
// screen's place on the map is kept, for screen-based drawings.
Position GameView::getMousePosition() const { return Positions::Unknown; }
bool GameView::getMouseState(MouseButton) const { return false; }
bool GameView::getMouseState(int) const { return false; }
bool GameView::getKeyState(Key) const { return false; }
bool GameView::getKeyState(int) const { return false; }
Position GameView::getScreenPosition() const { return screen; }
void GameView::setScreenPosition(int x, int y) { screen = Position(x, y); }
void GameView::setScreenPosition(Position p) { screen = p; }
void GameView::pingMinimap(int, int) {}
void GameView::pingMinimap(Position) {}
void* GameView::getScreenBuffer() { return nullptr; }

// --- The map, by tile position ---

std::string GameView::mapPathName() const { return host.map().fileName; }

// A digest of what the map holds (size, tiles, start places, resources),
// 16 hex digits of 64-bit FNV-1a: maps of equal content share it. The real
// host hashes the map file with SHA-1; .qmap files are not its maps.
std::string GameView::mapHash() const {
    const MapData& map = host.map();
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](long long value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= std::uint64_t(value >> (8 * i)) & 0xff;
            hash *= 1099511628211ull;
        }
    };
    add(map.width);
    add(map.height);
    for (TileKind t : map.tiles) add(int(t));
    for (const TilePosition& t : map.startLocations) add(t.x() * 65536LL + t.y());
    for (const auto* spots : {&map.minerals, &map.geysers})
        for (const ResourceSpot& r : *spots) add((r.tileX * 65536LL + r.tileY) * 65536LL + r.amount);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

int GameView::getGroundHeight(TilePosition position) const { return getGroundHeight(position.x(), position.y()); }
bool GameView::isBuildable(TilePosition position, bool includeBuildings) const {
    return isBuildable(position.x(), position.y(), includeBuildings);
}
bool GameView::isVisible(TilePosition position) const { return isVisible(position.x(), position.y()); }
bool GameView::isExplored(TilePosition position) const { return isExplored(position.x(), position.y()); }
bool GameView::hasCreep(TilePosition position) const { return hasCreep(position.x(), position.y()); }
// Psi power belongs to Protoss Pylons, which no player here builds.
bool GameView::hasPower(int, int, UnitType) const { return false; }
bool GameView::hasPower(TilePosition, UnitType) const { return false; }
bool GameView::hasPower(TilePosition, int, int, UnitType) const { return false; }
bool GameView::hasPowerPrecise(int, int, UnitType) const { return false; }
bool GameView::hasPowerPrecise(Position, UnitType) const { return false; }

void GameView::sendTextEx(bool toAllies, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    host.sendChat(viewer, text, toAllies);
}

// --- Drawing ---

void GameView::setTextSize(int size) { textSize = size; }

void GameView::draw(DrawRecord drawing) {
    if (drawing.coordinates < CoordinateType::Screen || drawing.coordinates > CoordinateType::Mouse) {
        lastError = Errors::Invalid_Parameter;
        return;
    }
    host.draw(viewer, drawing);
}

void GameView::drawFormatted(int ctype, int x, int y, const char* format, va_list args) {
    DrawRecord d;
    d.shape = DrawShape::Text;
    d.coordinates = ctype;
    d.x1 = x;
    d.y1 = y;
    d.text = formatText(format, args);
    d.textSize = textSize;
    draw(d);
}

void GameView::drawText(int ctype, int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    drawFormatted(ctype, x, y, format, args);
    va_end(args);
}

void GameView::drawTextMap(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    drawFormatted(CoordinateType::Map, x, y, format, args);
    va_end(args);
}

void GameView::drawTextMouse(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    drawFormatted(CoordinateType::Mouse, x, y, format, args);
    va_end(args);
}

void GameView::drawTextScreen(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    drawFormatted(CoordinateType::Screen, x, y, format, args);
    va_end(args);
}

void GameView::drawBox(int ctype, int left, int top, int right, int bottom, Color color, bool isSolid) {
    draw(DrawRecord{DrawShape::Box, ctype, left, top, right, bottom, color, isSolid, {}});
}
void GameView::drawBoxMap(int left, int top, int right, int bottom, Color color, bool isSolid) {
    drawBox(CoordinateType::Map, left, top, right, bottom, color, isSolid);
}
void GameView::drawBoxMouse(int left, int top, int right, int bottom, Color color, bool isSolid) {
    drawBox(CoordinateType::Mouse, left, top, right, bottom, color, isSolid);
}
void GameView::drawBoxScreen(int left, int top, int right, int bottom, Color color, bool isSolid) {
    drawBox(CoordinateType::Screen, left, top, right, bottom, color, isSolid);
}

void GameView::drawTriangle(int ctype, int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid) {
    draw(DrawRecord{DrawShape::Triangle, ctype, ax, ay, bx, by, color, isSolid, {}, cx, cy});
}
void GameView::drawTriangleMap(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid) {
    drawTriangle(CoordinateType::Map, ax, ay, bx, by, cx, cy, color, isSolid);
}
void GameView::drawTriangleMouse(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid) {
    drawTriangle(CoordinateType::Mouse, ax, ay, bx, by, cx, cy, color, isSolid);
}
void GameView::drawTriangleScreen(int ax, int ay, int bx, int by, int cx, int cy, Color color, bool isSolid) {
    drawTriangle(CoordinateType::Screen, ax, ay, bx, by, cx, cy, color, isSolid);
}

void GameView::drawCircle(int ctype, int x, int y, int radius, Color color, bool isSolid) {
    draw(DrawRecord{DrawShape::Circle, ctype, x, y, radius, 0, color, isSolid, {}});
}
void GameView::drawCircleMap(int x, int y, int radius, Color color, bool isSolid) {
    drawCircle(CoordinateType::Map, x, y, radius, color, isSolid);
}
void GameView::drawCircleMouse(int x, int y, int radius, Color color, bool isSolid) {
    drawCircle(CoordinateType::Mouse, x, y, radius, color, isSolid);
}
void GameView::drawCircleScreen(int x, int y, int radius, Color color, bool isSolid) {
    drawCircle(CoordinateType::Screen, x, y, radius, color, isSolid);
}

void GameView::drawEllipse(int ctype, int x, int y, int xrad, int yrad, Color color, bool isSolid) {
    draw(DrawRecord{DrawShape::Ellipse, ctype, x, y, xrad, yrad, color, isSolid, {}});
}
void GameView::drawEllipseMap(int x, int y, int xrad, int yrad, Color color, bool isSolid) {
    drawEllipse(CoordinateType::Map, x, y, xrad, yrad, color, isSolid);
}
void GameView::drawEllipseMouse(int x, int y, int xrad, int yrad, Color color, bool isSolid) {
    drawEllipse(CoordinateType::Mouse, x, y, xrad, yrad, color, isSolid);
}
void GameView::drawEllipseScreen(int x, int y, int xrad, int yrad, Color color, bool isSolid) {
    drawEllipse(CoordinateType::Screen, x, y, xrad, yrad, color, isSolid);
}

void GameView::drawDot(int ctype, int x, int y, Color color) {
    draw(DrawRecord{DrawShape::Dot, ctype, x, y, 0, 0, color, false, {}});
}
void GameView::drawDotMap(int x, int y, Color color) { drawDot(CoordinateType::Map, x, y, color); }
void GameView::drawDotMouse(int x, int y, Color color) { drawDot(CoordinateType::Mouse, x, y, color); }
void GameView::drawDotScreen(int x, int y, Color color) { drawDot(CoordinateType::Screen, x, y, color); }

void GameView::drawLine(int ctype, int x1, int y1, int x2, int y2, Color color) {
    draw(DrawRecord{DrawShape::Line, ctype, x1, y1, x2, y2, color, false, {}});
}
void GameView::drawLineMap(int x1, int y1, int x2, int y2, Color color) {
    drawLine(CoordinateType::Map, x1, y1, x2, y2, color);
}
void GameView::drawLineMouse(int x1, int y1, int x2, int y2, Color color) {
    drawLine(CoordinateType::Mouse, x1, y1, x2, y2, color);
}
void GameView::drawLineScreen(int x1, int y1, int x2, int y2, Color color) {
    drawLine(CoordinateType::Screen, x1, y1, x2, y2, color);
}

}  // namespace sim
