#include "Scenario.h"

namespace sim {

using namespace BWAPI;

namespace {

std::vector<PlayerSetup> twoTerrans() {
    return {PlayerSetup{"Quorbital", Races::Terran}, PlayerSetup{"Opponent", Races::Terran}};
}

std::vector<std::string> textsOf(const std::vector<TextRecord>& log, int player) {
    std::vector<std::string> lines;
    for (const TextRecord& r : log)
        if (r.player == player) lines.push_back(r.text);
    return lines;
}

}  // namespace

MapData Scenario::blankMap(int width, int height) {
    MapData map;
    map.name = "Scenario";
    map.fileName = "scenario.qmap";
    map.width = width;
    map.height = height;
    map.tiles.assign(size_t(width) * height, TileKind::Ground);
    map.startLocations = {TilePosition(2, 2), TilePosition(width - 6, height - 5)};
    return map;
}

Scenario::Scenario(int width, int height) : Scenario(blankMap(width, height)) {}

Scenario::Scenario(MapData map) : Scenario(std::move(map), twoTerrans()) {}

Scenario::Scenario(MapData map, const std::vector<PlayerSetup>& players) : host(std::move(map), players) {
    host.keepOrderLog();
    host.keepTextLog();
    host.updateVision();
}

void Scenario::makeCurrent(int player) { BWAPI::Broodwar = &game(player); }

Unit* Scenario::spawn(int owner, UnitType type, Position centre) {
    SimUnit& u = host.createUnit(owner, type, centre);
    // Resources start as full as on a melee map.
    if (type.isMineralField()) u.resources = u.initialResources = MapData::mineralAmount;
    if (type == UnitTypes::Resource_Vespene_Geyser) u.resources = u.initialResources = MapData::geyserAmount;
    // An add-on put down beside its building (or a building beside its
    // add-on) stands as if built there.
    host.mechanics().production().joinAddon(u);
    host.recountSupply(owner);
    host.updateVision();
    return handle(u);
}

Unit* Scenario::spawnAtTile(int owner, UnitType type, TilePosition topLeft) {
    return spawn(owner, type,
                 Position(topLeft.x() * 32 + type.tileWidth() * 16, topLeft.y() * 32 + type.tileHeight() * 16));
}

// The caller may change anything, so whatever the engine keeps from the
// units' state must look again.
SimUnit& Scenario::state(Unit* unit) {
    host.touch();
    return *host.unit(unit->getID());
}

void Scenario::underConstruction(Unit* building, int remainingFrames, Unit* builder) {
    SimUnit& b = state(building);
    b.completed = false;
    b.constructing = true;
    b.buildType = b.type;
    b.remainingBuildTime = remainingFrames;
    b.order = Orders::IncompleteBuilding;
    if (builder) {
        SimUnit& w = state(builder);
        w.buildType = b.type;
        b.buildUnit = w.id;
        w.buildUnit = b.id;
        w.constructing = true;
        w.order = Orders::ConstructingBuilding;
        w.orderTarget = b.id;
    }
    host.recountSupply(b.owner);
    refresh();
}

void Scenario::kill(Unit* unit) {
    SimUnit& u = state(unit);
    host.killUnit(u);
    host.recountSupply(u.owner);
    refresh();
}

void Scenario::setResources(int player, int minerals, int gas) {
    host.player(player).minerals = minerals;
    host.player(player).gas = gas;
}

void Scenario::setSupply(int player, int used, int total) {
    host.player(player).supplyUsed = used;
    host.player(player).supplyTotal = total;
}

void Scenario::research(int player, TechType tech) { host.player(player).researched.insert(tech); }

void Scenario::setUpgradeLevel(int player, UpgradeType upgrade, int level) {
    host.player(player).upgradeLevels[upgrade] = level;
}

void Scenario::advance(int frames) {
    for (int i = 0; i < frames; ++i) host.advance();
}

std::vector<OrderRecord> Scenario::ordersOf(Unit* unit) const {
    std::vector<OrderRecord> found;
    for (const OrderRecord& r : host.orders())
        if (r.unit == unit->getID()) found.push_back(r);
    return found;
}

std::vector<std::string> Scenario::printed(int player) const { return textsOf(host.screenText(), player); }

std::vector<std::string> Scenario::sent(int player) const { return textsOf(host.chat(), player); }

}  // namespace sim
