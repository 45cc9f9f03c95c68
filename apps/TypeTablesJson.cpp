/*
 * Builds JSON tables from the BWAPI type sets. Each table follows one path: arrayOf walks a set
 * and hands every type to a converter, which returns one object for it. Links between types are
 * written as names, not as nested objects, so a converter never descends into another type's
 * details. typeTablesJson pairs each builder with its two spellings, and allTypeTablesJson runs
 * the builders from that list. Only the list is kept between calls; the JSON is made anew each
 * time.
 */
#include "TypeTablesJson.h"

#include "BWAPI.h"

using namespace BWAPI;

namespace {

// Serves unit, tech and upgrade sets alike, as it needs no more than iteration and getName. The
// names keep the set's own iteration order; nothing is sorted here.
template <class Set>
nlohmann::json namesOf(const Set& types) {
    // Starts as an explicit array so that an empty set gives [] and not null, which a default json
    // value would give.
    nlohmann::json names = nlohmann::json::array();
    for (const auto& t : types) names.push_back(t.getName());
    return names;
}

// The measured half of a unit's object, split off to be merged by unitJson. Size and weapons stand
// among the numbers but are written as names. A key added here must differ from those in unitFlags
// and unitJson, because the merge keeps just one value per key.
nlohmann::json unitNumbers(UnitType t) {
    return {
        {"maxHitPoints", t.maxHitPoints()},
        {"maxShields", t.maxShields()},
        {"maxEnergy", t.maxEnergy()},
        {"armor", t.armor()},
        {"mineralPrice", t.mineralPrice()},
        {"gasPrice", t.gasPrice()},
        {"buildTime", t.buildTime()},
        {"supplyRequired", t.supplyRequired()},
        {"supplyProvided", t.supplyProvided()},
        {"spaceRequired", t.spaceRequired()},
        {"spaceProvided", t.spaceProvided()},
        {"buildScore", t.buildScore()},
        {"destroyScore", t.destroyScore()},
        {"size", t.size().getName()},
        {"tileWidth", t.tileWidth()},
        {"tileHeight", t.tileHeight()},
        {"dimensionLeft", t.dimensionLeft()},
        {"dimensionUp", t.dimensionUp()},
        {"dimensionRight", t.dimensionRight()},
        {"dimensionDown", t.dimensionDown()},
        {"width", t.width()},
        {"height", t.height()},
        {"seekRange", t.seekRange()},
        {"sightRange", t.sightRange()},
        {"groundWeapon", t.groundWeapon().getName()},
        {"maxGroundHits", t.maxGroundHits()},
        {"airWeapon", t.airWeapon().getName()},
        {"maxAirHits", t.maxAirHits()},
        {"topSpeed", t.topSpeed()},
        {"acceleration", t.acceleration()},
        {"haltDistance", t.haltDistance()},
        {"turnRadius", t.turnRadius()},
    };
}

// The yes-or-no half of a unit's object. The values stay JSON booleans, so a reader tests true or
// false and not 1 or 0.
nlohmann::json unitFlags(UnitType t) {
    return {
        {"canProduce", t.canProduce()},
        {"canAttack", t.canAttack()},
        {"canMove", t.canMove()},
        {"isFlyer", t.isFlyer()},
        {"regeneratesHP", t.regeneratesHP()},
        {"isSpellcaster", t.isSpellcaster()},
        {"hasPermanentCloak", t.hasPermanentCloak()},
        {"isInvincible", t.isInvincible()},
        {"isOrganic", t.isOrganic()},
        {"isMechanical", t.isMechanical()},
        {"isRobotic", t.isRobotic()},
        {"isDetector", t.isDetector()},
        {"isResourceContainer", t.isResourceContainer()},
        {"isResourceDepot", t.isResourceDepot()},
        {"isRefinery", t.isRefinery()},
        {"isWorker", t.isWorker()},
        {"requiresPsi", t.requiresPsi()},
        {"requiresCreep", t.requiresCreep()},
        {"isTwoUnitsInOneEgg", t.isTwoUnitsInOneEgg()},
        {"isBurrowable", t.isBurrowable()},
        {"isCloakable", t.isCloakable()},
        {"isBuilding", t.isBuilding()},
        {"isAddon", t.isAddon()},
        {"isFlyingBuilding", t.isFlyingBuilding()},
        {"isNeutral", t.isNeutral()},
        {"isHero", t.isHero()},
        {"isPowerup", t.isPowerup()},
        {"isBeacon", t.isBeacon()},
        {"isFlagBeacon", t.isFlagBeacon()},
        {"isSpecialBuilding", t.isSpecialBuilding()},
        {"isSpell", t.isSpell()},
        {"producesLarva", t.producesLarva()},
        {"isMineralField", t.isMineralField()},
        {"canBuildAddon", t.canBuildAddon()},
    };
}

// Joins three sets of keys into one flat object: identity and requirements from here, then the
// numbers, then the flags.
nlohmann::json unitJson(UnitType t) {
    // An object from the start, so a unit with no requirements gets {} and not null.
    nlohmann::json required = nlohmann::json::object();
    // Maps the name of each required unit to how many are needed. A requirement of one unit of
    // type X becomes {"X": 1}. The name is the key, so two types with equal names would share one
    // entry.
    for (const auto& [type, count] : t.requiredUnits()) required[type.getName()] = count;
    nlohmann::json j = {
        {"id", t.getID()},
        {"name", t.getName()},
        {"race", t.getRace().getName()},
        {"whatBuilds", {{"type", t.whatBuilds().first.getName()}, {"count", t.whatBuilds().second}}},
        {"requiredUnits", required},
        {"requiredTech", t.requiredTech().getName()},
        {"abilities", namesOf(t.abilities())},
        {"upgrades", namesOf(t.upgrades())},
        {"armorUpgrade", t.armorUpgrade().getName()},
        {"cloakingTech", t.cloakingTech().getName()},
    };
    // update overwrites keys that are already present, so the later call would win on a clash. The
    // key sets are disjoint now, which makes the order of the two calls irrelevant.
    j.update(unitNumbers(t));
    j.update(unitFlags(t));
    return j;
}

// The weapon, the researching building and the order are given by name; look them up in the
// weapons, units and orders tables for their details. whatUses is a list, since a set of units may
// use one tech.
nlohmann::json techJson(TechType t) {
    return {
        {"id", t.getID()},
        {"name", t.getName()},
        {"race", t.getRace().getName()},
        {"mineralPrice", t.mineralPrice()},
        {"gasPrice", t.gasPrice()},
        {"researchTime", t.researchTime()},
        {"energyUsed", t.energyUsed()},
        {"whatResearches", t.whatResearches().getName()},
        {"weapon", t.getWeapon().getName()},
        {"targetsUnit", t.targetsUnit()},
        {"targetsPosition", t.targetsPosition()},
        {"whatUses", namesOf(t.whatUses())},
        {"order", t.getOrder().getName()},
    };
}

// Spells out the cost of each level, so a reader need not work it out from the base price and
// factor that upgradeJson also gives. An upgrade whose maxRepeats is 3 yields entries for levels
// 1, 2 and 3; one with 0 yields an empty array.
nlohmann::json upgradeLevels(UpgradeType t) {
    nlohmann::json levels = nlohmann::json::array();
    // Levels count from 1 and include maxRepeats itself. Starting at 0 or stopping one short would
    // shift or lose a level.
    for (int level = 1; level <= t.maxRepeats(); ++level) {
        // The braces hold five key and value pairs, so they become one object that is appended as
        // a single element.
        levels.push_back({
            {"level", level},
            {"mineralPrice", t.mineralPrice(level)},
            {"gasPrice", t.gasPrice(level)},
            {"upgradeTime", t.upgradeTime(level)},
            {"whatsRequired", t.whatsRequired(level).getName()},
        });
    }
    return levels;
}

// The prices, time and requirement here come from calls without a level, while the same keys
// inside "levels" hold the value for that level.
nlohmann::json upgradeJson(UpgradeType t) {
    return {
        {"id", t.getID()},
        {"name", t.getName()},
        {"race", t.getRace().getName()},
        {"mineralPrice", t.mineralPrice()},
        {"mineralPriceFactor", t.mineralPriceFactor()},
        {"gasPrice", t.gasPrice()},
        {"gasPriceFactor", t.gasPriceFactor()},
        {"upgradeTime", t.upgradeTime()},
        {"upgradeTimeFactor", t.upgradeTimeFactor()},
        {"maxRepeats", t.maxRepeats()},
        {"whatUpgrades", t.whatUpgrades().getName()},
        {"whatsRequired", t.whatsRequired().getName()},
        {"whatUses", namesOf(t.whatUses())},
        {"levels", upgradeLevels(t)},
    };
}

// Unlike in the tech and upgrade objects, whatUses is a single name here, not a list, so readers
// must not treat the three alike.
nlohmann::json weaponJson(WeaponType t) {
    return {
        {"id", t.getID()},
        {"name", t.getName()},
        {"tech", t.getTech().getName()},
        {"whatUses", t.whatUses().getName()},
        {"damageAmount", t.damageAmount()},
        {"damageBonus", t.damageBonus()},
        {"damageCooldown", t.damageCooldown()},
        {"damageFactor", t.damageFactor()},
        {"upgradeType", t.upgradeType().getName()},
        {"damageType", t.damageType().getName()},
        {"explosionType", t.explosionType().getName()},
        {"minRange", t.minRange()},
        {"maxRange", t.maxRange()},
        {"innerSplashRadius", t.innerSplashRadius()},
        {"medianSplashRadius", t.medianSplashRadius()},
        {"outerSplashRadius", t.outerSplashRadius()},
        {"targetsAir", t.targetsAir()},
        {"targetsGround", t.targetsGround()},
        {"targetsMechanical", t.targetsMechanical()},
        {"targetsOrganic", t.targetsOrganic()},
        {"targetsNonBuilding", t.targetsNonBuilding()},
        {"targetsNonRobotic", t.targetsNonRobotic()},
        {"targetsTerrain", t.targetsTerrain()},
        {"targetsOrgOrMech", t.targetsOrgOrMech()},
        {"targetsOwn", t.targetsOwn()},
    };
}

// The whole object for types that carry no more than an id and a name, and the base that raceJson
// extends.
template <class Type>
nlohmann::json namedJson(Type t) {
    return {{"id", t.getID()}, {"name", t.getName()}};
}

// Adds the race's key units by name to the common id and name.
nlohmann::json raceJson(Race r) {
    nlohmann::json j = namedJson(r);
    j["worker"] = r.getWorker().getName();
    j["center"] = r.getCenter().getName();
    j["refinery"] = r.getRefinery().getName();
    j["transport"] = r.getTransport().getName();
    j["supplyProvider"] = r.getSupplyProvider().getName();
    return j;
}

// The shared loop behind every table. toJson is called once per type, and its result becomes one
// element. Elements follow the set's iteration order, so a reader should find a type by its "id"
// and not by its position in the array.
template <class Set, class ToJson>
nlohmann::json arrayOf(const Set& types, ToJson toJson) {
    // As in namesOf, an empty set must still give [].
    nlohmann::json all = nlohmann::json::array();
    for (const auto& t : types) all.push_back(toJson(t));
    return all;
}

}  // namespace

nlohmann::json unitTypesJson() { return arrayOf(UnitTypes::allUnitTypes(), unitJson); }
nlohmann::json techTypesJson() { return arrayOf(TechTypes::allTechTypes(), techJson); }
nlohmann::json upgradeTypesJson() { return arrayOf(UpgradeTypes::allUpgradeTypes(), upgradeJson); }
nlohmann::json weaponTypesJson() { return arrayOf(WeaponTypes::allWeaponTypes(), weaponJson); }
nlohmann::json racesJson() { return arrayOf(Races::allRaces(), raceJson); }
nlohmann::json unitSizeTypesJson() {
    // The template argument has to be written out: arrayOf deduces ToJson from what it is given,
    // and a bare template name has no type to deduce.
    return arrayOf(UnitSizeTypes::allUnitSizeTypes(), namedJson<UnitSizeType>);
}
nlohmann::json damageTypesJson() { return arrayOf(DamageTypes::allDamageTypes(), namedJson<DamageType>); }
nlohmann::json explosionTypesJson() {
    return arrayOf(ExplosionTypes::allExplosionTypes(), namedJson<ExplosionType>);
}
nlohmann::json ordersJson() { return arrayOf(Orders::allOrders(), namedJson<Order>); }

// The one list that both a single named table and the combined object draw on, so a new table
// needs a row here to appear in either. Its order is kept in the vector.
const std::vector<TypeTableJson>& typeTablesJson() {
    // Filled on the first call and kept until the program ends, so the returned reference stays
    // valid. The rows hold function pointers; no table is built until its build is called. name
    // and key can differ, as in "unitsizes" and "unitSizeTypes".
    static const std::vector<TypeTableJson> tables = {
        {"units", "units", unitTypesJson},
        {"techs", "techs", techTypesJson},
        {"upgrades", "upgrades", upgradeTypesJson},
        {"weapons", "weapons", weaponTypesJson},
        {"races", "races", racesJson},
        {"unitsizes", "unitSizeTypes", unitSizeTypesJson},
        {"damagetypes", "damageTypes", damageTypesJson},
        {"explosiontypes", "explosionTypes", explosionTypesJson},
        {"orders", "orders", ordersJson},
    };
    return tables;
}

// Runs every builder, so it costs as much as making all the tables one by one.
nlohmann::json allTypeTablesJson() {
    nlohmann::json all = nlohmann::json::object();
    // Uses key and not name. Keys must be unique, as a repeated one would replace the earlier
    // table.
    for (const TypeTableJson& table : typeTablesJson()) all[table.key] = table.build();
    return all;
}
