#pragma once
#include <string>

#include "Color.h"
#include "Handles.h"
#include "PlayerType.h"
#include "Position.h"
#include "Race.h"
#include "TechType.h"
#include "UnitType.h"
#include "UpgradeType.h"
#include "WeaponType.h"

namespace BWAPI {

class Force;

class Player {
public:
    virtual ~Player() = default;
    virtual int getID() const = 0;
    virtual std::string getName() const = 0;
    // The player's units that the asking player can access.
    virtual const Unitset& getUnits() const = 0;
    virtual Race getRace() const = 0;
    virtual PlayerType getType() const = 0;
    virtual Force* getForce() const = 0;
    virtual Color getColor() const = 0;
    // The control byte that writes text in the player's colour.
    virtual int getTextColor() const = 0;
    virtual bool isNeutral() const = 0;
    virtual bool isAlly(Player* other) const = 0;
    virtual bool isEnemy(Player* other) const = 0;
    virtual bool isVictorious() const = 0;
    virtual bool isDefeated() const = 0;
    virtual bool leftGame() const = 0;
    virtual TilePosition getStartLocation() const = 0;
    virtual bool isObserver() const = 0;

    virtual int minerals() const = 0;
    virtual int gas() const = 0;
    virtual int gatheredMinerals() const = 0;  // everything mined since the start
    virtual int gatheredGas() const = 0;
    virtual int repairedMinerals() const = 0;
    virtual int repairedGas() const = 0;
    virtual int refundedMinerals() const = 0;  // given back by cancels
    virtual int refundedGas() const = 0;
    virtual int spentMinerals() const = 0;     // everything paid, refunds not taken off
    virtual int spentGas() const = 0;
    // Supply in doubled units (a Marine takes 2), of the player's own race or of the race given.
    virtual int supplyTotal() const = 0;
    virtual int supplyTotal(Race race) const = 0;
    virtual int supplyUsed() const = 0;
    virtual int supplyUsed(Race race) const = 0;

    virtual int allUnitCount(UnitType type) const = 0;
    virtual int visibleUnitCount(UnitType type) const = 0;
    virtual int completedUnitCount(UnitType type) const = 0;
    virtual int incompleteUnitCount(UnitType type) const = 0;
    virtual int deadUnitCount(UnitType type) const = 0;
    virtual int killedUnitCount(UnitType type) const = 0;

    virtual int getUpgradeLevel(UpgradeType upgrade) const = 0;
    virtual bool hasResearched(TechType tech) const = 0;
    virtual bool isResearching(TechType tech) const = 0;
    virtual bool isUpgrading(UpgradeType upgrade) const = 0;
    virtual int getMaxUpgradeLevel(UpgradeType upgrade) const = 0;
    virtual bool isResearchAvailable(TechType tech) const = 0;
    virtual bool isUnitAvailable(UnitType type) const = 0;

    // A type's figures for this player, its upgrades counted.
    virtual int maxEnergy(UnitType type) const = 0;
    virtual double topSpeed(UnitType type) const = 0;
    virtual int groundWeaponMaxRange(UnitType type) const = 0;
    virtual int airWeaponMaxRange(UnitType type) const = 0;
    virtual int weaponMaxRange(WeaponType weapon) const = 0;
    virtual int sightRange(UnitType type) const = 0;
    virtual int groundWeaponDamageCooldown(UnitType type) const = 0;
    virtual int armor(UnitType type) const = 0;

    // The game's score.
    virtual int getUnitScore() const = 0;
    virtual int getKillScore() const = 0;
    virtual int getBuildingScore() const = 0;
    virtual int getRazingScore() const = 0;
    virtual int getCustomScore() const = 0;
};

}  // namespace BWAPI
