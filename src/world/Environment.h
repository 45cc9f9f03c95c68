#pragma once
#include <map>
#include <set>
#include <vector>

#include "BWAPI.h"
#include "agents/Agentset.h"
#include "market/Taskset.h"
#include "world/AgentCensus.h"
#include "world/Footprint.h"
#include "world/TileKeyMap.h"
#include "world/UnitMemory.h"

class Agent;
class BaseAgent;
struct BuildSite;
class MapSector;
struct Quadrant;
class Task;

// The world model of one game: an agent for every own unit, a memory of
// every unit seen, the live tasks, the claimed building sites and the
// counters through which tasks share money and supply. It owns its tasks,
// agents, memories, sectors and quadrants; everything else points into it.
// Containers keyed by a unit order by the unit's id, tasks by their id.
class Environment {
public:
    typedef std::map<int, MapSector*> SectorMap;
    typedef std::map<int, Quadrant*> QuadrantMap;
    typedef std::map<BWAPI::Unit*, UnitMemory*, BWAPI::IdLess> UnitMemoryMap;
    typedef std::map<BWAPI::UnitType, int> LossMap;
    typedef std::vector<BuildSite*> BuildSiteList;
    typedef std::map<BWAPI::Unit*, std::set<int>, BWAPI::IdLess> TargetMap;
    typedef std::map<BWAPI::Unit*, int, BWAPI::IdLess> UnitFrameMap;

    // Takes the own player from the running game.
    Environment();
    // Releases and deletes every task, then deletes the agents, sectors,
    // quadrants and memories. Claimed sites belong to their tasks.
    virtual ~Environment();

    // A tile's key: x in the high 16 bits, y in the low 16, so that maps
    // keyed by it walk the map column by column.
    static int tileKey(int x, int y) { return TileKeyMap::keyOf(x, y); }
    static int tileKey(BWAPI::TilePosition tile) { return tileKey(tile.x(), tile.y()); }

    // Registers the units present at game start: an agent for every own
    // unit, a memory for every accessible unit. The player starts viable.
    void initialize();
    // Brings the model up to date once per processed frame, before the market runs.
    void refresh();

    // --- The frame's facts ---
    // While the module's frame runs, between these two calls, units change
    // only by the host's next frame, so what the queries read of them (an
    // agent's being usable, the counts of finished agents) is read once and
    // kept. Outside (the unit events, a test's own calls) every query reads
    // the units afresh.
    void holdFrameFacts();
    void releaseFrameFacts();
    bool holdsFrameFacts() const { return factsHeld; }
    // Changes with every holdFrameFacts, so that a fact kept in an earlier
    // frame is never taken for one of this frame.
    int frameFactsSerial() const { return factsSerial; }
    // Some agent took or left a task: the counts by held task are stale.
    void noteAssignment() { holdingCounts.clear(); }
    // Whether the remembered unit is visible; while the facts are held, as
    // this frame's update of the memory found it.
    bool isVisibleNow(const UnitMemory* memory) const;

    // --- Unit-event hooks; each is idempotent ---
    // An agent for an own unit that has none yet.
    void addAgent(BWAPI::Unit* unit);
    // Releases and deletes the unit's agent, if it has one.
    void removeAgent(BWAPI::Unit* unit);
    // A memory for a unit that has none yet, filled from what is seen now.
    void addUnitMemory(BWAPI::Unit* unit);
    // Takes the unit's memory out of its sector and deletes it, if it has one.
    void removeUnitMemory(BWAPI::Unit* unit);

    // The agent class that the unit's type calls for; the caller owns it.
    Agent* createAgent(BWAPI::Unit* unit);
    // Copies the unit into its memory when it can be seen well; false, with
    // the memory untouched, otherwise.
    bool updateMemory(UnitMemory* memory);

    void addTask(Task* task) { tasks.insert(task); }

    bool hasAgent(BWAPI::Unit* unit) const { return agentsByUnit.count(unit) > 0; }
    // The unit's agent, or null.
    Agent* agentOf(BWAPI::Unit* unit) const;
    bool remembers(BWAPI::Unit* unit) const { return unitMemories.count(unit) > 0; }
    // The unit's memory, or null.
    UnitMemory* memoryOf(BWAPI::Unit* unit) const;

    // --- Which live tasks target which unit, by task type code ---
    void addTarget(BWAPI::Unit* unit, int taskType);
    // The unit's entry stays, possibly empty.
    void removeTarget(BWAPI::Unit* unit, int taskType);
    bool isTargeted(BWAPI::Unit* unit, int taskType) const;

    // --- Buildings where the host refused an add-on order, with the frame of the last refusal ---
    void noteAddonRefused(BWAPI::Unit* building, int frame);
    // Whether an add-on order was refused at the building on the frame or later.
    bool addonRefusedSince(BWAPI::Unit* building, int frame) const;

    // --- Claimed building sites, in claim order ---
    // Claiming a site twice keeps one entry.
    void reserveSite(BuildSite* site);
    void releaseSite(BuildSite* site);

    // --- Own losses ---
    void recordLoss(BWAPI::UnitType type);
    int lostUnitsOfType(BWAPI::UnitType type) const;

    // --- Queries; each builds a new collection ---
    Taskset tasksOfType(int taskType) const;
    // Excludes tasks created in that frame.
    Taskset tasksOfTypeCreatedBefore(int taskType, int frame) const;
    // Assault tasks of strictly higher priority.
    Taskset assaultTasksAbove(double priority) const;
    // How many tasks the two queries above them would return, without building the collection.
    int countTasksOfType(int taskType) const;
    int countTasksOfTypeCreatedBefore(int taskType, int frame) const;
    // Agents of the type code whose unit is finished.
    AgentMap completedAgents(int agentType) const;
    AgentMap completedAgentsOfUnitType(BWAPI::UnitType type) const;
    // Agents with a finished unit holding a task of the type code.
    AgentMap completedAgentsHolding(int taskType) const;
    // How many agents the three queries above would return, without building the collection.
    int countCompletedAgents(int agentType) const;
    int countCompletedAgentsOfUnitType(BWAPI::UnitType type) const;
    int countCompletedAgentsHolding(int taskType) const;
    // Every agent, finished or not, whose unit is less than 400 pixels away.
    AgentMap agentsNear(BWAPI::Position position) const;
    // The finished base nearest to the position (the first of equals), or null.
    BaseAgent* nearestCompletedBase(BWAPI::Position position) const;
    // Worker places that tasks want beyond the finished workers; never negative.
    int missingWorkers() const;
    // Finished attackers that are not workers: the army's size.
    int combatUnits() const;

    // --- Sectors and quadrants ---
    // The key of the quadrant that holds the tile.
    int quadrantKey(int tileX, int tileY) const;
    // The quadrant under the tile's quadrant key; null where the grid has
    // none (a map under 30 tiles on a side leaves a column or row empty).
    Quadrant* quadrantAt(int tileX, int tileY) const;
    Quadrant* quadrantOf(const MapSector* sector) const;
    // In key order.
    std::vector<MapSector*> sectorsInQuadrant(const Quadrant* quadrant) const;
    void clearExplored();
    // The centre, in pixels, of the least cluttered, most open and then
    // nearest sector reachable on the ground from `from`; Positions::None
    // when no sector can be reached.
    BWAPI::Position findOpenSector(BWAPI::Position from) const;
    // The sector that holds the tile, or null outside the map.
    MapSector* sectorAt(BWAPI::TilePosition tile) const;
    // A tile in a quadrant the grid lacks counts as not threatened.
    bool isThreatened(BWAPI::TilePosition tile) const;

    // --- Building placement ---
    // Rebuilds the map of tiles free for building: explored, walkable ground
    // that no unit, claimed site, working margin or mining lane takes.
    void refreshFreeTiles();
    // The top-left tile for a structure of the type nearest to the position,
    // on free ground of an unthreatened quadrant reachable from it; for a
    // refinery the first free geyser within 400 pixels. None when there is no place.
    BWAPI::TilePosition findBuildLocation(BWAPI::UnitType type, BWAPI::Position position) const;
    // The top-left tile for a new Command Center among the most untaken
    // minerals, no farther from home than needed; None when there is none.
    BWAPI::TilePosition findExpansionSite() const;

    BWAPI::Player* self;
    // Tiles free for building placement, by tile key.
    TileKeyMap freeTiles;
    // The sector grid, by the tile key of each sector's top-left tile.
    SectorMap sectors;
    QuadrantMap quadrants;
    int quadrantWidth;
    int quadrantHeight;
    Taskset tasks;
    AgentMap agentsByUnit;
    UnitMemoryMap unitMemories;
    // Spending promised during the current frame; zeroed by each refresh.
    int reservedMinerals;
    int reservedGas;
    int reservedSupply;
    // Prices of live tasks that still wait to spend.
    int committedMinerals;
    int committedGas;
    int committedSupply;
    // Worker places that live tasks want, in all and per resource.
    int wantedWorkers;
    int wantedMineralWorkers;
    int wantedGasWorkers;
    LossMap lostUnitsByType;
    int totalLostUnits;
    BuildSiteList reservedSites;
    TargetMap targetedBy;
    UnitFrameMap addonRefusals;
    // The id of the next task.
    int taskCounter;
    // Whether the player can still produce and still fight; when both are
    // false the module leaves the game.
    bool economyViable;
    bool militaryViable;

private:
    // Not copyable.
    Environment(const Environment&);
    Environment& operator=(const Environment&);

    void buildGrids();
    // Row-major over the map: whether some accessible unit stands on the tile.
    std::vector<bool> occupiedTiles() const;
    void updateViability();
    void addVisibleUnitMemories();
    void fileAgent(Agent* agent);
    void fileMemory(UnitMemory* memory);
    void updateThreats();
    // Whether every tile of the footprint anchored at the tile is free.
    bool isFootprintFree(BWAPI::TilePosition topLeft, Footprint footprint) const;
    void takeFootprint(BWAPI::TilePosition topLeft, BWAPI::UnitType type);
    void takeMiningLanes(const BaseAgent* base);
    double untakenMineralsNear(BWAPI::TilePosition tile) const;
    bool isNearClaimedCommandCenter(BWAPI::TilePosition tile) const;
    static bool isNearBase(BWAPI::TilePosition tile, const AgentMap& bases);
    template <class Keep>
    Taskset tasksWhere(Keep keep) const;
    template <class Keep>
    AgentMap agentsWhere(Keep keep) const;
    template <class Keep>
    int countAgentsWhere(Keep keep) const;
    // The census of this frame, taken when first asked while the facts are held.
    const AgentCensus& census() const;
    // Drops what was counted from the agents.
    void forgetCounts();

    bool factsHeld;
    int factsSerial;
    mutable bool censusTaken;
    mutable AgentCensus frameCensus;
    typedef std::map<int, int> HoldingCountMap;
    // Finished agents holding a task of the type code, by code, while the facts are held.
    mutable HoldingCountMap holdingCounts;
};
