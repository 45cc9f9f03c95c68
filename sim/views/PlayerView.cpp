/*
 * Answers BWAPI's Player queries by reading the engine's record of one player anew on each call,
 * with no copy kept here. What is told depends on the viewing player: isKnown guards stocks,
 * tallies, research and scores, which read as 0 or false to an outsider, while name, race, colour
 * and outcome are open. Counts of living units instead go through the set of units the viewer can
 * access. Figures that depend on upgrades pass knownLevels to UpgradeEffects, so an outsider gets
 * them as if nothing had been upgraded.
 */
#include "PlayerView.h"

#include "engine/Engine.h"
#include "mechanics/UpgradeEffects.h"
#include "views/GameView.h"

namespace sim {

using namespace BWAPI;

// Callers use this several times in one expression, and the find and end pairs below compare
// iterators from separate calls. That works only because each call refers to the same stored
// record and not to a copy.
const SimPlayer& PlayerView::record() const { return view.engine().player(playerId); }

bool PlayerView::isKnown() const {
    // The direction matters: this player must list the viewer as an ally. If player 1 lists player
    // 2 but not the other way round, player 2 can read player 1's minerals, while player 1 reads 0
    // for player 2.
    return playerId == view.observer() || record().allies.count(view.observer()) > 0;
}

std::string PlayerView::getName() const { return record().name; }
const Unitset& PlayerView::getUnits() const { return view.unitsOf(playerId); }
Race PlayerView::getRace() const { return record().race; }
Force* PlayerView::getForce() const { return view.forceHandle(record().force); }
Color PlayerView::getColor() const { return record().color; }
bool PlayerView::isNeutral() const { return record().neutral; }

bool PlayerView::isAlly(Player* other) const {
    // A null player is no ally, and a player counts as its own. Only this player's list is read,
    // so the answer can differ when asked from the other side.
    return other && (other->getID() == playerId || record().allies.count(other->getID()) > 0);
}

bool PlayerView::isEnemy(Player* other) const {
    // The engine decides this by its own rule, so it should not be taken as the opposite of
    // isAlly.
    return other && view.engine().isEnemy(playerId, other->getID());
}

bool PlayerView::isVictorious() const { return record().victorious; }
bool PlayerView::isDefeated() const { return record().defeated; }
bool PlayerView::leftGame() const { return record().left; }
TilePosition PlayerView::getStartLocation() const { return record().startLocation; }

// An outsider gets 0, the same answer as for an empty stock, so a caller cannot tell hidden from
// none.
int PlayerView::minerals() const { return isKnown() ? record().minerals : 0; }
int PlayerView::gas() const { return isKnown() ? record().gas : 0; }
int PlayerView::gatheredMinerals() const { return isKnown() ? record().gatheredMinerals : 0; }
int PlayerView::gatheredGas() const { return isKnown() ? record().gatheredGas : 0; }
int PlayerView::supplyTotal() const { return isKnown() ? record().supplyTotal : 0; }
int PlayerView::supplyUsed() const { return isKnown() ? record().supplyUsed : 0; }

// Counts the player's units the observer can access; completedWanted is
// 1 for finished units, 0 for unfinished ones and -1 for both.
int PlayerView::countUnits(UnitType type, int completedWanted) const {
    int n = 0;
    // No isKnown test is needed, because the set already leaves out units the viewer cannot
    // access. For an opponent the count is therefore of accessible units, not of all it owns.
    for (Unit* u : getUnits()) {
        // Relies on each handle in the set having a record in the engine.
        const SimUnit* s = view.engine().unit(u->getID());
        if (s->type != type) continue;
        // As an int, completed is 1 or 0, so it compares directly with the wanted value; a
        // negative one passes before the comparison and counts both.
        if (completedWanted < 0 || int(s->completed) == completedWanted) ++n;
    }
    return n;
}

int PlayerView::allUnitCount(UnitType type) const { return countUnits(type, -1); }
int PlayerView::completedUnitCount(UnitType type) const { return countUnits(type, 1); }
int PlayerView::incompleteUnitCount(UnitType type) const { return countUnits(type, 0); }

int PlayerView::deadUnitCount(UnitType type) const {
    // The record is const, so find is used rather than [], and a type with no entry reads as 0.
    auto found = record().deadUnits.find(type);
    return isKnown() && found != record().deadUnits.end() ? found->second : 0;
}

int PlayerView::killedUnitCount(UnitType type) const {
    auto found = record().killedUnits.find(type);
    return isKnown() && found != record().killedUnits.end() ? found->second : 0;
}

int PlayerView::getUpgradeLevel(UpgradeType upgrade) const {
    auto found = record().upgradeLevels.find(upgrade);
    return isKnown() && found != record().upgradeLevels.end() ? found->second : 0;
}

bool PlayerView::hasResearched(TechType tech) const { return isKnown() && record().researched.count(tech) > 0; }
bool PlayerView::isResearching(TechType tech) const { return isKnown() && record().researching.count(tech) > 0; }
bool PlayerView::isUpgrading(UpgradeType upgrade) const {
    return isKnown() && record().upgrading.count(upgrade) > 0;
}

// --- Calls answered from the player's record and the upgrade rules ---

// Every seat plays through the host's interface, as a bot in a person's seat does.
PlayerType PlayerView::getType() const {
    // Neutral is tested first, so a neutral player stays Neutral even if its record is also marked
    // as left.
    if (record().neutral) return PlayerTypes::Neutral;
    return record().left ? PlayerTypes::PlayerLeft : PlayerTypes::Player;
}

namespace {

// A player colour and the control byte that writes text in it.
struct TextColor {
    Color color;
    int code;
};

// The codes have gaps, so they are listed and not computed from a position. The first matching row
// wins: Green gives 0x18, and a colour without a row gets DefaultTextColor.
const TextColor TextColors[] = {
    {Colors::Red, 0x08},    {Colors::Blue, 0x0E},  {Colors::Teal, 0x0F},   {Colors::Purple, 0x10},
    {Colors::Orange, 0x11}, {Colors::Brown, 0x15}, {Colors::White, 0x16},  {Colors::Yellow, 0x17},
    {Colors::Green, 0x18},  {Colors::Cyan, 0x1C},
};

constexpr int DefaultTextColor = 0x02;

}  // namespace

int PlayerView::getTextColor() const {
    for (const TextColor& t : TextColors)
        if (t.color == record().color) return t.code;
    return DefaultTextColor;
}

// Every seat here plays; nobody only watches.
bool PlayerView::isObserver() const { return false; }

// Repairs cost nothing here.
int PlayerView::repairedMinerals() const { return 0; }
int PlayerView::repairedGas() const { return 0; }
int PlayerView::refundedMinerals() const { return isKnown() ? record().refundedMinerals : 0; }
int PlayerView::refundedGas() const { return isKnown() ? record().refundedGas : 0; }
int PlayerView::spentMinerals() const { return isKnown() ? record().spentMinerals : 0; }
int PlayerView::spentGas() const { return isKnown() ? record().spentGas : 0; }
// A player here has units of its own race only.
int PlayerView::supplyTotal(Race race) const { return race == record().race ? supplyTotal() : 0; }
// Another race gives 0 at once; for the player's own race the overload without arguments still
// applies the isKnown guard.
int PlayerView::supplyUsed(Race race) const { return race == record().race ? supplyUsed() : 0; }

int PlayerView::visibleUnitCount(UnitType type) const {
    int n = 0;
    // Being in the accessible set is not enough here; the handle must also report the unit as
    // visible.
    for (Unit* u : getUnits())
        if (u->getType() == type && u->isVisible()) ++n;
    return n;
}

// Melee games make every tech, upgrade level and unit of the game available.
int PlayerView::getMaxUpgradeLevel(UpgradeType upgrade) const { return upgrade.maxRepeats(); }
// Available means that the tech exists in the game, not that this player has it, which is what
// hasResearched answers.
bool PlayerView::isResearchAvailable(TechType tech) const {
    return tech != TechTypes::None && tech != TechTypes::Unknown;
}
bool PlayerView::isUnitAvailable(UnitType type) const { return type != UnitTypes::None && type != UnitTypes::Unknown; }

// Returns a reference, so the outsider's empty map is static and outlives the call.
const std::map<UpgradeType, int>& PlayerView::knownLevels() const {
    static const std::map<UpgradeType, int> none;
    // Both arms are const maps that already exist, so the choice yields a reference and copies
    // nothing.
    return isKnown() ? record().upgradeLevels : none;
}

int PlayerView::maxEnergy(UnitType type) const { return UpgradeEffects::maxEnergy(type, knownLevels()); }
double PlayerView::topSpeed(UnitType type) const { return UpgradeEffects::topSpeed(type, knownLevels()); }
int PlayerView::groundWeaponMaxRange(UnitType type) const { return weaponMaxRange(type.groundWeapon()); }
int PlayerView::airWeaponMaxRange(UnitType type) const { return weaponMaxRange(type.airWeapon()); }
int PlayerView::weaponMaxRange(WeaponType weapon) const {
    // A unit type without a weapon arrives here with None, and gets range 0 before the upgrade
    // rules are asked.
    if (weapon == WeaponTypes::None || weapon == WeaponTypes::Unknown) return 0;
    return UpgradeEffects::weaponMaxRange(weapon, knownLevels());
}
int PlayerView::sightRange(UnitType type) const { return UpgradeEffects::sightRange(type, knownLevels()); }
// Takes no upgrade levels, so the answer is the same for every viewer.
int PlayerView::groundWeaponDamageCooldown(UnitType type) const {
    if (type.groundWeapon() == WeaponTypes::None) return 0;
    return UpgradeEffects::weaponCooldown(type.groundWeapon());
}
int PlayerView::armor(UnitType type) const { return UpgradeEffects::armor(type, knownLevels()); }

// The game's score: units and buildings made count their build score,
// enemies killed and buildings razed their destroy score. The opening's
// units count for nothing, as nobody made them.
int PlayerView::score(const std::map<UnitType, int>& counts, bool buildings, bool built) const {
    // Hidden scores read as 0, like a player who has made and killed nothing.
    if (!isKnown()) return 0;
    int total = 0;
    // With 3 units of a type whose build score is 50 and one building in counts, buildings false
    // and built true give 150 and skip the building.
    for (const auto& [type, count] : counts)
        if (type.isBuilding() == buildings) total += count * (built ? type.buildScore() : type.destroyScore());
    return total;
}

// The map and the last flag must go together: producedUnits with build scores, killedUnits with
// destroy scores. The flag only picks the price, so a mismatch would still give a number.
int PlayerView::getUnitScore() const { return score(record().producedUnits, false, true); }
int PlayerView::getKillScore() const { return score(record().killedUnits, false, false); }
int PlayerView::getBuildingScore() const { return score(record().producedUnits, true, true); }
int PlayerView::getRazingScore() const { return score(record().killedUnits, true, false); }
// Custom scores belong to maps with their own settings.
int PlayerView::getCustomScore() const { return 0; }

}  // namespace sim
