#pragma once
#include "Position.h"
#include "TechType.h"
#include "UnitCommandType.h"
#include "UnitType.h"
#include "UpgradeType.h"

namespace BWAPI {

class Unit;

// One order as a value, so that it can be tested before it is given.
struct UnitCommand {
    Unit* unit = nullptr;
    UnitCommandType type;
    Unit* target = nullptr;
    Position position = Positions::None;
    // A type id (unit, tech or upgrade) or a training slot where the order
    // needs one; for orders that may wait behind others, 1 when queued.
    int extra = -1;

    UnitCommand() = default;
    // The real host's field by field form: x and y are build tiles for the
    // orders that take a tile (build, land, place the flag), else pixels.
    UnitCommand(Unit* u, UnitCommandType t, Unit* target, int x, int y, int extra);
    UnitCommand(Unit* u, UnitCommandType t) : unit(u), type(t) {}
    UnitCommand(Unit* u, UnitCommandType t, Unit* target, Position position, int extra)
        : unit(u), type(t), target(target), position(position), extra(extra) {}

    static UnitCommand attack(Unit* u, Position target, bool shiftQueueCommand = false);
    static UnitCommand attack(Unit* u, Unit* target, bool shiftQueueCommand = false);
    static UnitCommand build(Unit* u, TilePosition target, UnitType type);
    static UnitCommand buildAddon(Unit* u, UnitType type);
    static UnitCommand train(Unit* u, UnitType type);
    static UnitCommand morph(Unit* u, UnitType type);
    static UnitCommand research(Unit* u, TechType tech);
    static UnitCommand upgrade(Unit* u, UpgradeType upgrade);
    static UnitCommand setRallyPoint(Unit* u, Position target);
    static UnitCommand setRallyPoint(Unit* u, Unit* target);
    static UnitCommand move(Unit* u, Position target, bool shiftQueueCommand = false);
    static UnitCommand patrol(Unit* u, Position target, bool shiftQueueCommand = false);
    static UnitCommand holdPosition(Unit* u, bool shiftQueueCommand = false);
    static UnitCommand stop(Unit* u, bool shiftQueueCommand = false);
    static UnitCommand follow(Unit* u, Unit* target, bool shiftQueueCommand = false);
    static UnitCommand gather(Unit* u, Unit* target, bool shiftQueueCommand = false);
    static UnitCommand returnCargo(Unit* u, bool shiftQueueCommand = false);
    static UnitCommand repair(Unit* u, Unit* target, bool shiftQueueCommand = false);
    static UnitCommand burrow(Unit* u);
    static UnitCommand unburrow(Unit* u);
    static UnitCommand cloak(Unit* u);
    static UnitCommand decloak(Unit* u);
    static UnitCommand siege(Unit* u);
    static UnitCommand unsiege(Unit* u);
    static UnitCommand lift(Unit* u);
    static UnitCommand land(Unit* u, TilePosition target);
    static UnitCommand load(Unit* u, Unit* target, bool shiftQueueCommand = false);
    static UnitCommand unload(Unit* u, Unit* target);
    static UnitCommand unloadAll(Unit* u, bool shiftQueueCommand = false);
    static UnitCommand unloadAll(Unit* u, Position target, bool shiftQueueCommand = false);
    static UnitCommand rightClick(Unit* u, Position target, bool shiftQueueCommand = false);
    static UnitCommand rightClick(Unit* u, Unit* target, bool shiftQueueCommand = false);
    static UnitCommand haltConstruction(Unit* u);
    static UnitCommand cancelConstruction(Unit* u);
    static UnitCommand cancelAddon(Unit* u);
    static UnitCommand cancelTrain(Unit* u, int slot = -2);
    static UnitCommand cancelMorph(Unit* u);
    static UnitCommand cancelResearch(Unit* u);
    static UnitCommand cancelUpgrade(Unit* u);
    static UnitCommand useTech(Unit* u, TechType tech);
    static UnitCommand useTech(Unit* u, TechType tech, Position target);
    static UnitCommand useTech(Unit* u, TechType tech, Unit* target);
    static UnitCommand placeCOP(Unit* u, TilePosition target);

    UnitCommandType getType() const { return type; }
    Unit* getUnit() const { return unit; }
    Unit* getTarget() const { return target; }
    Position getTargetPosition() const { return position; }
    TilePosition getTargetTilePosition() const { return TilePosition(position); }
    UnitType getUnitType() const;
    TechType getTechType() const;
    UpgradeType getUpgradeType() const;
    int getSlot() const;
    // Whether the order waits until the unit's present one is done.
    bool isQueued() const;

    bool operator==(const UnitCommand& o) const {
        return unit == o.unit && type == o.type && target == o.target && position == o.position &&
               extra == o.extra;
    }
    bool operator!=(const UnitCommand& o) const { return !(*this == o); }
    // Ordered by the unit's id, then the kind, the target's id, the place and
    // the extra figure, never by address, so that sets of orders iterate alike.
    bool operator<(const UnitCommand& o) const;
    bool operator>(const UnitCommand& o) const { return o < *this; }
};

}  // namespace BWAPI
