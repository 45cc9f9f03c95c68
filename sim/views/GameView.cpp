#include "GameView.h"

#include <algorithm>

#include "engine/CommandRules.h"
#include "engine/Engine.h"
#include "views/BulletView.h"
#include "views/ForceView.h"
#include "views/FormatText.h"
#include "views/PlayerView.h"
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

void GameView::syncSets() {
    refreshSets();
    refreshBullets();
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
    if (host.modulesAreRunning()) return;
    bullets.clear();
    for (const auto& b : bulletViews)
        if (b->exists()) bullets.insert(b.get());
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

Unit* GameView::getUnit(int id) const { return unitHandle(id); }
Player* GameView::getPlayer(int id) const { return playerHandle(id); }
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
bool GameView::isBuildable(int tileX, int tileY) const { return host.terrain().isBuildable(tileX, tileY); }
bool GameView::isVisible(int tileX, int tileY) const { return host.vision(viewer).isVisible(tileX, tileY); }
bool GameView::isExplored(int tileX, int tileY) const { return host.vision(viewer).isExplored(tileX, tileY); }
// Creep and psi power belong to the other races; no Terran structure makes them.
bool GameView::hasCreep(int, int) const { return false; }
bool GameView::hasPower(int, int, int, int) const { return false; }
// The map format knows no heights: all ground is one level.
int GameView::getGroundHeight(int, int) const { return 0; }
bool GameView::hasPath(Position source, Position destination) const {
    return host.terrain().hasPath(source, destination);
}

bool GameView::canBuildHere(const Unit* builder, TilePosition where, UnitType type, bool checkExplored) const {
    const SimUnit* b = builder ? host.unit(builder->getID()) : nullptr;
    return CommandRules(host).canBuildHere(b, where, type, checkExplored, viewer);
}

bool GameView::canMake(const Unit* builder, UnitType type) const {
    CommandRules rules(host);
    if (!rules.canAfford(viewer, type) || !rules.hasRequirements(viewer, type)) return false;
    if (!builder) return true;
    const SimUnit* b = host.unit(builder->getID());
    return b && b->alive && b->owner == viewer && b->type == type.whatBuilds().first;
}

bool GameView::canResearch(const Unit* unit, TechType tech) const {
    if (!unit) return false;
    UnitCommand c(const_cast<Unit*>(unit), UnitCommandTypes::Research);
    c.extra = tech.getID();
    return host.canIssue(viewer, c);
}

bool GameView::canUpgrade(const Unit* unit, UpgradeType upgrade) const {
    if (!unit) return false;
    UnitCommand c(const_cast<Unit*>(unit), UnitCommandTypes::Upgrade);
    c.extra = upgrade.getID();
    return host.canIssue(viewer, c);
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

void GameView::drawText(CoordinateType ctype, int x, int y, const char* format, va_list args) {
    DrawRecord d;
    d.shape = DrawShape::Text;
    d.coordinates = ctype;
    d.x1 = x;
    d.y1 = y;
    d.text = formatText(format, args);
    host.draw(viewer, d);
}

void GameView::drawTextScreen(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    drawText(CoordinateType::Screen, x, y, format, args);
    va_end(args);
}

void GameView::drawTextMap(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    drawText(CoordinateType::Map, x, y, format, args);
    va_end(args);
}

void GameView::drawDotMap(int x, int y, Color color) {
    DrawRecord d;
    d.shape = DrawShape::Dot;
    d.x1 = x;
    d.y1 = y;
    d.color = color;
    host.draw(viewer, d);
}

void GameView::drawLineMap(int x1, int y1, int x2, int y2, Color color) {
    drawLine(CoordinateType::Map, x1, y1, x2, y2, color);
}

void GameView::drawCircle(CoordinateType ctype, int x, int y, int radius, Color color, bool isSolid) {
    host.draw(viewer, DrawRecord{DrawShape::Circle, ctype, x, y, radius, 0, color, isSolid, {}});
}

void GameView::drawLine(CoordinateType ctype, int x1, int y1, int x2, int y2, Color color) {
    host.draw(viewer, DrawRecord{DrawShape::Line, ctype, x1, y1, x2, y2, color, false, {}});
}

void GameView::drawBox(CoordinateType ctype, int left, int top, int right, int bottom, Color color,
                       bool isSolid) {
    host.draw(viewer, DrawRecord{DrawShape::Box, ctype, left, top, right, bottom, color, isSolid, {}});
}

}  // namespace sim
