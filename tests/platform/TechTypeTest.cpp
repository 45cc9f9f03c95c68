/*
 * Checks the tech table behind the BWAPI type classes against facts written out by hand, then
 * against the unit table that points back at it. Chosen rows are compared field by field, spells
 * are checked for their order, weapon and kind of target, and the users of each tech are walked to
 * see that the unit lists the tech in return. The last test covers names and ids, with and without
 * a tech behind them. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "BWAPI.h"

using namespace BWAPI;

namespace {

// Rows fill this struct by position. The four numbers are all plain ints, so a swapped pair still
// compiles and only shows up as a failed check.
struct TechFacts {
    TechType tech;
    int id;
    const char* name;
    Race race;
    int minerals, gas, researchTime, energy;
    UnitType researcher;
    // Compared as a whole set: an extra user fails just as a missing one does, and the order
    // within a row does not matter.
    std::set<UnitType> users;
};

TEST(TechTypeTest, TechsMatchTheGame) {
    using namespace UnitTypes;
    namespace T = TechTypes;
    const Race terran = Races::Terran, zerg = Races::Zerg, protoss = Races::Protoss;
    // clang-format off
    const TechFacts cases[] = {
        // tech, id, name, race, minerals, gas, frames, energy, researcher, users
        {T::Stim_Packs, 0, "Stim Packs", terran, 100, 100, 1200, 0, Terran_Academy,
         {Terran_Marine, Hero_Gui_Montag, Hero_Jim_Raynor_Marine, Terran_Firebat}},
        {T::Lockdown, 1, "Lockdown", terran, 200, 200, 1500, 100, Terran_Covert_Ops,
         {Terran_Ghost, Hero_Sarah_Kerrigan, Hero_Samir_Duran, Hero_Alexei_Stukov, Hero_Infested_Duran}},
        {T::Scanner_Sweep, 4, "Scanner Sweep", terran, 0, 0, 0, 50, None, {Terran_Comsat_Station}},
        {T::Tank_Siege_Mode, 5, "Tank Siege Mode", terran, 150, 150, 1200, 0, Terran_Machine_Shop,
         {Terran_Siege_Tank_Tank_Mode, Hero_Edmund_Duke_Tank_Mode, Hero_Edmund_Duke_Siege_Mode,
          Terran_Siege_Tank_Siege_Mode}},
        {T::Cloaking_Field, 9, "Cloaking Field", terran, 150, 150, 1500, 25, Terran_Control_Tower,
         {Terran_Wraith, Hero_Tom_Kazansky}},
        {T::Burrowing, 11, "Burrowing", zerg, 100, 100, 1200, 0, Zerg_Hatchery,
         {Zerg_Zergling, Zerg_Hydralisk, Zerg_Drone, Zerg_Defiler, Zerg_Infested_Terran, Zerg_Lurker}},
        {T::Psionic_Storm, 19, "Psionic Storm", protoss, 200, 200, 1800, 75, Protoss_Templar_Archives,
         {Hero_Infested_Kerrigan, Protoss_High_Templar, Hero_Tassadar}},
        {T::Restoration, 24, "Restoration", terran, 100, 100, 1200, 50, Terran_Academy, {Terran_Medic}},
        // The host names the Lurker, not the Hydralisk that morphs into it.
        {T::Lurker_Aspect, 32, "Lurker Aspect", zerg, 200, 200, 1800, 0, Zerg_Hydralisk_Den,
         {Zerg_Lurker}},
        {T::Healing, 34, "Healing", terran, 0, 0, 0, 1, None, {Terran_Medic}},
        {T::None, 44, "None", Races::None, 0, 0, 0, 0, None, {}},
        {T::Unknown, 45, "Unknown", Races::Unknown, 0, 0, 0, 0, None, {}},
        {T::Nuclear_Strike, 46, "Nuclear Strike", terran, 0, 0, 0, 0, None, {Terran_Ghost}},
    };
    // clang-format on
    for (const TechFacts& f : cases) {
        // All rows run through the same lines below, so a failure would not tell which tech it
        // belongs to without this label.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.tech.getID(), f.id);
        EXPECT_EQ(f.tech.getName(), f.name);
        EXPECT_EQ(f.tech.getRace(), f.race);
        EXPECT_EQ(f.tech.mineralPrice(), f.minerals);
        EXPECT_EQ(f.tech.gasPrice(), f.gas);
        EXPECT_EQ(f.tech.researchTime(), f.researchTime);
        EXPECT_EQ(f.tech.energyUsed(), f.energy);
        // None here is UnitTypes::None, through the using directive. Even the Unknown tech answers
        // None as its researcher, not UnitTypes::Unknown.
        EXPECT_EQ(f.tech.whatResearches(), f.researcher);
        EXPECT_EQ(f.tech.whatUses(), f.users);
    }
    // A tech without a value is None. Id 0 would be Stim Packs, a real tech.
    EXPECT_EQ(TechType().getID(), 44);
}

TEST(TechTypeTest, SpellsCarryTheirWeaponAndOrder) {
    EXPECT_EQ(TechTypes::Scanner_Sweep.getOrder(), Orders::CastScannerSweep);
    // The two target flags do not exclude each other: a sweep can be aimed at a spot or at a unit.
    EXPECT_TRUE(TechTypes::Scanner_Sweep.targetsPosition());
    EXPECT_TRUE(TechTypes::Scanner_Sweep.targetsUnit());
    // The host names no order for the modes and cloaks a unit switches itself.
    EXPECT_EQ(TechTypes::Tank_Siege_Mode.getOrder(), Orders::None);
    EXPECT_EQ(TechTypes::Cloaking_Field.getOrder(), Orders::None);
    EXPECT_EQ(TechTypes::Healing.getOrder(), Orders::MedicHeal1);
    EXPECT_EQ(TechTypes::Lockdown.getWeapon(), WeaponTypes::Lockdown);
    EXPECT_TRUE(TechTypes::Lockdown.targetsUnit());
    EXPECT_EQ(TechTypes::Optical_Flare.getWeapon(), WeaponTypes::Optical_Flare);
    EXPECT_EQ(TechTypes::Stim_Packs.getWeapon(), WeaponTypes::None);
}

// A unit lists the techs that list it, but where the host's own two tables
// disagree: its Lurker and Infested Terran leave out Burrowing, and some
// heroes list a tech that leaves them out.
TEST(TechTypeTest, UnitsListTheTechsTheyUse) {
    using namespace UnitTypes;
    // Unit first, tech second, the same order in which the look-up in the loop builds its key.
    const std::set<std::pair<UnitType, TechType>> leftOut = {
        {Zerg_Infested_Terran, TechTypes::Burrowing}, {Zerg_Lurker, TechTypes::Burrowing}};
    // This walk goes from tech to unit only. A unit that lists a tech which leaves it out is not
    // met here, hence the separate Hunter Killer checks below.
    for (TechType tech : TechTypes::allTechTypes()) {
        for (UnitType user : tech.whatUses()) {
            // For the Lurker, Lurker Aspect must count 1 but Burrowing 0, as that pair is in
            // leftOut. An exception that no longer applies therefore fails too.
            EXPECT_EQ(user.abilities().count(tech), leftOut.count({user, tech}) ? 0u : 1u)
                << tech.getName() << " / " << user.getName();
        }
    }
    EXPECT_EQ(Zerg_Lurker.abilities(), std::set<TechType>{TechTypes::Lurker_Aspect});
    EXPECT_EQ(Hero_Hunter_Killer.abilities(), std::set<TechType>{TechTypes::Burrowing});
    EXPECT_EQ(TechTypes::Burrowing.whatUses().count(Hero_Hunter_Killer), 0u);
    EXPECT_EQ(Terran_Comsat_Station.abilities(), std::set<TechType>{TechTypes::Scanner_Sweep});
}

TEST(TechTypeTest, NamesRoundTripAndUnknownIdsAreSafe) {
    // Names have to be distinct for this to hold: if two techs shared one, the look-up could
    // return only one of them.
    for (TechType tech : TechTypes::allTechTypes()) {
        EXPECT_EQ(TechTypes::getTechType(tech.getName()), tech) << tech.getName();
    }
    EXPECT_EQ(TechTypes::getTechType("Tank_Siege_Mode"), TechTypes::Tank_Siege_Mode);
    EXPECT_EQ(TechTypes::getTechType("Warp Drive"), TechTypes::Unknown);
    // 26 lies between Restoration, 24, and Lurker Aspect, 32, so a check of the lowest and highest
    // id alone would let it through. 47 is one past Nuclear Strike.
    for (int id : {-5, 26, 47, 1000}) {
        EXPECT_EQ(TechType(id).getName(), "Unknown") << id;
        EXPECT_TRUE(TechType(id).whatUses().empty()) << id;
    }
}

}  // namespace
