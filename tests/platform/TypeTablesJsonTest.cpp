/*
 * Reads the JSON made from the type tables and compares a few well-known entries, and the size of
 * some tables, with what the game and the type classes give. entryNamed() picks an entry out of a
 * table by its name, and the tests then read fields with at(), which throws on a missing key and
 * so fails the test. Types refer to one another by name in this JSON.
 */
#include <gtest/gtest.h>

#include "BWAPI.h"
#include "TypeTablesJson.h"

namespace {

// The result points into the table, which may be a temporary, so callers copy the entry or finish
// reading it within the same expression.
const nlohmann::json& entryNamed(const nlohmann::json& table, const std::string& name) {
    for (const auto& entry : table) {
        if (entry.at("name") == name) return entry;
    }
    // Static because a reference to it is returned. It is null, so after the failure is recorded
    // the caller's at() throws and ends the test.
    static const nlohmann::json missing;
    ADD_FAILURE() << "no entry named " << name;
    return missing;
}

TEST(TypeTablesJsonTest, UnitsHoldTheMarineFacts) {
    const nlohmann::json marine = entryNamed(unitTypesJson(), "Terran Marine");
    EXPECT_EQ(marine.at("id"), 0);
    EXPECT_EQ(marine.at("race"), "Terran");
    EXPECT_EQ(marine.at("mineralPrice"), 50);
    EXPECT_EQ(marine.at("maxHitPoints"), 40);
    EXPECT_EQ(marine.at("buildTime"), 360);
    EXPECT_EQ(marine.at("supplyRequired"), 2);
    EXPECT_EQ(marine.at("whatBuilds"), (nlohmann::json{{"type", "Terran Barracks"}, {"count", 1}}));
    EXPECT_EQ(marine.at("requiredUnits"), (nlohmann::json{{"Terran Barracks", 1}}));
    EXPECT_EQ(marine.at("groundWeapon"), "Gauss Rifle");
    // array() is spelled out because a brace list with one element can, depending on the compiler,
    // turn into the bare string.
    EXPECT_EQ(marine.at("abilities"), nlohmann::json::array({"Stim Packs"}));
    EXPECT_EQ(marine.at("canAttack"), true);
    EXPECT_EQ(marine.at("isBuilding"), false);
    EXPECT_DOUBLE_EQ(marine.at("topSpeed").get<double>(), 4.0);
}

TEST(TypeTablesJsonTest, EveryTableListsEveryTypeWithAllFields) {
    const nlohmann::json units = unitTypesJson();
    EXPECT_EQ(units.size(), BWAPI::UnitTypes::allUnitTypes().size());
    // Each entry must have as many fields as the first one. An entry that left out a field which
    // does not apply to it would fail here.
    for (const auto& unit : units) EXPECT_EQ(unit.size(), units.front().size()) << unit.at("name");

    const nlohmann::json scanner = entryNamed(techTypesJson(), "Scanner Sweep");
    EXPECT_EQ(scanner.at("id"), 4);
    EXPECT_EQ(scanner.at("energyUsed"), 50);
    EXPECT_EQ(scanner.at("whatUses"), nlohmann::json::array({"Terran Comsat Station"}));

    const nlohmann::json weapons = entryNamed(upgradeTypesJson(), "Terran Infantry Weapons");
    // ASSERT stops the test before the lines below index into a list that is too short.
    ASSERT_EQ(weapons.at("levels").size(), 3u);
    // The list starts at 0, so [1] is level 2: 100 for the first level plus 75 makes 175.
    EXPECT_EQ(weapons.at("levels")[1].at("mineralPrice"), 175);
    EXPECT_EQ(weapons.at("levels")[1].at("whatsRequired"), "Terran Science Facility");

    const nlohmann::json cannon = entryNamed(weaponTypesJson(), "Arclite Shock Cannon");
    EXPECT_EQ(cannon.at("damageAmount"), 70);
    EXPECT_EQ(cannon.at("damageType"), "Explosive");
    EXPECT_EQ(cannon.at("minRange"), 64);
    EXPECT_EQ(cannon.at("targetsAir"), false);
}

TEST(TypeTablesJsonTest, SmallTablesAndTheCloakingTechArePrinted) {
    EXPECT_EQ(entryNamed(unitTypesJson(), "Terran Ghost").at("cloakingTech"), "Personnel Cloaking");
    // A unit without a cloaking tech still has the field, holding "None".
    EXPECT_EQ(entryNamed(unitTypesJson(), "Terran Marine").at("cloakingTech"), "None");

    const nlohmann::json zerg = entryNamed(racesJson(), "Zerg");
    EXPECT_EQ(zerg.at("id"), 0);
    EXPECT_EQ(zerg.at("center"), "Zerg Hatchery");
    EXPECT_EQ(zerg.at("supplyProvider"), "Zerg Overlord");
    EXPECT_EQ(entryNamed(racesJson(), "Other").at("worker"), "Unknown");

    EXPECT_EQ(entryNamed(unitSizeTypesJson(), "Large").at("id"), 3);
    EXPECT_EQ(entryNamed(damageTypesJson(), "Ignore Armor").at("id"), 4);
    EXPECT_EQ(entryNamed(explosionTypesJson(), "Air Splash").at("id"), 24);
    EXPECT_EQ(entryNamed(ordersJson(), "MedicHeal1").at("id"), 176);
    EXPECT_EQ(ordersJson().size(), BWAPI::Orders::allOrders().size());
}

}  // namespace
