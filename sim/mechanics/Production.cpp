/*
 * Turns commands into building, add-ons, training, research, upgrades, repair, siege mode,
 * lift-off and landing, and carries them on frame by frame. order() pays where a price is due at
 * once and leaves the intent in the unit's order and fields; step() then visits the living units
 * and moves each piece of work along. Counters that a unit itself lacks sit in its Work entry,
 * found by unit id. A structure and its builder name each other through buildUnit, and both ends
 * have to agree for a Terran building to progress. Changes to structures also have to reach the
 * occupancy grid, or paths would run through them.
 */
#include "Production.h"

#include <algorithm>

#include "engine/CommandRules.h"
#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "mechanics/Movement.h"
#include "mechanics/UnitFacts.h"

namespace sim {

using namespace BWAPI;
namespace C = UnitCommandTypes;

namespace {

constexpr int SiteArrivalPixels = 8;  // a builder this close to the middle of its site starts
constexpr int MaxSiteWalks = 3;       // walks toward a site before the builder gives up

void clearOrderTargets(SimUnit& u) {
    u.orderTarget = u.target = -1;
    u.orderTargetPosition = u.targetPosition = Positions::None;
}

void setIdle(SimUnit& u) {
    u.order = u.type.isBuilding() ? Orders::Nothing : Orders::PlayerGuard;
    clearOrderTargets(u);
}

// An upgrade without an entry counts as level 0, and asking does not add one.
int levelOf(const SimPlayer& p, UpgradeType upgrade) {
    auto found = p.upgradeLevels.find(upgrade);
    return found == p.upgradeLevels.end() ? 0 : found->second;
}

}  // namespace

// Hit points grow in a straight line from the starting share to the full value. With 1000 full and
// a start of 100, half the build time gives 100 + 900 / 2 = 550. The product is taken in 64 bits
// so that it cannot overflow, and a build time of zero counts as one to keep the division valid.
int Production::hitPointsAt(UnitType type, int elapsed) {
    int full = type.maxHitPoints();
    int start = std::max(1, full / StartHitPointsDivisor);
    int total = std::max(1, type.buildTime());
    elapsed = std::clamp(elapsed, 0, total);
    return start + int((long long)(full - start) * elapsed / total);
}

// Uses up hold, then the remaining time, then linger, one per call, and returns true only on a
// call that finds all three at zero. With hold 2, remaining 3 and linger 1, six calls return false
// and the seventh returns true. Callers must then clear or restart the work, since further calls
// would return true again.
bool Production::countDown(Work& work, int& remaining) {
    if (work.hold > 0) {
        --work.hold;
        return false;
    }
    if (remaining > 0) {
        --remaining;
        return false;
    }
    if (work.linger > 0) {
        --work.linger;
        return false;
    }
    return true;
}

// Grows the table when an id is first asked for, so a new unit finds a default entry. As that may
// resize the table, take the reference again rather than keep it across a call for another unit.
Production::Work& Production::workOf(const SimUnit& u) {
    if (works.size() <= size_t(u.id)) works.resize(size_t(u.id) + 1);
    return works[size_t(u.id)];
}

// Undoes centreOf() for the same type. A 4 by 3 building on tile (10, 5) has its centre at (384,
// 208), and (384 - 64) / 32 and (208 - 48) / 32 give back 10 and 5. Orders store only the centre,
// so walkToSite() and land() get their tile from here.
TilePosition Production::siteOf(Position centre, UnitType type) {
    return TilePosition((centre.x() - type.tileWidth() * 16) / 32, (centre.y() - type.tileHeight() * 16) / 32);
}

Position Production::centreOf(TilePosition tile, UnitType type) {
    return Position(tile.x() * 32 + type.tileWidth() * 16, tile.y() * 32 + type.tileHeight() * 16);
}

// Matches the exact top left tile. A geyser that already carries a refinery has another type and
// is not found, so the caller gets null for it.
SimUnit* Production::geyserAt(TilePosition tile) const {
    for (const auto& u : engine.units())
        if (u->alive && u->type == UnitTypes::Resource_Vespene_Geyser && u->tilePosition() == tile) return u.get();
    return nullptr;
}

void Production::pay(int player, int minerals, int gas) {
    SimPlayer& p = engine.player(player);
    p.minerals -= minerals;
    p.gas -= gas;
    p.spentMinerals += minerals;
    p.spentGas += gas;
}

// Each amount is rounded down: 75 percent of 50 gives 37. Refunds are summed apart from spending,
// so the spent totals never shrink.
void Production::refund(int player, int minerals, int gas, int percent) {
    SimPlayer& p = engine.player(player);
    p.minerals += minerals * percent / 100;
    p.gas += gas * percent / 100;
    p.refundedMinerals += minerals * percent / 100;
    p.refundedGas += gas * percent / 100;
}

// --- Orders ---

void Production::order(SimUnit& u, const UnitCommand& c) {
    const UnitCommandType t = c.type;
    // The command's target is looked up again by id, because the methods below work on the
    // engine's own units. Null stands for a command without a target.
    SimUnit* target = c.target ? engine.unit(c.target->getID()) : nullptr;
    if (t == C::Build) {
        orderBuild(u, UnitType(c.extra), TilePosition(c.position));
    } else if (t == C::Build_Addon) {
        orderAddon(u, UnitType(c.extra));
    } else if (t == C::Train) {
        orderTrain(u, UnitType(c.extra));
    } else if (t == C::Research) {
        orderResearch(u, TechType(c.extra));
    } else if (t == C::Upgrade) {
        orderUpgrade(u, UpgradeType(c.extra));
    } else if (t == C::Set_Rally_Position) {
        u.rallyPosition = c.position;
        // train() prefers a living rally unit to the stored position, so an old one has to go for
        // the new place to count.
        u.rallyUnit = -1;
    } else if (t == C::Set_Rally_Unit) {
        u.rallyUnit = target ? target->id : -1;
        // The unit's present position is kept as well, so that fresh units still have a place to
        // go once the rally unit has died.
        u.rallyPosition = target ? target->position : u.rallyPosition;
    } else if (t == C::Repair) {
        orderRepair(u, target);
    } else if (t == C::Halt_Construction) {
        engine.mechanics().movement().halt(u);
        // This cuts the structure's link to the worker. construct() then finds no builder and
        // leaves the structure waiting until a repair order takes it up again.
        releaseBuilder(u);
        setIdle(u);
    } else if (t == C::Cancel_Construction || t == C::Cancel_Morph) {
        cancelStructure(u);
    } else if (t == C::Cancel_Addon) {
        // An add-on already on the ground is cancelled like any unfinished structure, for part of
        // its price. One that is still pending has no unit yet and goes through dropAddon() for
        // the whole price.
        if (SimUnit* addon = engine.unit(u.addon)) cancelStructure(*addon);
        else if (workOf(u).pendingAddon != UnitTypes::None) dropAddon(u);
    } else if (t == C::Cancel_Train || t == C::Cancel_Train_Slot) {
        // Without a slot the last entry goes. An empty queue gives slot -1, which cancelTraining()
        // ignores.
        cancelTraining(u, t == C::Cancel_Train ? int(u.trainingQueue.size()) - 1 : c.extra);
    } else if (t == C::Cancel_Research) {
        cancelResearch(u);
    } else if (t == C::Cancel_Upgrade) {
        cancelUpgrade(u);
    } else if (t == C::Siege || t == C::Unsiege) {
        engine.mechanics().movement().halt(u);
        u.order = t == C::Siege ? Orders::Sieging : Orders::Unsieging;
        clearOrderTargets(u);
        // changeMode() counts this down and swaps the type when it runs out.
        workOf(u).timer = SiegeFrames;
    } else if (t == C::Lift) {
        leaveAddon(u);
        u.lifted = true;
        clearOrderTargets(u);
        u.order = Orders::BuildingLiftOff;
        // The occupancy grid compares structures only after the engine's version has moved, and
        // the tiles under the building are free from now on.
        engine.touch();
    } else if (t == C::Land) {
        u.order = Orders::BuildingLand;
        u.orderTarget = u.target = -1;
        u.orderTargetPosition = u.targetPosition = centreOf(TilePosition(c.position), u.type);
        // The building stays lifted while it flies; land() sets it down once the movement has
        // ended.
        engine.mechanics().movement().moveTo(u, u.orderTargetPosition);
    }
}

void Production::orderBuild(SimUnit& worker, UnitType type, TilePosition tile) {
    // Has to come before the new values are set, since it clears constructing and buildType. It
    // also lets go of any structure the worker was busy with.
    releaseBuilder(worker);
    worker.order = Orders::PlaceBuilding;
    worker.buildType = type;
    worker.constructing = true;
    worker.orderTarget = worker.target = -1;
    worker.orderTargetPosition = worker.targetPosition = centreOf(tile, type);
    // Starts the count of walks and the wait at the site from zero, so that an earlier job does
    // not make this one give up sooner.
    workOf(worker) = Work{};
}

// The price is paid at once; the add-on itself appears on the next frame.
void Production::orderAddon(SimUnit& building, UnitType type) {
    pay(building.owner, type.mineralPrice(), type.gasPrice());
    // step() looks for this mark and calls placeAddon(), which tests the ground again and gives
    // the price back if the place is taken by then.
    workOf(building).pendingAddon = type;
    building.buildType = type;
    building.constructing = true;
    building.order = Orders::BuildAddon;
}

// The add-on stands directly right of the building with their lower edges in line. For a 4 by 3
// building on tile (10, 5), a 2 by 2 add-on goes to (10 + 4, 5 + 3 - 2) = (14, 6).
TilePosition Production::addonTile(const SimUnit& building, UnitType addon) {
    TilePosition tile = building.tilePosition();
    return TilePosition(tile.x() + building.type.tileWidth(),
                        tile.y() + building.type.tileHeight() - addon.tileHeight());
}

// The host dates an add-on's start two frames before it is first seen, so it
// shows up with one frame of its build time gone.
void Production::placeAddon(SimUnit& building) {
    UnitType type = workOf(building).pendingAddon;
    TilePosition at = addonTile(building, type);
    if (!CommandRules(engine).canBuildHere(&building, at, type, false, building.owner)) {
        dropAddon(building);
        return;
    }
    // Cleared so that step() does not place a second one on the next frame. The type was copied
    // above, as this wipes its only other record here.
    workOf(building).pendingAddon = UnitTypes::None;
    SimUnit& addon = engine.createUnit(building.owner, type, centreOf(at, type));
    addon.completed = false;
    addon.constructing = true;
    addon.buildType = type;
    addon.remainingBuildTime = std::max(0, type.buildTime() - 1);
    addon.hitPoints = hitPointsAt(type, type.buildTime() - addon.remainingBuildTime);
    addon.order = Orders::IncompleteBuilding;
    addon.buildUnit = building.id;
    Work& work = workOf(addon);
    // The new unit is appended to the list step() is walking, so the same pass still reaches it.
    // The frame noted here makes construct() skip it until the next one.
    work.laidAt = engine.frame();
    work.hold = 0;
    work.linger = BuildLinger;
    attachAddon(building, addon);
    building.buildUnit = addon.id;
    engine.mechanics().movement().occupancy().invalidate();
}

// An add-on given up before it stood on the ground costs nothing.
void Production::dropAddon(SimUnit& building) {
    UnitType type = workOf(building).pendingAddon;
    workOf(building).pendingAddon = UnitTypes::None;
    refund(building.owner, type.mineralPrice(), type.gasPrice());
    building.constructing = false;
    building.buildType = UnitTypes::None;
    setIdle(building);
}

// Each queued unit is paid for when queued; supply is taken only by the
// unit whose training begins.
void Production::orderTrain(SimUnit& producer, UnitType type) {
    pay(producer.owner, type.mineralPrice(), type.gasPrice());
    producer.trainingQueue.push_back(type);
    // Only an entry that finds the queue empty starts the clock. Starting again for a later entry
    // would reset the time of the unit already in training.
    if (producer.trainingQueue.size() == 1) startNextInQueue(producer);
}

// Runs whenever the front of the queue has changed: a first entry was added, the front was
// cancelled, or a unit was finished. The underway flag falls first, so that the recount no longer
// holds supply for the former front entry when startTraining() looks for room. An empty queue also
// clears the time and type shown on the producer.
void Production::startNextInQueue(SimUnit& producer) {
    producer.trainingUnderway = false;
    if (producer.trainingQueue.empty()) {
        producer.remainingTrainTime = 0;
        producer.buildType = UnitTypes::None;
        if (producer.order == Orders::Train) producer.order = Orders::Nothing;
        engine.recountSupply(producer.owner);
        return;
    }
    UnitType next = producer.trainingQueue.front();
    producer.remainingTrainTime = next.buildTime();
    producer.buildType = next;
    producer.order = Orders::Train;
    Work& work = workOf(producer);
    // countDown() uses these up, so each unit in the queue gets them anew.
    work.hold = TrainHold;
    work.linger = next == UnitTypes::Terran_Nuclear_Missile ? NuclearMissileLinger : TrainLinger;
    engine.recountSupply(producer.owner);
    startTraining(producer);
}

// The first unit of the queue begins once its supply is free; until then the
// queue waits.
bool Production::startTraining(SimUnit& producer) {
    // train() asks again every frame, and a unit that has its supply must not be tested a second
    // time against a total that already includes it.
    if (producer.trainingUnderway) return true;
    const SimPlayer& p = engine.player(producer.owner);
    int needed = producer.trainingQueue.front().supplyRequired();
    // With 18 of 20 supply used, a unit needing 2 begins and one needing 4 waits. A type that
    // needs none begins even when the player is over the limit.
    if (needed > 0 && p.supplyUsed + needed > p.supplyTotal) return false;
    producer.trainingUnderway = true;
    engine.recountSupply(producer.owner);
    return true;
}

void Production::orderResearch(SimUnit& building, TechType tech) {
    pay(building.owner, tech.mineralPrice(), tech.gasPrice());
    building.tech = tech;
    building.remainingResearchTime = tech.researchTime();
    building.order = Orders::ResearchTech;
    workOf(building).hold = ResearchHold;
    workOf(building).linger = ResearchLinger;
    // The player's set shows the technology as in progress while the building holds it; research()
    // or cancelResearch() takes it out again.
    engine.player(building.owner).researching.insert(tech);
}

void Production::orderUpgrade(SimUnit& building, UpgradeType upgrade) {
    SimPlayer& p = engine.player(building.owner);
    // Price and time belong to the level being worked toward. The stored level rises only in
    // upgrade(), so cancelUpgrade() arrives at the same number and returns exactly what was paid:
    // from level 1, both use level 2.
    int level = levelOf(p, upgrade) + 1;
    pay(building.owner, upgrade.mineralPrice(level), upgrade.gasPrice(level));
    building.upgrade = upgrade;
    building.remainingUpgradeTime = upgrade.upgradeTime(level);
    building.order = Orders::Upgrade;
    workOf(building).hold = ResearchHold;
    workOf(building).linger = ResearchLinger;
    p.upgrading.insert(upgrade);
}

// Repair resumes an unfinished structure or mends a damaged machine or building.
void Production::orderRepair(SimUnit& worker, SimUnit* target) {
    releaseBuilder(worker);
    if (!target) return;
    engine.mechanics().movement().halt(worker);
    worker.order = Orders::Repair;
    worker.orderTarget = worker.target = target->id;
    worker.orderTargetPosition = worker.targetPosition = Positions::None;
    // An unfinished target means the worker goes to build rather than to mend. walkToRepair()
    // decides which on arrival, since the structure may be completed on the way.
    worker.constructing = !target->completed;
}

void Production::cancelTraining(SimUnit& producer, int slot) {
    auto& queue = producer.trainingQueue;
    // A slot outside the queue is ignored, which covers an empty queue too.
    if (slot < 0 || size_t(slot) >= queue.size()) return;
    UnitType type = queue[size_t(slot)];
    queue.erase(queue.begin() + slot);
    refund(producer.owner, type.mineralPrice(), type.gasPrice());
    // Taking out the front brings another unit forward, and that one needs its full time. Removing
    // a later slot leaves the running unit alone.
    if (slot == 0) startNextInQueue(producer);
}

void Production::cancelResearch(SimUnit& b) {
    // Nothing is refunded when nothing is under way, so stopWork() may call this for any building,
    // and its order stays as it was.
    if (b.tech == TechTypes::None) return;
    refund(b.owner, b.tech.mineralPrice(), b.tech.gasPrice());
    engine.player(b.owner).researching.erase(b.tech);
    b.tech = TechTypes::None;
    b.remainingResearchTime = 0;
    setIdle(b);
}

void Production::cancelUpgrade(SimUnit& b) {
    if (b.upgrade == UpgradeTypes::None) return;
    SimPlayer& p = engine.player(b.owner);
    int level = levelOf(p, b.upgrade) + 1;
    refund(b.owner, b.upgrade.mineralPrice(level), b.upgrade.gasPrice(level));
    p.upgrading.erase(b.upgrade);
    b.upgrade = UpgradeTypes::None;
    b.remainingUpgradeTime = 0;
    setIdle(b);
}

// An unfinished structure given up: three quarters of its price come back;
// a refinery turns back into the geyser it was built on.
void Production::cancelStructure(SimUnit& s) {
    // A finished structure is left alone, so a cancel that comes after completion pays nothing
    // back.
    if (s.completed || !s.alive) return;
    refund(s.owner, s.type.mineralPrice(), s.type.gasPrice(), CancelRefundPercent);
    if (SimUnit* builder = engine.unit(s.buildUnit)) {
        // An add-on's buildUnit is its host building, which releaseBuilder() would not clear
        // because it is no worker. Its links are therefore cut by hand, addon included.
        if (s.type.isAddon()) {
            builder->constructing = false;
            builder->buildUnit = -1;
            builder->buildType = UnitTypes::None;
            builder->addon = -1;
            setIdle(*builder);
        } else if (builder->buildUnit == s.id) {
            releaseBuilder(*builder);
            setIdle(*builder);
        }
    }
    s.buildUnit = -1;
    // Kept because a refinery goes to the neutral player below, while the supply to recount is
    // that of the player who gave it up.
    int owner = s.owner;
    if (s.type.isRefinery()) {
        // The unit lives on as a geyser. Marked complete, it is no longer taken for a structure to
        // build by step().
        s.completed = true;
        s.constructing = false;
        s.buildType = UnitTypes::None;
        s.remainingBuildTime = 0;
        s.hitPoints = UnitTypes::Resource_Vespene_Geyser.maxHitPoints();
        engine.morphUnit(s, UnitTypes::Resource_Vespene_Geyser);
        engine.changeOwner(s, engine.neutralPlayer());
        setIdle(s);
    } else {
        engine.killUnit(s);
    }
    engine.recountSupply(owner);
    engine.mechanics().movement().occupancy().invalidate();
}

// --- One frame ---

void Production::step() {
    const auto& units = engine.units();
    // Counting by index stays valid when the list grows, where an iterator might not. The
    // reference to the unit holds too, since the list stores pointers.
    for (size_t i = 0; i < units.size(); ++i) {  // new units are appended while we go
        SimUnit& u = *units[i];
        if (!u.alive) continue;
        // A builder that comes after its structure in the list is reached in the very pass that
        // finished it. The comparison keeps it in place until the next frame, whichever of the two
        // comes first.
        if (u.order == Orders::ResetCollision && workOf(u).doneAt < engine.frame()) stepOut(u);
        if (u.order == Orders::PlaceBuilding) walkToSite(u);
        else if (u.order == Orders::Repair) walkToRepair(u);
        else if (u.constructing && u.type.isWorker() && u.order != Orders::ConstructingBuilding)
            releaseBuilder(u);  // ordered away from its work
        if (u.repairing && u.order != Orders::Repair) u.repairing = false;
        // Comes before construct() so that the host's mark is settled first; the add-on itself is
        // reached later in the pass, at the end of the list.
        if (workOf(u).pendingAddon != UnitTypes::None) placeAddon(u);
        const UnitFacts& facts = UnitFacts::of(u.type);
        if (!u.completed && (facts.building || facts.addon)) construct(u);
        else if (facts.addon) orphanAddon(u);
        if (!u.trainingQueue.empty()) train(u);
        if (u.tech != TechTypes::None) research(u);
        if (u.upgrade != UpgradeTypes::None) upgrade(u);
        if (u.order == Orders::Sieging || u.order == Orders::Unsieging) changeMode(u);
        if (u.order == Orders::BuildingLand) land(u);
    }
}

// --- Construction ---

void Production::walkToSite(SimUnit& worker) {
    UnitType type = worker.buildType;
    TilePosition tile = siteOf(worker.orderTargetPosition, type);
    Movement& movement = engine.mechanics().movement();
    // The same entry counts the walks here and the waiting frames in layFoundation(); orderBuild()
    // has reset both.
    Work& work = workOf(worker);
    bool there;
    if (type.isRefinery()) {
        SimUnit* geyser = geyserAt(tile);
        if (!geyser) {
            releaseBuilder(worker);
            setIdle(worker);
            return;
        }
        // A builder cannot stand in the middle of a geyser, so coming within reach of its edge is
        // enough. Other sites need the worker close to the centre.
        there = Movement::inReach(worker, *geyser, Reach);
        if (!there && !movement.isWalking(worker)) {
            // A walk that ends short of the site is tried again, as the way may have been blocked
            // for a moment. With a limit of 3, walks begin at counts 0, 1 and 2, and the next stop
            // short of the site ends the order.
            if (work.attempts++ >= MaxSiteWalks) {
                releaseBuilder(worker);
                setIdle(worker);
                return;
            }
            movement.approach(worker, *geyser, Reach);
        }
    } else {
        there = worker.position.getApproxDistance(worker.orderTargetPosition) <= SiteArrivalPixels;
        if (!there && !movement.isWalking(worker)) {
            if (work.attempts++ >= MaxSiteWalks) {
                releaseBuilder(worker);
                setIdle(worker);
                return;
            }
            movement.moveTo(worker, worker.orderTargetPosition);
        }
    }
    // Called on every frame the worker is in place, which is how layFoundation() gets to wait for
    // a blocked site.
    if (there) layFoundation(worker, tile);
}

// At the site: if the place is still free and the money still there, the
// price is paid and the structure appears; else the builder waits a little
// for units to walk off the site, then gives up.
void Production::layFoundation(SimUnit& worker, TilePosition tile) {
    UnitType type = worker.buildType;
    int owner = worker.owner;
    CommandRules rules(engine);
    SimPlayer& p = engine.player(owner);
    // Requirements are tested again on arrival, since money may have been spent and needed
    // buildings lost during the walk.
    bool affordable = p.minerals >= type.mineralPrice() && p.gas >= type.gasPrice() && rules.hasRequirements(owner, type);
    bool placeable = rules.canBuildHere(&worker, tile, type, false, owner);
    Movement& movement = engine.mechanics().movement();
    movement.halt(worker);
    if (!affordable || !placeable) {
        // Only a blocked site is worth waiting for. Missing money or requirements end the order at
        // once, and a site still blocked on frame number SiteWaitFrames ends it as well.
        if (affordable && ++workOf(worker).timer < SiteWaitFrames) return;
        releaseBuilder(worker);
        setIdle(worker);
        return;
    }
    pay(owner, type.mineralPrice(), type.gasPrice());
    SimUnit* structure;
    if (type.isRefinery()) {
        // walkToSite() found a geyser on this tile earlier in the same call, and nothing since has
        // changed it, so the lookup succeeds again.
        structure = geyserAt(tile);
        // The geyser turns into the structure while still neutral, so the
        // new owner's count is kept here.
        engine.morphUnit(*structure, type);
        engine.changeOwner(*structure, owner);
        engine.countProduced(owner, type);
    } else {
        structure = &engine.createUnit(owner, type, centreOf(tile, type));
    }
    Work& work = workOf(*structure);
    work.laidAt = engine.frame();
    work.hold = BuildHold;
    work.linger = BuildLinger;
    structure->completed = false;
    structure->constructing = true;
    structure->buildType = type;
    structure->hitPoints = hitPointsAt(type, 0);
    structure->remainingBuildTime = type.buildTime();
    structure->order = Orders::IncompleteBuilding;
    structure->buildUnit = worker.id;
    // builderAtWork() tests these links, the order and its target together. If one of them were
    // left out, construct() would stall the structure on its first visit.
    worker.buildUnit = structure->id;
    worker.constructing = true;
    worker.order = Orders::ConstructingBuilding;
    worker.orderTarget = worker.target = structure->id;
    movement.occupancy().invalidate();
}

void Production::walkToRepair(SimUnit& worker) {
    SimUnit* target = engine.unit(worker.orderTarget);
    Movement& movement = engine.mechanics().movement();
    // The target may die or change hands while the worker walks, so both are asked on every frame.
    if (!target || !target->alive || target->owner != worker.owner) {
        movement.halt(worker);
        worker.constructing = worker.repairing = false;
        setIdle(worker);
        return;
    }
    if (!Movement::inReach(worker, *target, Reach)) {
        // A worker still under way gets to finish its walk. Only one that stands still after
        // movement has given up lets the order go.
        if (movement.gaveUp(worker) && !movement.isWalking(worker)) {
            worker.constructing = worker.repairing = false;
            setIdle(worker);
            return;
        }
        movement.approach(worker, *target, Reach);
        return;
    }
    movement.halt(worker);
    if (target->completed) {
        repair(worker, *target);
        return;
    }
    // At an unfinished structure: take up its construction if nobody works on it.
    SimUnit* other = engine.unit(target->buildUnit);
    // One structure takes one builder; a second worker sent to it goes idle instead of taking
    // over.
    if (other && builderAtWork(*target, other)) {
        worker.constructing = false;
        setIdle(worker);
        return;
    }
    // Only the links are made new. The remaining time and hit points stay as the last builder left
    // them, so construction goes on from there.
    target->buildUnit = worker.id;
    worker.buildUnit = target->id;
    worker.constructing = true;
    worker.buildType = target->type;
    worker.order = Orders::ConstructingBuilding;
    worker.orderTarget = worker.target = target->id;
}

// Mending runs at the speed the target was built: a full repair takes its
// build time. It costs nothing here (the game charges a share of the price).
void Production::repair(SimUnit& worker, SimUnit& target) {
    int full = target.type.maxHitPoints();
    if (target.hitPoints >= full) {
        worker.repairing = false;
        setIdle(worker);
        return;
    }
    worker.repairing = true;
    int total = std::max(1, target.type.buildTime());
    Work& work = workOf(worker);
    // Whole hit points per frame, the fraction carried in the timer.
    work.timer += full;
    // With 400 hit points and a build time of 600, the timer reads 400, 800 and 600 on three
    // frames, giving 0, 1 and 1 points with 400, 200 and 0 carried on. That is two points in three
    // frames, or all 400 in 600. Dividing without the carry would give nothing at all here.
    int gain = work.timer / total;
    work.timer %= total;
    target.hitPoints = std::min(full, target.hitPoints + gain);
    target.lastHealedFrame = engine.frame();
}

// A link alone is not enough, because a worker ordered elsewhere may keep its buildUnit for a
// moment. Its order, the order's target and the owner have to fit as well.
bool Production::builderAtWork(const SimUnit& s, const SimUnit* w) const {
    return w && w->alive && w->buildUnit == s.id && w->order == Orders::ConstructingBuilding &&
           w->orderTarget == s.id && w->owner == s.owner;
}

// A worker leaving its construction (or its way to a site) lets go of it.
void Production::releaseBuilder(SimUnit& worker) {
    if (SimUnit* s = engine.unit(worker.buildUnit)) {
        // Another worker may have taken the structure over, and its link must stay. An add-on
        // keeps its link to the host.
        if (s->buildUnit == worker.id && !s->type.isAddon()) s->buildUnit = -1;
    }
    // On a building these fields describe its add-on or the unit in training, which are not given
    // up here.
    if (worker.type.isWorker()) {
        worker.buildUnit = -1;
        worker.constructing = false;
        worker.buildType = UnitTypes::None;
    }
}

// Advances one unfinished structure by a frame. An add-on needs its host alive, a Terran building
// needs its SCV at work, and structures of the other races go on by themselves. The clock is
// touched only after these checks, so a stalled building loses no time.
void Production::construct(SimUnit& s) {
    if (s.type.isAddon()) {
        const SimUnit* parent = engine.unit(s.attachedTo >= 0 ? s.attachedTo : s.buildUnit);
        if (parent && !parent->alive) {
            orphanAddon(s);
            return;
        }
    } else if (s.type.getRace() == Races::Terran) {
        SimUnit* builder = engine.unit(s.buildUnit);
        if (!builderAtWork(s, builder)) {
            stall(s);
            return;
        }
    }
    Work& work = workOf(s);
    if (work.laidAt == engine.frame()) return;  // building starts on the next frame
    int elapsed = s.type.buildTime() - s.remainingBuildTime;
    if (!countDown(work, s.remainingBuildTime)) {
        int now = s.type.buildTime() - s.remainingBuildTime;
        // Only this frame's growth is added, so damage taken during construction remains. If the
        // curve rises from 100 to 102, a structure shot down to 60 goes to 62. During hold and
        // linger the time stands still and nothing is added.
        if (now != elapsed)
            s.hitPoints = std::min(s.type.maxHitPoints(),
                                   s.hitPoints + hitPointsAt(s.type, now) - hitPointsAt(s.type, elapsed));
        return;
    }
    completeStructure(s);
}

// Without its SCV the structure waits; the links between them are cut.
void Production::stall(SimUnit& s) {
    // Runs again on each frame without a builder and then finds nothing to cut. The worker's order
    // is left alone, as it may already be doing something else.
    if (SimUnit* builder = engine.unit(s.buildUnit))
        if (builder->buildUnit == s.id) {
            builder->buildUnit = -1;
            builder->constructing = false;
            builder->buildType = UnitTypes::None;
        }
    s.buildUnit = -1;
}

void Production::completeStructure(SimUnit& s) {
    s.completed = true;
    s.constructing = false;
    s.buildType = UnitTypes::None;
    s.remainingBuildTime = 0;
    engine.noteCompleted(s);
    setIdle(s);
    // Looked up before the link is cleared on the next line, which would otherwise lose the
    // builder.
    SimUnit* builder = engine.unit(s.buildUnit);
    s.buildUnit = -1;
    if (builder && s.type.isAddon()) {
        builder->constructing = false;
        builder->buildUnit = -1;
        builder->buildType = UnitTypes::None;
        // A host that has been given another order in the meantime keeps it.
        if (builder->order == Orders::BuildAddon) setIdle(*builder);
    } else if (builder && builder->buildUnit == s.id) {
        // The SCV is let go a frame later, as in the game, where it first
        // finds its way out of the finished structure.
        releaseBuilder(*builder);
        clearOrderTargets(*builder);
        builder->order = Orders::ResetCollision;
        // step() compares this with the current frame before it calls stepOut().
        workOf(*builder).doneAt = engine.frame();
    }
    engine.recountSupply(s.owner);
    engine.touch();
}

// A builder done with its structure is idle again and steps out of it.
void Production::stepOut(SimUnit& worker) {
    setIdle(worker);
    Movement& movement = engine.mechanics().movement();
    // The search below reads the grid as it stands, so structures placed or finished since the
    // last refresh have to be entered first.
    movement.occupancy().refresh();
    TilePosition out = movement.paths().nearestOpenTile(worker.position, worker.position);
    // On open ground the nearest tile is the worker's own, and it just moves to the middle of it.
    // With no open tile in range it stays where it is, idle.
    if (out != TilePositions::None) movement.moveTo(worker, PathFinder::centreOf(out));
}

// An add-on whose building is gone belongs to nobody until a building lands
// beside it. Nobody works through it any more: what its owner paid for
// there comes back, and the owner may start it elsewhere.
void Production::orphanAddon(SimUnit& addon) {
    const SimUnit* parent = engine.unit(addon.attachedTo);
    // No parent at all means the building lifted off and left the add-on with its owner. Only a
    // parent that is dead makes it an orphan.
    if (!parent || parent->alive) return;
    addon.attachedTo = -1;
    addon.buildUnit = -1;
    if (addon.owner == engine.neutralPlayer()) return;
    // Has to come before the change of owner, because refunds go to whoever owns the add-on at
    // that moment.
    stopWork(addon);
    engine.changeOwner(addon, engine.neutralPlayer());
}

void Production::attachAddon(SimUnit& building, SimUnit& addon) {
    building.addon = addon.id;
    addon.attachedTo = building.id;
}

// A building lifting off leaves its add-on where it stands, still its
// owner's, for any building of its kind that lands beside it.
void Production::leaveAddon(SimUnit& building) {
    // The add-on is let go only if it still names this building, so one that has joined another
    // building keeps its tie.
    if (SimUnit* addon = engine.unit(building.addon); addon && addon->attachedTo == building.id)
        addon->attachedTo = -1;
    building.addon = -1;
}

// A finished add-on that stands alone at the building's add-on place and is
// of its kind, whoever's it is.
SimUnit* Production::addonLeftBeside(const SimUnit& building) const {
    for (const auto& a : engine.units()) {
        if (!a->alive || !a->completed || !UnitFacts::of(a->type).addon) continue;
        if (a->type.whatBuilds().first != building.type) continue;
        // An add-on whose holder is dead counts as free, even before orphanAddon() has cut the
        // link.
        const SimUnit* holder = engine.unit(a->attachedTo);
        if (holder && holder->alive) continue;
        if (a->tilePosition() == addonTile(building, a->type)) return a.get();
    }
    return nullptr;
}

// A building that lands beside a lone add-on of its kind takes it over, an
// enemy's or nobody's too: it changes hands as a unit taken over does.
void Production::takeAddonBeside(SimUnit& building) {
    SimUnit* addon = addonLeftBeside(building);
    if (!addon) return;
    // Ownership is settled before the two are linked, so a building never holds an add-on of
    // another player through this path.
    if (addon->owner != building.owner) engine.changeOwner(*addon, building.owner);
    attachAddon(building, *addon);
}

// Links a unit with its counterpart from either side: an add-on looks for a host on the ground
// without a living add-on, and a host looks for a lone add-on. Unlike a landing, this never
// changes an owner, so both must already belong to the same player.
void Production::joinAddon(SimUnit& unit) {
    if (!unit.alive) return;
    if (UnitFacts::of(unit.type).addon) {
        for (const auto& b : engine.units()) {
            bool itsKind = b->type == unit.type.whatBuilds().first && b->owner == unit.owner;
            if (!b->alive || b->lifted || !itsKind) continue;
            const SimUnit* had = engine.unit(b->addon);
            if (had && had->alive) continue;
            if (addonTile(*b, unit.type) == unit.tilePosition()) {
                attachAddon(*b, unit);
                return;
            }
        }
    } else if (unit.type.canBuildAddon() && !unit.lifted) {
        SimUnit* addon = addonLeftBeside(unit);
        if (addon && addon->owner == unit.owner) attachAddon(unit, *addon);
    }
}

// Training, research and upgrades are called off with their price given back.
void Production::stopWork(SimUnit& b) {
    while (!b.trainingQueue.empty()) cancelTraining(b, int(b.trainingQueue.size()) - 1);
    // The queue is emptied from the back so that no waiting unit moves to the front and starts in
    // between. These two calls do nothing when no research or upgrade is under way.
    cancelResearch(b);
    cancelUpgrade(b);
}

// --- Training, research, upgrades ---

void Production::train(SimUnit& producer) {
    // The supply test comes first, so the clock stands still while a unit waits for supply.
    if (!startTraining(producer) || !countDown(workOf(producer), producer.remainingTrainTime)) return;
    UnitType type = producer.trainingQueue.front();
    Movement& movement = engine.mechanics().movement();
    // The unit exists before its queue entry goes and supply is recounted, so the recount finds it
    // as a living unit instead of one in training.
    SimUnit& unit = engine.createUnit(producer.owner, type, movement.placeBeside(producer, type));
    producer.trainingQueue.pop_front();
    startNextInQueue(producer);
    // Fresh units head for the rally point.
    Position rally = producer.rallyPosition;
    // A living rally unit is followed to where it is now; the stored position serves when there is
    // none.
    if (const SimUnit* r = engine.unit(producer.rallyUnit); r && r->alive) rally = r->position;
    if (rally != Positions::None && engine.terrain().containsPosition(rally) && type.canMove()) {
        unit.order = Orders::Move;
        unit.orderTargetPosition = unit.targetPosition = rally;
        movement.moveTo(unit, rally);
    }
}

void Production::research(SimUnit& b) {
    if (!countDown(workOf(b), b.remainingResearchTime)) return;
    SimPlayer& p = engine.player(b.owner);
    p.researching.erase(b.tech);
    p.researched.insert(b.tech);
    // Clearing this stops step() from calling here again, where the used-up counters would finish
    // the same work once more.
    b.tech = TechTypes::None;
    setIdle(b);
}

void Production::upgrade(SimUnit& b) {
    if (!countDown(workOf(b), b.remainingUpgradeTime)) return;
    SimPlayer& p = engine.player(b.owner);
    p.upgrading.erase(b.upgrade);
    p.upgradeLevels[b.upgrade] = levelOf(p, b.upgrade) + 1;
    b.upgrade = UpgradeTypes::None;
    setIdle(b);
}

// --- Changes of state ---

// The tank becomes the other mode's type in place: the same unit, its hit
// points kept, no new unit for anyone to hear of.
void Production::changeMode(SimUnit& tank) {
    Work& work = workOf(tank);
    // The mode changes on the call that brings the timer to zero, so a timer of 3 means two
    // waiting frames and the change on the third.
    if (--work.timer > 0) return;
    bool sieging = tank.order == Orders::Sieging;
    tank.type = sieging ? UnitTypes::Terran_Siege_Tank_Siege_Mode : UnitTypes::Terran_Siege_Tank_Tank_Mode;
    tank.sieged = sieging;
    setIdle(tank);
    engine.touch();
}

void Production::land(SimUnit& b) {
    Movement& movement = engine.mechanics().movement();
    // Nothing is decided until the flight has ended, so the site is tested on arrival and not on
    // the way.
    if (movement.isWalking(b)) return;
    TilePosition tile = siteOf(b.orderTargetPosition, b.type);
    bool there = b.position.getApproxDistance(b.orderTargetPosition) <= SiteArrivalPixels;
    if (there && CommandRules(engine).canBuildHere(&b, tile, b.type, false, b.owner)) {
        // Arrival allows a few pixels of error. The exact centre is set so that the building's
        // tile, the grid and the add-on place all agree with the site.
        b.position = b.orderTargetPosition;
        b.lifted = false;
        b.velocityX = b.velocityY = 0;
        movement.occupancy().invalidate();
        // Needs the final position, from which the add-on's tile is worked out.
        takeAddonBeside(b);
        engine.touch();
    } else if (!there) {
        // Stopped short of the site, so the flight is taken up again and the order stays.
        movement.moveTo(b, b.orderTargetPosition);
        return;
    }
    // Reached after a landing and also when the site is blocked on arrival; in that case the
    // building stays in the air and waits for a new order.
    setIdle(b);
}

}  // namespace sim
