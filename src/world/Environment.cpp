#include "world/Environment.h"

#include <algorithm>

#include "agents/Agent.h"
#include "agents/AttackerAgent.h"
#include "agents/BaseAgent.h"
#include "agents/BuildingAgent.h"
#include "agents/ExplorerAgent.h"
#include "agents/WorkerAgent.h"
#include "market/Task.h"
#include "world/BuildSite.h"
#include "world/MapSector.h"
#include "world/Quadrant.h"

using namespace BWAPI;

namespace {

// How close an agent must be to count as near a place, in pixels.
constexpr double NearDistance = 400.0;
// Sectors are squares of this many tiles.
constexpr int SectorSize = 10;
// The economy can found a new base with this much, or use a production
// building with the lesser amount.
constexpr int BasePrice = 400;
constexpr int ProductionMinerals = 50;
// A refinery goes on a geyser this close to the wanted place, in pixels.
constexpr int RefineryReach = 400;
// No new base within this many pixels of a base or a claimed base site.
constexpr double BaseSpacing = 480.0;
// Minerals count for an expansion site up to this many pixels away.
constexpr int ExpansionMineralReach = 160;

// Rounds towards minus infinity, so that a box reaching left of the map ends on tile -1.
int floorDivide(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

TilePosition tileOf(Position position) {
    return TilePosition(position.x() / TILE_SIZE, position.y() / TILE_SIZE);
}

bool isUnusable(Position position) {
    return position == Positions::Invalid || position == Positions::None || position == Positions::Unknown;
}

}  // namespace

Environment::Environment() : self(Broodwar->self()) {}

Environment::~Environment() {
    for (Task* task : tasks) {
        task->releaseAgents();
        delete task;
    }
    // The tasks are gone, so the agents need no release.
    for (auto& entry : agentsByUnit) delete entry.second;
    for (auto& entry : sectors) delete entry.second;
    for (auto& entry : quadrants) delete entry.second;
    for (auto& entry : unitMemories) delete entry.second;
}

void Environment::initialize() {
    economyViable = true;
    militaryViable = true;
    for (Unit* unit : Broodwar->getAllUnits()) {
        if (unit->getPlayer() == self) addAgent(unit);
        addUnitMemory(unit);
    }
    quadrantWidth = Broodwar->mapWidth() / 3 + 1;
    quadrantHeight = Broodwar->mapHeight() / 3 + 1;
    buildGrids();
    refreshFreeTiles();
}

// Sectors row by row; each quadrant takes its centre from its first sector.
void Environment::buildGrids() {
    for (int y = 0; y < Broodwar->mapHeight(); y += SectorSize) {
        for (int x = 0; x < Broodwar->mapWidth(); x += SectorSize) {
            auto* sector = new MapSector(x, y, this);
            sectors.emplace(tileKey(x, y), sector);
            sector->initialize();
            const int key = quadrantKey(x, y);
            if (quadrants.count(key)) continue;
            auto* quadrant = new Quadrant();
            quadrant->center = TilePosition(x + quadrantWidth / 2, y + quadrantHeight / 2);
            quadrants.emplace(key, quadrant);
        }
    }
}

void Environment::refresh() {
    updateViability();
    reservedMinerals = 0;
    reservedGas = 0;
    reservedSupply = 0;
    addVisibleUnitMemories();
    for (auto& entry : agentsByUnit) {
        entry.second->update();
        fileAgent(entry.second);
    }
    for (auto& entry : unitMemories)
        if (updateMemory(entry.second)) fileMemory(entry.second);
    for (auto& entry : sectors) entry.second->update();
    updateThreats();
}

// The economy lives while there is a finished base, or a finished worker
// and the price of a new base, or 50 minerals and a finished production
// building; and only while there is a finished worker or 50 minerals. The
// army lives while anything armed is finished (workers are armed).
void Environment::updateViability() {
    bool anyBase = false;
    bool anyWorker = false;
    bool anyAttacker = false;
    bool anyProduction = false;
    for (const auto& entry : agentsByUnit) {
        Agent* agent = entry.second;
        if (!agent->isUsable()) continue;
        anyBase = anyBase || agent->hasType(AgentType::Base);
        anyWorker = anyWorker || agent->hasType(AgentType::Worker);
        anyAttacker = anyAttacker || agent->hasType(AgentType::Attacker);
        const UnitType type = agent->unitType();
        anyProduction = anyProduction || type == UnitTypes::Terran_Barracks ||
                        type == UnitTypes::Terran_Factory || type == UnitTypes::Terran_Starport;
    }
    const int minerals = self->minerals();
    economyViable = true;
    militaryViable = true;
    if (!anyBase && (!anyWorker || minerals < BasePrice)) {
        if (minerals < ProductionMinerals)
            economyViable = false;
        else if (!anyProduction)
            economyViable = false;
    }
    if (!anyWorker && minerals < ProductionMinerals) economyViable = false;
    if (!anyAttacker) militaryViable = false;
}

// The units and the memories both walk in id order, so one pass over the
// two finds the units not remembered yet.
void Environment::addVisibleUnitMemories() {
    auto known = unitMemories.begin();
    for (Unit* unit : Broodwar->getAllUnits()) {
        const int id = unit->getID();
        while (known != unitMemories.end() && known->first->getID() < id) ++known;
        if (known != unitMemories.end() && known->first == unit) continue;
        addUnitMemory(unit);
    }
}

// The sectors cut the map into disjoint rectangles, so the sector found by
// arithmetic is the only one, and thus the first in key order, that holds the tile.
MapSector* Environment::sectorAt(TilePosition tile) const {
    if (tile.x() < 0 || tile.y() < 0) return nullptr;
    auto found = sectors.find(tileKey(tile.x() - tile.x() % SectorSize, tile.y() - tile.y() % SectorSize));
    if (found == sectors.end() || !found->second->containsTile(tile)) return nullptr;
    return found->second;
}

void Environment::fileAgent(Agent* agent) {
    const TilePosition tile = tileOf(agent->unit->getPosition());
    if (agent->sector && agent->sector->containsTile(tile)) return;
    MapSector* next = sectorAt(tile);
    if (!next || next == agent->sector) return;
    if (agent->sector) agent->sector->agents.erase(agent);
    agent->sector = next;
    next->agents.insert(agent);
}

void Environment::fileMemory(UnitMemory* memory) {
    const TilePosition tile = tileOf(memory->position);
    if (memory->sector && memory->sector->containsTile(tile)) return;
    MapSector* next = sectorAt(tile);
    if (!next || next == memory->sector) return;
    if (memory->sector) memory->sector->forget(memory);
    memory->sector = next;
    next->memories.insert(memory);
}

void Environment::updateThreats() {
    for (auto& entry : quadrants) entry.second->threatened = false;
    for (const auto& entry : sectors) {
        if (entry.second->danger <= 0.0) continue;
        Quadrant* quadrant = quadrantOf(entry.second);
        if (quadrant) quadrant->threatened = true;
    }
}

// --- The frame's facts ---

void Environment::holdFrameFacts() {
    factsHeld = true;
    ++factsSerial;
    forgetCounts();
}

void Environment::releaseFrameFacts() {
    factsHeld = false;
    forgetCounts();
}

void Environment::forgetCounts() {
    censusTaken = false;
    holdingCounts.clear();
}

bool Environment::isVisibleNow(const UnitMemory* memory) const {
    if (factsHeld && memory->visibleSerial == factsSerial) return memory->visibleThen;
    return memory->unit->isVisible();
}

const AgentCensus& Environment::census() const {
    if (!censusTaken) {
        frameCensus.take(agentsByUnit);
        censusTaken = true;
    }
    return frameCensus;
}

// --- Hooks ---

void Environment::addAgent(Unit* unit) {
    if (hasAgent(unit)) return;
    Agent* agent = createAgent(unit);
    agentsByUnit.emplace(unit, agent);
    forgetCounts();
    agent->onCreated();
}

void Environment::removeAgent(Unit* unit) {
    auto found = agentsByUnit.find(unit);
    if (found == agentsByUnit.end()) return;
    Agent* agent = found->second;
    agentsByUnit.erase(found);
    agent->release();
    delete agent;
    forgetCounts();
}

void Environment::addUnitMemory(Unit* unit) {
    if (remembers(unit)) return;
    auto* memory = new UnitMemory(unit);
    // A unit not seen well yet is still remembered, with its start values.
    updateMemory(memory);
    unitMemories.emplace(unit, memory);
}

void Environment::removeUnitMemory(Unit* unit) {
    auto found = unitMemories.find(unit);
    if (found == unitMemories.end()) return;
    UnitMemory* memory = found->second;
    if (memory->sector) {
        memory->sector->forget(memory);
        memory->sector = nullptr;
    }
    unitMemories.erase(found);
    delete memory;
}

// The first matching rule wins: a depot is a building, a worker can attack.
Agent* Environment::createAgent(Unit* unit) {
    const UnitType type = unit->getType();
    if (type.isResourceDepot()) return new BaseAgent(unit, this);
    if (type.isBuilding()) return new BuildingAgent(unit, this);
    if (type.isWorker()) return new WorkerAgent(unit, this);
    if (type.canAttack()) return new AttackerAgent(unit, this);
    if (type == UnitTypes::Terran_Dropship || type == UnitTypes::Terran_Medic) return new Agent(unit, this);
    return new ExplorerAgent(unit, this);
}

bool Environment::updateMemory(UnitMemory* memory) {
    Unit* unit = memory->unit;
    const bool visible = unit->isVisible();
    if (factsHeld) {
        memory->visibleThen = visible;
        memory->visibleSerial = factsSerial;
    }
    if (!visible) return false;
    const Position position = unit->getPosition();
    if (isUnusable(position)) return false;
    memory->type = unit->getType();
    memory->hitPoints = unit->getHitPoints();
    memory->shields = unit->getShields();
    memory->resources = unit->getResources();
    memory->position = position;
    memory->lifted = unit->isLifted();
    memory->detected = unit->isDetected();
    memory->player = unit->getPlayer();
    memory->enemy = memory->player->isEnemy(self);
    return true;
}

Agent* Environment::agentOf(Unit* unit) const {
    auto found = agentsByUnit.find(unit);
    return found == agentsByUnit.end() ? nullptr : found->second;
}

UnitMemory* Environment::memoryOf(Unit* unit) const {
    auto found = unitMemories.find(unit);
    return found == unitMemories.end() ? nullptr : found->second;
}

// --- Targets ---

void Environment::addTarget(Unit* unit, int taskType) { targetedBy[unit].insert(taskType); }

void Environment::removeTarget(Unit* unit, int taskType) {
    auto found = targetedBy.find(unit);
    if (found != targetedBy.end()) found->second.erase(taskType);
}

bool Environment::isTargeted(Unit* unit, int taskType) const {
    auto found = targetedBy.find(unit);
    return found != targetedBy.end() && found->second.count(taskType) > 0;
}

// --- Sites ---

void Environment::reserveSite(BuildSite* site) {
    if (std::find(reservedSites.begin(), reservedSites.end(), site) == reservedSites.end())
        reservedSites.push_back(site);
}

void Environment::releaseSite(BuildSite* site) {
    reservedSites.erase(std::remove(reservedSites.begin(), reservedSites.end(), site), reservedSites.end());
}

// --- Losses ---

void Environment::recordLoss(UnitType type) {
    ++lostUnitsByType[type];
    ++totalLostUnits;
}

int Environment::lostUnitsOfType(UnitType type) const {
    auto found = lostUnitsByType.find(type);
    return found == lostUnitsByType.end() ? 0 : found->second;
}

// --- Queries ---

template <class Keep>
Taskset Environment::tasksWhere(Keep keep) const {
    Taskset found;
    for (Task* task : tasks)
        if (keep(task)) found.insert(found.end(), task);
    return found;
}

template <class Keep>
AgentMap Environment::agentsWhere(Keep keep) const {
    AgentMap found;
    for (const auto& entry : agentsByUnit)
        if (keep(entry.second)) found.insert(found.end(), entry);
    return found;
}

namespace {

// Which tasks the type queries keep; the collections and the counts ask the same.
auto ofTaskType(int taskType) {
    return [taskType](const Task* task) { return task->hasType(taskType); };
}

auto ofTaskTypeCreatedBefore(int taskType, int frame) {
    return [taskType, frame](const Task* task) { return task->hasType(taskType) && task->createdFrame < frame; };
}

}  // namespace

Taskset Environment::tasksOfType(int taskType) const { return tasksWhere(ofTaskType(taskType)); }

Taskset Environment::tasksOfTypeCreatedBefore(int taskType, int frame) const {
    return tasksWhere(ofTaskTypeCreatedBefore(taskType, frame));
}

int Environment::countTasksOfType(int taskType) const {
    return int(std::count_if(tasks.begin(), tasks.end(), ofTaskType(taskType)));
}

int Environment::countTasksOfTypeCreatedBefore(int taskType, int frame) const {
    return int(std::count_if(tasks.begin(), tasks.end(), ofTaskTypeCreatedBefore(taskType, frame)));
}

Taskset Environment::assaultTasksAbove(double priority) const {
    return tasksWhere(
        [&](Task* task) { return task->hasType(TaskType::AssaultSector) && task->priority > priority; });
}

template <class Keep>
int Environment::countAgentsWhere(Keep keep) const {
    int count = 0;
    for (const auto& entry : agentsByUnit)
        if (keep(entry.second)) ++count;
    return count;
}

namespace {

// Which agents the completed-agent queries keep; the collections and the
// counts ask the same.
auto completedOfType(int agentType) {
    return [agentType](const Agent* agent) { return agent->hasType(agentType) && agent->isUsable(); };
}

auto completedOfUnitType(UnitType type) {
    return [type](const Agent* agent) { return agent->unitType() == type && agent->isUsable(); };
}

auto completedHolding(int taskType) {
    return [taskType](const Agent* agent) {
        return agent->task && agent->task->hasType(taskType) && agent->isUsable();
    };
}

}  // namespace

AgentMap Environment::completedAgents(int agentType) const { return agentsWhere(completedOfType(agentType)); }

AgentMap Environment::completedAgentsOfUnitType(UnitType type) const {
    return agentsWhere(completedOfUnitType(type));
}

AgentMap Environment::completedAgentsHolding(int taskType) const { return agentsWhere(completedHolding(taskType)); }

int Environment::countCompletedAgents(int agentType) const {
    if (factsHeld && agentType >= 0) return census().ofAgentType(agentType);
    return countAgentsWhere(completedOfType(agentType));
}

int Environment::countCompletedAgentsOfUnitType(UnitType type) const {
    if (factsHeld && type.getID() >= 0) return census().ofUnitType(type);
    return countAgentsWhere(completedOfUnitType(type));
}

int Environment::countCompletedAgentsHolding(int taskType) const {
    if (!factsHeld) return countAgentsWhere(completedHolding(taskType));
    auto found = holdingCounts.find(taskType);
    if (found == holdingCounts.end())
        found = holdingCounts.emplace(taskType, countAgentsWhere(completedHolding(taskType))).first;
    return found->second;
}

AgentMap Environment::agentsNear(Position position) const {
    return agentsWhere(
        [&](Agent* agent) { return agent->unit->getPosition().getDistance(position) < NearDistance; });
}

BaseAgent* Environment::nearestCompletedBase(Position position) const {
    BaseAgent* nearest = nullptr;
    int nearestDistance = 0;
    for (const auto& entry : agentsByUnit) {
        Agent* agent = entry.second;
        if (!agent->hasType(AgentType::Base) || !agent->isUsable()) continue;
        const int distance = agent->unit->getDistance(position);
        if (!nearest || distance < nearestDistance) {
            // Only BaseAgent carries the base code.
            nearest = static_cast<BaseAgent*>(agent);
            nearestDistance = distance;
        }
    }
    return nearest;
}

int Environment::missingWorkers() const {
    return std::max(0, wantedWorkers - countCompletedAgents(AgentType::Worker));
}

int Environment::combatUnits() const {
    if (factsHeld) return census().army();
    int count = 0;
    for (const auto& entry : agentsByUnit) {
        Agent* agent = entry.second;
        if (agent->hasType(AgentType::Attacker) && !agent->hasType(AgentType::Worker) && agent->isUsable()) ++count;
    }
    return count;
}

// --- Sectors and quadrants ---

int Environment::quadrantKey(int tileX, int tileY) const {
    return (tileX / quadrantWidth) * 65536 + tileY / quadrantHeight;
}

Quadrant* Environment::quadrantAt(int tileX, int tileY) const {
    auto found = quadrants.find(quadrantKey(tileX, tileY));
    return found == quadrants.end() ? nullptr : found->second;
}

Quadrant* Environment::quadrantOf(const MapSector* sector) const {
    return quadrantAt(sector->topLeft.x(), sector->topLeft.y());
}

std::vector<MapSector*> Environment::sectorsInQuadrant(const Quadrant* quadrant) const {
    std::vector<MapSector*> found;
    for (const auto& entry : sectors)
        if (quadrantOf(entry.second) == quadrant) found.push_back(entry.second);
    return found;
}

void Environment::clearExplored() {
    for (auto& entry : quadrants) entry.second->explored = false;
}

bool Environment::isThreatened(TilePosition tile) const {
    const Quadrant* quadrant = quadrantAt(tile.x(), tile.y());
    return quadrant && quadrant->threatened;
}

// Openness is capped, so that among the sectors that are at least 90 %
// ground the nearest of the least cluttered wins. The path, the costly
// question, is asked only of a sector that would win.
Position Environment::findOpenSector(Position from) const {
    Position result = Positions::None;
    int bestObstacles = 100;
    double bestOpenness = 0.0;
    double bestDistance = 1e7;
    for (const auto& entry : sectors) {
        const MapSector* sector = entry.second;
        // Without walkable ground there is no centre to go to.
        if (sector->center == TilePositions::None) continue;
        const Position centre(sector->center.x() * TILE_SIZE, sector->center.y() * TILE_SIZE);
        const double distance = from.getDistance(centre);
        const double openness = std::min(sector->walkableFraction, 0.9);
        const bool better =
            sector->obstacles < bestObstacles ||
            (sector->obstacles == bestObstacles &&
             (openness > bestOpenness || (openness == bestOpenness && distance < bestDistance)));
        if (!better || !Broodwar->hasPath(from, centre)) continue;
        result = centre;
        bestObstacles = sector->obstacles;
        bestOpenness = openness;
        bestDistance = distance;
    }
    return result;
}

// --- Building placement ---

// Which tiles some unit stands on, exactly as getUnitsOnTile answers it (an
// accessible unit's box overlapping the tile's 32 x 32 pixels), gathered in
// one pass over the units instead of one pass per tile.
std::vector<bool> Environment::occupiedTiles() const {
    const int width = Broodwar->mapWidth();
    const int height = Broodwar->mapHeight();
    std::vector<bool> occupied(size_t(width) * size_t(height), false);
    for (Unit* unit : Broodwar->getAllUnits()) {
        const int x0 = std::max(0, floorDivide(unit->getLeft(), TILE_SIZE));
        const int y0 = std::max(0, floorDivide(unit->getTop(), TILE_SIZE));
        const int x1 = std::min(width - 1, floorDivide(unit->getRight(), TILE_SIZE));
        const int y1 = std::min(height - 1, floorDivide(unit->getBottom(), TILE_SIZE));
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) occupied[size_t(y) * size_t(width) + size_t(x)] = true;
    }
    return occupied;
}

void Environment::refreshFreeTiles() {
    const int width = Broodwar->mapWidth();
    const int height = Broodwar->mapHeight();
    freeTiles.span(0, 0, width, height);
    const std::vector<bool> occupied = occupiedTiles();
    // Column by column, so that keys arrive in ascending order.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (!Broodwar->isExplored(x, y) || !Broodwar->isWalkable(4 * x, 4 * y)) continue;
            if (occupied[size_t(y) * size_t(width) + size_t(x)]) continue;
            freeTiles.emplace(tileKey(x, y), TilePosition(x, y));
        }
    }
    for (Unit* unit : Broodwar->getAllUnits()) takeFootprint(unit->getTilePosition(), unit->getType());
    for (const BuildSite* site : reservedSites) takeFootprint(site->tile, site->type);
    for (const auto& entry : completedAgents(AgentType::Base))
        takeMiningLanes(static_cast<const BaseAgent*>(entry.second));
}

void Environment::takeFootprint(TilePosition topLeft, UnitType type) {
    const Footprint footprint = buildingFootprint(type);
    freeTiles.eraseRectangle(topLeft.x(), topLeft.y(), topLeft.x() + footprint.width,
                             topLeft.y() + footprint.height);
}

// The ground between a base and each of its resources is kept for the miners.
void Environment::takeMiningLanes(const BaseAgent* base) {
    const TilePosition baseTile = base->unit->getTilePosition();
    const int bx = baseTile.x();
    const int by = baseTile.y();
    auto takeLane = [&](Unit* resource) {
        const TilePosition tile = resource->getTilePosition();
        // A resource gone since the base's last update has no place; a lane
        // to nowhere would wipe the ground up to the map's edge.
        if (!tile.isValid()) return;
        const int rx = tile.x();
        const int ry = tile.y();
        freeTiles.eraseRectangle(std::min(rx, bx), std::min(ry, by), std::max(rx + 2, bx + 4),
                                 std::max(ry + 1, by + 3));
    };
    for (Unit* mineral : base->minerals) takeLane(mineral);
    for (Unit* geyser : base->geysers) takeLane(geyser);
    for (Unit* refinery : base->refineries) takeLane(refinery);
}

bool Environment::isFootprintFree(TilePosition topLeft, Footprint footprint) const {
    for (int i = 0; i < footprint.width; ++i)
        for (int j = 0; j < footprint.height; ++j)
            if (!freeTiles.contains(topLeft.x() + i, topLeft.y() + j)) return false;
    return true;
}

// A tile whose score cannot beat the best so far is passed over before the
// costly checks: skipping it changes nothing, so the result is the same as
// checking every rule on every tile.
TilePosition Environment::findBuildLocation(UnitType type, Position position) const {
    if (type.isRefinery()) {
        for (Unit* geyser : Broodwar->getGeysers())
            if (geyser->getDistance(position) < RefineryReach &&
                geyser->getType() == UnitTypes::Resource_Vespene_Geyser)
                return geyser->getTilePosition();
        return TilePositions::None;
    }
    const Footprint footprint = buildingFootprint(type);
    const TilePosition targetTile = tileOf(position);
    const Position target(targetTile.x() * TILE_SIZE, targetTile.y() * TILE_SIZE);
    const bool checkPlacement = type != UnitTypes::None && type.isBuilding();
    double bestScore = 0.0;
    TilePosition result = TilePositions::None;
    for (const auto& entry : freeTiles) {
        const TilePosition tile = entry.second;
        const Position pixels(tile.x() * TILE_SIZE, tile.y() * TILE_SIZE);
        const double score = 100.0 / (position.getDistance(pixels) + 1.0);
        if (score <= bestScore) continue;
        if (isThreatened(tile)) continue;
        if (!isFootprintFree(tile, footprint)) continue;
        if (!Broodwar->hasPath(pixels, target)) continue;
        if (checkPlacement && !Broodwar->canBuildHere(nullptr, tile, type, true)) continue;
        bestScore = score;
        result = tile;
    }
    return result;
}

// The sectors whose centre lies within 160 pixels; a centre lies in its own
// sector, so only the sectors over the tiles 5 columns and rows around can
// hold one. They are summed in key order, as a walk over all sectors would.
double Environment::untakenMineralsNear(TilePosition tile) const {
    double score = 0.0;
    const int reach = ExpansionMineralReach / TILE_SIZE;
    const int x0 = std::max(0, tile.x() - reach) / SectorSize * SectorSize;
    const int y0 = std::max(0, tile.y() - reach) / SectorSize * SectorSize;
    for (int x = x0; x <= tile.x() + reach; x += SectorSize) {
        for (int y = y0; y <= tile.y() + reach; y += SectorSize) {
            auto found = sectors.find(tileKey(x, y));
            if (found == sectors.end()) continue;
            const MapSector* sector = found->second;
            const double distance = TILE_SIZE * tile.getDistance(sector->center);
            if (distance <= ExpansionMineralReach) score += sector->freeMinerals / (distance + 1.0);
        }
    }
    return score;
}

bool Environment::isNearClaimedCommandCenter(TilePosition tile) const {
    for (const BuildSite* site : reservedSites)
        if (site->type == UnitTypes::Terran_Command_Center &&
            TILE_SIZE * tile.getDistance(site->tile) <= BaseSpacing)
            return true;
    return false;
}

bool Environment::isNearBase(TilePosition tile, const AgentMap& bases) {
    for (const auto& entry : bases)
        if (TILE_SIZE * tile.getDistance(tileOf(entry.second->unit->getPosition())) <= BaseSpacing)
            return true;
    return false;
}

// Quadrants no nearer home than the best site so far are passed over; among
// the rest the site with the most untaken minerals close by wins. As in
// findBuildLocation, tiles that cannot win skip the costly checks.
TilePosition Environment::findExpansionSite() const {
    const UnitType commandCenter = UnitTypes::Terran_Command_Center;
    const Footprint footprint = buildingFootprint(commandCenter);
    const TilePosition home = self->getStartLocation();
    const AgentMap bases = completedAgents(AgentType::Base);
    double bestScore = 0.0;
    double bestDistance = 1e7;
    TilePosition result = TilePositions::None;
    for (const auto& entry : freeTiles) {
        const TilePosition tile = entry.second;
        const Quadrant* quadrant = quadrantAt(tile.x(), tile.y());
        // A quadrant the grid lacks has no centre to measure home by.
        if (!quadrant || quadrant->threatened) continue;
        const double quadrantDistance = TILE_SIZE * quadrant->center.getDistance(home);
        if (quadrantDistance > bestDistance) continue;
        if (isNearClaimedCommandCenter(tile) || isNearBase(tile, bases)) continue;
        const double score = untakenMineralsNear(tile);
        if (score <= 0.0 || score <= bestScore) continue;
        if (!isFootprintFree(tile, footprint)) continue;
        if (!Broodwar->canBuildHere(nullptr, tile, commandCenter, true)) continue;
        bestScore = score;
        bestDistance = quadrantDistance;
        result = tile;
    }
    return result;
}
