#include <gtest/gtest.h>

#include <functional>

#include "scenario/Scenario.h"
#include "world/UnitValues.h"

namespace {

using namespace BWAPI;

struct ValueCase {
    const char* name;
    UnitType type;
    std::function<void(sim::Scenario&, Unit*)> change;
    bool dangerous;
    double threat;
};

void nothing(sim::Scenario&, Unit*) {}

void loadMarine(sim::Scenario& s, Unit* transport) {
    Unit* marine = s.spawn(0, UnitTypes::Terran_Marine, Position(300, 300));
    s.state(transport).loadedUnits.push_back(marine->getID());
    s.state(marine).transport = transport->getID();
}

// The values do not depend on the owner; own units keep even passengers in sight.
TEST(UnitValuesTest, DangerAndThreatFollowWeaponsEnergyCargoAndHealth) {
    const double marine = 100.0 * 1000 / 41;
    const ValueCase cases[] = {
        {"a Marine", UnitTypes::Terran_Marine, nothing, true, marine},
        {"a hurt Marine", UnitTypes::Terran_Marine,
         [](sim::Scenario& s, Unit* u) { s.state(u).hitPoints = 9; }, true, 100.0 * 1000 / 10},
        {"a Supply Depot", UnitTypes::Terran_Supply_Depot, nothing, false, 100.0 / 501},
        {"a Medic with energy", UnitTypes::Terran_Medic,
         [](sim::Scenario& s, Unit* u) { s.state(u).energy = 30; }, true, 160.0 * 10000 / 61},
        {"a Medic without energy", UnitTypes::Terran_Medic,
         [](sim::Scenario& s, Unit* u) { s.state(u).energy = 0; }, false, 100.0 * 10000 / 61},
        {"an empty Dropship", UnitTypes::Terran_Dropship, nothing, false, 100.0 / 151},
        {"a loaded Dropship, undivided", UnitTypes::Terran_Dropship, loadMarine, true, 100.0 + marine},
        {"an idle SCV", UnitTypes::Terran_SCV, nothing, true, 100.0 * 1000 * 0.2 / 61},
        {"an SCV with minerals", UnitTypes::Terran_SCV,
         [](sim::Scenario& s, Unit* u) { s.state(u).carryingMinerals = true; }, true, 100.0 * 1000 * 5 / 61},
        {"a cloaked Wraith", UnitTypes::Terran_Wraith,
         [](sim::Scenario& s, Unit* u) {
             s.state(u).energy = 0;
             s.state(u).cloaked = true;
         },
         true, 100.0 * 100 * 1000 / 121},
        {"a Bunker", UnitTypes::Terran_Bunker, nothing, false, 100.0 * 10000 / 351},
        {"a Zerg Larva", UnitTypes::Zerg_Larva, nothing, false, 0.0},
        {"a Zerg Egg", UnitTypes::Zerg_Egg, [](sim::Scenario& s, Unit* u) { s.state(u).energy = 50; }, true,
         0.0},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Scenario s;
        s.makeCurrent();
        Unit* unit = s.spawn(0, c.type, Position(300, 300));
        c.change(s, unit);
        s.refresh();
        EXPECT_EQ(isDangerous(unit), c.dangerous);
        EXPECT_NEAR(threatValue(unit), c.threat, 1e-9 * c.threat);
    }
}

}  // namespace

namespace {

TEST(UnitValuesTest, TypeValueWeighsPriceGasAndKind) {
    using namespace BWAPI;
    EXPECT_DOUBLE_EQ(typeValue(UnitTypes::Terran_Command_Center), (1 + 400) * 200.0 * 5.0);
    EXPECT_DOUBLE_EQ(typeValue(UnitTypes::Terran_Refinery), (1 + 100) * 20.0 * 5.0);
    EXPECT_DOUBLE_EQ(typeValue(UnitTypes::Terran_SCV), (1 + 50) * 20.0);
    EXPECT_DOUBLE_EQ(typeValue(UnitTypes::Terran_Siege_Tank_Tank_Mode), 5.0 * 100 + 1 + 150);
    // The host prices a larva at 1 mineral and 1 gas; a Scanner Sweep costs nothing.
    EXPECT_DOUBLE_EQ(typeValue(UnitTypes::Zerg_Larva), 5.0 * 1 + 1 + 1);
    EXPECT_DOUBLE_EQ(typeValue(UnitTypes::Spell_Scanner_Sweep), 1.0);
}

TEST(UnitValuesTest, WoundsAndWeaponDamage) {
    using namespace BWAPI;
    sim::Scenario s;
    s.makeCurrent();
    Unit* marine = s.spawn(0, UnitTypes::Terran_Marine, Position(300, 300));
    EXPECT_DOUBLE_EQ(woundFactor(marine), 1.0);
    s.state(marine).hitPoints = 10;
    EXPECT_DOUBLE_EQ(woundFactor(marine), 10.0 - 9.0 * 10 / 40);
    UnitMemory memory(marine);
    EXPECT_DOUBLE_EQ(woundFactor(memory), 1.0);  // type None has no hit points
    memory.type = UnitTypes::Terran_Marine;
    memory.hitPoints = 20;
    EXPECT_DOUBLE_EQ(woundFactor(memory), 10.0 - 9.0 * 20 / 40);
    EXPECT_DOUBLE_EQ(groundDamage(UnitTypes::Terran_Marine), 6.0);
    EXPECT_DOUBLE_EQ(airDamage(UnitTypes::Terran_Siege_Tank_Tank_Mode), 0.0);
    EXPECT_DOUBLE_EQ(airDamage(UnitTypes::Terran_Wraith), 20.0);
}

}  // namespace
