// The upgrade type table.
//
// Game data from upgrades.dat as the host interface exposes it: race, price
// and time of the first level with the amount added per further level
// (times in frames), the number of levels, the building that upgrades it,
// the building each level needs besides (Terran weapon and armor levels 2 and
// 3 need a Science Facility, Zerg ones a Lair and then a Hive, Protoss ones
// the Templar Archives or the Fleet Beacon, shields the Cybernetics Core) and
// the unit types it improves. The values are the real host's (release 3.7.4)
// answers: it asks no Lair or Hive for the single-level Zerg upgrades, and
// its lists of users leave out the SCV, the Archon and the Zerg eggs;
// tests/platform/HostTablesTest checks every row against that host's tables.
#include <iterator>

#include "RowIndex.h"
#include "UnitRow.h"
#include "UpgradeRow.h"

namespace BWAPI::data {
namespace {

// Builds the row of a three-level upgrade. An upgrade has one user list for all its levels, while
// the building needed may differ by level. Nearly all the parameters are plain ints, so the
// compiler accepts two swapped arguments without a word; keep each call in the column order given
// at the head of the table. The usedByEveryShieldedUnit flag comes out false, so a row built here
// improves just the units in its list.
constexpr UpgradeRow levelled(int id, const char* name, int race, int minerals, int mineralFactor,
                              int gas, int gasFactor, int time, int timeFactor, int upgrader,
                              int level2Needs, int level3Needs, IdList<16> users) {
    // The 3 is maxRepeats and matches the three slots of requiredPerLevel, where level n reads
    // slot n - 1. Level 1 needs nothing besides the upgrader, hence U::None in slot 0. With 100
    // minerals and a factor of 75 the levels cost 100, 175 and 250; with 4000 frames and a factor
    // of 480 they take 4000, 4480 and 4960.
    return UpgradeRow{id, name, race, minerals, mineralFactor, gas, gasFactor, time, timeFactor,
                      3, upgrader, {U::None, level2Needs, level3Needs}, users, false};
}

// Builds the row of an upgrade that is researched once. It takes no per-level amounts, and its
// single needs argument is the building required besides the upgrader, or U::None. Charon Boosters
// is the one row that passes a real building there: the Machine Shop researches it, but an Armory
// must exist too.
constexpr UpgradeRow single(int id, const char* name, int race, int minerals, int gas, int time,
                            int upgrader, int needs, IdList<16> users) {
    // Both price factors and the time factor are 0 and maxRepeats is 1, so the first-level figures
    // are the whole cost. The requirement goes into slot 0 because it applies to level 1, unlike
    // in levelled, where slot 0 is empty. The unused slots are written out as U::None, since slots
    // left out of the braces would be filled with 0 instead.
    return UpgradeRow{id, name, race, minerals, 0, gas, 0, time, 0, 1, upgrader,
                      {needs, U::None, U::None}, users, false};
}

// Users of Infantry Armor. Infantry Weapons takes the narrower list below, so a unit added here
// gains the armor upgrade alone. The shared lists all have the type IdList<16> because that is the
// type of the users field they are copied into.
constexpr IdList<16> TerranInfantry = idsOf<16>(
    {U::Terran_Marine, U::Terran_Ghost, U::Terran_SCV, U::Terran_Firebat, U::Terran_Medic});
// The SCV's Fusion Cutter is improved by no upgrade.
constexpr IdList<16> TerranArmedInfantry =
    idsOf<16>({U::Terran_Marine, U::Terran_Ghost, U::Terran_Firebat});
// Serves both Vehicle Plating and Vehicle Weapons, so a change here alters two rows. The tank
// stands in it twice because each mode is a unit type with its own id and users are matched by
// exact id; with one mode missing, a tank in that mode would count as not upgraded.
constexpr IdList<16> TerranVehicles =
    idsOf<16>({U::Terran_Vulture, U::Terran_Goliath, U::Terran_Siege_Tank_Tank_Mode,
               U::Terran_Siege_Tank_Siege_Mode});
// Users of Ship Plating, including the Science Vessel and the Dropship, which the weapons list
// below leaves out.
constexpr IdList<16> TerranShips =
    idsOf<16>({U::Terran_Wraith, U::Terran_Science_Vessel, U::Terran_Dropship,
               U::Terran_Battlecruiser, U::Terran_Valkyrie});
// Users of Ship Weapons. It repeats three ids of the list above instead of deriving from it, so a
// new armed ship has to be entered in both.
constexpr IdList<16> TerranArmedShips =
    idsOf<16>({U::Terran_Wraith, U::Terran_Battlecruiser, U::Terran_Valkyrie});
// Users of Zerg Carapace. The attack upgrades don't share this list: Melee Attacks and Missile
// Attacks each spell out their own users in the table, and the Larva, Drone, Defiler and Infested
// Terran are in neither.
constexpr IdList<16> ZergGround =
    idsOf<16>({U::Zerg_Larva, U::Zerg_Zergling, U::Zerg_Hydralisk, U::Zerg_Ultralisk,
               U::Zerg_Broodling, U::Zerg_Drone, U::Zerg_Defiler, U::Zerg_Infested_Terran,
               U::Zerg_Lurker});
// Users of Flyer Carapace. Flyer Attacks names just the Mutalisk, Guardian and Devourer in its own
// row.
constexpr IdList<16> ZergFlyers =
    idsOf<16>({U::Zerg_Overlord, U::Zerg_Mutalisk, U::Zerg_Guardian, U::Zerg_Queen,
               U::Zerg_Scourge, U::Zerg_Devourer});
// Users of Ground Armor. Ground Weapons has a shorter list of its own in the table.
constexpr IdList<16> ProtossGround =
    idsOf<16>({U::Protoss_Dark_Templar, U::Protoss_Dark_Archon, U::Protoss_Probe,
               U::Protoss_Zealot, U::Protoss_Dragoon, U::Protoss_High_Templar, U::Protoss_Archon,
               U::Protoss_Reaver});
// Users of Air Armor. The Carrier and the Interceptor both appear here, but Air Weapons lists the
// Interceptor and not the Carrier, as the Interceptors do the shooting.
constexpr IdList<16> ProtossAir =
    idsOf<16>({U::Protoss_Corsair, U::Protoss_Shuttle, U::Protoss_Scout, U::Protoss_Arbiter,
               U::Protoss_Carrier, U::Protoss_Interceptor, U::Protoss_Observer});

// Rows must stay in ascending id order, which is why Caduceus Reactor and the others after it
// stand apart from the rest of their race. Plasma Shields is written out in full because levelled
// can't set its flag; its user list is empty and upgradeUsedBy goes by the flag instead. The None
// and Unknown rows close the table with zero prices, no levels and no users, so code that walks
// all rows meets them too.
constexpr UpgradeRow rows[] = {
    // Levelled upgrades: id, name, race, minerals, +per level, gas, +per level, frames,
    //   +per level, upgrader, needed for level 2, needed for level 3, users
    levelled(G::Terran_Infantry_Armor, "Terran Infantry Armor", R::Terran, 100, 75, 100, 75, 4000, 480,
          U::Terran_Engineering_Bay, U::Terran_Science_Facility, U::Terran_Science_Facility,
          TerranInfantry),
    levelled(G::Terran_Vehicle_Plating, "Terran Vehicle Plating", R::Terran, 100, 75, 100, 75, 4000,
          480, U::Terran_Armory, U::Terran_Science_Facility, U::Terran_Science_Facility,
          TerranVehicles),
    levelled(G::Terran_Ship_Plating, "Terran Ship Plating", R::Terran, 150, 75, 150, 75, 4000, 480,
          U::Terran_Armory, U::Terran_Science_Facility, U::Terran_Science_Facility, TerranShips),
    levelled(G::Zerg_Carapace, "Zerg Carapace", R::Zerg, 150, 75, 150, 75, 4000, 480,
          U::Zerg_Evolution_Chamber, U::Zerg_Lair, U::Zerg_Hive, ZergGround),
    levelled(G::Zerg_Flyer_Carapace, "Zerg Flyer Carapace", R::Zerg, 150, 75, 150, 75, 4000, 480,
          U::Zerg_Spire, U::Zerg_Lair, U::Zerg_Hive, ZergFlyers),
    levelled(G::Protoss_Ground_Armor, "Protoss Ground Armor", R::Protoss, 100, 75, 100, 75, 4000, 480,
          U::Protoss_Forge, U::Protoss_Templar_Archives, U::Protoss_Templar_Archives,
          ProtossGround),
    levelled(G::Protoss_Air_Armor, "Protoss Air Armor", R::Protoss, 150, 75, 150, 75, 4000, 480,
          U::Protoss_Cybernetics_Core, U::Protoss_Fleet_Beacon, U::Protoss_Fleet_Beacon,
          ProtossAir),
    levelled(G::Terran_Infantry_Weapons, "Terran Infantry Weapons", R::Terran, 100, 75, 100, 75, 4000,
          480, U::Terran_Engineering_Bay, U::Terran_Science_Facility, U::Terran_Science_Facility,
          TerranArmedInfantry),
    levelled(G::Terran_Vehicle_Weapons, "Terran Vehicle Weapons", R::Terran, 100, 75, 100, 75, 4000,
          480, U::Terran_Armory, U::Terran_Science_Facility, U::Terran_Science_Facility,
          TerranVehicles),
    levelled(G::Terran_Ship_Weapons, "Terran Ship Weapons", R::Terran, 100, 50, 100, 50, 4000, 480,
          U::Terran_Armory, U::Terran_Science_Facility, U::Terran_Science_Facility,
          TerranArmedShips),
    levelled(G::Zerg_Melee_Attacks, "Zerg Melee Attacks", R::Zerg, 100, 50, 100, 50, 4000, 480,
          U::Zerg_Evolution_Chamber, U::Zerg_Lair, U::Zerg_Hive,
          idsOf<16>({U::Zerg_Zergling, U::Zerg_Ultralisk, U::Zerg_Broodling})),
    levelled(G::Zerg_Missile_Attacks, "Zerg Missile Attacks", R::Zerg, 100, 50, 100, 50, 4000, 480,
          U::Zerg_Evolution_Chamber, U::Zerg_Lair, U::Zerg_Hive,
          idsOf<16>({U::Zerg_Hydralisk, U::Zerg_Lurker})),
    levelled(G::Zerg_Flyer_Attacks, "Zerg Flyer Attacks", R::Zerg, 100, 75, 100, 75, 4000, 480,
          U::Zerg_Spire, U::Zerg_Lair, U::Zerg_Hive,
          idsOf<16>({U::Zerg_Mutalisk, U::Zerg_Guardian, U::Zerg_Devourer})),
    levelled(G::Protoss_Ground_Weapons, "Protoss Ground Weapons", R::Protoss, 100, 50, 100, 50, 4000,
          480, U::Protoss_Forge, U::Protoss_Templar_Archives, U::Protoss_Templar_Archives,
          idsOf<16>({U::Protoss_Dark_Templar, U::Protoss_Zealot, U::Protoss_Dragoon})),
    levelled(G::Protoss_Air_Weapons, "Protoss Air Weapons", R::Protoss, 100, 75, 100, 75, 4000, 480,
          U::Protoss_Cybernetics_Core, U::Protoss_Fleet_Beacon, U::Protoss_Fleet_Beacon,
          idsOf<16>({U::Protoss_Corsair, U::Protoss_Scout, U::Protoss_Arbiter,
                     U::Protoss_Interceptor})),
    UpgradeRow{G::Protoss_Plasma_Shields, "Protoss Plasma Shields", R::Protoss, 200, 100, 200, 100,
               4000, 480, 3, U::Protoss_Forge,
               {U::None, U::Protoss_Cybernetics_Core, U::Protoss_Cybernetics_Core}, {}, true},

    // Single-level upgrades: id, name, race, minerals, gas, frames, upgrader, needed, users
    single(G::U_238_Shells, "U-238 Shells", R::Terran, 150, 150, 1500, U::Terran_Academy, U::None,
           idsOf<16>({U::Terran_Marine})),
    single(G::Ion_Thrusters, "Ion Thrusters", R::Terran, 100, 100, 1500, U::Terran_Machine_Shop,
           U::None, idsOf<16>({U::Terran_Vulture})),
    single(G::Titan_Reactor, "Titan Reactor", R::Terran, 150, 150, 2500,
           U::Terran_Science_Facility, U::None, idsOf<16>({U::Terran_Science_Vessel})),
    single(G::Ocular_Implants, "Ocular Implants", R::Terran, 100, 100, 2500, U::Terran_Covert_Ops,
           U::None, idsOf<16>({U::Terran_Ghost})),
    single(G::Moebius_Reactor, "Moebius Reactor", R::Terran, 150, 150, 2500, U::Terran_Covert_Ops,
           U::None, idsOf<16>({U::Terran_Ghost})),
    single(G::Apollo_Reactor, "Apollo Reactor", R::Terran, 200, 200, 2500, U::Terran_Control_Tower,
           U::None, idsOf<16>({U::Terran_Wraith})),
    single(G::Colossus_Reactor, "Colossus Reactor", R::Terran, 150, 150, 2500,
           U::Terran_Physics_Lab, U::None, idsOf<16>({U::Terran_Battlecruiser})),
    single(G::Ventral_Sacs, "Ventral Sacs", R::Zerg, 200, 200, 2400, U::Zerg_Lair, U::None,
           idsOf<16>({U::Zerg_Overlord})),
    single(G::Antennae, "Antennae", R::Zerg, 150, 150, 2000, U::Zerg_Lair, U::None,
           idsOf<16>({U::Zerg_Overlord})),
    single(G::Pneumatized_Carapace, "Pneumatized Carapace", R::Zerg, 150, 150, 2000, U::Zerg_Lair,
           U::None, idsOf<16>({U::Zerg_Overlord})),
    single(G::Metabolic_Boost, "Metabolic Boost", R::Zerg, 100, 100, 1500, U::Zerg_Spawning_Pool,
           U::None, idsOf<16>({U::Zerg_Zergling})),
    single(G::Adrenal_Glands, "Adrenal Glands", R::Zerg, 200, 200, 1500, U::Zerg_Spawning_Pool,
           U::None, idsOf<16>({U::Zerg_Zergling})),
    single(G::Muscular_Augments, "Muscular Augments", R::Zerg, 150, 150, 1500, U::Zerg_Hydralisk_Den,
           U::None, idsOf<16>({U::Zerg_Hydralisk})),
    single(G::Grooved_Spines, "Grooved Spines", R::Zerg, 150, 150, 1500, U::Zerg_Hydralisk_Den,
           U::None, idsOf<16>({U::Zerg_Hydralisk})),
    single(G::Gamete_Meiosis, "Gamete Meiosis", R::Zerg, 150, 150, 2500, U::Zerg_Queens_Nest,
           U::None, idsOf<16>({U::Zerg_Queen})),
    single(G::Metasynaptic_Node, "Metasynaptic Node", R::Zerg, 150, 150, 2500,
           U::Zerg_Defiler_Mound, U::None, idsOf<16>({U::Zerg_Defiler})),
    single(G::Singularity_Charge, "Singularity Charge", R::Protoss, 150, 150, 2500,
           U::Protoss_Cybernetics_Core, U::None, idsOf<16>({U::Protoss_Dragoon})),
    single(G::Leg_Enhancements, "Leg Enhancements", R::Protoss, 150, 150, 2000,
           U::Protoss_Citadel_of_Adun, U::None, idsOf<16>({U::Protoss_Zealot})),
    single(G::Scarab_Damage, "Scarab Damage", R::Protoss, 200, 200, 2500,
           U::Protoss_Robotics_Support_Bay, U::None, idsOf<16>({U::Protoss_Scarab})),
    single(G::Reaver_Capacity, "Reaver Capacity", R::Protoss, 200, 200, 2500,
           U::Protoss_Robotics_Support_Bay, U::None, idsOf<16>({U::Protoss_Reaver})),
    single(G::Gravitic_Drive, "Gravitic Drive", R::Protoss, 200, 200, 2500,
           U::Protoss_Robotics_Support_Bay, U::None, idsOf<16>({U::Protoss_Shuttle})),
    single(G::Sensor_Array, "Sensor Array", R::Protoss, 150, 150, 2000, U::Protoss_Observatory,
           U::None, idsOf<16>({U::Protoss_Observer})),
    single(G::Gravitic_Boosters, "Gravitic Boosters", R::Protoss, 150, 150, 2000,
           U::Protoss_Observatory, U::None, idsOf<16>({U::Protoss_Observer})),
    single(G::Khaydarin_Amulet, "Khaydarin Amulet", R::Protoss, 150, 150, 2500,
           U::Protoss_Templar_Archives, U::None, idsOf<16>({U::Protoss_High_Templar})),
    single(G::Apial_Sensors, "Apial Sensors", R::Protoss, 100, 100, 2500, U::Protoss_Fleet_Beacon,
           U::None, idsOf<16>({U::Protoss_Scout})),
    single(G::Gravitic_Thrusters, "Gravitic Thrusters", R::Protoss, 200, 200, 2500,
           U::Protoss_Fleet_Beacon, U::None, idsOf<16>({U::Protoss_Scout})),
    single(G::Carrier_Capacity, "Carrier Capacity", R::Protoss, 100, 100, 1500,
           U::Protoss_Fleet_Beacon, U::None, idsOf<16>({U::Protoss_Carrier})),
    single(G::Khaydarin_Core, "Khaydarin Core", R::Protoss, 150, 150, 2500,
           U::Protoss_Arbiter_Tribunal, U::None, idsOf<16>({U::Protoss_Arbiter})),
    single(G::Argus_Jewel, "Argus Jewel", R::Protoss, 100, 100, 2500, U::Protoss_Fleet_Beacon,
           U::None, idsOf<16>({U::Protoss_Corsair})),
    single(G::Argus_Talisman, "Argus Talisman", R::Protoss, 150, 150, 2500,
           U::Protoss_Templar_Archives, U::None, idsOf<16>({U::Protoss_Dark_Archon})),
    single(G::Caduceus_Reactor, "Caduceus Reactor", R::Terran, 150, 150, 2500, U::Terran_Academy,
           U::None, idsOf<16>({U::Terran_Medic})),
    single(G::Chitinous_Plating, "Chitinous Plating", R::Zerg, 150, 150, 2000,
           U::Zerg_Ultralisk_Cavern, U::None, idsOf<16>({U::Zerg_Ultralisk})),
    single(G::Anabolic_Synthesis, "Anabolic Synthesis", R::Zerg, 200, 200, 2000,
           U::Zerg_Ultralisk_Cavern, U::None, idsOf<16>({U::Zerg_Ultralisk})),
    single(G::Charon_Boosters, "Charon Boosters", R::Terran, 100, 100, 2000, U::Terran_Machine_Shop,
           U::Terran_Armory, idsOf<16>({U::Terran_Goliath})),

    UpgradeRow{G::None, "None", R::None, 0, 0, 0, 0, 0, 0, 0, U::None,
               {U::None, U::None, U::None}, {}, false},
    UpgradeRow{G::Unknown, "Unknown", R::Unknown, 0, 0, 0, 0, 0, 0, 0, U::None,
               {U::None, U::None, U::None}, {}, false},
};

// Strictly ascending also rules out two rows with the same id. A row pasted in at the wrong place
// stops the build here.
static_assert(idsStrictlyAscending(rows), "upgrade rows must be listed by ascending id");
// G::IdCount is the bound that the index and the lookup below use as well, so an id beyond it
// would have no place in them.
static_assert(idsInRange<G::IdCount>(rows), "upgrade row id outside the host's numbering");

// Computed by the compiler from rows, so it has to follow the table and can't fall out of step
// with it. Being constant data, it is ready before any start-up code runs.
constexpr auto index = buildRowIndex<G::IdCount>(rows);

}  // namespace

// Decides in one of two ways. A row with the shield flag is judged by the unit's race, shields and
// hero flag, and its user list is never looked at: a Probe passes for Plasma Shields, a Marine
// fails on race. Any other row is judged by its user list alone.
bool upgradeUsedBy(const UpgradeRow& upgrade, const UnitRow& unit) {
    // The host lists no upgrade for a hero, shields or not.
    if (upgrade.usedByEveryShieldedUnit)
        return unit.race == upgrade.race && unit.shields > 0 && (unit.flags & UnitFlag::Hero) == 0;
    // Race and the hero flag are not tested on this path; the lists themselves decide, so a hero
    // type stays out because no list names it.
    for (int u : upgrade.users) {
        // Compares type ids exactly, with no notion of related types.
        if (u == unit.id) return true;
    }
    // The None and Unknown rows always end here, as their lists are empty and their flag is false.
    return false;
}

// Hands G::Unknown to the lookup as the fallback id, so the Unknown row must stay in the table.
// The G::IdCount given here has to be the one the index was built with.
const UpgradeRow& upgradeRow(int id) { return rowOf<G::IdCount>(rows, index, id, G::Unknown); }
// Start of a walk over the table in ascending id order. The rows are static, so the pointer stays
// valid for the whole run.
const UpgradeRow* upgradeRowsBegin() { return std::begin(rows); }
// One past the last row, so it must not be dereferenced. The range includes None and Unknown; a
// caller that wants real upgrades alone has to skip them.
const UpgradeRow* upgradeRowsEnd() { return std::end(rows); }

}  // namespace BWAPI::data
