// The calls bots written for the real host make of the type classes beyond
// their tables: conversions to and from ids, C strings, name look-ups, the
// trigger groups and the weapon sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "BWAPI.h"
#include "data/TypeIds.h"

using namespace BWAPI;

namespace {

// The fold joins one test per class with &&, so a single class that fails makes the whole false.
// is_convertible looks at implicit conversions only: marking a constructor or conversion operator
// explicit is enough to break it.
template <class... T>
constexpr bool convertBothWays = ((std::is_convertible_v<int, T> && std::is_convertible_v<T, int>)&&...);
// Checked while compiling, so a lost conversion stops the build instead of failing a test at run
// time.
static_assert(convertBothWays<UnitType, WeaponType, TechType, UpgradeType, Race, UnitSizeType, DamageType,
                              ExplosionType, Order, BulletType, UnitCommandType>,
              "bots switch on types, index arrays by them and pass ids where a type is asked for");

// A bot's usual use of the conversions: a switch and an array by id.
int supplyOfPylonsAndDepots(UnitType type) {
    // The switch needs the implicit conversion to an integer, and its labels must be compile-time
    // constants, which the ids in data::U are.
    switch (type) {
        case data::U::Protoss_Pylon:
        case data::U::Terran_Supply_Depot:
            return type.supplyProvided();
        default:
            return 0;
    }
}

TEST(TypeInterfaceTest, TypesConvertToAndFromTheirIds) {
    EXPECT_EQ(supplyOfPylonsAndDepots(UnitTypes::Protoss_Pylon), 16);
    EXPECT_EQ(supplyOfPylonsAndDepots(UnitTypes::Terran_Marine), 0);
    int seen[BWAPI_UNIT_TYPE_MAX_COUNT] = {};
    // The type itself is the index. Each id has to lie below BWAPI_UNIT_TYPE_MAX_COUNT, or the
    // write would land outside the array.
    for (UnitType type : UnitTypes::allUnitTypes()) ++seen[type];
    // Slots without a type stay 0 and an id used twice would reach 2, so as many 1s as there are
    // types means one slot for each. The cast avoids comparing the signed count with an unsigned
    // size.
    EXPECT_EQ(std::count(std::begin(seen), std::end(seen), 1),
              static_cast<long>(UnitTypes::allUnitTypes().size()));
    // This form of initialization compiles only while the constructor from int is not explicit.
    const UnitType fromId = 65;
    EXPECT_EQ(fromId, UnitTypes::Protoss_Zealot);
    EXPECT_TRUE(UnitTypes::Protoss_Zealot == 65);
    // Ordering follows the ids here, 0 against 65.
    EXPECT_LT(UnitTypes::Terran_Marine, UnitTypes::Protoss_Zealot);
}

// T comes from the elements of the list, which must therefore all be of one class. That is why the
// test below makes one call per class.
template <class T>
void expectCStrIsTheName(std::initializer_list<T> types) {
    // Compares the text, not the pointers. The id goes into the message because the name is the
    // very thing in doubt.
    for (T type : types) EXPECT_STREQ(type.c_str(), type.getName().c_str()) << type.getID();
}

TEST(TypeInterfaceTest, CStringsAreTheNames) {
    // An ordinary type, a trigger group and an id outside the numbering, so a name that does not
    // come from a table row is covered as well.
    expectCStrIsTheName({UnitTypes::Hero_Jim_Raynor_Marine, UnitTypes::Men, UnitType(300)});
    expectCStrIsTheName({WeaponTypes::Gauss_Rifle_Jim_Raynor, WeaponTypes::Unknown});
    expectCStrIsTheName({TechTypes::Stim_Packs});
    expectCStrIsTheName({UpgradeTypes::U_238_Shells});
    expectCStrIsTheName({Races::Zerg});
    expectCStrIsTheName({UnitSizeTypes::Large});
    expectCStrIsTheName({DamageTypes::Ignore_Armor});
    expectCStrIsTheName({ExplosionTypes::Radial_Splash});
    expectCStrIsTheName({Orders::AttackUnit});
    expectCStrIsTheName({BulletTypes::Gauss_Rifle_Hit});
    expectCStrIsTheName({UnitCommandTypes::Attack_Move});
    // The calls above show only that the two accessors agree. A literal is needed to show that the
    // text itself is right.
    EXPECT_STREQ(UnitTypes::Critter_Bengalaas.c_str(), "Critter Bengalaas");
}

// Every class finds each of its types by name, whatever the case and the
// separators, and answers Unknown for a name it does not know.
template <class T, class Lookup>
void expectLookups(const std::set<T>& all, Lookup find, T unknown) {
    for (T type : all) {
        EXPECT_EQ(find(type.getName()), type) << type.getName();
        // A copy, since the replacement below changes it in place. Only spaces are swapped, so
        // "U-238 Shells" is looked up as "U-238_Shells", with its hyphen kept.
        std::string underscored = type.getName();
        std::replace(underscored.begin(), underscored.end(), ' ', '_');
        EXPECT_EQ(find(underscored), type) << underscored;
    }
    EXPECT_EQ(find("no such type"), unknown);
    EXPECT_EQ(find(""), unknown);
}

TEST(TypeInterfaceTest, EveryClassLooksTypesUpByName) {
    // Each look-up is passed as a plain function name, which works as long as the function is not
    // overloaded. The set and the Unknown constant must agree on T, so mixing two classes in one
    // call does not compile.
    expectLookups(UnitTypes::allUnitTypes(), UnitTypes::getUnitType, UnitTypes::Unknown);
    expectLookups(WeaponTypes::allWeaponTypes(), WeaponTypes::getWeaponType, WeaponTypes::Unknown);
    expectLookups(TechTypes::allTechTypes(), TechTypes::getTechType, TechTypes::Unknown);
    expectLookups(UpgradeTypes::allUpgradeTypes(), UpgradeTypes::getUpgradeType, UpgradeTypes::Unknown);
    expectLookups(Races::allRaces(), Races::getRace, Races::Unknown);
    expectLookups(UnitSizeTypes::allUnitSizeTypes(), UnitSizeTypes::getUnitSizeType, UnitSizeTypes::Unknown);
    expectLookups(DamageTypes::allDamageTypes(), DamageTypes::getDamageType, DamageTypes::Unknown);
    expectLookups(ExplosionTypes::allExplosionTypes(), ExplosionTypes::getExplosionType,
                  ExplosionTypes::Unknown);
    expectLookups(Orders::allOrders(), Orders::getOrder, Orders::Unknown);
    expectLookups(BulletTypes::allBulletTypes(), BulletTypes::getBulletType, BulletTypes::Unknown);
    expectLookups(UnitCommandTypes::allUnitCommandTypes(), UnitCommandTypes::getUnitCommandType,
                  UnitCommandTypes::Unknown);
    // The helper keeps the case of each name, so lower case needs these two checks of its own.
    EXPECT_EQ(WeaponTypes::getWeaponType("c-10 canister rifle"), WeaponTypes::C_10_Canister_Rifle);
    EXPECT_EQ(Orders::getOrder("medicheal1"), Orders::MedicHeal1);
}

TEST(TypeInterfaceTest, TriggerGroupsHaveNamesAndNoRows) {
    const std::set<UnitType> groups = {UnitTypes::AllUnits, UnitTypes::Men, UnitTypes::Buildings,
                                       UnitTypes::Factories};
    EXPECT_EQ(UnitTypes::allMacroTypes(), groups);
    const std::pair<UnitType, const char*> names[] = {{UnitTypes::AllUnits, "All Units"},
                                                      {UnitTypes::Men, "Men"},
                                                      {UnitTypes::Buildings, "Buildings"},
                                                      {UnitTypes::Factories, "Factories"}};
    // Ids count up with the rows, from All Units at 229 to Factories at 232, so the order of the
    // rows above matters.
    int id = 229;
    for (const auto& [group, name] : names) {
        EXPECT_EQ(group.getID(), id++);
        EXPECT_EQ(group.getName(), name);
        EXPECT_EQ(UnitTypes::getUnitType(name), group);
        // The groups are found by name yet are absent from allUnitTypes(), so loops over that set,
        // such as the one in expectLookups(), never reach them.
        EXPECT_EQ(UnitTypes::allUnitTypes().count(group), 0u) << name;
        // Unknown, not the None that a real type without a producer gives.
        EXPECT_EQ(group.whatBuilds().first, UnitTypes::Unknown) << name;
        EXPECT_EQ(group.getRace(), Races::Unknown) << name;
    }
}

TEST(TypeInterfaceTest, LargestUnitBoxIsTheWidestAndTallestType) {
    int width = 0;
    int height = 0;
    for (UnitType type : UnitTypes::allUnitTypes()) {
        // The extents are measured outward from one pixel, and the 1 counts that pixel: a Marine
        // with 8 on either side is 17 wide.
        width = std::max(width, type.dimensionLeft() + 1 + type.dimensionRight());
        // The two maxima are taken apart and may come from different types, so the result is a box
        // that holds every type rather than the box of one.
        height = std::max(height, type.dimensionUp() + 1 + type.dimensionDown());
    }
    EXPECT_EQ(UnitTypes::maxUnitWidth(), width);
    EXPECT_EQ(UnitTypes::maxUnitHeight(), height);
    // Fails if the set walked above lacks this type and holds nothing as wide.
    EXPECT_GE(width, UnitTypes::Special_Overmind_With_Shell.width());
}

TEST(TypeInterfaceTest, WeaponsSplitIntoNormalAndTechGranted) {
    const auto& normal = WeaponTypes::normalWeaponTypes();
    const auto& special = WeaponTypes::specialWeaponTypes();
    for (WeaponType weapon : WeaponTypes::allWeaponTypes()) {
        // None and Unknown are listed in allWeaponTypes() but belong to neither of the two sets.
        const bool placeholder = weapon == WeaponTypes::None || weapon == WeaponTypes::Unknown;
        const bool granted = weapon.getTech() != TechTypes::None;
        // The bool becomes 1 or 0 to match count(). Psionic Storm, granted by a tech, gives 0 here
        // and 1 on the next line, while None gives 0 on both.
        EXPECT_EQ(normal.count(weapon), std::size_t{!placeholder && !granted}) << weapon.getName();
        EXPECT_EQ(special.count(weapon), std::size_t{!placeholder && granted}) << weapon.getName();
    }
    // The 2 stands for None and Unknown. Together with the loop this also rules out entries that
    // allWeaponTypes() does not know.
    EXPECT_EQ(normal.size() + special.size() + 2, WeaponTypes::allWeaponTypes().size());
    EXPECT_EQ(special.count(WeaponTypes::Psionic_Storm), 1u);
    EXPECT_EQ(special.count(WeaponTypes::Spider_Mines), 1u);
    EXPECT_EQ(normal.count(WeaponTypes::Gauss_Rifle_Jim_Raynor), 1u);
}

TEST(TypeInterfaceTest, BulletAndCommandSetsAreTheHostsConstants) {
    EXPECT_EQ(BulletTypes::allBulletTypes().size(), 37u);
    // An id can be turned into a BulletType without being a listed one, and 147 must stay out of
    // the set.
    EXPECT_EQ(BulletTypes::allBulletTypes().count(BulletType(147)), 0u);
    EXPECT_EQ(UnitCommandTypes::allUnitCommandTypes().size(), 46u);
    // Two names for one value, so the set above holds them as a single entry.
    EXPECT_EQ(UnitCommandTypes::Attack_Position, UnitCommandTypes::Attack_Move);
}

}  // namespace
