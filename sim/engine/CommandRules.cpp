#include "CommandRules.h"

#include <cstdlib>

#include "Engine.h"

namespace sim {

using namespace BWAPI;

namespace {

// A command carries the unit, tech or upgrade it is about as a type id.
UnitType unitTypeOf(const UnitCommand& c) { return UnitType(c.extra); }
TechType techOf(const UnitCommand& c) { return TechType(c.extra); }
UpgradeType upgradeOf(const UnitCommand& c) { return UpgradeType(c.extra); }

}  // namespace

bool CommandRules::allows(int player, const UnitCommand& command) const {
    if (!command.unit) return false;
    const SimUnit* unit = engine.unit(command.unit->getID());
    if (!unit || !unit->alive || unit->owner != player) return false;
    if (engine.isReplay() || engine.isOver()) return false;
    return allowsOnUnit(player, *unit, command);
}

bool CommandRules::allowsOnUnit(int player, const SimUnit& u, const UnitCommand& c) const {
    namespace C = UnitCommandTypes;
    const UnitCommandType t = c.type;
    // Work on an unfinished structure can only be cancelled.
    if (!u.completed) return t == C::Cancel_Construction || t == C::Cancel_Morph;
    if (u.isLoaded()) return false;
    const SimUnit* target = targetOf(player, c);

    if (t == C::Attack_Unit)
        return target && target != &u && (u.type.canAttack() || u.sieged) && target->alive;
    // A Medic's attack-move is a heal-move.
    if (t == C::Attack_Position)
        return (u.type.canAttack() || u.type == UnitTypes::Terran_Medic) && canMoveNow(u);
    if (t == C::Build) return canBuild(player, u, unitTypeOf(c), c.position);
    if (t == C::Build_Addon) return canBuildAddon(player, u, unitTypeOf(c));
    if (t == C::Train) return canTrain(player, u, unitTypeOf(c));
    if (t == C::Research) return canResearch(player, u, techOf(c));
    if (t == C::Upgrade) return canUpgrade(player, u, upgradeOf(c));
    if (t == C::Set_Rally_Position || t == C::Set_Rally_Unit)
        return u.type.isBuilding() && u.type.canProduce() && !u.lifted &&
               (t == C::Set_Rally_Position || target);
    if (t == C::Move || t == C::Patrol || t == C::Hold_Position || t == C::Follow)
        return canMoveNow(u) && (t != C::Follow || target);
    if (t == C::Stop) return canMoveNow(u) || u.type.canAttack();
    if (t == C::Gather) return canGather(player, u, target);
    if (t == C::Return_Cargo) return u.type.isWorker() && (u.carryingMinerals || u.carryingGas);
    if (t == C::Repair)
        return u.type == UnitTypes::Terran_SCV && target && target->owner == player &&
               target->type.isMechanical() && target->hitPoints < target->type.maxHitPoints();
    if (t == C::Cloak) {
        TechType needed = u.type == UnitTypes::Terran_Wraith  ? TechTypes::Cloaking_Field
                          : u.type == UnitTypes::Terran_Ghost ? TechTypes::Personnel_Cloaking
                                                              : TechTypes::None;
        return needed != TechTypes::None && !u.cloaked && canUseTech(player, u, needed);
    }
    if (t == C::Decloak) return u.cloaked && !u.type.hasPermanentCloak();
    if (t == C::Siege)
        return u.type == UnitTypes::Terran_Siege_Tank_Tank_Mode && !u.sieged &&
               engine.player(player).researched.count(TechTypes::Tank_Siege_Mode);
    if (t == C::Unsiege) return u.type == UnitTypes::Terran_Siege_Tank_Siege_Mode || u.sieged;
    if (t == C::Lift) return u.type.isFlyingBuilding() && !u.lifted && !isBusy(u) && u.addon < 0;
    if (t == C::Land)
        return u.lifted && canBuildHere(&u, TilePosition(c.position), u.type, true, player);
    if (t == C::Load) {
        if (!target || target->owner != player || target == &u) return false;
        // The transport loads a unit, or a unit boards the transport.
        bool boarding = u.type.spaceProvided() == 0;
        const SimUnit& transport = boarding ? *target : u;
        const SimUnit& passenger = boarding ? u : *target;
        return transport.completed && transport.type.spaceProvided() > 0 && !passenger.type.isBuilding() &&
               passenger.type.canMove() && !passenger.isLoaded() &&
               passenger.type.spaceRequired() <= transport.type.spaceProvided();
    }
    if (t == C::Unload_All || t == C::Unload_All_Position || t == C::Unload)
        return !u.loadedUnits.empty();
    if (t == C::Right_Click_Position) return canMoveNow(u) || u.type.canProduce();
    if (t == C::Right_Click_Unit) return target && (canMoveNow(u) || u.type.canProduce());
    if (t == C::Halt_Construction) return u.constructing;
    // From the order on, also before the add-on stands on the ground.
    if (t == C::Cancel_Addon) return u.constructing && u.buildType.isAddon();
    if (t == C::Cancel_Train || t == C::Cancel_Train_Slot) return !u.trainingQueue.empty();
    if (t == C::Cancel_Research) return u.tech != TechTypes::None;
    if (t == C::Cancel_Upgrade) return u.upgrade != UpgradeTypes::None;
    if (t == C::Use_Tech || t == C::Use_Tech_Position || t == C::Use_Tech_Unit)
        return canUseTech(player, u, techOf(c)) && (t != C::Use_Tech_Unit || target);
    return false;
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

bool CommandRules::canAfford(int player, UnitType type) const {
    const SimPlayer& p = engine.player(player);
    if (p.minerals < type.mineralPrice() || p.gas < type.gasPrice()) return false;
    return type.supplyRequired() == 0 || p.supplyUsed + type.supplyRequired() <= p.supplyTotal;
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

bool CommandRules::canTrain(int player, const SimUnit& u, UnitType type) const {
    if (type.isBuilding() || type.whatBuilds().first != u.type) return false;
    if (u.lifted || u.tech != TechTypes::None || u.upgrade != UpgradeTypes::None) return false;
    if (u.trainingQueue.size() >= 5) return false;
    return canAfford(player, type) && hasRequirements(player, type);
}

bool CommandRules::canBuild(int player, const SimUnit& u, UnitType type, Position where) const {
    if (!type.isBuilding() || type.isAddon() || type.whatBuilds().first != u.type) return false;
    if (!canAfford(player, type) || !hasRequirements(player, type)) return false;
    return canBuildHere(&u, TilePosition(where), type, true, player);
}

bool CommandRules::canBuildAddon(int player, const SimUnit& u, UnitType type) const {
    if (!type.isAddon() || type.whatBuilds().first != u.type) return false;
    if (u.lifted || u.addon >= 0 || isBusy(u)) return false;
    if (!canAfford(player, type) || !hasRequirements(player, type)) return false;
    // The add-on stands to the right of its building, flush with its bottom.
    TilePosition tile = u.tilePosition();
    TilePosition at(tile.x() + u.type.tileWidth(), tile.y() + u.type.tileHeight() - type.tileHeight());
    return canBuildHere(&u, at, type, false, player);
}

bool CommandRules::canResearch(int player, const SimUnit& u, TechType tech) const {
    const SimPlayer& p = engine.player(player);
    if (tech.whatResearches() != u.type || p.researched.count(tech) || p.researching.count(tech))
        return false;
    if (u.lifted || isBusy(u)) return false;
    return p.minerals >= tech.mineralPrice() && p.gas >= tech.gasPrice();
}

bool CommandRules::canUpgrade(int player, const SimUnit& u, UpgradeType upgrade) const {
    const SimPlayer& p = engine.player(player);
    if (upgrade.whatUpgrades() != u.type || p.upgrading.count(upgrade)) return false;
    auto found = p.upgradeLevels.find(upgrade);
    int next = (found == p.upgradeLevels.end() ? 0 : found->second) + 1;
    if (next > upgrade.maxRepeats() || u.lifted || isBusy(u)) return false;
    UnitType required = upgrade.whatsRequired(next);
    if (required != UnitTypes::None) {
        bool have = false;
        for (const auto& other : engine.units())
            have = have || (other->alive && other->owner == player && other->completed && other->type == required);
        if (!have) return false;
    }
    return p.minerals >= upgrade.mineralPrice(next) && p.gas >= upgrade.gasPrice(next);
}

bool CommandRules::canGather(int player, const SimUnit& u, const SimUnit* target) const {
    if (!u.type.isWorker() || !target) return false;
    if (target->type.isMineralField()) return true;
    return target->type.isRefinery() && target->owner == player && target->completed;
}

bool CommandRules::canUseTech(int player, const SimUnit& u, TechType tech) const {
    if (!u.type.abilities().count(tech)) return false;
    if (!engine.player(player).researched.count(tech)) return false;
    if (tech == TechTypes::Spider_Mines && u.spiderMineCount <= 0) return false;
    return u.energy >= tech.energyUsed();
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
bool CommandRules::footprintFree(const SimUnit* builder, TilePosition where, UnitType type) const {
    int left = where.x() * 32, top = where.y() * 32;
    int right = left + type.tileWidth() * 32 - 1, bottom = top + type.tileHeight() * 32 - 1;
    for (const auto& u : engine.units()) {
        if (!u->alive || u.get() == builder || u->isLoaded() || u->type.isFlyer() || u->lifted) continue;
        if (u->left() <= right && u->right() >= left && u->top() <= bottom && u->bottom() >= top) return false;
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
