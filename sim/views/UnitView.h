/*
 * Presents one unit through the BWAPI::Unit interface, so code written against BWAPI can query and
 * command it without meeting the simulation's own records. An object carries a GameView reference,
 * an id and the client's pointer but no unit data, so a query has to find the current record when
 * it is called. Among the private helpers, seen() and startNeutral() yield records, handle() leads
 * from an id to an interface pointer, and issue() takes the parts of a command. A null from seen()
 * is how lack of access shows itself, so it must be tested before the record is used.
 */
#pragma once
#include "BWAPI.h"

namespace sim {

// A forward declaration is enough here because this header just holds a reference to the view.
// Code that calls into it needs the full definition.
class GameView;
struct SimUnit;

// A unit as the observing player sees it. While the observer cannot access
// the unit every query answers as the host does for an unknown unit, and
// every order is refused.
class UnitView : public BWAPI::Unit {
public:
    // Binds the view and stores the id without looking the unit up, so an id is accepted whether
    // or not the observer can access that unit now. The view is not copied and must outlive this
    // object; a temporary passed here would leave the reference dangling. In the initialiser, the
    // outer name is the field and the inner one the parameter.
    UnitView(const GameView& view, int id) : view(view), unitId(id) {}

    // Answered from the stored id with no access test, so the unit can still be identified while
    // other queries treat it as unknown.
    int getID() const override { return unitId; }
    int getReplayID() const override;
    BWAPI::Player* getPlayer() const override;
    BWAPI::UnitType getType() const override;
    BWAPI::Position getPosition() const override;
    BWAPI::TilePosition getTilePosition() const override;
    double getAngle() const override;
    double getVelocityX() const override;
    double getVelocityY() const override;
    BWAPI::Region* getRegion() const override;
    int getLeft() const override;
    int getTop() const override;
    int getRight() const override;
    int getBottom() const override;
    int getHitPoints() const override;
    int getShields() const override;
    int getEnergy() const override;
    int getResources() const override;
    int getResourceGroup() const override;
    int getGroundWeaponCooldown() const override;
    int getAirWeaponCooldown() const override;
    int getKillCount() const override;
    int getAcidSporeCount() const override;
    int getInterceptorCount() const override;
    int getScarabCount() const override;
    int getSpiderMineCount() const override;
    int getSpellCooldown() const override;
    int getUpgradeLevel(BWAPI::UpgradeType upgrade) const override;

    // The initial-state queries concern units that were neutral at the start of the match, the
    // same units that startNeutral() looks up. Their answers describe that moment and not the
    // present one.
    BWAPI::UnitType getInitialType() const override;
    BWAPI::Position getInitialPosition() const override;
    BWAPI::TilePosition getInitialTilePosition() const override;
    int getInitialHitPoints() const override;
    int getInitialResources() const override;

    int getDefenseMatrixPoints() const override;
    int getDefenseMatrixTimer() const override;
    int getEnsnareTimer() const override;
    int getIrradiateTimer() const override;
    int getLockdownTimer() const override;
    int getMaelstromTimer() const override;
    int getOrderTimer() const override;
    int getPlagueTimer() const override;
    int getRemoveTimer() const override;
    int getStasisTimer() const override;
    int getStimTimer() const override;

    // Both overloads are declared because a declaration in a derived class hides the base
    // overloads of the same name. With one missing, a call made through a UnitView would no longer
    // find it.
    int getDistance(BWAPI::Unit* target) const override;
    int getDistance(BWAPI::Position target) const override;
    bool hasPath(BWAPI::Unit* target) const override;
    bool hasPath(BWAPI::Position target) const override;

    int getLastCommandFrame() const override;
    BWAPI::UnitCommand getLastCommand() const override;
    BWAPI::Player* getLastAttackingPlayer() const override;

    int getRemainingBuildTime() const override;
    int getRemainingTrainTime() const override;
    int getRemainingResearchTime() const override;
    int getRemainingUpgradeTime() const override;
    // The list is returned by value, so the caller may edit its copy without changing what the
    // unit trains.
    std::list<BWAPI::UnitType> getTrainingQueue() const override;
    BWAPI::TechType getTech() const override;
    BWAPI::UpgradeType getUpgrade() const override;
    BWAPI::UnitType getBuildType() const override;

    BWAPI::Unit* getBuildUnit() const override;
    BWAPI::Unit* getTarget() const override;
    BWAPI::Position getTargetPosition() const override;
    BWAPI::Order getOrder() const override;
    BWAPI::Order getSecondaryOrder() const override;
    BWAPI::Unit* getOrderTarget() const override;
    BWAPI::Position getOrderTargetPosition() const override;
    BWAPI::Position getRallyPosition() const override;
    BWAPI::Unit* getRallyUnit() const override;
    BWAPI::Unit* getAddon() const override;
    BWAPI::Unit* getNydusExit() const override;
    BWAPI::Unit* getPowerUp() const override;
    BWAPI::Unit* getTransport() const override;
    // The set is the caller's own, but its elements are pointers: copying or clearing it neither
    // copies nor frees a unit.
    BWAPI::Unitset getLoadedUnits() const override;
    BWAPI::Unit* getCarrier() const override;
    BWAPI::Unitset getInterceptors() const override;
    BWAPI::Unit* getHatchery() const override;
    BWAPI::Unitset getLarva() const override;
    BWAPI::Unitset getUnitsInRadius(int radius) const override;
    BWAPI::Unitset getUnitsInWeaponRange(BWAPI::WeaponType weapon) const override;

    // The client's pointer is handed back as it was given, with no access test, and is null until
    // set. It is neither dereferenced nor freed here, so its target stays the client's to manage.
    // It belongs to this object: a second UnitView with the same id has its own.
    void* getClientInfo() const override { return clientInfo; }
    void setClientInfo(void* info) override { clientInfo = info; }

    // A bool has no value for unknown, so the answer given for an inaccessible unit cannot be told
    // from a real one by itself. Code that needs the difference must ask about access separately.
    bool exists() const override;
    bool hasNuke() const override;
    bool isAccelerating() const override;
    bool isAttackFrame() const override;
    bool isBeingHealed() const override;
    bool isBlind() const override;
    bool isBraking() const override;
    bool isDefenseMatrixed() const override;
    bool isEnsnared() const override;
    bool isFollowing() const override;
    bool isHallucination() const override;
    bool isHoldingPosition() const override;
    bool isInterruptible() const override;
    bool isInWeaponRange(BWAPI::Unit* target) const override;
    bool isIrradiated() const override;
    bool isLockedDown() const override;
    bool isMaelstrommed() const override;
    bool isParasited() const override;
    bool isPatrolling() const override;
    bool isPlagued() const override;
    bool isStartingAttack() const override;
    bool isStasised() const override;
    bool isStimmed() const override;
    bool isUnderDarkSwarm() const override;
    bool isUnderDisruptionWeb() const override;
    bool isUnderStorm() const override;
    bool isVisible(BWAPI::Player* player) const override;
    bool isVisible() const override;
    bool isDetected() const override;
    bool isCompleted() const override;
    bool isMorphing() const override;
    bool isBeingConstructed() const override;
    bool isConstructing() const override;
    bool isIdle() const override;
    bool isLifted() const override;
    bool isLoaded() const override;
    bool isInvincible() const override;
    bool isCloaked() const override;
    bool isBurrowed() const override;
    bool isSieged() const override;
    bool isStuck() const override;
    bool isTraining() const override;
    bool isResearching() const override;
    bool isUpgrading() const override;
    bool isUnpowered() const override;
    bool isUnderAttack() const override;
    bool isAttacking() const override;
    bool isMoving() const override;
    bool isRepairing() const override;
    bool isCarryingGas() const override;
    bool isCarryingMinerals() const override;
    bool isGatheringGas() const override;
    bool isGatheringMinerals() const override;
    bool isBeingGathered() const override;
    bool isSelected() const override;

    // Being const, this asks about a command without changing the view object, whereas
    // issueCommand and the named orders below are non-const.
    bool canIssueCommand(BWAPI::UnitCommand command) const override;
    bool issueCommand(BWAPI::UnitCommand command) override;
    // Default arguments are chosen by the static type of the caller's pointer, not by the override
    // that runs. The defaults in these orders must therefore equal those in BWAPI::Unit, or the
    // same call would queue through one pointer type and not through the other.
    bool attack(BWAPI::Position target, bool shiftQueueCommand = false) override;
    bool attack(BWAPI::Unit* target, bool shiftQueueCommand = false) override;
    bool build(BWAPI::TilePosition target, BWAPI::UnitType type) override;
    bool buildAddon(BWAPI::UnitType type) override;
    bool train(BWAPI::UnitType type) override;
    bool morph(BWAPI::UnitType type) override;
    bool research(BWAPI::TechType tech) override;
    bool upgrade(BWAPI::UpgradeType upgrade) override;
    bool setRallyPoint(BWAPI::Position target) override;
    bool setRallyPoint(BWAPI::Unit* target) override;
    bool move(BWAPI::Position target, bool shiftQueueCommand = false) override;
    bool patrol(BWAPI::Position target, bool shiftQueueCommand = false) override;
    bool holdPosition(bool shiftQueueCommand = false) override;
    bool stop(bool shiftQueueCommand = false) override;
    bool follow(BWAPI::Unit* target, bool shiftQueueCommand = false) override;
    bool gather(BWAPI::Unit* target, bool shiftQueueCommand = false) override;
    bool returnCargo(bool shiftQueueCommand = false) override;
    bool repair(BWAPI::Unit* target, bool shiftQueueCommand = false) override;
    bool burrow() override;
    bool unburrow() override;
    bool cloak() override;
    bool decloak() override;
    bool siege() override;
    bool unsiege() override;
    bool lift() override;
    bool land(BWAPI::TilePosition target) override;
    bool load(BWAPI::Unit* target, bool shiftQueueCommand = false) override;
    bool unload(BWAPI::Unit* target) override;
    bool unloadAll(bool shiftQueueCommand = false) override;
    bool unloadAll(BWAPI::Position target, bool shiftQueueCommand = false) override;
    bool rightClick(BWAPI::Position target, bool shiftQueueCommand = false) override;
    bool rightClick(BWAPI::Unit* target, bool shiftQueueCommand = false) override;
    bool haltConstruction() override;
    bool cancelConstruction() override;
    bool cancelAddon() override;
    // The default slot falls under the same rule: a bare cancelTrain() on a UnitView passes -2,
    // while one on a BWAPI::Unit pointer passes whatever the base declares.
    bool cancelTrain(int slot = -2) override;
    bool cancelMorph() override;
    bool cancelResearch() override;
    bool cancelUpgrade() override;
    bool useTech(BWAPI::TechType tech) override;
    bool useTech(BWAPI::TechType tech, BWAPI::Position target) override;
    bool useTech(BWAPI::TechType tech, BWAPI::Unit* target) override;
    bool placeCOP(BWAPI::TilePosition target) override;

private:
    // The engine's record while the observer can access the unit, else null.
    const SimUnit* seen() const;
    // Queries that name another unit must return an interface pointer, while engine records are
    // SimUnit; the id is the link between the two.
    BWAPI::Unit* handle(int id) const;
    // The engine's record of a unit that was neutral when the match began.
    const SimUnit* startNeutral() const;
    // The defaults fill the parts an order does not use, so an order without a target needs just
    // its type. Since target comes before position, an order aimed at a point must pass nullptr
    // explicitly, as in issue(type, nullptr, point).
    bool issue(BWAPI::UnitCommandType type, BWAPI::Unit* target = nullptr,
               BWAPI::Position position = BWAPI::Positions::None, int extra = -1);

    // A reference cannot be rebound, so a UnitView stays with one observer for life and cannot be
    // copy-assigned. Being const, it also limits the orders to the const functions of GameView.
    const GameView& view;
    // Held in place of a record pointer, so nothing stored here goes stale when access to the unit
    // is lost or regained.
    int unitId;
    void* clientInfo = nullptr;
};

}  // namespace sim
