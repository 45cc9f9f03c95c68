#include "CommandRules.h"

#include <cstdlib>
#include <initializer_list>

#include "Engine.h"
#include "mechanics/Production.h"

namespace sim {

using namespace BWAPI;

namespace {

namespace C = UnitCommandTypes;

// A command carries the unit, tech or upgrade it is about as a type id.
UnitType unitTypeOf(const UnitCommand& c) { return UnitType(c.extra); }
TechType techOf(const UnitCommand& c) { return TechType(c.extra); }
UpgradeType upgradeOf(const UnitCommand& c) { return UpgradeType(c.extra); }

// The reason given when a condition fails.
Error unless(bool ok, Error reason) { return ok ? Errors::None : reason; }

bool isOneOf(UnitCommandType t, std::initializer_list<UnitCommandType> types) {
    for (UnitCommandType k : types)
        if (t == k) return true;
    return false;
}

}  // namespace

Error CommandRules::check(int player, const UnitCommand& command) const {
    const SimUnit* unit = command.unit ? engine.unit(command.unit->getID()) : nullptr;
    if (!unit || !engine.isAccessibleTo(player, *unit)) return Errors::Unit_Does_Not_Exist;
    if (unit->owner != player) return Errors::Unit_Not_Owned;
    if (engine.isReplay() || engine.isOver()) return Errors::Access_Denied;
    // The host keeps no queue of orders: one given to wait its turn is refused.
    if (command.isQueued()) return Errors::Incompatible_State;
    return checkOnUnit(player, *unit, command);
}

Error CommandRules::checkOnUnit(int player, const SimUnit& u, const UnitCommand& c) const {
    const UnitCommandType t = c.type;
    // Only a morphing unit has a morph to cancel; work on an unfinished
    // structure can only be cancelled.
    if (t == C::Cancel_Morph) return unless(u.morphing, Errors::Incompatible_State);
    if (!u.completed) return unless(t == C::Cancel_Construction, Errors::Unit_Busy);
    if (u.isLoaded()) return Errors::Unit_Busy;
    const SimUnit* target = targetOf(player, c);
    if (c.target && !target) return Errors::Unit_Not_Visible;

    if (t == C::Attack_Unit) {
        if (!target || target == &u) return Errors::Invalid_Parameter;
        return unless(u.type.canAttack() || u.sieged, Errors::Incompatible_UnitType);
    }
    // A Medic's attack-move is a heal-move.
    if (t == C::Attack_Position) {
        if (!u.type.canAttack() && u.type != UnitTypes::Terran_Medic) return Errors::Incompatible_UnitType;
        return unless(canMoveNow(u), Errors::Incompatible_State);
    }
    if (t == C::Build) return checkBuild(player, u, unitTypeOf(c), c.position);
    if (t == C::Build_Addon) return checkAddon(player, u, unitTypeOf(c));
    if (t == C::Train) return checkTrain(player, u, unitTypeOf(c));
    if (t == C::Research) return checkResearch(player, u, techOf(c));
    if (t == C::Upgrade) return checkUpgrade(player, u, upgradeOf(c));
    if (t == C::Set_Rally_Position || t == C::Set_Rally_Unit) {
        if (!u.type.isBuilding() || !u.type.canProduce()) return Errors::Incompatible_UnitType;
        if (u.lifted) return Errors::Incompatible_State;
        return unless(t == C::Set_Rally_Position || target, Errors::Invalid_Parameter);
    }
    if (isOneOf(t, {C::Move, C::Patrol, C::Hold_Position, C::Follow})) {
        if (t == C::Follow && !target) return Errors::Invalid_Parameter;
        if (!u.type.canMove() && !u.type.isFlyingBuilding()) return Errors::Incompatible_UnitType;
        return unless(canMoveNow(u), Errors::Incompatible_State);
    }
    if (t == C::Stop) return unless(canMoveNow(u) || u.type.canAttack(), Errors::Incompatible_UnitType);
    if (t == C::Gather) return checkGather(player, u, target);
    if (t == C::Return_Cargo) {
        if (!u.type.isWorker()) return Errors::Incompatible_UnitType;
        return unless(u.carryingMinerals || u.carryingGas, Errors::Incompatible_State);
    }
    if (t == C::Repair) {
        if (u.type != UnitTypes::Terran_SCV) return Errors::Incompatible_UnitType;
        if (!target || target->owner != player || !target->type.isMechanical())
            return Errors::Invalid_Parameter;
        return unless(target->hitPoints < target->type.maxHitPoints(), Errors::Incompatible_State);
    }
    if (t == C::Cloak) return checkCloak(player, u);
    if (t == C::Decloak) return unless(u.cloaked && !u.type.hasPermanentCloak(), Errors::Incompatible_State);
    if (t == C::Siege) {
        if (u.type != UnitTypes::Terran_Siege_Tank_Tank_Mode) return Errors::Incompatible_UnitType;
        if (u.sieged) return Errors::Incompatible_State;
        return unless(engine.player(player).researched.count(TechTypes::Tank_Siege_Mode) > 0,
                      Errors::Insufficient_Tech);
    }
    if (t == C::Unsiege)
        return unless(u.type == UnitTypes::Terran_Siege_Tank_Siege_Mode || u.sieged, Errors::Incompatible_State);
    if (t == C::Lift) {
        if (!u.type.isFlyingBuilding()) return Errors::Incompatible_UnitType;
        return unless(!u.lifted && !isBusy(u) && !isAddonAtWork(u), Errors::Incompatible_State);
    }
    if (t == C::Land) {
        if (!u.lifted) return Errors::Incompatible_State;
        return checkPlacement(&u, TilePosition(c.position), u.type, true, player);
    }
    if (t == C::Load) return checkLoad(player, u, target);
    if (t == C::Unload || t == C::Unload_All || t == C::Unload_All_Position) return checkUnload(u, c);
    if (t == C::Right_Click_Position || t == C::Right_Click_Unit) {
        if (t == C::Right_Click_Unit && !target) return Errors::Invalid_Parameter;
        return unless(canMoveNow(u) || u.type.canProduce(), Errors::Incompatible_UnitType);
    }
    if (t == C::Halt_Construction) return unless(u.constructing, Errors::Incompatible_State);
    // From the order on, also before the add-on stands on the ground.
    if (t == C::Cancel_Addon) return unless(u.constructing && u.buildType.isAddon(), Errors::Incompatible_State);
    if (t == C::Cancel_Train || t == C::Cancel_Train_Slot)
        return unless(!u.trainingQueue.empty(), Errors::Incompatible_State);
    if (t == C::Cancel_Research) return unless(u.tech != TechTypes::None, Errors::Incompatible_State);
    if (t == C::Cancel_Upgrade) return unless(u.upgrade != UpgradeTypes::None, Errors::Incompatible_State);
    if (t == C::Use_Tech || t == C::Use_Tech_Position || t == C::Use_Tech_Unit) {
        if (t == C::Use_Tech_Unit && !target) return Errors::Invalid_Parameter;
        // Optical Flare blinds units, not buildings.
        if (techOf(c) == TechTypes::Optical_Flare && (!target || target->type.isBuilding()))
            return Errors::Invalid_Parameter;
        return checkTech(player, u, techOf(c));
    }
    // Morphs, burrowing and the flag of Capture the Flag belong to other
    // races and game types; nothing here can do them.
    return Errors::Incompatible_UnitType;
}

const SimUnit* CommandRules::targetOf(int player, const UnitCommand& c) const {
    if (!c.target) return nullptr;
    const SimUnit* t = engine.unit(c.target->getID());
    return t && engine.isAccessibleTo(player, *t) ? t : nullptr;
}

bool CommandRules::canMoveNow(const SimUnit& u) const {
    if (u.sieged || u.burrowed) return false;
    return u.type.canMove() || (u.type.isFlyingBuilding() && u.lifted);
}

bool CommandRules::isBusy(const SimUnit& u) const {
    return !u.trainingQueue.empty() || u.tech != TechTypes::None ||
           u.upgrade != UpgradeTypes::None || u.constructing;
}

// A building whose add-on is still going up, or researches, upgrades or arms
// a missile, stays on the ground until the add-on is done.
bool CommandRules::isAddonAtWork(const SimUnit& building) const {
    const SimUnit* addon = engine.unit(building.addon);
    return addon && addon->alive && (!addon->completed || isBusy(*addon));
}

// An add-on no building stands beside does nothing on its own.
bool CommandRules::isDetachedAddon(const SimUnit& u) const {
    if (!UnitFacts::of(u.type).addon) return false;
    const SimUnit* building = engine.unit(u.attachedTo);
    return !building || !building->alive;
}

// A unit that needs an add-on of its producer's own kind (a Siege Tank its
// Factory's Machine Shop) is made only by a producer with that add-on
// finished and in place; other required add-ons count wherever they stand.
bool CommandRules::hasAddonFor(const SimUnit& producer, UnitType type) const {
    const SimUnit* addon = engine.unit(producer.addon);
    bool attached = addon && addon->alive && addon->completed && addon->attachedTo == producer.id;
    for (const auto& required : type.requiredUnits()) {
        UnitType needed = required.first;
        if (!needed.isAddon() || needed.whatBuilds().first != producer.type) continue;
        if (!attached || addon->type != needed) return false;
    }
    return true;
}

Error CommandRules::checkPrice(int player, UnitType type) const {
    const SimPlayer& p = engine.player(player);
    if (p.minerals < type.mineralPrice()) return Errors::Insufficient_Minerals;
    if (p.gas < type.gasPrice()) return Errors::Insufficient_Gas;
    return unless(type.supplyRequired() == 0 || p.supplyUsed + type.supplyRequired() <= p.supplyTotal,
                  Errors::Insufficient_Supply);
}

// The price, then the buildings and research the type needs.
Error CommandRules::checkMaking(int player, UnitType type) const {
    Error price = checkPrice(player, type);
    if (price != Errors::None) return price;
    return unless(hasRequirements(player, type), Errors::Insufficient_Tech);
}

bool CommandRules::hasRequirements(int player, UnitType type) const {
    for (const auto& [required, count] : type.requiredUnits()) {
        int have = 0;
        for (const auto& u : engine.units())
            if (u->alive && u->owner == player && u->completed && u->type == required) ++have;
        if (have < count) return false;
    }
    TechType tech = type.requiredTech();
    return tech == TechTypes::None || engine.player(player).researched.count(tech) > 0;
}

Error CommandRules::checkTrain(int player, const SimUnit& u, UnitType type) const {
    if (type.isBuilding() || type.whatBuilds().first != u.type) return Errors::Incompatible_UnitType;
    if (isDetachedAddon(u)) return Errors::Incompatible_State;
    if (u.lifted || u.tech != TechTypes::None || u.upgrade != UpgradeTypes::None) return Errors::Unit_Busy;
    if (u.trainingQueue.size() >= 5) return Errors::Unit_Busy;
    Error making = checkMaking(player, type);
    if (making != Errors::None) return making;
    return unless(hasAddonFor(u, type), Errors::Insufficient_Tech);
}

Error CommandRules::checkBuild(int player, const SimUnit& u, UnitType type, Position where) const {
    if (!type.isBuilding() || type.isAddon() || type.whatBuilds().first != u.type)
        return Errors::Incompatible_UnitType;
    TilePosition tile(where);
    if (!engine.terrain().containsTile(tile.x(), tile.y())) return Errors::Invalid_Tile_Position;
    Error making = checkMaking(player, type);
    if (making != Errors::None) return making;
    return checkPlacement(&u, tile, type, true, player);
}

Error CommandRules::checkAddon(int player, const SimUnit& u, UnitType type) const {
    if (!type.isAddon() || type.whatBuilds().first != u.type) return Errors::Incompatible_UnitType;
    if (u.lifted || u.addon >= 0 || isBusy(u)) return Errors::Unit_Busy;
    Error making = checkMaking(player, type);
    if (making != Errors::None) return making;
    TilePosition at = Production::addonTile(u, type);
    return unless(canBuildHere(&u, at, type, false, player), Errors::Unbuildable_Location);
}

Error CommandRules::checkResearch(int player, const SimUnit& u, TechType tech) const {
    const SimPlayer& p = engine.player(player);
    if (tech.whatResearches() != u.type) return Errors::Incompatible_UnitType;
    if (isDetachedAddon(u)) return Errors::Incompatible_State;
    if (p.researched.count(tech)) return Errors::Already_Researched;
    if (p.researching.count(tech)) return Errors::Currently_Researching;
    if (u.lifted || isBusy(u)) return Errors::Unit_Busy;
    if (p.minerals < tech.mineralPrice()) return Errors::Insufficient_Minerals;
    return unless(p.gas >= tech.gasPrice(), Errors::Insufficient_Gas);
}

Error CommandRules::checkUpgrade(int player, const SimUnit& u, UpgradeType upgrade) const {
    const SimPlayer& p = engine.player(player);
    if (upgrade.whatUpgrades() != u.type) return Errors::Incompatible_UnitType;
    if (isDetachedAddon(u)) return Errors::Incompatible_State;
    if (p.upgrading.count(upgrade)) return Errors::Currently_Upgrading;
    auto found = p.upgradeLevels.find(upgrade);
    int next = (found == p.upgradeLevels.end() ? 0 : found->second) + 1;
    if (next > upgrade.maxRepeats()) return Errors::Fully_Upgraded;
    if (u.lifted || isBusy(u)) return Errors::Unit_Busy;
    UnitType required = upgrade.whatsRequired(next);
    if (required != UnitTypes::None) {
        bool have = false;
        for (const auto& other : engine.units())
            have = have || (other->alive && other->owner == player && other->completed && other->type == required);
        if (!have) return Errors::Insufficient_Tech;
    }
    if (p.minerals < upgrade.mineralPrice(next)) return Errors::Insufficient_Minerals;
    return unless(p.gas >= upgrade.gasPrice(next), Errors::Insufficient_Gas);
}

Error CommandRules::checkGather(int player, const SimUnit& u, const SimUnit* target) const {
    if (!u.type.isWorker()) return Errors::Incompatible_UnitType;
    if (!target) return Errors::Invalid_Parameter;
    if (target->type.isMineralField()) return Errors::None;
    bool ownRefinery = target->type.isRefinery() && target->owner == player && target->completed;
    return unless(ownRefinery, Errors::Invalid_Parameter);
}

// The transport loads a unit, or a unit boards the transport.
Error CommandRules::checkLoad(int player, const SimUnit& u, const SimUnit* target) const {
    if (!target || target->owner != player || target == &u) return Errors::Invalid_Parameter;
    bool boarding = u.type.spaceProvided() <= 0;
    const SimUnit& transport = boarding ? *target : u;
    const SimUnit& passenger = boarding ? u : *target;
    if (transport.type.spaceProvided() <= 0) return Errors::Incompatible_UnitType;
    if (!transport.completed) return Errors::Incompatible_State;
    if (passenger.type.isBuilding() || !passenger.type.canMove()) return Errors::Invalid_Parameter;
    if (passenger.isLoaded()) return Errors::Incompatible_State;
    return unless(passenger.type.spaceRequired() <= transport.type.spaceProvided(), Errors::Insufficient_Space);
}

// One passenger comes out only if it is aboard this transport.
Error CommandRules::checkUnload(const SimUnit& u, const UnitCommand& c) const {
    if (u.type.spaceProvided() <= 0) return Errors::Incompatible_UnitType;
    if (u.loadedUnits.empty()) return Errors::Incompatible_State;
    if (c.type != C::Unload) return Errors::None;
    int passenger = c.target ? c.target->getID() : -1;
    for (int id : u.loadedUnits)
        if (id == passenger) return Errors::None;
    return Errors::Invalid_Parameter;
}

Error CommandRules::checkCloak(int player, const SimUnit& u) const {
    TechType needed = u.type == UnitTypes::Terran_Wraith  ? TechTypes::Cloaking_Field
                      : u.type == UnitTypes::Terran_Ghost ? TechTypes::Personnel_Cloaking
                                                          : TechTypes::None;
    if (needed == TechTypes::None) return Errors::Incompatible_UnitType;
    if (u.cloaked) return Errors::Incompatible_State;
    return checkTech(player, u, needed);
}

Error CommandRules::checkTech(int player, const SimUnit& u, TechType tech) const {
    if (!u.type.abilities().count(tech)) return Errors::Incompatible_TechType;
    if (isDetachedAddon(u)) return Errors::Incompatible_State;
    if (!engine.player(player).researched.count(tech)) return Errors::Insufficient_Tech;
    if (tech == TechTypes::Spider_Mines && u.spiderMineCount <= 0) return Errors::Insufficient_Ammo;
    // Stim Packs are paid for in hit points, and a unit must keep one.
    if (tech == TechTypes::Stim_Packs && u.hitPoints < Abilities::StimLeastHitPoints)
        return Errors::Incompatible_State;
    return unless(u.energy >= tech.energyUsed(), Errors::Insufficient_Energy);
}

Error CommandRules::checkPlacement(const SimUnit* builder, TilePosition where, UnitType type, bool checkExplored,
                                   int player) const {
    if (!engine.terrain().containsTile(where.x(), where.y())) return Errors::Invalid_Tile_Position;
    return unless(canBuildHere(builder, where, type, checkExplored, player), Errors::Unbuildable_Location);
}

bool CommandRules::canBuildHere(const SimUnit* builder, TilePosition where, UnitType type,
                                bool checkExplored, int player) const {
    const Terrain& ground = engine.terrain();
    int w = type.tileWidth(), h = type.tileHeight();
    if (!ground.containsTile(where.x(), where.y()) || !ground.containsTile(where.x() + w - 1, where.y() + h - 1))
        return false;
    if (type.isRefinery()) {
        // Only on a free geyser whose top-left tile is this one.
        for (const auto& u : engine.units())
            if (u->alive && u->type == UnitTypes::Resource_Vespene_Geyser && u->tilePosition() == where)
                return !checkExplored || player < 0 || engine.vision(player).isExplored(where.x(), where.y());
        return false;
    }
    for (int y = where.y(); y < where.y() + h; ++y)
        for (int x = where.x(); x < where.x() + w; ++x) {
            if (!ground.isBuildable(x, y)) return false;
            if (checkExplored && player >= 0 && !engine.vision(player).isExplored(x, y)) return false;
        }
    if (type.isResourceDepot() && nearResources(where, type)) return false;
    return footprintFree(builder, where, type);
}

// No ground unit or building other than the builder may stand on the place.
// A structure takes its tiles, a unit its box: an add-on's box reaches into
// its building's tiles, yet a building fits beside it.
bool CommandRules::footprintFree(const SimUnit* builder, TilePosition where, UnitType type) const {
    int left = where.x() * 32, top = where.y() * 32;
    int right = left + type.tileWidth() * 32 - 1, bottom = top + type.tileHeight() * 32 - 1;
    for (const auto& u : engine.units()) {
        if (!u->alive || u.get() == builder || u->isLoaded() || u->type.isFlyer() || u->lifted) continue;
        if (UnitFacts::of(u->type).building) {
            TilePosition t = u->tilePosition();
            int uLeft = t.x() * 32, uTop = t.y() * 32;
            if (uLeft <= right && uLeft + u->type.tileWidth() * 32 - 1 >= left && uTop <= bottom &&
                uTop + u->type.tileHeight() * 32 - 1 >= top)
                return false;
        } else if (u->left() <= right && u->right() >= left && u->top() <= bottom && u->bottom() >= top) {
            return false;
        }
    }
    return true;
}

// A resource depot keeps three tiles of distance from every mineral field and geyser.
bool CommandRules::nearResources(TilePosition where, UnitType type) const {
    int left = where.x() - 3, top = where.y() - 3;
    int right = where.x() + type.tileWidth() + 3, bottom = where.y() + type.tileHeight() + 3;
    for (const auto& u : engine.units()) {
        if (!u->alive || !u->type.isResourceContainer()) continue;
        TilePosition t = u->tilePosition();
        if (t.x() + u->type.tileWidth() > left && t.x() < right && t.y() + u->type.tileHeight() > top &&
            t.y() < bottom)
            return true;
    }
    return false;
}

}  // namespace sim
