/*
 * Answers questions about a unit type from nothing but its id. Plain figures and yes or no flags
 * are read straight from the type's row in the unit table, while names, requirement maps, tech and
 * upgrade sets and the largest sizes are worked out once into a shared UnitDerived. Its per-type
 * vectors run in step with the table's rows, so a query goes from id to row, then to row number,
 * then to the entry. The macro types have a name but no row and take a separate path. init()
 * builds it all ahead of first use.
 */
#include "UnitType.h"

#include <algorithm>
#include <vector>

#include "Race.h"
#include "TechType.h"
#include "UnitSizeType.h"
#include "UpgradeType.h"
#include "WeaponType.h"
#include "data/NameIndex.h"
#include "data/TechRow.h"
#include "data/UnitRow.h"
#include "data/UpgradeRow.h"

// Code that sizes an array by the macro relies on it matching the data; a new id that is not
// counted there stops the build here.
static_assert(BWAPI_UNIT_TYPE_MAX_COUNT == BWAPI::data::U::IdCount, "the count covers every id");

namespace BWAPI {
namespace {

using data::UnitRow;
namespace F = data::UnitFlag;

// Has to hand back a reference into the table itself, not a copy, because rowNumber works from the
// row's address.
const UnitRow& row(int id) { return data::unitRow(id); }

// Position of a row in the table, found by pointer subtraction, which is defined only for rows of
// that one array: the row three places after the first gives 3. This indexes the vectors of
// UnitDerived. The id would not do, since some ids, such as the macro types, have no row.
std::size_t rowNumber(const UnitRow& r) {
    return static_cast<std::size_t>(&r - data::unitRowsBegin());
}

// Linear search through whatever a range-for can walk as ints. An empty list gives false.
template <class List>
bool lists(const List& list, int id) {
    for (int listed : list) {
        if (listed == id) return true;
    }
    return false;
}

// What the unit table implies but does not hold row by row: the names as
// strings, the requirement maps, the techs and upgrades that list the type,
// the set of all types and the name look-up.
struct UnitDerived {
    // This and the next three vectors run in parallel: entry i belongs to row i of the unit table.
    // They must stay the same length and order as the rows.
    std::vector<std::string> names;
    std::vector<std::map<UnitType, int>> required;
    std::vector<std::set<TechType>> abilities;
    std::vector<std::set<UpgradeType>> upgrades;
    // Types that have a row; the macro types are kept apart in their own set.
    std::set<UnitType> all;
    // Holds names of rows and of macro types alike, and leads to ids, not row numbers.
    data::NameIndex byName;
    // Largest full width and height in pixels over all rows, each taken on its own, so the two may
    // come from different types.
    int maxWidth = 0;
    int maxHeight = 0;
    std::set<UnitType> macros;
    std::vector<std::string> macroNames;  // by id, from the first macro type on
};

// The host's group names for triggers: ids with a name and no row of data.
struct MacroType {
    int id;
    const char* name;
};
// Must stay in rising id order without gaps from AllUnits to Factories, since a name is later
// found by its distance from AllUnits: Men is at 1, Factories at 3.
constexpr MacroType macroTypes[] = {
    {data::U::AllUnits, "All Units"},
    {data::U::Men, "Men"},
    {data::U::Buildings, "Buildings"},
    {data::U::Factories, "Factories"},
};

// A range test with both ends included. An id placed between these two would count as a macro
// type, and one added after Factories would be missed until the upper bound is moved.
bool isMacro(int id) { return id >= data::U::AllUnits && id <= data::U::Factories; }

// Collects the techs for one unit in two passes: first those whose row names the unit as a user,
// then the listed differences, which add or remove single techs. The order matters, because with
// the passes swapped the first list would put back what a difference had taken out.
std::set<TechType> abilitiesOf(const UnitRow& unit) {
    std::set<TechType> abilities;
    // Walks the whole tech table for one unit. That cost is paid while the derived data is built,
    // not on each query.
    for (auto t = data::techRowsBegin(); t != data::techRowsEnd(); ++t) {
        if (lists(t->users, unit.id)) abilities.insert(TechType(t->id));
    }
    for (auto d = data::abilityDifferencesBegin(); d != data::abilityDifferencesEnd(); ++d) {
        // The differences of all units share one list, so rows for other units are passed over.
        if (d->unit != unit.id) continue;
        // If the tech table names the unit for a tech and a difference has listed false, the tech
        // ends up absent. Adding one already there or erasing one that is not changes nothing, and
        // of two differences for the same pair the later one wins.
        if (d->listed) abilities.insert(TechType(d->tech));
        else abilities.erase(TechType(d->tech));
    }
    return abilities;
}

// Appends exactly one entry to each of required, abilities and upgrades, even when it is empty.
// Leaving out an empty one would shift the entries of all later units against their rows.
void addTypeLinks(UnitDerived& d, const UnitRow& unit) {
    std::map<UnitType, int> required;
    // Only the first requiredCount places of the row's list are read; a count of 0 leaves the map
    // empty.
    for (int i = 0; i < unit.requiredCount; ++i) {
        // Assigns and does not add up: should an id stand twice with counts 1 and 2, the map holds
        // 2.
        required[UnitType(unit.required[i].id)] = unit.required[i].count;
    }
    // Moved to spare a copy of the map; the local is not used again.
    d.required.push_back(std::move(required));

    d.abilities.push_back(abilitiesOf(unit));

    std::set<UpgradeType> upgrades;
    for (auto g = data::upgradeRowsBegin(); g != data::upgradeRowsEnd(); ++g) {
        // The whole unit row is passed, not just the id, so the test can weigh other fields of the
        // unit as well.
        if (data::upgradeUsedBy(*g, unit)) upgrades.insert(UpgradeType(g->id));
    }
    d.upgrades.push_back(std::move(upgrades));
}

// Fills everything in one pass over the unit rows and a short one over the macro types. Nothing
// called from here may go through derived(), getName included: entering a function's static again
// while it is still being initialised is undefined behaviour.
UnitDerived buildDerived() {
    UnitDerived d;
    // Table order is what makes the entry pushed in round i match rowNumber's result for that row.
    for (auto r = data::unitRowsBegin(); r != data::unitRowsEnd(); ++r) {
        // Kept as a std::string so that getName can return a reference and not build a string per
        // call.
        d.names.emplace_back(r->name);
        addTypeLinks(d, *r);
        d.all.insert(UnitType(r->id));
        d.byName.add(r->name, r->id);
        // Same sum as in width() below, and the two must change together. The extents lie on
        // either side of a centre pixel that counts as 1: 8 to the left and 8 to the right make
        // 17.
        d.maxWidth = std::max(d.maxWidth, r->dimLeft + 1 + r->dimRight);
        d.maxHeight = std::max(d.maxHeight, r->dimUp + 1 + r->dimDown);
    }
    // Macro types join the name look-up and their own set, but not the set of all types or the
    // largest sizes, as they have no dimensions.
    for (const MacroType& m : macroTypes) {
        // The order of these pushes decides the index that getName computes.
        d.macroNames.emplace_back(m.name);
        d.macros.insert(UnitType(m.id));
        d.byName.add(m.name, m.id);
    }
    return d;
}

// Built on the first call, once even when several threads arrive together, and kept until the
// program ends. The references handed out by the queries below point into this object, which is
// const from then on.
const UnitDerived& derived() {
    static const UnitDerived d = buildDerived();
    return d;
}

}  // namespace

// The macro test has to come first, because those ids have no row to look up.
const std::string& UnitType::getName() const {
    const UnitDerived& d = derived();
    // Two places after AllUnits, for instance, is index 2, which is "Buildings".
    if (isMacro(value)) return d.macroNames[static_cast<std::size_t>(value - data::U::AllUnits)];
    return d.names[rowNumber(row(value))];
}
// The pointer stays good after the call, as the string belongs to the shared derived data.
const char* UnitType::c_str() const { return getName().c_str(); }
// The row stores plain ids for other kinds of type; this and the similar getters wrap them in
// their class on the way out.
Race UnitType::getRace() const { return Race(row(value).race); }

// The producing type and how many of it, both taken from the one row so that they belong together.
std::pair<UnitType, int> UnitType::whatBuilds() const {
    const UnitRow& r = row(value);
    return {UnitType(r.producer), r.producerCount};
}
// Each required type with its count. The map is shared, so callers get a reference they may keep
// but not alter.
const std::map<UnitType, int>& UnitType::requiredUnits() const {
    return derived().required[rowNumber(row(value))];
}
TechType UnitType::requiredTech() const { return TechType(row(value).requiredTech); }
// The final set after the differences were applied, so it can disagree with the users listed in
// the tech table.
const std::set<TechType>& UnitType::abilities() const {
    return derived().abilities[rowNumber(row(value))];
}
const std::set<UpgradeType>& UnitType::upgrades() const {
    return derived().upgrades[rowNumber(row(value))];
}
UpgradeType UnitType::armorUpgrade() const { return UpgradeType(row(value).armorUpgrade); }
// A field of its own; isCloakable below reads a flag and does not look at this.
TechType UnitType::cloakingTech() const { return TechType(row(value).cloakingTech); }

// This and the figures that follow depend on the type alone. Whatever a player has upgraded or a
// single unit has lost is not in them.
int UnitType::maxHitPoints() const { return row(value).hitPoints; }
int UnitType::maxShields() const { return row(value).shields; }
int UnitType::maxEnergy() const { return row(value).maxEnergy; }
int UnitType::armor() const { return row(value).armor; }
int UnitType::mineralPrice() const { return row(value).minerals; }
int UnitType::gasPrice() const { return row(value).gas; }
int UnitType::buildTime() const { return row(value).buildTime; }
int UnitType::supplyRequired() const { return row(value).supplyRequired; }
int UnitType::supplyProvided() const { return row(value).supplyProvided; }
int UnitType::spaceRequired() const { return row(value).spaceRequired; }
int UnitType::spaceProvided() const { return row(value).spaceProvided; }
int UnitType::buildScore() const { return row(value).buildScore; }
int UnitType::destroyScore() const { return row(value).destroyScore; }

UnitSizeType UnitType::size() const { return UnitSizeType(row(value).size); }
// The size in build tiles is stored separately and not worked out from the pixel dimensions below.
int UnitType::tileWidth() const { return row(value).tileWidth; }
int UnitType::tileHeight() const { return row(value).tileHeight; }
// The four dimensions are distances in pixels from the centre to each edge, with the centre pixel
// itself left out.
int UnitType::dimensionLeft() const { return row(value).dimLeft; }
int UnitType::dimensionUp() const { return row(value).dimUp; }
int UnitType::dimensionRight() const { return row(value).dimRight; }
int UnitType::dimensionDown() const { return row(value).dimDown; }
// Adds 1 for the centre pixel: 16 to the left and 15 to the right give 32. With both extents 0 the
// result is 1, not 0.
int UnitType::width() const {
    const UnitRow& r = row(value);
    return r.dimLeft + 1 + r.dimRight;
}
// Counts the centre pixel like width(): 10 up and 9 down give 20.
int UnitType::height() const {
    const UnitRow& r = row(value);
    return r.dimUp + 1 + r.dimDown;
}

int UnitType::seekRange() const { return row(value).seekRange; }
int UnitType::sightRange() const { return row(value).sightRange; }
WeaponType UnitType::groundWeapon() const { return WeaponType(row(value).groundWeapon); }
int UnitType::maxGroundHits() const { return row(value).maxGroundHits; }
WeaponType UnitType::airWeapon() const { return WeaponType(row(value).airWeapon); }
int UnitType::maxAirHits() const { return row(value).maxAirHits; }
double UnitType::topSpeed() const { return row(value).topSpeed; }
int UnitType::acceleration() const { return row(value).acceleration; }
int UnitType::haltDistance() const { return row(value).haltDistance; }
int UnitType::turnRadius() const { return row(value).turnRadius; }

namespace {
// Tests a bit of the row's flags: with flags 0101, flag 0100 gives true and flag 0010 gives false.
// The parameter is 64 bits wide because the 34 questions below each use a flag of their own, more
// than 32 bits could hold.
bool has(int id, std::uint64_t flag) { return (row(id).flags & flag) != 0; }
}  // namespace

// These answers are stored, not derived from one another or from the figures above, so a new row
// in the unit table has to set each flag that applies to it.
bool UnitType::canProduce() const { return has(value, F::CanProduce); }
// Does not consult groundWeapon or airWeapon, so the answer need not follow from them.
bool UnitType::canAttack() const { return has(value, F::CanAttack); }
// Read from the flag; topSpeed is not looked at.
bool UnitType::canMove() const { return has(value, F::CanMove); }
bool UnitType::isFlyer() const { return has(value, F::Flyer); }
bool UnitType::regeneratesHP() const { return has(value, F::RegeneratesHP); }
bool UnitType::isSpellcaster() const { return has(value, F::Spellcaster); }
bool UnitType::hasPermanentCloak() const { return has(value, F::PermanentCloak); }
bool UnitType::isInvincible() const { return has(value, F::Invincible); }
bool UnitType::isOrganic() const { return has(value, F::Organic); }
bool UnitType::isMechanical() const { return has(value, F::Mechanical); }
bool UnitType::isRobotic() const { return has(value, F::Robotic); }
bool UnitType::isDetector() const { return has(value, F::Detector); }
bool UnitType::isResourceContainer() const { return has(value, F::ResourceContainer); }
bool UnitType::isResourceDepot() const { return has(value, F::ResourceDepot); }
bool UnitType::isRefinery() const { return has(value, F::Refinery); }
bool UnitType::isWorker() const { return has(value, F::Worker); }
bool UnitType::requiresPsi() const { return has(value, F::RequiresPsi); }
bool UnitType::requiresCreep() const { return has(value, F::RequiresCreep); }
bool UnitType::isTwoUnitsInOneEgg() const { return has(value, F::TwoUnitsInOneEgg); }
bool UnitType::isBurrowable() const { return has(value, F::Burrowable); }
// Separate from hasPermanentCloak, so a caller interested in either kind of cloak has to ask both.
bool UnitType::isCloakable() const { return has(value, F::Cloakable); }
bool UnitType::isBuilding() const { return has(value, F::Building); }
bool UnitType::isAddon() const { return has(value, F::Addon); }
// Independent of isBuilding and isFlyer, each of which reads its own flag.
bool UnitType::isFlyingBuilding() const { return has(value, F::FlyingBuilding); }
bool UnitType::isNeutral() const { return has(value, F::Neutral); }
bool UnitType::isHero() const { return has(value, F::Hero); }
bool UnitType::isPowerup() const { return has(value, F::Powerup); }
bool UnitType::isBeacon() const { return has(value, F::Beacon); }
// Has its own flag, so a true answer here does not by itself make isBeacon true.
bool UnitType::isFlagBeacon() const { return has(value, F::FlagBeacon); }
bool UnitType::isSpecialBuilding() const { return has(value, F::SpecialBuilding); }
bool UnitType::isSpell() const { return has(value, F::Spell); }
bool UnitType::producesLarva() const { return has(value, F::ProducesLarva); }
bool UnitType::isMineralField() const { return has(value, F::MineralField); }
bool UnitType::canBuildAddon() const { return has(value, F::CanBuildAddon); }

namespace UnitTypes {
using namespace data;

// Each constant wraps the id of the same name in data::U, which keeps the numbers in one place. A
// new type needs its id there and a row in the unit table as well as its constant here.
const UnitType Terran_Marine(U::Terran_Marine);
const UnitType Terran_Ghost(U::Terran_Ghost);
const UnitType Terran_Vulture(U::Terran_Vulture);
const UnitType Terran_Goliath(U::Terran_Goliath);
// Tank mode and siege mode are two types with separate ids, so a check for one does not match the
// other. The same goes for the Edmund Duke pair.
const UnitType Terran_Siege_Tank_Tank_Mode(U::Terran_Siege_Tank_Tank_Mode);
const UnitType Terran_SCV(U::Terran_SCV);
const UnitType Terran_Wraith(U::Terran_Wraith);
const UnitType Terran_Science_Vessel(U::Terran_Science_Vessel);
const UnitType Hero_Gui_Montag(U::Hero_Gui_Montag);
const UnitType Terran_Dropship(U::Terran_Dropship);
const UnitType Terran_Battlecruiser(U::Terran_Battlecruiser);
const UnitType Terran_Vulture_Spider_Mine(U::Terran_Vulture_Spider_Mine);
const UnitType Terran_Nuclear_Missile(U::Terran_Nuclear_Missile);
const UnitType Terran_Civilian(U::Terran_Civilian);
const UnitType Hero_Sarah_Kerrigan(U::Hero_Sarah_Kerrigan);
const UnitType Hero_Alan_Schezar(U::Hero_Alan_Schezar);
const UnitType Hero_Jim_Raynor_Vulture(U::Hero_Jim_Raynor_Vulture);
const UnitType Hero_Jim_Raynor_Marine(U::Hero_Jim_Raynor_Marine);
const UnitType Hero_Tom_Kazansky(U::Hero_Tom_Kazansky);
const UnitType Hero_Magellan(U::Hero_Magellan);
const UnitType Hero_Edmund_Duke_Tank_Mode(U::Hero_Edmund_Duke_Tank_Mode);
const UnitType Hero_Edmund_Duke_Siege_Mode(U::Hero_Edmund_Duke_Siege_Mode);
const UnitType Hero_Arcturus_Mengsk(U::Hero_Arcturus_Mengsk);
const UnitType Hero_Hyperion(U::Hero_Hyperion);
const UnitType Hero_Norad_II(U::Hero_Norad_II);
const UnitType Terran_Siege_Tank_Siege_Mode(U::Terran_Siege_Tank_Siege_Mode);
const UnitType Terran_Firebat(U::Terran_Firebat);
const UnitType Spell_Scanner_Sweep(U::Spell_Scanner_Sweep);
const UnitType Terran_Medic(U::Terran_Medic);
const UnitType Zerg_Larva(U::Zerg_Larva);
const UnitType Zerg_Egg(U::Zerg_Egg);
const UnitType Zerg_Zergling(U::Zerg_Zergling);
const UnitType Zerg_Hydralisk(U::Zerg_Hydralisk);
const UnitType Zerg_Ultralisk(U::Zerg_Ultralisk);
const UnitType Zerg_Broodling(U::Zerg_Broodling);
const UnitType Zerg_Drone(U::Zerg_Drone);
const UnitType Zerg_Overlord(U::Zerg_Overlord);
const UnitType Zerg_Mutalisk(U::Zerg_Mutalisk);
const UnitType Zerg_Guardian(U::Zerg_Guardian);
const UnitType Zerg_Queen(U::Zerg_Queen);
const UnitType Zerg_Defiler(U::Zerg_Defiler);
const UnitType Zerg_Scourge(U::Zerg_Scourge);
const UnitType Hero_Torrasque(U::Hero_Torrasque);
const UnitType Hero_Matriarch(U::Hero_Matriarch);
const UnitType Zerg_Infested_Terran(U::Zerg_Infested_Terran);
const UnitType Hero_Infested_Kerrigan(U::Hero_Infested_Kerrigan);
const UnitType Hero_Unclean_One(U::Hero_Unclean_One);
const UnitType Hero_Hunter_Killer(U::Hero_Hunter_Killer);
const UnitType Hero_Devouring_One(U::Hero_Devouring_One);
const UnitType Hero_Kukulza_Mutalisk(U::Hero_Kukulza_Mutalisk);
const UnitType Hero_Kukulza_Guardian(U::Hero_Kukulza_Guardian);
const UnitType Hero_Yggdrasill(U::Hero_Yggdrasill);
const UnitType Terran_Valkyrie(U::Terran_Valkyrie);
const UnitType Zerg_Cocoon(U::Zerg_Cocoon);
const UnitType Protoss_Corsair(U::Protoss_Corsair);
const UnitType Protoss_Dark_Templar(U::Protoss_Dark_Templar);
const UnitType Zerg_Devourer(U::Zerg_Devourer);
const UnitType Protoss_Dark_Archon(U::Protoss_Dark_Archon);
const UnitType Protoss_Probe(U::Protoss_Probe);
const UnitType Protoss_Zealot(U::Protoss_Zealot);
const UnitType Protoss_Dragoon(U::Protoss_Dragoon);
const UnitType Protoss_High_Templar(U::Protoss_High_Templar);
const UnitType Protoss_Archon(U::Protoss_Archon);
const UnitType Protoss_Shuttle(U::Protoss_Shuttle);
const UnitType Protoss_Scout(U::Protoss_Scout);
const UnitType Protoss_Arbiter(U::Protoss_Arbiter);
const UnitType Protoss_Carrier(U::Protoss_Carrier);
const UnitType Protoss_Interceptor(U::Protoss_Interceptor);
const UnitType Hero_Dark_Templar(U::Hero_Dark_Templar);
const UnitType Hero_Zeratul(U::Hero_Zeratul);
const UnitType Hero_Tassadar_Zeratul_Archon(U::Hero_Tassadar_Zeratul_Archon);
const UnitType Hero_Fenix_Zealot(U::Hero_Fenix_Zealot);
const UnitType Hero_Fenix_Dragoon(U::Hero_Fenix_Dragoon);
const UnitType Hero_Tassadar(U::Hero_Tassadar);
const UnitType Hero_Mojo(U::Hero_Mojo);
const UnitType Hero_Warbringer(U::Hero_Warbringer);
const UnitType Hero_Gantrithor(U::Hero_Gantrithor);
const UnitType Protoss_Reaver(U::Protoss_Reaver);
const UnitType Protoss_Observer(U::Protoss_Observer);
const UnitType Protoss_Scarab(U::Protoss_Scarab);
const UnitType Hero_Danimoth(U::Hero_Danimoth);
const UnitType Hero_Aldaris(U::Hero_Aldaris);
const UnitType Hero_Artanis(U::Hero_Artanis);
const UnitType Critter_Rhynadon(U::Critter_Rhynadon);
const UnitType Critter_Bengalaas(U::Critter_Bengalaas);
const UnitType Special_Cargo_Ship(U::Special_Cargo_Ship);
const UnitType Special_Mercenary_Gunship(U::Special_Mercenary_Gunship);
const UnitType Critter_Scantid(U::Critter_Scantid);
const UnitType Critter_Kakaru(U::Critter_Kakaru);
const UnitType Critter_Ragnasaur(U::Critter_Ragnasaur);
const UnitType Critter_Ursadon(U::Critter_Ursadon);
const UnitType Zerg_Lurker_Egg(U::Zerg_Lurker_Egg);
const UnitType Hero_Raszagal(U::Hero_Raszagal);
const UnitType Hero_Samir_Duran(U::Hero_Samir_Duran);
const UnitType Hero_Alexei_Stukov(U::Hero_Alexei_Stukov);
const UnitType Special_Map_Revealer(U::Special_Map_Revealer);
const UnitType Hero_Gerard_DuGalle(U::Hero_Gerard_DuGalle);
const UnitType Zerg_Lurker(U::Zerg_Lurker);
const UnitType Hero_Infested_Duran(U::Hero_Infested_Duran);
const UnitType Spell_Disruption_Web(U::Spell_Disruption_Web);
const UnitType Terran_Command_Center(U::Terran_Command_Center);
const UnitType Terran_Comsat_Station(U::Terran_Comsat_Station);
const UnitType Terran_Nuclear_Silo(U::Terran_Nuclear_Silo);
const UnitType Terran_Supply_Depot(U::Terran_Supply_Depot);
const UnitType Terran_Refinery(U::Terran_Refinery);
const UnitType Terran_Barracks(U::Terran_Barracks);
const UnitType Terran_Academy(U::Terran_Academy);
const UnitType Terran_Factory(U::Terran_Factory);
const UnitType Terran_Starport(U::Terran_Starport);
const UnitType Terran_Control_Tower(U::Terran_Control_Tower);
const UnitType Terran_Science_Facility(U::Terran_Science_Facility);
const UnitType Terran_Covert_Ops(U::Terran_Covert_Ops);
const UnitType Terran_Physics_Lab(U::Terran_Physics_Lab);
const UnitType Terran_Machine_Shop(U::Terran_Machine_Shop);
const UnitType Terran_Engineering_Bay(U::Terran_Engineering_Bay);
const UnitType Terran_Armory(U::Terran_Armory);
const UnitType Terran_Missile_Turret(U::Terran_Missile_Turret);
const UnitType Terran_Bunker(U::Terran_Bunker);
const UnitType Special_Crashed_Norad_II(U::Special_Crashed_Norad_II);
const UnitType Special_Ion_Cannon(U::Special_Ion_Cannon);
const UnitType Powerup_Uraj_Crystal(U::Powerup_Uraj_Crystal);
const UnitType Powerup_Khalis_Crystal(U::Powerup_Khalis_Crystal);
const UnitType Zerg_Infested_Command_Center(U::Zerg_Infested_Command_Center);
const UnitType Zerg_Hatchery(U::Zerg_Hatchery);
const UnitType Zerg_Lair(U::Zerg_Lair);
const UnitType Zerg_Hive(U::Zerg_Hive);
const UnitType Zerg_Nydus_Canal(U::Zerg_Nydus_Canal);
const UnitType Zerg_Hydralisk_Den(U::Zerg_Hydralisk_Den);
const UnitType Zerg_Defiler_Mound(U::Zerg_Defiler_Mound);
const UnitType Zerg_Greater_Spire(U::Zerg_Greater_Spire);
const UnitType Zerg_Queens_Nest(U::Zerg_Queens_Nest);
const UnitType Zerg_Evolution_Chamber(U::Zerg_Evolution_Chamber);
const UnitType Zerg_Ultralisk_Cavern(U::Zerg_Ultralisk_Cavern);
const UnitType Zerg_Spire(U::Zerg_Spire);
const UnitType Zerg_Spawning_Pool(U::Zerg_Spawning_Pool);
const UnitType Zerg_Creep_Colony(U::Zerg_Creep_Colony);
const UnitType Zerg_Spore_Colony(U::Zerg_Spore_Colony);
const UnitType Zerg_Sunken_Colony(U::Zerg_Sunken_Colony);
const UnitType Special_Overmind_With_Shell(U::Special_Overmind_With_Shell);
const UnitType Special_Overmind(U::Special_Overmind);
const UnitType Zerg_Extractor(U::Zerg_Extractor);
const UnitType Special_Mature_Chrysalis(U::Special_Mature_Chrysalis);
const UnitType Special_Cerebrate(U::Special_Cerebrate);
const UnitType Special_Cerebrate_Daggoth(U::Special_Cerebrate_Daggoth);
const UnitType Protoss_Nexus(U::Protoss_Nexus);
const UnitType Protoss_Robotics_Facility(U::Protoss_Robotics_Facility);
const UnitType Protoss_Pylon(U::Protoss_Pylon);
const UnitType Protoss_Assimilator(U::Protoss_Assimilator);
const UnitType Protoss_Observatory(U::Protoss_Observatory);
const UnitType Protoss_Gateway(U::Protoss_Gateway);
const UnitType Protoss_Photon_Cannon(U::Protoss_Photon_Cannon);
const UnitType Protoss_Citadel_of_Adun(U::Protoss_Citadel_of_Adun);
const UnitType Protoss_Cybernetics_Core(U::Protoss_Cybernetics_Core);
const UnitType Protoss_Templar_Archives(U::Protoss_Templar_Archives);
const UnitType Protoss_Forge(U::Protoss_Forge);
const UnitType Protoss_Stargate(U::Protoss_Stargate);
const UnitType Special_Stasis_Cell_Prison(U::Special_Stasis_Cell_Prison);
const UnitType Protoss_Fleet_Beacon(U::Protoss_Fleet_Beacon);
const UnitType Protoss_Arbiter_Tribunal(U::Protoss_Arbiter_Tribunal);
const UnitType Protoss_Robotics_Support_Bay(U::Protoss_Robotics_Support_Bay);
const UnitType Protoss_Shield_Battery(U::Protoss_Shield_Battery);
const UnitType Special_Khaydarin_Crystal_Form(U::Special_Khaydarin_Crystal_Form);
const UnitType Special_Protoss_Temple(U::Special_Protoss_Temple);
const UnitType Special_XelNaga_Temple(U::Special_XelNaga_Temple);
// Mineral fields come as three ids. Comparing with one of them misses the other two;
// isMineralField asks the flag in the row instead.
const UnitType Resource_Mineral_Field(U::Resource_Mineral_Field);
const UnitType Resource_Mineral_Field_Type_2(U::Resource_Mineral_Field_Type_2);
const UnitType Resource_Mineral_Field_Type_3(U::Resource_Mineral_Field_Type_3);
const UnitType Special_Independant_Starport(U::Special_Independant_Starport);
const UnitType Resource_Vespene_Geyser(U::Resource_Vespene_Geyser);
const UnitType Special_Warp_Gate(U::Special_Warp_Gate);
const UnitType Special_Psi_Disrupter(U::Special_Psi_Disrupter);
const UnitType Special_Zerg_Beacon(U::Special_Zerg_Beacon);
const UnitType Special_Terran_Beacon(U::Special_Terran_Beacon);
const UnitType Special_Protoss_Beacon(U::Special_Protoss_Beacon);
const UnitType Special_Zerg_Flag_Beacon(U::Special_Zerg_Flag_Beacon);
const UnitType Special_Terran_Flag_Beacon(U::Special_Terran_Flag_Beacon);
const UnitType Special_Protoss_Flag_Beacon(U::Special_Protoss_Flag_Beacon);
const UnitType Special_Power_Generator(U::Special_Power_Generator);
const UnitType Special_Overmind_Cocoon(U::Special_Overmind_Cocoon);
const UnitType Spell_Dark_Swarm(U::Spell_Dark_Swarm);
const UnitType Special_Floor_Missile_Trap(U::Special_Floor_Missile_Trap);
const UnitType Special_Floor_Hatch(U::Special_Floor_Hatch);
const UnitType Special_Upper_Level_Door(U::Special_Upper_Level_Door);
const UnitType Special_Right_Upper_Level_Door(U::Special_Right_Upper_Level_Door);
const UnitType Special_Pit_Door(U::Special_Pit_Door);
const UnitType Special_Right_Pit_Door(U::Special_Right_Pit_Door);
const UnitType Special_Floor_Gun_Trap(U::Special_Floor_Gun_Trap);
const UnitType Special_Wall_Missile_Trap(U::Special_Wall_Missile_Trap);
const UnitType Special_Wall_Flame_Trap(U::Special_Wall_Flame_Trap);
const UnitType Special_Right_Wall_Missile_Trap(U::Special_Right_Wall_Missile_Trap);
const UnitType Special_Right_Wall_Flame_Trap(U::Special_Right_Wall_Flame_Trap);
const UnitType Special_Start_Location(U::Special_Start_Location);
const UnitType Powerup_Flag(U::Powerup_Flag);
const UnitType Powerup_Young_Chrysalis(U::Powerup_Young_Chrysalis);
const UnitType Powerup_Psi_Emitter(U::Powerup_Psi_Emitter);
const UnitType Powerup_Data_Disk(U::Powerup_Data_Disk);
const UnitType Powerup_Khaydarin_Crystal(U::Powerup_Khaydarin_Crystal);
const UnitType Powerup_Mineral_Cluster_Type_1(U::Powerup_Mineral_Cluster_Type_1);
const UnitType Powerup_Mineral_Cluster_Type_2(U::Powerup_Mineral_Cluster_Type_2);
const UnitType Powerup_Protoss_Gas_Orb_Type_1(U::Powerup_Protoss_Gas_Orb_Type_1);
const UnitType Powerup_Protoss_Gas_Orb_Type_2(U::Powerup_Protoss_Gas_Orb_Type_2);
const UnitType Powerup_Zerg_Gas_Sac_Type_1(U::Powerup_Zerg_Gas_Sac_Type_1);
const UnitType Powerup_Zerg_Gas_Sac_Type_2(U::Powerup_Zerg_Gas_Sac_Type_2);
const UnitType Powerup_Terran_Gas_Tank_Type_1(U::Powerup_Terran_Gas_Tank_Type_1);
const UnitType Powerup_Terran_Gas_Tank_Type_2(U::Powerup_Terran_Gas_Tank_Type_2);
const UnitType None(U::None);
// The four macro types belong to allMacroTypes and not allUnitTypes. Of the queries, getName
// handles them without a row.
const UnitType AllUnits(U::AllUnits);
const UnitType Men(U::Men);
const UnitType Buildings(U::Buildings);
const UnitType Factories(U::Factories);
// Also what getUnitType returns for a name it does not find.
const UnitType Unknown(U::Unknown);

// Finds macro types too, so "Men" gives Men. The look-up yields an id, and the id of Unknown is
// passed as the fallback.
UnitType getUnitType(std::string name) { return UnitType(derived().byName.find(name, U::Unknown)); }
// Covers all rows, buildings included, so it bounds width() for each type in the table.
int maxUnitWidth() { return derived().maxWidth; }
int maxUnitHeight() { return derived().maxHeight; }
// Leaves out the macro types, which have to be walked through allMacroTypes.
const std::set<UnitType>& allUnitTypes() { return derived().all; }
const std::set<UnitType>& allMacroTypes() { return derived().macros; }
// The result is dropped on purpose; the call matters for building the shared data now. A second
// call finds it ready and does no more work.
void init() { derived(); }
}  // namespace UnitTypes

}  // namespace BWAPI
