#include "world/Environment.h"

#include <algorithm>
#include <cstddef>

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
const double NearDistance = 400.0;
// Sectors are squares of this many tiles.
const int SectorSize = 10;
// The economy can found a new base with this much, or use a production
// building with the lesser amount.
const int BasePrice = 400;
const int ProductionMinerals = 50;
// A refinery goes on a geyser this close to the wanted place, in pixels.
const int RefineryReach = 400;
// No new base within this many pixels of a base or a claimed base site.
const double BaseSpacing = 480.0;
// Minerals count for an expansion site up to this many pixels away.
const int ExpansionMineralReach = 160;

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

Environment::Environment()
    : self(Broodwar->self()),
      freeTiles(),
      sectors(),
      quadrants(),
      quadrantWidth(0),
      quadrantHeight(0),
      tasks(),
      agentsByUnit(),
      unitMemories(),
      reservedMinerals(0),
      reservedGas(0),
      reservedSupply(0),
      committedMinerals(0),
      committedGas(0),
      committedSupply(0),
      wantedWorkers(0),
      wantedMineralWorkers(0),
      wantedGasWorkers(0),
      lostUnitsByType(),
      totalLostUnits(0),
      reservedSites(),
      targetedBy(),
      taskCounter(0),
      economyViable(false),
      militaryViable(false),
      factsHeld(false),
      factsSerial(0),
      censusTaken(false),
      frameCensus(),
      holdingCounts() {}

Environment::~Environment() {
    for (Taskset::const_iterator it = tasks.begin(); it != tasks.end(); ++it) {
        Task* task = *it;
        task->releaseAgents();
        delete task;
    }
    // The tasks are gone, so the agents need no release.
    for (AgentMap::const_iterator it = agentsByUnit.begin(); it != agentsByUnit.end(); ++it)
        delete it->second;
    for (SectorMap::const_iterator it = sectors.begin(); it != sectors.end(); ++it) delete it->second;
    for (QuadrantMap::const_iterator it = quadrants.begin(); it != quadrants.end(); ++it) delete it->second;
    for (UnitMemoryMap::const_iterator it = unitMemories.begin(); it != unitMemories.end(); ++it)
        delete it->second;
}

void Environment::initialize() {
    economyViable = true;
    militaryViable = true;
    const Unitset& units = Broodwar->getAllUnits();
    for (Unitset::const_iterator it = units.begin(); it != units.end(); ++it) {
        Unit* unit = *it;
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
            MapSector* sector = new MapSector(x, y, this);
            sectors.insert(std::make_pair(tileKey(x, y), sector));
            sector->initialize();
            const int key = quadrantKey(x, y);
            if (quadrants.count(key)) continue;
            Quadrant* quadrant = new Quadrant();
            quadrant->center = TilePosition(x + quadrantWidth / 2, y + quadrantHeight / 2);
            quadrants.insert(std::make_pair(key, quadrant));
        }
    }
}

void Environment::refresh() {
    updateViability();
    reservedMinerals = 0;
    reservedGas = 0;
    reservedSupply = 0;
    addVisibleUnitMemories();
    for (AgentMap::const_iterator it = agentsByUnit.begin(); it != agentsByUnit.end(); ++it) {
        it->second->update();
        fileAgent(it->second);
    }
    for (UnitMemoryMap::const_iterator it = unitMemories.begin(); it != unitMemories.end(); ++it)
        if (updateMemory(it->second)) fileMemory(it->second);
    for (SectorMap::const_iterator it = sectors.begin(); it != sectors.end(); ++it) it->second->update();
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
    for (AgentMap::const_iterator it = agentsByUnit.begin(); it != agentsByUnit.end(); ++it) {
        Agent* agent = it->second;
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
    UnitMemoryMap::iterator known = unitMemories.begin();
    const Unitset& units = Broodwar->getAllUnits();
    for (Unitset::const_iterator it = units.begin(); it != units.end(); ++it) {
        Unit* unit = *it;
        const int id = unit->getID();
        while (known != unitMemories.end() && known->first->getID() < id) ++known;
        if (known != unitMemories.end() && known->first == unit) continue;
        addUnitMemory(unit);
    }
}

// The sectors cut the map into disjoint rectangles, so the sector found by
// arithmetic is the only one, and thus the first in key order, that holds the tile.
MapSector* Environment::sectorAt(TilePosition tile) const {
    if (tile.x() < 0 || tile.y() < 0) return NULL;
    SectorMap::const_iterator found =
        sectors.find(tileKey(tile.x() - tile.x() % SectorSize, tile.y() - tile.y() % SectorSize));
    if (found == sectors.end() || !found->second->containsTile(tile)) return NULL;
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
    for (QuadrantMap::const_iterator it = quadrants.begin(); it != quadrants.end(); ++it)
        it->second->threatened = false;
    for (SectorMap::const_iterator it = sectors.begin(); it != sectors.end(); ++it) {
        if (it->second->danger <= 0.0) continue;
        Quadrant* quadrant = quadrantOf(it->second);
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
    agentsByUnit.insert(std::make_pair(unit, agent));
    forgetCounts();
    agent->onCreated();
}

void Environment::removeAgent(Unit* unit) {
    AgentMap::iterator found = agentsByUnit.find(unit);
    if (found == agentsByUnit.end()) return;
    Agent* agent = found->second;
    agentsByUnit.erase(found);
    agent->release();
    delete agent;
    forgetCounts();
}

void Environment::addUnitMemory(Unit* unit) {
    if (remembers(unit)) return;
    UnitMemory* memory = new UnitMemory(unit);
    // A unit not seen well yet is still remembered, with its start values.
    updateMemory(memory);
    unitMemories.insert(std::make_pair(unit, memory));
}

void Environment::removeUnitMemory(Unit* unit) {
    UnitMemoryMap::iterator found = unitMemories.find(unit);
    if (found == unitMemories.end()) return;
    UnitMemory* memory = found->second;
    if (memory->sector) {
        memory->sector->forget(memory);
        memory->sector = NULL;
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
    AgentMap::const_iterator found = agentsByUnit.find(unit);
    return found == agentsByUnit.end() ? NULL : found->second;
}

UnitMemory* Environment::memoryOf(Unit* unit) const {
    UnitMemoryMap::const_iterator found = unitMemories.find(unit);
    return found == unitMemories.end() ? NULL : found->second;
}

// --- Targets ---

void Environment::addTarget(Unit* unit, int taskType) { targetedBy[unit].insert(taskType); }

void Environment::removeTarget(Unit* unit, int taskType) {
    TargetMap::iterator found = targetedBy.find(unit);
    if (found != targetedBy.end()) found->second.erase(taskType);
}

bool Environment::isTargeted(Unit* unit, int taskType) const {
    TargetMap::const_iterator found = targetedBy.find(unit);
    return found != targetedBy.end() && found->second.count(taskType) > 0;
}

// --- Refused add-on orders ---

void Environment::noteAddonRefused(Unit* building, int frame) { addonRefusals[building] = frame; }

bool Environment::addonRefusedSince(Unit* building, int frame) const {
    UnitFrameMap::const_iterator found = addonRefusals.find(building);
    return found != addonRefusals.end() && found->second >= frame;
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
    LossMap::const_iterator found = lostUnitsByType.find(type);
    return found == lostUnitsByType.end() ? 0 : found->second;
}

// --- Queries ---

template <class Keep>
Taskset Environment::tasksWhere(Keep keep) const {
    Taskset found;
    for (Taskset::const_iterator it = tasks.begin(); it != tasks.end(); ++it)
        if (keep(*it)) found.insert(found.end(), *it);
    return found;
}

template <class Keep>
AgentMap Environment::agentsWhere(Keep keep) const {
    AgentMap found;
    for (AgentMap::const_iterator it = agentsByUnit.begin(); it != agentsByUnit.end(); ++it)
        if (keep(it->second)) found.insert(found.end(), *it);
    return found;
}

namespace {

// Which tasks the type queries keep; the collections and the counts ask the same.
struct OfTaskType {
    explicit OfTaskType(int taskType) : taskType(taskType) {}
    bool operator()(const Task* task) const { return task->hasType(taskType); }
    int taskType;
};

struct OfTaskTypeCreatedBefore {
    OfTaskTypeCreatedBefore(int taskType, int frame) : taskType(taskType), frame(frame) {}
    bool operator()(const Task* task) const { return task->hasType(taskType) && task->createdFrame < frame; }
    int taskType;
    int frame;
};

struct AssaultAbove {
    explicit AssaultAbove(double priority) : priority(priority) {}
    bool operator()(const Task* task) const {
        return task->hasType(TaskType::AssaultSector) && task->priority > priority;
    }
    double priority;
};

}  // namespace

Taskset Environment::tasksOfType(int taskType) const { return tasksWhere(OfTaskType(taskType)); }

Taskset Environment::tasksOfTypeCreatedBefore(int taskType, int frame) const {
    return tasksWhere(OfTaskTypeCreatedBefore(taskType, frame));
}

int Environment::countTasksOfType(int taskType) const {
    return int(std::count_if(tasks.begin(), tasks.end(), OfTaskType(taskType)));
}

int Environment::countTasksOfTypeCreatedBefore(int taskType, int frame) const {
    return int(std::count_if(tasks.begin(), tasks.end(), OfTaskTypeCreatedBefore(taskType, frame)));
}

Taskset Environment::assaultTasksAbove(double priority) const { return tasksWhere(AssaultAbove(priority)); }

template <class Keep>
int Environment::countAgentsWhere(Keep keep) const {
    int count = 0;
    for (AgentMap::const_iterator it = agentsByUnit.begin(); it != agentsByUnit.end(); ++it)
        if (keep(it->second)) ++count;
    return count;
}

namespace {

// Which agents the completed-agent queries keep; the collections and the
// counts ask the same.
struct CompletedOfType {
    explicit CompletedOfType(int agentType) : agentType(agentType) {}
    bool operator()(const Agent* agent) const { return agent->hasType(agentType) && agent->isUsable(); }
    int agentType;
};

struct CompletedOfUnitType {
    explicit CompletedOfUnitType(UnitType type) : type(type) {}
    bool operator()(const Agent* agent) const { return agent->unitType() == type && agent->isUsable(); }
    UnitType type;
};

struct CompletedHolding {
    explicit CompletedHolding(int taskType) : taskType(taskType) {}
    bool operator()(const Agent* agent) const {
        return agent->task && agent->task->hasType(taskType) && agent->isUsable();
    }
    int taskType;
};

struct NearPosition {
    explicit NearPosition(Position position) : position(position) {}
    bool operator()(const Agent* agent) const {
        return agent->unit->getPosition().getDistance(position) < NearDistance;
    }
    Position position;
};

}  // namespace

AgentMap Environment::completedAgents(int agentType) const { return agentsWhere(CompletedOfType(agentType)); }

AgentMap Environment::completedAgentsOfUnitType(UnitType type) const {
    return agentsWhere(CompletedOfUnitType(type));
}

AgentMap Environment::completedAgentsHolding(int taskType) const {
    return agentsWhere(CompletedHolding(taskType));
}

int Environment::countCompletedAgents(int agentType) const {
    if (factsHeld && agentType >= 0) return census().ofAgentType(agentType);
    return countAgentsWhere(CompletedOfType(agentType));
}

int Environment::countCompletedAgentsOfUnitType(UnitType type) const {
    if (factsHeld && type.getID() >= 0) return census().ofUnitType(type);
    return countAgentsWhere(CompletedOfUnitType(type));
}

int Environment::countCompletedAgentsHolding(int taskType) const {
    if (!factsHeld) return countAgentsWhere(CompletedHolding(taskType));
    HoldingCountMap::const_iterator found = holdingCounts.find(taskType);
    if (found == holdingCounts.end()) {
        const int count = countAgentsWhere(CompletedHolding(taskType));
        found = holdingCounts.insert(std::make_pair(taskType, count)).first;
    }
    return found->second;
}

AgentMap Environment::agentsNear(Position position) const { return agentsWhere(NearPosition(position)); }

BaseAgent* Environment::nearestCompletedBase(Position position) const {
    BaseAgent* nearest = NULL;
    int nearestDistance = 0;
    for (AgentMap::const_iterator it = agentsByUnit.begin(); it != agentsByUnit.end(); ++it) {
        Agent* agent = it->second;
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
    for (AgentMap::const_iterator it = agentsByUnit.begin(); it != agentsByUnit.end(); ++it) {
        Agent* agent = it->second;
        if (agent->hasType(AgentType::Attacker) && !agent->hasType(AgentType::Worker) && agent->isUsable()) ++count;
    }
    return count;
}

// --- Sectors and quadrants ---

int Environment::quadrantKey(int tileX, int tileY) const {
    return (tileX / quadrantWidth) * 65536 + tileY / quadrantHeight;
}

Quadrant* Environment::quadrantAt(int tileX, int tileY) const {
    QuadrantMap::const_iterator found = quadrants.find(quadrantKey(tileX, tileY));
    return found == quadrants.end() ? NULL : found->second;
}

Quadrant* Environment::quadrantOf(const MapSector* sector) const {
    return quadrantAt(sector->topLeft.x(), sector->topLeft.y());
}

std::vector<MapSector*> Environment::sectorsInQuadrant(const Quadrant* quadrant) const {
    std::vector<MapSector*> found;
    for (SectorMap::const_iterator it = sectors.begin(); it != sectors.end(); ++it)
        if (quadrantOf(it->second) == quadrant) found.push_back(it->second);
    return found;
}

void Environment::clearExplored() {
    for (QuadrantMap::const_iterator it = quadrants.begin(); it != quadrants.end(); ++it)
        it->second->explored = false;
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
    for (SectorMap::const_iterator it = sectors.begin(); it != sectors.end(); ++it) {
        const MapSector* sector = it->second;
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
    const Unitset& units = Broodwar->getAllUnits();
    for (Unitset::const_iterator it = units.begin(); it != units.end(); ++it) {
        Unit* unit = *it;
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
            freeTiles.insert(TileKeyMap::value_type(tileKey(x, y), TilePosition(x, y)));
        }
    }
    const Unitset& units = Broodwar->getAllUnits();
    for (Unitset::const_iterator it = units.begin(); it != units.end(); ++it)
        takeFootprint((*it)->getTilePosition(), (*it)->getType());
    for (size_t i = 0; i < reservedSites.size(); ++i) {
        const BuildSite* site = reservedSites[i];
        takeFootprint(site->tile, site->type);
    }
    const AgentMap bases = completedAgents(AgentType::Base);
    for (AgentMap::const_iterator it = bases.begin(); it != bases.end(); ++it)
        takeMiningLanes(static_cast<const BaseAgent*>(it->second));
}

void Environment::takeFootprint(TilePosition topLeft, UnitType type) {
    const Footprint footprint = buildingFootprint(type);
    freeTiles.eraseRectangle(topLeft.x(), topLeft.y(), topLeft.x() + footprint.width,
                             topLeft.y() + footprint.height);
}

namespace {

// Takes the lane between the base at (bx, by) and each of the resources.
void takeLanes(TileKeyMap& freeTiles, const Unitset& resources, int bx, int by) {
    for (Unitset::const_iterator it = resources.begin(); it != resources.end(); ++it) {
        const TilePosition tile = (*it)->getTilePosition();
        // A resource gone since the base's last update has no place; a lane
        // to nowhere would wipe the ground up to the map's edge.
        if (!tile.isValid()) continue;
        const int rx = tile.x();
        const int ry = tile.y();
        freeTiles.eraseRectangle(std::min(rx, bx), std::min(ry, by), std::max(rx + 2, bx + 4),
                                 std::max(ry + 1, by + 3));
    }
}

}  // namespace

// The ground between a base and each of its resources is kept for the miners.
void Environment::takeMiningLanes(const BaseAgent* base) {
    const TilePosition baseTile = base->unit->getTilePosition();
    const int bx = baseTile.x();
    const int by = baseTile.y();
    takeLanes(freeTiles, base->minerals, bx, by);
    takeLanes(freeTiles, base->geysers, bx, by);
    takeLanes(freeTiles, base->refineries, bx, by);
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
        const Unitset& geysers = Broodwar->getGeysers();
        for (Unitset::const_iterator it = geysers.begin(); it != geysers.end(); ++it) {
            Unit* geyser = *it;
            if (geyser->getDistance(position) < RefineryReach &&
                geyser->getType() == UnitTypes::Resource_Vespene_Geyser)
                return geyser->getTilePosition();
        }
        return TilePositions::None;
    }
    const Footprint footprint = buildingFootprint(type);
    const TilePosition targetTile = tileOf(position);
    const Position target(targetTile.x() * TILE_SIZE, targetTile.y() * TILE_SIZE);
    const bool checkPlacement = type != UnitTypes::None && type.isBuilding();
    double bestScore = 0.0;
    TilePosition result = TilePositions::None;
    for (TileKeyMap::const_iterator it = freeTiles.begin(); it != freeTiles.end(); ++it) {
        const TilePosition tile = it->second;
        const Position pixels(tile.x() * TILE_SIZE, tile.y() * TILE_SIZE);
        const double score = 100.0 / (position.getDistance(pixels) + 1.0);
        if (score <= bestScore) continue;
        if (isThreatened(tile)) continue;
        if (!isFootprintFree(tile, footprint)) continue;
        if (!Broodwar->hasPath(pixels, target)) continue;
        if (checkPlacement && !Broodwar->canBuildHere(NULL, tile, type, true)) continue;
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
            SectorMap::const_iterator found = sectors.find(tileKey(x, y));
            if (found == sectors.end()) continue;
            const MapSector* sector = found->second;
            const double distance = TILE_SIZE * tile.getDistance(sector->center);
            if (distance <= ExpansionMineralReach) score += sector->freeMinerals / (distance + 1.0);
        }
    }
    return score;
}

bool Environment::isNearClaimedCommandCenter(TilePosition tile) const {
    for (size_t i = 0; i < reservedSites.size(); ++i) {
        const BuildSite* site = reservedSites[i];
        if (site->type == UnitTypes::Terran_Command_Center &&
            TILE_SIZE * tile.getDistance(site->tile) <= BaseSpacing)
            return true;
    }
    return false;
}

bool Environment::isNearBase(TilePosition tile, const AgentMap& bases) {
    for (AgentMap::const_iterator it = bases.begin(); it != bases.end(); ++it)
        if (TILE_SIZE * tile.getDistance(tileOf(it->second->unit->getPosition())) <= BaseSpacing)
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
    for (TileKeyMap::const_iterator it = freeTiles.begin(); it != freeTiles.end(); ++it) {
        const TilePosition tile = it->second;
        const Quadrant* quadrant = quadrantAt(tile.x(), tile.y());
        // A quadrant the grid lacks has no centre to measure home by.
        if (!quadrant || quadrant->threatened) continue;
        const double quadrantDistance = TILE_SIZE * quadrant->center.getDistance(home);
        if (quadrantDistance > bestDistance) continue;
        if (isNearClaimedCommandCenter(tile) || isNearBase(tile, bases)) continue;
        const double score = untakenMineralsNear(tile);
        if (score <= 0.0 || score <= bestScore) continue;
        if (!isFootprintFree(tile, footprint)) continue;
        if (!Broodwar->canBuildHere(NULL, tile, commandCenter, true)) continue;
        bestScore = score;
        bestDistance = quadrantDistance;
        result = tile;
    }
    return result;
}
