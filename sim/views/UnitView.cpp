/*
 * Answers questions about one unit from the engine's current record, filtered by what the
 * observing player may access, and passes orders on as commands. Getters that depend on the unit's
 * state call seen() afresh and fall back to a value such as 0, false, nullptr or Unknown when it
 * yields null. ownDeadUnit() and startNeutral() go round that filter for the player's own dead and
 * for neutral units of the match's start. Orders run through issue() to issueCommand(), which
 * hands them to the engine and reports the outcome to the view; canIssueCommand() asks for the
 * verdict without giving the order.
 */
#include "UnitView.h"

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "mechanics/Abilities.h"
#include "mechanics/UpgradeEffects.h"
#include "mechanics/WeaponRules.h"
#include "views/GameView.h"

namespace sim {

using namespace BWAPI;

namespace {

// The orders a unit rests in when nothing has been asked of it.
bool isRestingOrder(Order order) {
    // HoldPosition, Patrol and Follow are not among them, so a unit standing still under such an
    // order is not idle to isIdle().
    return order == Orders::PlayerGuard || order == Orders::Guard || order == Orders::Stop ||
           order == Orders::Nothing || order == Orders::Medic;
}

// The host still answers the owner and type of a player's own unit after its
// death, so that onUnitDestroy can tell whose unit died.
const SimUnit* ownDeadUnit(const GameView& view, int id) {
    // The owner test limits this to the observer's units: a dead enemy yields null, and
    // getPlayer() and getType() then answer neutral and Unknown.
    const SimUnit* u = view.engine().unit(id);
    return u && !u->alive && u->owner == view.observer() ? u : nullptr;
}

}  // namespace

// The gate for the getters below: null when the engine has no such unit or the observer may not
// access it. The lookup is repeated on each call, so a handle kept across frames follows the unit
// as access comes and goes. Callers here use the pointer at once and do not keep it.
const SimUnit* UnitView::seen() const {
    const SimUnit* u = view.engine().unit(unitId);
    return u && view.engine().isAccessibleTo(view.observer(), *u) ? u : nullptr;
}

// A negative id means no unit. Access is not tested here: the handle of a unit out of sight may be
// returned, and its own seen() then withholds the details.
Unit* UnitView::handle(int id) const { return id >= 0 ? view.unitHandle(id) : nullptr; }

// --- Identity and vital numbers ---

Player* UnitView::getPlayer() const {
    const SimUnit* u = seen();
    if (!u) u = ownDeadUnit(view, unitId);
    return view.playerHandle(u ? u->owner : view.engine().neutralPlayer());
}

UnitType UnitView::getType() const {
    const SimUnit* u = seen();
    if (!u) u = ownDeadUnit(view, unitId);
    return u ? u->type : UnitTypes::Unknown;
}
Position UnitView::getPosition() const { const SimUnit* u = seen(); return u ? u->position : Positions::Unknown; }
TilePosition UnitView::getTilePosition() const {
    const SimUnit* u = seen();
    return u ? u->tilePosition() : TilePositions::Unknown;
}
double UnitView::getAngle() const { const SimUnit* u = seen(); return u ? u->angle : 0; }
double UnitView::getVelocityX() const { const SimUnit* u = seen(); return u ? u->velocityX : 0; }
double UnitView::getVelocityY() const { const SimUnit* u = seen(); return u ? u->velocityY : 0; }
// An unseen unit gives the coordinates of Positions::Unknown rather than 0, because 0 would be a
// real place on the map.
int UnitView::getLeft() const { const SimUnit* u = seen(); return u ? u->left() : Positions::Unknown.x(); }
int UnitView::getTop() const { const SimUnit* u = seen(); return u ? u->top() : Positions::Unknown.y(); }
int UnitView::getRight() const { const SimUnit* u = seen(); return u ? u->right() : Positions::Unknown.x(); }
int UnitView::getBottom() const { const SimUnit* u = seen(); return u ? u->bottom() : Positions::Unknown.y(); }
int UnitView::getHitPoints() const { const SimUnit* u = seen(); return u ? u->hitPoints : 0; }
int UnitView::getShields() const { const SimUnit* u = seen(); return u ? u->shields : 0; }
int UnitView::getEnergy() const { const SimUnit* u = seen(); return u ? u->energy : 0; }
int UnitView::getResources() const { const SimUnit* u = seen(); return u ? u->resources : 0; }
int UnitView::getGroundWeaponCooldown() const { const SimUnit* u = seen(); return u ? u->groundWeaponCooldown : 0; }
int UnitView::getAirWeaponCooldown() const { const SimUnit* u = seen(); return u ? u->airWeaponCooldown : 0; }
int UnitView::getKillCount() const { const SimUnit* u = seen(); return u ? u->killCount : 0; }

// --- Distances ---

int UnitView::getDistance(Unit* target) const {
    const SimUnit* u = seen();
    // The cast needs each Unit passed in to be a UnitView. The target has to pass its own seen()
    // too, so no distance is given to a unit the observer cannot access.
    const SimUnit* t = target ? static_cast<UnitView*>(target)->seen() : nullptr;
    // The largest int stands for no distance, so a caller's test such as d <= 128 fails for it.
    return u && t ? boxDistance(*u, *t) : 0x7fffffff;
}

int UnitView::getDistance(Position target) const {
    const SimUnit* u = seen();
    return u ? boxDistance(*u, target) : 0x7fffffff;
}

bool UnitView::hasPath(Unit* target) const {
    const SimUnit* t = target ? static_cast<UnitView*>(target)->seen() : nullptr;
    return t && hasPath(t->position);
}

bool UnitView::hasPath(Position target) const {
    const SimUnit* u = seen();
    if (!u) return false;
    // Anything in the air, a lifted building included, ignores terrain, so it must be caught
    // before the ground query; the target is then not examined.
    if (u->type.isFlyer() || u->lifted) return true;
    return view.engine().terrain().hasPath(u->position, target);
}

// --- Work in progress ---

int UnitView::getRemainingBuildTime() const { const SimUnit* u = seen(); return u ? u->remainingBuildTime : 0; }
int UnitView::getRemainingTrainTime() const { const SimUnit* u = seen(); return u ? u->remainingTrainTime : 0; }
int UnitView::getRemainingResearchTime() const {
    const SimUnit* u = seen();
    return u ? u->remainingResearchTime : 0;
}
int UnitView::getRemainingUpgradeTime() const {
    const SimUnit* u = seen();
    return u ? u->remainingUpgradeTime : 0;
}
std::list<UnitType> UnitView::getTrainingQueue() const {
    const SimUnit* u = seen();
    return u ? std::list<UnitType>(u->trainingQueue.begin(), u->trainingQueue.end()) : std::list<UnitType>();
}
TechType UnitView::getTech() const { const SimUnit* u = seen(); return u ? u->tech : TechTypes::None; }
UpgradeType UnitView::getUpgrade() const { const SimUnit* u = seen(); return u ? u->upgrade : UpgradeTypes::None; }
UnitType UnitView::getBuildType() const { const SimUnit* u = seen(); return u ? u->buildType : UnitTypes::None; }

// --- Relations ---

Unit* UnitView::getBuildUnit() const { const SimUnit* u = seen(); return u ? handle(u->buildUnit) : nullptr; }
// The record stores relations as unit ids; handle() turns them into handles and a negative id into
// nullptr.
Unit* UnitView::getTarget() const { const SimUnit* u = seen(); return u ? handle(u->target) : nullptr; }
Position UnitView::getTargetPosition() const {
    const SimUnit* u = seen();
    return u ? u->targetPosition : Positions::Unknown;
}
Order UnitView::getOrder() const { const SimUnit* u = seen(); return u ? u->order : Orders::Unknown; }
Unit* UnitView::getOrderTarget() const { const SimUnit* u = seen(); return u ? handle(u->orderTarget) : nullptr; }
Position UnitView::getOrderTargetPosition() const {
    const SimUnit* u = seen();
    return u ? u->orderTargetPosition : Positions::Unknown;
}
Position UnitView::getRallyPosition() const {
    const SimUnit* u = seen();
    return u ? u->rallyPosition : Positions::Unknown;
}
Unit* UnitView::getAddon() const { const SimUnit* u = seen(); return u ? handle(u->addon) : nullptr; }
Unit* UnitView::getTransport() const { const SimUnit* u = seen(); return u ? handle(u->transport) : nullptr; }

// Passengers are hidden from everyone but their owner: an enemy Dropship in
// sight shows no cargo.
Unitset UnitView::getLoadedUnits() const {
    Unitset loaded;
    const SimUnit* u = seen();
    if (!u) return loaded;
    for (int id : u->loadedUnits) {
        const SimUnit* passenger = view.engine().unit(id);
        if (passenger && view.engine().isAccessibleTo(view.observer(), *passenger)) loaded.insert(handle(id));
    }
    return loaded;
}

// Distance is measured between the units' boxes, and a unit exactly at the radius still counts.
// Units loaded in a transport are not skipped here, unlike in getUnitsInWeaponRange().
Unitset UnitView::getUnitsInRadius(int radius) const {
    Unitset found;
    const SimUnit* u = seen();
    if (!u) return found;
    for (Unit* other : view.getAllUnits()) {
        const SimUnit* o = view.engine().unit(other->getID());
        if (o != u && boxDistance(*u, *o) <= radius) found.insert(found.end(), other);
    }
    return found;
}

Unitset UnitView::getUnitsInWeaponRange(WeaponType weapon) const {
    Unitset found;
    const SimUnit* u = seen();
    if (!u || weapon == WeaponTypes::None) return found;
    // The owner's range upgrades (U-238 Shells, Charon Boosters) count.
    WeaponRules rules(view.engine());
    for (Unit* other : view.getAllUnits()) {
        const SimUnit* o = view.engine().unit(other->getID());
        if (o == u || o->isLoaded()) continue;
        // A lifted building counts as an air target although its type is no flyer, so a weapon
        // that hits only ground leaves it out.
        bool flying = o->type.isFlyer() || o->lifted;
        if (flying ? !weapon.targetsAir() : !weapon.targetsGround()) continue;
        int d = boxDistance(*u, *o);
        // Both ends count: with a minimum of 64 and a maximum of 384, distances 64 and 384 are in
        // range and 63 is not.
        if (d >= weapon.minRange() && d <= rules.maxRange(*u, weapon)) found.insert(found.end(), other);
    }
    return found;
}

// --- States ---

bool UnitView::exists() const { return seen() != nullptr; }
bool UnitView::isVisible() const {
    const SimUnit* u = seen();
    // A second test on top of access, so exists() does not imply this.
    return u && view.engine().isVisibleTo(view.observer(), *u);
}
bool UnitView::isDetected() const {
    const SimUnit* u = seen();
    return u && view.engine().isDetectedBy(view.observer(), *u);
}
bool UnitView::isCompleted() const { const SimUnit* u = seen(); return u && u->completed; }
bool UnitView::isMorphing() const { const SimUnit* u = seen(); return u && u->morphing; }

// An unfinished Terran structure is under construction only while a worker
// is at it; an add-on builds itself.
bool UnitView::isBeingConstructed() const {
    const SimUnit* u = seen();
    if (!u || u->completed || !u->type.isBuilding() || u->morphing) return false;
    // For a Terran building other than an add-on the worker decides: an unfinished Barracks with
    // buildUnit -1 gives false, while an unfinished Machine Shop gives true without one. Buildings
    // of the other races need no worker once they are started.
    return u->type.isAddon() || u->buildUnit >= 0 || u->type.getRace() != Races::Terran;
}

bool UnitView::isConstructing() const { const SimUnit* u = seen(); return u && u->constructing; }

bool UnitView::isIdle() const {
    const SimUnit* u = seen();
    if (!u || !u->completed || u->morphing || u->constructing) return false;
    // A building can be at work while its main order is a resting one, so training, research and
    // upgrades are checked before the order.
    if (!u->trainingQueue.empty() || u->tech != TechTypes::None || u->upgrade != UpgradeTypes::None) return false;
    return isRestingOrder(u->order);
}

bool UnitView::isLifted() const { const SimUnit* u = seen(); return u && u->lifted; }
bool UnitView::isLoaded() const { const SimUnit* u = seen(); return u && u->isLoaded(); }
bool UnitView::isInvincible() const { const SimUnit* u = seen(); return u && (u->invincible || u->type.isInvincible()); }
bool UnitView::isCloaked() const { const SimUnit* u = seen(); return u && u->cloaked; }
bool UnitView::isBurrowed() const { const SimUnit* u = seen(); return u && u->burrowed; }
bool UnitView::isSieged() const {
    const SimUnit* u = seen();
    return u && (u->sieged || u->type == UnitTypes::Terran_Siege_Tank_Siege_Mode);
}
bool UnitView::isStuck() const { const SimUnit* u = seen(); return u && u->stuck; }
bool UnitView::isTraining() const { const SimUnit* u = seen(); return u && !u->trainingQueue.empty(); }
bool UnitView::isResearching() const { const SimUnit* u = seen(); return u && u->tech != TechTypes::None; }
bool UnitView::isUpgrading() const { const SimUnit* u = seen(); return u && u->upgrade != UpgradeTypes::None; }
// Only Protoss structures need power.
bool UnitView::isUnpowered() const { return false; }
bool UnitView::isUnderAttack() const {
    const SimUnit* u = seen();
    // The end frame still counts: with underAttackUntil 100 the unit is under attack in frame 100
    // and no longer in 101.
    return u && u->underAttackUntil >= view.engine().frame();
}
bool UnitView::isAttacking() const { const SimUnit* u = seen(); return u && u->attacking; }
// On its way from the frame it is sent, still turning or speeding up, until it arrives.
bool UnitView::isMoving() const {
    const SimUnit* u = seen();
    return u && (u->velocityX != 0 || u->velocityY != 0 || view.engine().mechanics().movement().isWalking(*u));
}
bool UnitView::isRepairing() const { const SimUnit* u = seen(); return u && u->repairing; }
bool UnitView::isCarryingGas() const { const SimUnit* u = seen(); return u && u->carryingGas; }
bool UnitView::isCarryingMinerals() const { const SimUnit* u = seen(); return u && u->carryingMinerals; }
bool UnitView::isGatheringGas() const { const SimUnit* u = seen(); return u && u->gatheringGas; }
bool UnitView::isGatheringMinerals() const { const SimUnit* u = seen(); return u && u->gatheringMinerals; }
bool UnitView::isBeingGathered() const { const SimUnit* u = seen(); return u && u->beingGathered; }
bool UnitView::isSelected() const { const SimUnit* u = seen(); return u && u->selected; }

// --- Identity, counts and timers ---

int UnitView::getReplayID() const { return seen() ? unitId : 0; }
Region* UnitView::getRegion() const {
    const SimUnit* u = seen();
    return u ? view.getRegionAt(u->position) : nullptr;
}
int UnitView::getResourceGroup() const {
    const SimUnit* u = seen();
    // Tests the first type, as ResourceGroups does, so a resource whose type has changed since
    // keeps its group.
    return u && u->initialType.isResourceContainer() ? view.resourceGroupOf(unitId) : 0;
}
int UnitView::getSpiderMineCount() const {
    const SimUnit* u = seen();
    // The ability is looked up on the type, so the count stays 0 for units that cannot lay mines.
    return u && u->type.abilities().count(TechTypes::Spider_Mines) ? u->spiderMineCount : 0;
}
int UnitView::getUpgradeLevel(UpgradeType upgrade) const {
    const SimUnit* u = seen();
    // Only an upgrade the unit's type uses counts: a Marine answers for U-238 Shells but gives 0
    // for Charon Boosters, even if its owner has both.
    if (!u || !upgrade.whatUses().count(u->type)) return 0;
    // Levels belong to the player, not the unit, so they are read from the owner's table.
    return UpgradeEffects::level(view.engine().player(u->owner).upgradeLevels, upgrade);
}
// The game counts the stim timer down in steps of several frames.
int UnitView::getStimTimer() const {
    const SimUnit* u = seen();
    // Rounds up, so the timer reaches 0 only when the effect ends and agrees with isStimmed().
    // With a step of 8, for example, 17 frames give (17 + 7) / 8 = 3, 1 frame gives 1 and 0 gives
    // 0.
    return u ? (u->stimFrames + Abilities::StimTimerStep - 1) / Abilities::StimTimerStep : 0;
}
// A spell (a Scanner Sweep) goes when its timer runs out.
int UnitView::getRemoveTimer() const {
    const SimUnit* u = seen();
    return u && u->type.isSpell() ? u->spellTimer : 0;
}
// Carriers, Reavers, Devourers and spells with a cooldown, timers of the
// other races' spells and of the Terran spells that have no effect here:
// none of them ever runs in this host.
int UnitView::getAcidSporeCount() const { return 0; }
// Constants that do not consult seen(), so they are the same for units in and out of sight.
int UnitView::getInterceptorCount() const { return 0; }
int UnitView::getScarabCount() const { return 0; }
int UnitView::getSpellCooldown() const { return 0; }
int UnitView::getDefenseMatrixPoints() const { return 0; }
int UnitView::getDefenseMatrixTimer() const { return 0; }
int UnitView::getEnsnareTimer() const { return 0; }
int UnitView::getIrradiateTimer() const { return 0; }
int UnitView::getLockdownTimer() const { return 0; }
int UnitView::getMaelstromTimer() const { return 0; }
int UnitView::getOrderTimer() const { return 0; }
int UnitView::getPlagueTimer() const { return 0; }
int UnitView::getStasisTimer() const { return 0; }

// --- The match's start ---

// Static neutral units keep their first picture even out of sight.
const SimUnit* UnitView::startNeutral() const {
    // Looks the unit up without the access test, which is what lets the first picture outlast
    // sight of the unit. A unit that was not neutral at the start gives null, even the observer's
    // own.
    const SimUnit* u = view.engine().unit(unitId);
    return u && u->neutralAtStart ? u : nullptr;
}
UnitType UnitView::getInitialType() const {
    const SimUnit* u = startNeutral();
    return u ? u->initialType : UnitTypes::Unknown;
}
Position UnitView::getInitialPosition() const {
    const SimUnit* u = startNeutral();
    return u ? u->initialPosition : Positions::Unknown;
}
TilePosition UnitView::getInitialTilePosition() const {
    const SimUnit* u = startNeutral();
    if (!u) return TilePositions::Unknown;
    // The position is the centre, so half the size, 16 pixels a tile, is taken off to reach the
    // top left corner. A field 2 tiles wide and 1 high at (320, 240) gives ((320 - 32) / 32, (240
    // - 16) / 32) = (9, 7).
    return TilePosition((u->initialPosition.x() - u->initialType.tileWidth() * 16) / 32,
                        (u->initialPosition.y() - u->initialType.tileHeight() * 16) / 32);
}
int UnitView::getInitialHitPoints() const { const SimUnit* u = startNeutral(); return u ? u->initialHitPoints : 0; }
int UnitView::getInitialResources() const { const SimUnit* u = startNeutral(); return u ? u->initialResources : 0; }

// --- Orders given and taken ---

// Only the orders this player gave; another player's are its own business.
int UnitView::getLastCommandFrame() const {
    const SimUnit* u = seen();
    // A unit without an accepted order answers 0, the same as for an order given by another
    // player.
    if (!u || !u->lastAcceptedOrder.accepted) return 0;
    const OrderRecord& r = u->lastAcceptedOrder;
    return r.player == view.observer() ? r.frame : 0;
}
UnitCommand UnitView::getLastCommand() const {
    const SimUnit* u = seen();
    if (!u || !u->lastAcceptedOrder.accepted) return UnitCommand();
    const OrderRecord& r = u->lastAcceptedOrder;
    if (r.player != view.observer()) return UnitCommand();
    // The command is rebuilt from the record, where the target is kept as an id and has to become
    // a handle again. UnitCommand takes a Unit that is not const, hence the cast in this const
    // method.
    return UnitCommand(const_cast<UnitView*>(this), r.command, handle(r.target), r.position, r.extra);
}
Player* UnitView::getLastAttackingPlayer() const {
    const SimUnit* u = seen();
    // The attacker is looked up without the access test, so a hit from out of sight can still name
    // the player behind it.
    const SimUnit* attacker = u ? view.engine().unit(u->lastAttacker) : nullptr;
    return attacker ? view.playerHandle(attacker->owner) : nullptr;
}
// What a building does beside its main order: training; a cloaked unit keeps its cloak up.
Order UnitView::getSecondaryOrder() const {
    const SimUnit* u = seen();
    if (!u) return Orders::Unknown;
    // Training comes first, so a cloaked unit with a queue reports Train.
    if (!u->trainingQueue.empty()) return Orders::Train;
    // A permanent cloak needs no order to keep it up, so such units fall through to Nothing.
    if (u->cloaked && !u->type.hasPermanentCloak()) return Orders::Cloak;
    return Orders::Nothing;
}
Unit* UnitView::getRallyUnit() const { const SimUnit* u = seen(); return u ? handle(u->rallyUnit) : nullptr; }
// Nydus Canals, power-ups, Carriers and Hatcheries do not exist here.
Unit* UnitView::getNydusExit() const { return nullptr; }
Unit* UnitView::getPowerUp() const { return nullptr; }
Unit* UnitView::getCarrier() const { return nullptr; }
Unitset UnitView::getInterceptors() const { return Unitset(); }
Unit* UnitView::getHatchery() const { return nullptr; }
Unitset UnitView::getLarva() const { return Unitset(); }

// --- Further states ---

// Nuclear missiles are not built here.
bool UnitView::hasNuke() const { return false; }
bool UnitView::isAccelerating() const {
    const SimUnit* u = seen();
    return u && view.engine().mechanics().movement().isAccelerating(*u);
}
bool UnitView::isBraking() const {
    const SimUnit* u = seen();
    return u && view.engine().mechanics().movement().isBraking(*u);
}
bool UnitView::isStartingAttack() const {
    const SimUnit* u = seen();
    // True only in the frame of the shot itself, so a caller that does not ask in each frame can
    // miss it.
    return u && u->lastFireFrame == view.engine().frame();
}
// A shot is all of an attack's animation here.
bool UnitView::isAttackFrame() const { return isStartingAttack(); }
bool UnitView::isBeingHealed() const {
    const SimUnit* u = seen();
    // Also a matter of one frame: healed in frame 50, the unit answers true in 50 and false in 51
    // unless the healing goes on.
    return u && u->lastHealedFrame == view.engine().frame();
}
bool UnitView::isBlind() const { const SimUnit* u = seen(); return u && u->blind; }
bool UnitView::isStimmed() const { const SimUnit* u = seen(); return u && u->stimFrames > 0; }
// Read from the current order alone, as the next two are, so it ends as soon as the order changes.
bool UnitView::isFollowing() const { const SimUnit* u = seen(); return u && u->order == Orders::Follow; }
bool UnitView::isHoldingPosition() const { const SimUnit* u = seen(); return u && u->order == Orders::HoldPosition; }
bool UnitView::isPatrolling() const { const SimUnit* u = seen(); return u && u->order == Orders::Patrol; }
// A tank changing mode cannot be stopped halfway.
bool UnitView::isInterruptible() const {
    const SimUnit* u = seen();
    return u && u->order != Orders::Sieging && u->order != Orders::Unsieging;
}
// A Bunker's crew stands at the Bunker's centre and shoots from there.
bool UnitView::isInWeaponRange(Unit* target) const {
    const SimUnit* u = seen();
    const SimUnit* t = target ? static_cast<UnitView*>(target)->seen() : nullptr;
    if (!u || !t || u == t) return false;
    // The choice depends on the target, since a unit may have one weapon for air and another for
    // ground; None means it has nothing to fire at this target.
    WeaponType weapon = WeaponRules::weaponAgainst(*u, *t);
    if (weapon == WeaponTypes::None) return false;
    int d = boxDistance(*u, *t);
    // The same inclusive band as in getUnitsInWeaponRange(), with the shooter passed along because
    // its maximum range depends on it.
    return d >= weapon.minRange() && d <= WeaponRules(view.engine()).maxRange(*u, weapon);
}
bool UnitView::isVisible(Player* player) const {
    const SimUnit* u = seen();
    // seen() still applies, so the observer learns what another player sees only of units it can
    // access itself. A null player gives false.
    return u && player && view.engine().isVisibleTo(player->getID(), *u);
}
// Spells of the other races, and Terran spells that have no effect here.
bool UnitView::isDefenseMatrixed() const { return false; }
bool UnitView::isEnsnared() const { return false; }
bool UnitView::isHallucination() const { return false; }
bool UnitView::isIrradiated() const { return false; }
bool UnitView::isLockedDown() const { return false; }
bool UnitView::isMaelstrommed() const { return false; }
bool UnitView::isParasited() const { return false; }
bool UnitView::isPlagued() const { return false; }
bool UnitView::isStasised() const { return false; }
bool UnitView::isUnderDarkSwarm() const { return false; }
bool UnitView::isUnderDisruptionWeb() const { return false; }
bool UnitView::isUnderStorm() const { return false; }

// --- Orders ---

bool UnitView::issue(UnitCommandType type, Unit* target, Position position, int extra) {
    // The order methods below meet here, so they take the same path through issueCommand() as a
    // command built by the caller.
    return issueCommand(UnitCommand(this, type, target, position, extra));
}

bool UnitView::issueCommand(UnitCommand command) {
    // Whatever unit the caller put into the command is replaced, so a handle can order only its
    // own unit.
    command.unit = this;
    bool accepted = view.engine().issue(view.observer(), command);
    // Read right after issue(), while lastRefusal() still belongs to this order. It is passed on
    // whether or not the order was accepted.
    view.noteError(view.engine().lastRefusal());
    return accepted;
}

namespace {

// The command's extra word for an order that may wait its turn.
int queued(bool shiftQueueCommand) { return shiftQueueCommand ? 1 : -1; }

}  // namespace

namespace C = UnitCommandTypes;

// queued() fills the command's extra field with 1 or -1. Other commands put a type id or a
// training slot in the same field, so its meaning depends on the command type.
bool UnitView::attack(Unit* target, bool q) { return issue(C::Attack_Unit, target, Positions::None, queued(q)); }
bool UnitView::attack(Position target, bool q) { return issue(C::Attack_Position, nullptr, target, queued(q)); }
bool UnitView::build(TilePosition where, UnitType type) {
    // Tiles become pixels here, 32 to a tile: tile (10, 5) is sent as (320, 160). The building's
    // type travels as its id in the extra field.
    return issue(C::Build, nullptr, Position(where), type.getID());
}
bool UnitView::buildAddon(UnitType type) { return issue(C::Build_Addon, nullptr, Positions::None, type.getID()); }
bool UnitView::train(UnitType type) { return issue(C::Train, nullptr, Positions::None, type.getID()); }
bool UnitView::research(TechType tech) { return issue(C::Research, nullptr, Positions::None, tech.getID()); }
bool UnitView::upgrade(UpgradeType upgrade) {
    return issue(C::Upgrade, nullptr, Positions::None, upgrade.getID());
}
bool UnitView::setRallyPoint(Position target) { return issue(C::Set_Rally_Position, nullptr, target); }
bool UnitView::setRallyPoint(Unit* target) { return issue(C::Set_Rally_Unit, target); }
bool UnitView::move(Position target, bool q) { return issue(C::Move, nullptr, target, queued(q)); }
bool UnitView::patrol(Position target, bool q) { return issue(C::Patrol, nullptr, target, queued(q)); }
bool UnitView::holdPosition(bool q) { return issue(C::Hold_Position, nullptr, Positions::None, queued(q)); }
bool UnitView::stop(bool q) { return issue(C::Stop, nullptr, Positions::None, queued(q)); }
bool UnitView::follow(Unit* target, bool q) { return issue(C::Follow, target, Positions::None, queued(q)); }
bool UnitView::gather(Unit* target, bool q) { return issue(C::Gather, target, Positions::None, queued(q)); }
bool UnitView::returnCargo(bool q) { return issue(C::Return_Cargo, nullptr, Positions::None, queued(q)); }
bool UnitView::repair(Unit* target, bool q) { return issue(C::Repair, target, Positions::None, queued(q)); }
bool UnitView::rightClick(Unit* target, bool q) { return issue(C::Right_Click_Unit, target, Positions::None, queued(q)); }
bool UnitView::rightClick(Position target, bool q) {
    return issue(C::Right_Click_Position, nullptr, target, queued(q));
}
bool UnitView::lift() { return issue(C::Lift); }
bool UnitView::land(TilePosition where) { return issue(C::Land, nullptr, Position(where)); }
bool UnitView::cloak() { return issue(C::Cloak); }
bool UnitView::decloak() { return issue(C::Decloak); }
bool UnitView::siege() { return issue(C::Siege); }
bool UnitView::unsiege() { return issue(C::Unsiege); }
bool UnitView::load(Unit* target, bool q) { return issue(C::Load, target, Positions::None, queued(q)); }
bool UnitView::unloadAll(bool q) { return issue(C::Unload_All, nullptr, Positions::None, queued(q)); }
bool UnitView::haltConstruction() { return issue(C::Halt_Construction); }
bool UnitView::cancelConstruction() { return issue(C::Cancel_Construction); }
bool UnitView::cancelAddon() { return issue(C::Cancel_Addon); }
// A negative slot chooses the command without a slot; 0 and up names one place in the queue. The
// slot goes along as the extra value in both cases.
bool UnitView::cancelTrain(int slot) { return issue(slot < 0 ? C::Cancel_Train : C::Cancel_Train_Slot, nullptr, Positions::None, slot); }
bool UnitView::cancelResearch() { return issue(C::Cancel_Research); }
bool UnitView::cancelUpgrade() { return issue(C::Cancel_Upgrade); }
// The three overloads send different command types for a tech aimed at nothing, at a place or at a
// unit. The tech's id takes the extra field, so none of them has a queue flag.
bool UnitView::useTech(TechType tech) { return issue(C::Use_Tech, nullptr, Positions::None, tech.getID()); }
bool UnitView::useTech(TechType tech, Position target) {
    return issue(C::Use_Tech_Position, nullptr, target, tech.getID());
}
bool UnitView::useTech(TechType tech, Unit* target) {
    return issue(C::Use_Tech_Unit, target, Positions::None, tech.getID());
}

bool UnitView::canIssueCommand(UnitCommand command) const {
    // As in issueCommand(), the command is always about this unit; the cast is needed because the
    // method is const.
    command.unit = const_cast<UnitView*>(this);
    Error reason = view.engine().check(view.observer(), command);
    // Reported to the view as after a real order, so asking has an effect beyond the returned
    // bool.
    view.noteError(reason);
    return reason == Errors::None;
}

// Orders of mechanics the host keeps, and of those it has not (morphs,
// burrowing, the flag of Capture the Flag), which it refuses.
bool UnitView::unload(Unit* target) { return issue(C::Unload, target); }
bool UnitView::unloadAll(Position target, bool q) { return issue(C::Unload_All_Position, nullptr, target, queued(q)); }
// Nothing is refused in this class: the order goes to the engine like the others, so the refusal
// also reaches noteError().
bool UnitView::morph(UnitType type) { return issue(C::Morph, nullptr, Positions::None, type.getID()); }
bool UnitView::burrow() { return issue(C::Burrow); }
bool UnitView::unburrow() { return issue(C::Unburrow); }
bool UnitView::cancelMorph() { return issue(C::Cancel_Morph); }
// The flag's tile goes out in pixels, like the tiles of build() and land().
bool UnitView::placeCOP(TilePosition target) { return issue(C::Place_COP, nullptr, Position(target)); }

}  // namespace sim
