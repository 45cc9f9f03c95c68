/*
 * Declares the interface through which a module reads a unit and gives it orders; it holds no data
 * and no code, so the host supplies the behaviour by deriving from it. Callers work with Unit
 * pointers: they check that the unit can be seen, read its numbers, relations and states, and then
 * issue an order whose bool result says whether it was taken. The order methods have counterparts
 * among the UnitCommand factories, so an order can be given directly or passed as a value to
 * issueCommand().
 */
#pragma once
#include <list>

#include "Handles.h"
#include "Order.h"
#include "Position.h"
#include "TechType.h"
#include "UnitCommand.h"
#include "UnitType.h"
#include "UpgradeType.h"
#include "WeaponType.h"

namespace BWAPI {

// Player and Region appear here just as pointers, so a declaration is enough. Types passed or
// returned by value, such as UnitCommand and Position, have their headers included above.
class Player;
class Region;

// A unit as the asking player sees it. A unit that the player cannot access
// (an enemy in fog, a destroyed unit) answers exists() false, getType()
// UnitTypes::Unknown and getPosition() Positions::Unknown.
class Unit {
public:
    // Virtual so that deleting a host's unit through a Unit pointer runs the derived destructor.
    virtual ~Unit() = default;

    // Identity and vital numbers.
    virtual int getID() const = 0;
    virtual int getReplayID() const = 0;
    virtual Player* getPlayer() const = 0;
    virtual UnitType getType() const = 0;
    // The centre of the unit in pixels. Positions::Unknown is (32000, 32064), which looks like an
    // ordinary point to arithmetic, so check the position or exists() before computing with it.
    virtual Position getPosition() const = 0;
    // Converting getPosition() gives another tile for a large building. With 32-pixel tiles, a
    // footprint of 4 by 3 tiles at tile (10, 10) has its centre at pixel (384, 368), which
    // converts to tile (12, 11).
    virtual TilePosition getTilePosition() const = 0;  // top-left tile of its footprint
    virtual double getAngle() const = 0;
    // Velocities are in pixels per frame, along x here and y below.
    virtual double getVelocityX() const = 0;
    virtual double getVelocityY() const = 0;
    virtual Region* getRegion() const = 0;
    // These four edges, in pixels, bound the box that the distance methods measure from.
    virtual int getLeft() const = 0;
    virtual int getTop() const = 0;
    virtual int getRight() const = 0;
    virtual int getBottom() const = 0;
    virtual int getHitPoints() const = 0;
    virtual int getShields() const = 0;
    virtual int getEnergy() const = 0;
    virtual int getResources() const = 0;
    // Resources that lie together (one base's fields and geyser) share a group.
    virtual int getResourceGroup() const = 0;
    virtual int getKillCount() const = 0;
    virtual int getAcidSporeCount() const = 0;
    virtual int getInterceptorCount() const = 0;
    virtual int getScarabCount() const = 0;
    virtual int getSpiderMineCount() const = 0;
    // Frames until the weapon can fire again; 0 means it is ready. Ground and air weapons are
    // asked separately because a unit may have both.
    virtual int getGroundWeaponCooldown() const = 0;
    virtual int getAirWeaponCooldown() const = 0;
    virtual int getSpellCooldown() const = 0;
    // The owner's level of the upgrade when it applies to this unit, else 0.
    virtual int getUpgradeLevel(UpgradeType upgrade) const = 0;

    // What the unit was when the match began; only units that were neutral
    // then (mineral fields, geysers) answer, others answer Unknown or 0.
    virtual UnitType getInitialType() const = 0;
    // A value from the start of the match, so for a resource it can still be used while
    // getPosition() answers Positions::Unknown.
    virtual Position getInitialPosition() const = 0;
    virtual TilePosition getInitialTilePosition() const = 0;
    virtual int getInitialHitPoints() const = 0;
    virtual int getInitialResources() const = 0;

    // Spell effects and other timers, in the game's own counts; 0 when none.
    virtual int getDefenseMatrixPoints() const = 0;
    // The matrix has two measures: the points it can still absorb, above, and the time it has
    // left, here.
    virtual int getDefenseMatrixTimer() const = 0;
    virtual int getEnsnareTimer() const = 0;
    virtual int getIrradiateTimer() const = 0;
    virtual int getLockdownTimer() const = 0;
    virtual int getMaelstromTimer() const = 0;
    virtual int getOrderTimer() const = 0;
    virtual int getPlagueTimer() const = 0;
    // Counts down to the unit's own disappearance, for units with a limited life such as
    // hallucinations.
    virtual int getRemoveTimer() const = 0;
    virtual int getStasisTimer() const = 0;
    virtual int getStimTimer() const = 0;

    // Distances are between the units' boxes, edge to edge, in whole pixels.
    virtual int getDistance(Unit* target) const = 0;
    // A point has no box, so the measure runs from this unit's edge to the point.
    // getPosition().getDistance(target) starts at the centre instead and gives a fraction, so the
    // two results shouldn't be compared.
    virtual int getDistance(Position target) const = 0;
    virtual bool hasPath(Unit* target) const = 0;
    virtual bool hasPath(Position target) const = 0;

    // The last order this player gave the unit that the host accepted.
    virtual int getLastCommandFrame() const = 0;
    // Together with getLastCommandFrame() this lets a module see that it has already given an
    // order and avoid sending it again each frame.
    virtual UnitCommand getLastCommand() const = 0;
    virtual Player* getLastAttackingPlayer() const = 0;

    // Work in progress, in frames; 0 when there is none.
    virtual int getRemainingBuildTime() const = 0;
    // Covers the unit now in production, not the whole queue.
    virtual int getRemainingTrainTime() const = 0;
    virtual int getRemainingResearchTime() const = 0;
    virtual int getRemainingUpgradeTime() const = 0;
    // Returned by value: changing the list doesn't change what the building trains. Use train()
    // and cancelTrain() for that.
    virtual std::list<UnitType> getTrainingQueue() const = 0;
    virtual TechType getTech() const = 0;
    virtual UpgradeType getUpgrade() const = 0;
    virtual UnitType getBuildType() const = 0;

    // Relations.
    virtual Unit* getBuildUnit() const = 0;  // builder <-> structure under construction
    // What the unit is acting on at the moment, which can differ from the target of its order,
    // given by getOrderTarget(). Test the pointers in this group for null before following them.
    virtual Unit* getTarget() const = 0;
    virtual Position getTargetPosition() const = 0;
    virtual Order getOrder() const = 0;
    // Runs beside the main order, as when a building trains, so looking at getOrder() alone can
    // miss work in progress.
    virtual Order getSecondaryOrder() const = 0;
    virtual Unit* getOrderTarget() const = 0;
    virtual Position getOrderTargetPosition() const = 0;
    // A rally point is either a place or a unit, matching the two setRallyPoint() overloads.
    virtual Position getRallyPosition() const = 0;
    virtual Unit* getRallyUnit() const = 0;
    virtual Unit* getAddon() const = 0;
    virtual Unit* getNydusExit() const = 0;
    virtual Unit* getPowerUp() const = 0;
    // The inverse of getLoadedUnits(): one goes from passenger to carrier, the other from carrier
    // to passengers. getCarrier() and getInterceptors(), and getHatchery() and getLarva(), pair up
    // the same way.
    virtual Unit* getTransport() const = 0;
    virtual Unitset getLoadedUnits() const = 0;
    virtual Unit* getCarrier() const = 0;
    virtual Unitset getInterceptors() const = 0;
    virtual Unit* getHatchery() const = 0;
    virtual Unitset getLarva() const = 0;
    // The set comes back by value, so keep the result in a local rather than calling again inside
    // a loop.
    virtual Unitset getUnitsInRadius(int radius) const = 0;
    virtual Unitset getUnitsInWeaponRange(WeaponType weapon) const = 0;

    // Whatever the module wants to keep with the unit; the host never reads it.
    virtual void* getClientInfo() const = 0;
    // A bare pointer says nothing of type or ownership: the module must cast it back to the type
    // it stored and release the object itself.
    virtual void setClientInfo(void* clientInfo) = 0;

    // States.
    virtual bool exists() const = 0;
    virtual bool hasNuke() const = 0;
    virtual bool isAccelerating() const = 0;
    virtual bool isAttacking() const = 0;
    // True during the part of the attack that a new order could cut short, losing the shot.
    virtual bool isAttackFrame() const = 0;
    // Not simply the opposite of isCompleted(): an unfinished Terran building whose SCV has left
    // is neither completed nor being constructed.
    virtual bool isBeingConstructed() const = 0;
    virtual bool isBeingGathered() const = 0;
    virtual bool isBeingHealed() const = 0;
    virtual bool isBlind() const = 0;
    virtual bool isBraking() const = 0;
    virtual bool isBurrowed() const = 0;
    virtual bool isCarryingGas() const = 0;
    virtual bool isCarryingMinerals() const = 0;
    virtual bool isCloaked() const = 0;
    virtual bool isCompleted() const = 0;
    virtual bool isConstructing() const = 0;
    virtual bool isDefenseMatrixed() const = 0;
    // A cloaked unit may be visible as a shimmer and still not be detected, and then it can't be
    // targeted. Check this beside isCloaked() and isVisible() before choosing a target.
    virtual bool isDetected() const = 0;
    virtual bool isEnsnared() const = 0;
    virtual bool isFollowing() const = 0;
    virtual bool isGatheringGas() const = 0;
    virtual bool isGatheringMinerals() const = 0;
    virtual bool isHallucination() const = 0;
    virtual bool isHoldingPosition() const = 0;
    virtual bool isIdle() const = 0;
    virtual bool isInterruptible() const = 0;
    virtual bool isInvincible() const = 0;
    virtual bool isInWeaponRange(Unit* target) const = 0;
    virtual bool isIrradiated() const = 0;
    virtual bool isLifted() const = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isLockedDown() const = 0;
    virtual bool isMaelstrommed() const = 0;
    virtual bool isMorphing() const = 0;
    virtual bool isMoving() const = 0;
    virtual bool isParasited() const = 0;
    virtual bool isPatrolling() const = 0;
    virtual bool isPlagued() const = 0;
    virtual bool isRepairing() const = 0;
    virtual bool isResearching() const = 0;
    virtual bool isSelected() const = 0;
    virtual bool isSieged() const = 0;
    virtual bool isStartingAttack() const = 0;
    virtual bool isStasised() const = 0;
    virtual bool isStimmed() const = 0;
    virtual bool isStuck() const = 0;
    virtual bool isTraining() const = 0;
    virtual bool isUnderAttack() const = 0;
    virtual bool isUnderDarkSwarm() const = 0;
    virtual bool isUnderDisruptionWeb() const = 0;
    virtual bool isUnderStorm() const = 0;
    virtual bool isUnpowered() const = 0;
    virtual bool isUpgrading() const = 0;
    virtual bool isVisible() const = 0;
    // Asks about the named player's sight, where the overload above asks about the current
    // player's.
    virtual bool isVisible(Player* player) const = 0;

    // Orders: each answers whether the host accepted it. Where the host
    // refused, Game::getLastError tells why.
    virtual bool canIssueCommand(UnitCommand command) const = 0;
    virtual bool issueCommand(UnitCommand command) = 0;
    // With shiftQueueCommand set, the order waits behind the present ones instead of replacing
    // them, as with the shift key in the game.
    virtual bool attack(Position target, bool shiftQueueCommand = false) = 0;
    virtual bool attack(Unit* target, bool shiftQueueCommand = false) = 0;
    // The target is the top-left build tile of the new structure. True means the order was
    // accepted, not that building has begun: the worker may still have to travel, and the order
    // can fail on arrival.
    virtual bool build(TilePosition target, UnitType type) = 0;
    virtual bool buildAddon(UnitType type) = 0;
    virtual bool train(UnitType type) = 0;
    virtual bool morph(UnitType type) = 0;
    virtual bool research(TechType tech) = 0;
    virtual bool upgrade(UpgradeType upgrade) = 0;
    virtual bool setRallyPoint(Position target) = 0;
    virtual bool setRallyPoint(Unit* target) = 0;
    virtual bool move(Position target, bool shiftQueueCommand = false) = 0;
    virtual bool patrol(Position target, bool shiftQueueCommand = false) = 0;
    virtual bool holdPosition(bool shiftQueueCommand = false) = 0;
    virtual bool stop(bool shiftQueueCommand = false) = 0;
    virtual bool follow(Unit* target, bool shiftQueueCommand = false) = 0;
    virtual bool gather(Unit* target, bool shiftQueueCommand = false) = 0;
    virtual bool returnCargo(bool shiftQueueCommand = false) = 0;
    virtual bool repair(Unit* target, bool shiftQueueCommand = false) = 0;
    virtual bool burrow() = 0;
    virtual bool unburrow() = 0;
    virtual bool cloak() = 0;
    virtual bool decloak() = 0;
    virtual bool siege() = 0;
    virtual bool unsiege() = 0;
    virtual bool lift() = 0;
    virtual bool land(TilePosition target) = 0;
    virtual bool load(Unit* target, bool shiftQueueCommand = false) = 0;
    virtual bool unload(Unit* target) = 0;
    virtual bool unloadAll(bool shiftQueueCommand = false) = 0;
    virtual bool unloadAll(Position target, bool shiftQueueCommand = false) = 0;
    virtual bool rightClick(Position target, bool shiftQueueCommand = false) = 0;
    virtual bool rightClick(Unit* target, bool shiftQueueCommand = false) = 0;
    // Stops the builder and leaves the unfinished structure standing, so that work can resume
    // later; cancelConstruction() gives the structure up.
    virtual bool haltConstruction() = 0;
    virtual bool cancelConstruction() = 0;
    virtual bool cancelAddon() = 0;
    // A negative slot, such as the default -2, names no place in the queue and becomes a
    // Cancel_Train command; 0 and above become Cancel_Train_Slot for that place.
    virtual bool cancelTrain(int slot = -2) = 0;
    virtual bool cancelMorph() = 0;
    virtual bool cancelResearch() = 0;
    virtual bool cancelUpgrade() = 0;
    // TechType::targetsUnit() and targetsPosition() tell which of the three overloads fits a tech;
    // this one is for techs used without a target.
    virtual bool useTech(TechType tech) = 0;
    virtual bool useTech(TechType tech, Position target) = 0;
    virtual bool useTech(TechType tech, Unit* target) = 0;
    virtual bool placeCOP(TilePosition target) = 0;
};

}  // namespace BWAPI
