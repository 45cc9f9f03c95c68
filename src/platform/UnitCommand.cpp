/*
 * Packs an order into a plain value: the acting unit, the command type, an optional target unit, a
 * position in pixels and one integer, extra. The factories fill these fields and the getters at
 * the end read them back. What extra means depends on the type: a unit, tech or upgrade id, a
 * training slot, or a queue flag. The getters therefore check the type first, and a new command
 * type must be added to the matching helper as well as given a factory.
 */
#include "UnitCommand.h"

#include <tuple>

#include "Unit.h"

namespace BWAPI {

namespace C = UnitCommandTypes;

namespace {

// Only 1 reads as queued in isQueued(). The value -1 is also what commands with nothing to store,
// such as land(), put in extra.
int queueFlag(bool queued) { return queued ? 1 : -1; }

// The orders that may wait behind the unit's present one.
bool mayQueue(UnitCommandType t) {
    // These are the types whose factories store queueFlag() in extra, so this list and those
    // factories must stay in step. A type left out would report isQueued() as false even when
    // queued.
    return t == C::Attack_Position || t == C::Attack_Unit || t == C::Move || t == C::Patrol ||
           t == C::Hold_Position || t == C::Stop || t == C::Follow || t == C::Gather ||
           t == C::Return_Cargo || t == C::Repair || t == C::Load || t == C::Unload_All ||
           t == C::Unload_All_Position || t == C::Right_Click_Position || t == C::Right_Click_Unit;
}

// For these types extra holds a UnitType id.
bool carriesUnitType(UnitCommandType t) {
    return t == C::Build || t == C::Build_Addon || t == C::Train || t == C::Morph;
}

// For these types extra holds a TechType id. Upgrade is absent because its id belongs to another
// table; getUpgradeType() tests for it alone.
bool carriesTech(UnitCommandType t) {
    return t == C::Research || t == C::Use_Tech || t == C::Use_Tech_Position || t == C::Use_Tech_Unit;
}

}  // namespace

// Unused fields get fixed fillers, a null target here and Positions::None in the overload below,
// so that equal orders also compare equal in operator<.
UnitCommand UnitCommand::attack(Unit* u, Position target, bool q) {
    return UnitCommand(u, C::Attack_Position, nullptr, target, queueFlag(q));
}
UnitCommand UnitCommand::attack(Unit* u, Unit* target, bool q) {
    return UnitCommand(u, C::Attack_Unit, target, Positions::None, queueFlag(q));
}
namespace {

// The types whose x and y arrive as build tiles in the constructor below.
bool takesTile(UnitCommandType type) { return type == C::Build || type == C::Land || type == C::Place_COP; }

}  // namespace

// The meaning of x and y follows from t: for Build, (10, 20) is a tile and is stored as the pixel
// (10 * TILE_SIZE, 20 * TILE_SIZE); for Move, it is stored unchanged. Callers that already have
// pixels for a tile command must not use this constructor, or they would be scaled twice.
UnitCommand::UnitCommand(Unit* u, UnitCommandType t, Unit* target, int x, int y, int extra)
    : unit(u), type(t), target(target),
      position(takesTile(t) ? Position(TilePosition(x, y)) : Position(x, y)), extra(extra) {}

// Compares field by field, in the order unit, type, target, x, y and extra, so commands can key
// ordered containers. Units are compared by id, which keeps the order independent of memory
// addresses, with -1 standing in for null. Non-null pointers are followed here, so they must still
// point to live units.
bool UnitCommand::operator<(const UnitCommand& o) const {
    auto key = [](const UnitCommand& c) {
        return std::make_tuple(c.unit ? c.unit->getID() : -1, c.type.getID(), c.target ? c.target->getID() : -1,
                               c.position.x(), c.position.y(), c.extra);
    };
    return key(*this) < key(o);
}

// The tile becomes the pixel of its top-left corner, the same form the constructor taking x and y
// gives for Build. land() and placeCOP() do likewise.
UnitCommand UnitCommand::build(Unit* u, TilePosition target, UnitType type) {
    return UnitCommand(u, C::Build, nullptr, Position(target), type.getID());
}
UnitCommand UnitCommand::buildAddon(Unit* u, UnitType type) {
    return UnitCommand(u, C::Build_Addon, nullptr, Positions::None, type.getID());
}
UnitCommand UnitCommand::train(Unit* u, UnitType type) {
    return UnitCommand(u, C::Train, nullptr, Positions::None, type.getID());
}
UnitCommand UnitCommand::morph(Unit* u, UnitType type) {
    return UnitCommand(u, C::Morph, nullptr, Positions::None, type.getID());
}
UnitCommand UnitCommand::research(Unit* u, TechType tech) {
    return UnitCommand(u, C::Research, nullptr, Positions::None, tech.getID());
}
UnitCommand UnitCommand::upgrade(Unit* u, UpgradeType upgrade) {
    return UnitCommand(u, C::Upgrade, nullptr, Positions::None, upgrade.getID());
}
// Rally commands can't be queued, so extra is -1 rather than a flag.
UnitCommand UnitCommand::setRallyPoint(Unit* u, Position target) {
    return UnitCommand(u, C::Set_Rally_Position, nullptr, target, -1);
}
UnitCommand UnitCommand::setRallyPoint(Unit* u, Unit* target) {
    return UnitCommand(u, C::Set_Rally_Unit, target, Positions::None, -1);
}
UnitCommand UnitCommand::move(Unit* u, Position target, bool q) {
    return UnitCommand(u, C::Move, nullptr, target, queueFlag(q));
}
UnitCommand UnitCommand::patrol(Unit* u, Position target, bool q) {
    return UnitCommand(u, C::Patrol, nullptr, target, queueFlag(q));
}
UnitCommand UnitCommand::holdPosition(Unit* u, bool q) {
    return UnitCommand(u, C::Hold_Position, nullptr, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::stop(Unit* u, bool q) {
    return UnitCommand(u, C::Stop, nullptr, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::follow(Unit* u, Unit* target, bool q) {
    return UnitCommand(u, C::Follow, target, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::gather(Unit* u, Unit* target, bool q) {
    return UnitCommand(u, C::Gather, target, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::returnCargo(Unit* u, bool q) {
    return UnitCommand(u, C::Return_Cargo, nullptr, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::repair(Unit* u, Unit* target, bool q) {
    return UnitCommand(u, C::Repair, target, Positions::None, queueFlag(q));
}
// Commands without target or number pass just the unit and type, and leave the other fields to the
// constructor's defaults.
UnitCommand UnitCommand::burrow(Unit* u) { return UnitCommand(u, C::Burrow); }
UnitCommand UnitCommand::unburrow(Unit* u) { return UnitCommand(u, C::Unburrow); }
UnitCommand UnitCommand::cloak(Unit* u) { return UnitCommand(u, C::Cloak); }
UnitCommand UnitCommand::decloak(Unit* u) { return UnitCommand(u, C::Decloak); }
UnitCommand UnitCommand::siege(Unit* u) { return UnitCommand(u, C::Siege); }
UnitCommand UnitCommand::unsiege(Unit* u) { return UnitCommand(u, C::Unsiege); }
UnitCommand UnitCommand::lift(Unit* u) { return UnitCommand(u, C::Lift); }
UnitCommand UnitCommand::land(Unit* u, TilePosition target) {
    return UnitCommand(u, C::Land, nullptr, Position(target), -1);
}
UnitCommand UnitCommand::load(Unit* u, Unit* target, bool q) {
    return UnitCommand(u, C::Load, target, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::unload(Unit* u, Unit* target) {
    return UnitCommand(u, C::Unload, target, Positions::None, -1);
}
UnitCommand UnitCommand::unloadAll(Unit* u, bool q) {
    return UnitCommand(u, C::Unload_All, nullptr, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::unloadAll(Unit* u, Position target, bool q) {
    return UnitCommand(u, C::Unload_All_Position, nullptr, target, queueFlag(q));
}
UnitCommand UnitCommand::rightClick(Unit* u, Position target, bool q) {
    return UnitCommand(u, C::Right_Click_Position, nullptr, target, queueFlag(q));
}
UnitCommand UnitCommand::rightClick(Unit* u, Unit* target, bool q) {
    return UnitCommand(u, C::Right_Click_Unit, target, Positions::None, queueFlag(q));
}
UnitCommand UnitCommand::haltConstruction(Unit* u) { return UnitCommand(u, C::Halt_Construction); }
UnitCommand UnitCommand::cancelConstruction(Unit* u) { return UnitCommand(u, C::Cancel_Construction); }
UnitCommand UnitCommand::cancelAddon(Unit* u) { return UnitCommand(u, C::Cancel_Addon); }
// The sign of slot picks the type. A slot of 2 gives Cancel_Train_Slot and getSlot() returns 2; a
// slot of -2 gives Cancel_Train, where extra keeps -2 but getSlot() returns -1.
UnitCommand UnitCommand::cancelTrain(Unit* u, int slot) {
    return UnitCommand(u, slot < 0 ? C::Cancel_Train : C::Cancel_Train_Slot, nullptr, Positions::None, slot);
}
UnitCommand UnitCommand::cancelMorph(Unit* u) { return UnitCommand(u, C::Cancel_Morph); }
UnitCommand UnitCommand::cancelResearch(Unit* u) { return UnitCommand(u, C::Cancel_Research); }
UnitCommand UnitCommand::cancelUpgrade(Unit* u) { return UnitCommand(u, C::Cancel_Upgrade); }
// The three overloads differ in type and target, but all keep the tech's id in extra, so
// getTechType() reads them alike.
UnitCommand UnitCommand::useTech(Unit* u, TechType tech) {
    return UnitCommand(u, C::Use_Tech, nullptr, Positions::None, tech.getID());
}
UnitCommand UnitCommand::useTech(Unit* u, TechType tech, Position target) {
    return UnitCommand(u, C::Use_Tech_Position, nullptr, target, tech.getID());
}
UnitCommand UnitCommand::useTech(Unit* u, TechType tech, Unit* target) {
    return UnitCommand(u, C::Use_Tech_Unit, target, Positions::None, tech.getID());
}
UnitCommand UnitCommand::placeCOP(Unit* u, TilePosition target) {
    return UnitCommand(u, C::Place_COP, nullptr, Position(target), -1);
}

// Without the check on the type, a queued move, whose extra is 1, would be read as the unit type
// with id 1.
UnitType UnitCommand::getUnitType() const {
    return carriesUnitType(type) ? UnitType(extra) : UnitTypes::None;
}
TechType UnitCommand::getTechType() const { return carriesTech(type) ? TechType(extra) : TechTypes::None; }
UpgradeType UnitCommand::getUpgradeType() const {
    return type == C::Upgrade ? UpgradeType(extra) : UpgradeTypes::None;
}
// Slot 0 is a real place in the queue, so -1 marks the absence of a slot.
int UnitCommand::getSlot() const { return type == C::Cancel_Train_Slot ? extra : -1; }
// The type must be checked as well, since extra can be 1 for other reasons: cancelling slot 1 or
// training the unit type with id 1 isn't a queued order.
bool UnitCommand::isQueued() const { return mayQueue(type) && extra == 1; }

}  // namespace BWAPI
