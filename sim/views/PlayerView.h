/*
 * Presents one player through the BWAPI::Player interface, as a handle made of a game view and a
 * player id. It keeps no player state of its own: beyond the id, answers have to come through the
 * view, and the private helpers fetch the player's record, decide what the observer may know and
 * add up units or scores. The observer comes with the view, so one player id under two views can
 * give different answers. The methods are all const, so asking changes nothing in the handle.
 */
#pragma once
#include <map>

#include "BWAPI.h"

namespace sim {

// Only references to these two types occur in this header, so their full definitions are needed
// just where the methods are written.
class GameView;
struct SimPlayer;

// A player as the observing player sees it: its economy and research are
// known only for the observer itself and its allies.
class PlayerView : public BWAPI::Player {
public:
    // The view is bound by reference and must outlive the handle; the id is stored without a
    // check.
    PlayerView(GameView& view, int id) : view(view), playerId(id) {}

    // Answered from the stored id with no lookup; UnitView::isVisible() uses it to turn a Player
    // into the id the engine expects.
    int getID() const override { return playerId; }
    std::string getName() const override;
    const BWAPI::Unitset& getUnits() const override;
    BWAPI::Race getRace() const override;
    BWAPI::PlayerType getType() const override;
    BWAPI::Force* getForce() const override;
    BWAPI::Color getColor() const override;
    int getTextColor() const override;
    bool isNeutral() const override;
    bool isAlly(BWAPI::Player* other) const override;
    bool isEnemy(BWAPI::Player* other) const override;
    bool isVictorious() const override;
    bool isDefeated() const override;
    bool leftGame() const override;
    BWAPI::TilePosition getStartLocation() const override;
    bool isObserver() const override;

    int minerals() const override;
    int gas() const override;
    int gatheredMinerals() const override;
    int gatheredGas() const override;
    int repairedMinerals() const override;
    int repairedGas() const override;
    int refundedMinerals() const override;
    int refundedGas() const override;
    int spentMinerals() const override;
    int spentGas() const override;
    int supplyTotal() const override;
    int supplyTotal(BWAPI::Race race) const override;
    int supplyUsed() const override;
    int supplyUsed(BWAPI::Race race) const override;

    int allUnitCount(BWAPI::UnitType type) const override;
    int visibleUnitCount(BWAPI::UnitType type) const override;
    int completedUnitCount(BWAPI::UnitType type) const override;
    int incompleteUnitCount(BWAPI::UnitType type) const override;
    int deadUnitCount(BWAPI::UnitType type) const override;
    int killedUnitCount(BWAPI::UnitType type) const override;

    int getUpgradeLevel(BWAPI::UpgradeType upgrade) const override;
    bool hasResearched(BWAPI::TechType tech) const override;
    bool isResearching(BWAPI::TechType tech) const override;
    bool isUpgrading(BWAPI::UpgradeType upgrade) const override;
    int getMaxUpgradeLevel(BWAPI::UpgradeType upgrade) const override;
    bool isResearchAvailable(BWAPI::TechType tech) const override;
    bool isUnitAvailable(BWAPI::UnitType type) const override;

    int maxEnergy(BWAPI::UnitType type) const override;
    double topSpeed(BWAPI::UnitType type) const override;
    int groundWeaponMaxRange(BWAPI::UnitType type) const override;
    int airWeaponMaxRange(BWAPI::UnitType type) const override;
    int weaponMaxRange(BWAPI::WeaponType weapon) const override;
    int sightRange(BWAPI::UnitType type) const override;
    int groundWeaponDamageCooldown(BWAPI::UnitType type) const override;
    int armor(BWAPI::UnitType type) const override;

    int getUnitScore() const override;
    int getKillScore() const override;
    int getBuildingScore() const override;
    int getRazingScore() const override;
    int getCustomScore() const override;

private:
    // Returned by reference, so there is no null to test for: the id must belong to an existing
    // player.
    const SimPlayer& record() const;
    bool isKnown() const;  // the observer may see this player's economy
    int countUnits(BWAPI::UnitType type, int completedWanted) const;
    // The upgrade levels the observer may know of this player.
    const std::map<BWAPI::UpgradeType, int>& knownLevels() const;
    // The score of the types counted, buildings or the rest, by their build or destroy score.
    int score(const std::map<BWAPI::UnitType, int>& counts, bool buildings, bool built) const;

    // Not const, so the const methods can still call view methods that change the view.
    GameView& view;
    int playerId;
};

}  // namespace sim
