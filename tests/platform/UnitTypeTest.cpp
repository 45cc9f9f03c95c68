/*
 * Holds the unit table to facts written out by hand: prices, vitals, supply, boxes, producers,
 * requirements, flags and ids. The larger groups use a local struct for the expected row and a
 * loop that compares it with the accessors of UnitType, while single facts are checked directly.
 * The last two tests turn to ids without a row and to finding types by name. A new case usually
 * needs just a new row, with its values in the order of the struct.
 */
#include <gtest/gtest.h>

#include "BWAPI.h"

using namespace BWAPI;

namespace {

// Filled by position from rows of plain ints, so the grouping of the fields here and the spacing
// of the columns below have to stay in step.
struct UnitNumbers {
    UnitType type;
    // Build time is in game frames, not seconds.
    int minerals, gas, buildTime;
    int hitPoints, shields, armor, energy;
    // Supply is twice what the game shows on screen, which keeps the half supply of a Zergling a
    // whole number: a Marine takes 2 and a Supply Depot gives 16, shown as 1 and 8.
    int supplyRequired, supplyProvided, spaceRequired, spaceProvided;
};

TEST(UnitTypeTest, PricesVitalsAndSupplyMatchTheGame) {
    using namespace UnitTypes;
    // clang-format off
    const UnitNumbers cases[] = {
        // type                          price and time    hp  sh ar  en  supply  space
        {Terran_Marine,                 50,   0,  360,     40, 0, 0,   0, 2, 0,   1, 0},
        {Terran_SCV,                    50,   0,  300,     60, 0, 0,   0, 2, 0,   1, 0},
        {Terran_Medic,                  50,  25,  450,     60, 0, 1, 200, 2, 0,   1, 0},
        {Terran_Siege_Tank_Tank_Mode,  150, 100,  750,    150, 0, 1,   0, 4, 0,   4, 0},
        {Terran_Dropship,              100, 100,  750,    150, 0, 1,   0, 4, 0, 255, 8},
        {Terran_Command_Center,        400,   0, 1800,   1500, 0, 1,   0, 0, 20, 255, 0},
        {Terran_Supply_Depot,          100,   0,  600,    500, 0, 1,   0, 0, 16, 255, 0},
        {Terran_Comsat_Station,         50,  50,  600,    500, 0, 1, 200, 0, 0, 255, 0},
        {Terran_Bunker,                100,   0,  450,    350, 0, 1,   0, 0, 0, 255, 4},
        {Zerg_Overlord,                100,   0,  600,    200, 0, 0,   0, 0, 16, 255, 8},
        {Protoss_Zealot,               100,   0,  600,    100, 60, 1,  0, 4, 0,   2, 0},
        // The host's placeholder price and time on what nobody builds.
        {Resource_Mineral_Field,         1,   1,    1, 100000, 0, 0,   0, 0, 0, 255, 0},
    };
    // clang-format on
    for (const UnitNumbers& f : cases) {
        // The row holds no name of its own, so this label comes from the very table being checked.
        SCOPED_TRACE(f.type.getName());
        EXPECT_EQ(f.type.mineralPrice(), f.minerals);
        EXPECT_EQ(f.type.gasPrice(), f.gas);
        EXPECT_EQ(f.type.buildTime(), f.buildTime);
        EXPECT_EQ(f.type.maxHitPoints(), f.hitPoints);
        EXPECT_EQ(f.type.maxShields(), f.shields);
        EXPECT_EQ(f.type.armor(), f.armor);
        EXPECT_EQ(f.type.maxEnergy(), f.energy);
        EXPECT_EQ(f.type.supplyRequired(), f.supplyRequired);
        EXPECT_EQ(f.type.supplyProvided(), f.supplyProvided);
        EXPECT_EQ(f.type.spaceRequired(), f.spaceRequired);
        EXPECT_EQ(f.type.spaceProvided(), f.spaceProvided);
    }
}

struct UnitShape {
    UnitType type;
    UnitSizeType size;
    int tileWidth, tileHeight;
    // Clockwise from the left, not in pairs: the Comsat Station's 37, 16, 31, 25 means 37 left, 16
    // up, 31 right and 25 down. Opposite sides may differ.
    int left, up, right, down;
};

TEST(UnitTypeTest, SizesTilesAndBoxesMatchTheGame) {
    using namespace UnitTypes;
    // clang-format off
    const UnitShape cases[] = {
        {Terran_Marine,           UnitSizeTypes::Small,       1, 1,  8,  9,  8, 10},
        {Terran_SCV,              UnitSizeTypes::Small,       1, 1, 11, 11, 11, 11},
        {Terran_Siege_Tank_Tank_Mode, UnitSizeTypes::Large,   1, 1, 16, 16, 15, 15},
        {Terran_Command_Center,   UnitSizeTypes::Large,       4, 3, 58, 41, 58, 41},
        {Terran_Supply_Depot,     UnitSizeTypes::Large,       3, 2, 38, 22, 38, 26},
        {Terran_Comsat_Station,   UnitSizeTypes::Large,       2, 2, 37, 16, 31, 25},
        {Terran_Barracks,         UnitSizeTypes::Large,       4, 3, 48, 40, 56, 32},
        {Terran_Bunker,           UnitSizeTypes::Large,       3, 2, 32, 24, 32, 16},
        {Protoss_Zealot,          UnitSizeTypes::Small,       1, 1, 11,  5, 11, 13},
        {Resource_Mineral_Field,  UnitSizeTypes::Independent, 2, 1, 32, 16, 31, 15},
        {Resource_Vespene_Geyser, UnitSizeTypes::Independent, 4, 2, 64, 32, 63, 31},
    };
    // clang-format on
    for (const UnitShape& f : cases) {
        SCOPED_TRACE(f.type.getName());
        EXPECT_EQ(f.type.size(), f.size);
        // The tiles cannot be worked out from the box. A Comsat Station takes 2 tiles, 64 pixels,
        // across, but its box is 37 + 1 + 31 = 69 pixels wide.
        EXPECT_EQ(f.type.tileWidth(), f.tileWidth);
        EXPECT_EQ(f.type.tileHeight(), f.tileHeight);
        EXPECT_EQ(f.type.dimensionLeft(), f.left);
        EXPECT_EQ(f.type.dimensionUp(), f.up);
        EXPECT_EQ(f.type.dimensionRight(), f.right);
        EXPECT_EQ(f.type.dimensionDown(), f.down);
        // The 1 is the pixel the extents are measured from. A mineral field gives 32 + 1 + 31 =
        // 64, exactly its 2 tiles; leaving out the 1 would give 63.
        EXPECT_EQ(f.type.width(), f.left + 1 + f.right);
        EXPECT_EQ(f.type.height(), f.up + 1 + f.down);
    }
}

TEST(UnitTypeTest, MarineMovesFightsAndSees) {
    const UnitType marine = UnitTypes::Terran_Marine;
    // Speed is a floating point number, so it is compared with a small tolerance for rounding.
    EXPECT_DOUBLE_EQ(marine.topSpeed(), 4.0);
    EXPECT_EQ(marine.sightRange(), 224);
    EXPECT_EQ(marine.seekRange(), 128);
    EXPECT_EQ(marine.groundWeapon(), WeaponTypes::Gauss_Rifle);
    // One weapon serves against both ground and air, and both accessors must name it.
    EXPECT_EQ(marine.airWeapon(), WeaponTypes::Gauss_Rifle);
    EXPECT_EQ(marine.maxGroundHits(), 1);
    EXPECT_EQ(marine.getRace(), Races::Terran);
    EXPECT_EQ(marine.armorUpgrade(), UpgradeTypes::Terran_Infantry_Armor);
    EXPECT_EQ(marine.abilities(), std::set<TechType>{TechTypes::Stim_Packs});
    // The outer parentheses keep the commas between the braces from splitting the set into several
    // macro arguments. The one-element set above has no such comma and needs none.
    EXPECT_EQ(marine.upgrades(),
              (std::set<UpgradeType>{UpgradeTypes::Terran_Infantry_Armor,
                                     UpgradeTypes::Terran_Infantry_Weapons, UpgradeTypes::U_238_Shells}));
}

// Expected answers for what makes a unit and what must exist first. Where there is a producer, it
// is listed again in required with the same count, so a row has to state it twice.
struct ProductionFacts {
    UnitType type;
    UnitType producer;
    // How many producers one unit uses up or occupies: 2 for an Archon, which is merged from two
    // High Templar, and 0 where the producer is None.
    int producerCount;
    std::map<UnitType, int> required;
    TechType tech;
};

TEST(UnitTypeTest, ProducersAndRequirementsFollowTheTechTree) {
    using namespace UnitTypes;
    // Requirements are the full list a unit needs directly, not the whole chain: a Barracks asks
    // for an SCV and a Command Center, and a Marine only for the Barracks.
    const ProductionFacts cases[] = {
        {Terran_Marine, Terran_Barracks, 1, {{Terran_Barracks, 1}}, TechTypes::None},
        {Terran_Medic, Terran_Barracks, 1, {{Terran_Barracks, 1}, {Terran_Academy, 1}}, TechTypes::None},
        {Terran_Ghost,
         Terran_Barracks,
         1,
         {{Terran_Barracks, 1}, {Terran_Academy, 1}, {Terran_Covert_Ops, 1}},
         TechTypes::None},
        {Terran_SCV, Terran_Command_Center, 1, {{Terran_Command_Center, 1}}, TechTypes::None},
        {Terran_Barracks, Terran_SCV, 1, {{Terran_SCV, 1}, {Terran_Command_Center, 1}}, TechTypes::None},
        {Terran_Comsat_Station,
         Terran_Command_Center,
         1,
         {{Terran_Command_Center, 1}, {Terran_Academy, 1}},
         TechTypes::None},
        {Terran_Machine_Shop, Terran_Factory, 1, {{Terran_Factory, 1}}, TechTypes::None},
        {Terran_Siege_Tank_Siege_Mode,
         Terran_Factory,
         1,
         {{Terran_Factory, 1}, {Terran_Machine_Shop, 1}},
         TechTypes::None},
        // Laid by a Vulture through its tech, not built: the host names no producer.
        {Terran_Vulture_Spider_Mine, None, 0, {}, TechTypes::None},
        {Terran_Nuclear_Missile,
         Terran_Nuclear_Silo,
         1,
         {{Terran_Command_Center, 1}, {Terran_Nuclear_Silo, 1}},
         TechTypes::None},
        {Protoss_Archon, Protoss_High_Templar, 2, {{Protoss_High_Templar, 2}}, TechTypes::None},
        {Zerg_Zergling, Zerg_Larva, 1, {{Zerg_Larva, 1}, {Zerg_Spawning_Pool, 1}}, TechTypes::None},
        {Resource_Mineral_Field, None, 0, {}, TechTypes::None},
    };
    for (const ProductionFacts& f : cases) {
        SCOPED_TRACE(f.type.getName());
        // A type that nobody builds answers None with a count of 0, so both halves of the pair are
        // checked.
        EXPECT_EQ(f.type.whatBuilds().first, f.producer);
        EXPECT_EQ(f.type.whatBuilds().second, f.producerCount);
        // Maps are compared by key and count, so an extra requirement fails as well as a missing
        // one, and one High Templar instead of two would be caught.
        EXPECT_EQ(f.type.requiredUnits(), f.required);
        EXPECT_EQ(f.type.requiredTech(), f.tech);
    }
}

TEST(UnitTypeTest, FlagsSetTheRightKinds) {
    using namespace UnitTypes;
    EXPECT_TRUE(Terran_SCV.isWorker());
    EXPECT_TRUE(Terran_Command_Center.isResourceDepot());
    EXPECT_TRUE(Terran_Command_Center.isFlyingBuilding());
    EXPECT_TRUE(Terran_Command_Center.canBuildAddon());
    EXPECT_TRUE(Terran_Comsat_Station.isAddon());
    EXPECT_TRUE(Terran_Comsat_Station.isBuilding());
    // The counterpart to the Command Center above: a flag that was true for all buildings would
    // fail here.
    EXPECT_FALSE(Terran_Supply_Depot.isFlyingBuilding());
    EXPECT_TRUE(Terran_Refinery.isRefinery());
    EXPECT_TRUE(Terran_Missile_Turret.isDetector());
    EXPECT_TRUE(Terran_Wraith.isFlyer());
    EXPECT_TRUE(Terran_Ghost.isCloakable());
    // The two tank modes are separate types and answer differently, so code that asks whether a
    // tank can move must use its current type.
    EXPECT_FALSE(Terran_Siege_Tank_Siege_Mode.canMove());
    EXPECT_TRUE(Terran_Siege_Tank_Tank_Mode.canMove());
    // The flag covers the numbered variants of the mineral field too, not just the first.
    EXPECT_TRUE(Resource_Mineral_Field_Type_3.isMineralField());
    EXPECT_TRUE(Resource_Vespene_Geyser.isResourceContainer());
    // A geyser is a resource container but no mineral field, so the wider flag cannot stand in for
    // the narrower one.
    EXPECT_FALSE(Resource_Vespene_Geyser.isMineralField());
    EXPECT_TRUE(Resource_Vespene_Geyser.isNeutral());
    EXPECT_TRUE(Zerg_Hatchery.producesLarva());
    EXPECT_TRUE(Zerg_Zergling.isTwoUnitsInOneEgg());
    EXPECT_TRUE(Protoss_Gateway.requiresPsi());
    EXPECT_TRUE(Spell_Scanner_Sweep.isSpell());
}

TEST(UnitTypeTest, IdsAreTheHosts) {
    using namespace UnitTypes;
    // Ids are part of the interface, since types convert to and from int. The last row shows that
    // a default UnitType is None, 228, and not id 0, which is the Marine.
    const std::pair<UnitType, int> cases[] = {
        {Terran_Marine, 0},
        {Terran_SCV, 7},
        {Terran_Medic, 34},
        {Zerg_Larva, 35},
        {Zerg_Egg, 36},
        {Terran_Valkyrie, 58},
        {Terran_Command_Center, 106},
        {Terran_Machine_Shop, 120},
        {Terran_Bunker, 125},
        {Resource_Mineral_Field, 176},
        {Resource_Vespene_Geyser, 188},
        {None, 228},
        {Unknown, 233},
        {UnitType(), 228},
    };
    for (const auto& [type, id] : cases) EXPECT_EQ(type.getID(), id) << type.getName();
}

TEST(UnitTypeTest, IdsOutsideTheTableAnswerAsUnknown) {
    // 4 is the Goliath's turret, not a row of the host's list; the others lie
    // outside the numbering. (229 to 232, the trigger groups, have a name.)
    for (int id : {-1, 4, 234, 100000}) {
        // The name is "Unknown" for each of these, so the id is the only label that tells them
        // apart.
        SCOPED_TRACE(id);
        const UnitType type(id);
        EXPECT_EQ(type.getName(), "Unknown");
        EXPECT_EQ(type.maxHitPoints(), 0);
        // Unknown rather than None: None is the answer for a real type without a producer, such as
        // a mineral field.
        EXPECT_EQ(type.whatBuilds().first, UnitTypes::Unknown);
        // Reading the tables with such an id must yield an empty answer, not a neighbouring row.
        EXPECT_TRUE(type.requiredUnits().empty());
        EXPECT_FALSE(type.isBuilding());
        EXPECT_EQ(type.getRace(), Races::Unknown);
    }
}

TEST(UnitTypeTest, NamesAreUniqueAndRoundTrip) {
    // Collects the names met so far, to find one that is used twice.
    std::set<std::string> seen;
    for (UnitType type : UnitTypes::allUnitTypes()) {
        // ASSERT ends the test at the first empty name, as the look-up below answers Unknown for
        // an empty string and would only repeat the failure.
        ASSERT_FALSE(type.getName().empty()) << type.getID();
        // insert() reports false in second when the name is already in the set.
        EXPECT_TRUE(seen.insert(type.getName()).second) << type.getName();
        EXPECT_EQ(UnitTypes::getUnitType(type.getName()), type) << type.getName();
    }
    // The doubled "Tank" belongs to the name, and the look-up must not fold it into one.
    EXPECT_EQ(UnitTypes::getUnitType("Terran Siege Tank Tank Mode"), UnitTypes::Terran_Siege_Tank_Tank_Mode);
    EXPECT_EQ(UnitTypes::getUnitType("Terran_Marine"), UnitTypes::Terran_Marine);
    EXPECT_EQ(UnitTypes::getUnitType("no such unit"), UnitTypes::Unknown);
    EXPECT_EQ(UnitTypes::getUnitType(""), UnitTypes::Unknown);
}

}  // namespace
