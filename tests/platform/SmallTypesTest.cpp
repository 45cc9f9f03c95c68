#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "BWAPI.h"

using namespace BWAPI;

namespace {

template <class T>
void expectIdsAndNames(const std::vector<std::tuple<T, int, const char*>>& cases) {
    for (const auto& [type, id, name] : cases) {
        EXPECT_EQ(type.getID(), id) << name;
        EXPECT_EQ(type.getName(), name) << id;
    }
}

TEST(SmallTypesTest, RacesDamageAndSizesHaveTheHostsIds) {
    expectIdsAndNames<Race>({{Races::Zerg, 0, "Zerg"},
                             {Races::Terran, 1, "Terran"},
                             {Races::Protoss, 2, "Protoss"},
                             {Races::Random, 3, "Random"},
                             {Races::Other, 4, "Other"},
                             {Races::None, 5, "None"},
                             {Races::Unknown, 6, "Unknown"},
                             {Race(), 5, "None"},
                             {Race(7), 7, "Unknown"}});
    expectIdsAndNames<DamageType>({{DamageTypes::Independent, 0, "Independent"},
                                   {DamageTypes::Explosive, 1, "Explosive"},
                                   {DamageTypes::Concussive, 2, "Concussive"},
                                   {DamageTypes::Normal, 3, "Normal"},
                                   {DamageTypes::Ignore_Armor, 4, "Ignore Armor"},
                                   {DamageType(), 5, "None"},
                                   {DamageTypes::Unknown, 6, "Unknown"}});
    expectIdsAndNames<UnitSizeType>({{UnitSizeTypes::Independent, 0, "Independent"},
                                     {UnitSizeTypes::Small, 1, "Small"},
                                     {UnitSizeTypes::Medium, 2, "Medium"},
                                     {UnitSizeTypes::Large, 3, "Large"},
                                     {UnitSizeType(), 4, "None"},
                                     {UnitSizeTypes::Unknown, 5, "Unknown"}});
    expectIdsAndNames<ExplosionType>({{ExplosionType(), 0, "None"},
                                      {ExplosionTypes::Radial_Splash, 2, "Radial Splash"},
                                      {ExplosionTypes::Air_Splash, 24, "Air Splash"},
                                      {ExplosionTypes::Unknown, 25, "Unknown"}});
    // Random is a name, not a race a unit has: the host leaves it out of the set.
    EXPECT_EQ(Races::allRaces().count(Races::Random), 0u);
    EXPECT_EQ(Races::getRace("random"), Races::Random);
    EXPECT_EQ(Races::getRace("terran"), Races::Terran);
    EXPECT_EQ(Races::getRace("Martian"), Races::Unknown);
}

TEST(SmallTypesTest, OrdersCommandsAndBulletsHaveTheHostsIds) {
    expectIdsAndNames<Order>({{Orders::Die, 0, "Die"},
                              {Orders::PlayerGuard, 3, "PlayerGuard"},
                              {Orders::Move, 6, "Move"},
                              {Orders::AttackUnit, 10, "AttackUnit"},
                              {Orders::Train, 38, "Train"},
                              {Orders::MiningMinerals, 87, "MiningMinerals"},
                              {Orders::Sieging, 98, "Sieging"},
                              {Orders::Patrol, 152, "Patrol"},
                              {Orders::HealMove, 177, "HealMove"},
                              {Orders::Fatal, 188, "Fatal"},
                              {Order(), 189, "None"},
                              {Orders::Unknown, 190, "Unknown"},
                              {Order(191), 191, "Unknown"},
                              {Order(7), 7, "Unknown"}});
    EXPECT_EQ(Orders::allOrders().size(), 157u);
    expectIdsAndNames<UnitCommandType>({{UnitCommandTypes::Attack_Move, 0, "Attack Move"},
                                        {UnitCommandTypes::Train, 4, "Train"},
                                        {UnitCommandTypes::Use_Tech_Unit, 42, "Use Tech Unit"},
                                        {UnitCommandType(), 44, "None"},
                                        {UnitCommandTypes::Unknown, 45, "Unknown"}});
    expectIdsAndNames<BulletType>({{BulletTypes::Melee, 0, "Melee"},
                                   {BulletTypes::Gauss_Rifle_Hit, 142, "Gauss Rifle Hit"},
                                   {BulletTypes::Neutron_Flare, 178, "Neutron Flare"},
                                   {BulletType(), 209, "None"},
                                   {BulletType(100), 100, "Unknown"}});
}

}  // namespace
