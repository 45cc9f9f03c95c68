// The unit type table.
//
// Game data from units.dat (and the producer/requirement links of the tech
// tree) as the host interface exposes it: hit points, shields, armor, prices,
// build times in frames, supply in doubled units, transport space, scores,
// size class, the box around the centre in pixels, seek and sight ranges
// (units.dat holds them in tiles), weapons, movement in pixels per frame,
// the armor upgrade and cloaking tech and the units.dat flags. The values are
// the real host's (release 3.7.4) answers, its own oddities included (a
// price and build time of 1 on larvae, eggs and resources), since a bot
// compares against those; tests/platform/HostTablesTest checks every row
// field by field against that host's tables.
//
// Every unit type the host lists has a row: the melee units and structures,
// heroes, critters, campaign specials, beacons, traps and power-ups. The
// turret halves of the Goliath and the tanks and the unused slots have none
// and answer as Unknown.
#include <iterator>

#include "RowIndex.h"
#include "UnitRow.h"

namespace BWAPI::data {
namespace {

using namespace UnitFlag;

// Flags shared by rows for units that walk, fight and are organic; the value is 2 + 4 + 256 = 262.
// UnitRow::is only ORs bits in, so a row can add to a preset but has no setter that takes a bit
// away. That is why the Medic and the High Templar spell out CanMove, Spellcaster and Organic:
// starting from this preset would mark them as able to attack. The SCV row adds Mechanical and
// Worker on top, so it answers as organic and mechanical at once, and code must not treat those
// two flags as exclusive.
constexpr std::uint64_t Soldier = CanAttack | CanMove | Organic;
// The same as Soldier with Mechanical in place of Organic, 2 + 4 + 512 = 518. The two siege mode
// rows do not use it, because they stand still: they list CanAttack and Mechanical by hand and
// give a top speed of 0. CanAttack here does not imply a weapon in the row. The Reaver starts from
// this preset yet calls neither ground() nor air(), so both its weapon fields stay W::None with 0
// hits; a caller has to look at the weapon fields before it uses a weapon.
constexpr std::uint64_t Vehicle = CanAttack | CanMove | Mechanical;
// CanAttack is left out because unarmed flyers such as the Dropship, Shuttle, Observer and Science
// Vessel build on this value; armed ships add the bit in their own is() call. Zerg flyers combine
// Creature with Flyer instead, since Mechanical would be wrong for them. Ships with wide boxes
// also need care with size: the Wraith's box gives (19 + 1 + 18 + 31) / 32 = 2 tiles across, and
// its later tiles(1, 1) replaces that with 1. Calling tiles() before box() would lose the
// override.
constexpr std::uint64_t Ship = CanMove | Flyer | Mechanical;
// Base of the two presets below, so a bit added here reaches lift-off buildings and add-ons as
// well. It holds neither RequiresPsi nor RequiresCreep, which means that a row built from it asks
// for no power and no creep. CanProduce is also absent: the Academy, Armory and Supply Depot use
// the value unchanged, while producing buildings add that bit themselves. Campaign structures such
// as the Ion Cannon add SpecialBuilding to it.
constexpr std::uint64_t TerranStructure = Building | Mechanical;
// FlyingBuilding is a separate bit from Flyer and CanMove, and neither of those is set here, so a
// test for Flyer does not find a building that can lift off. Rows using this preset also call
// moves(LiftSpeed, 33, 2763, 27); flag and movement are set independently, and a new row needs
// both. Movement values alone prove nothing: the Refinery and Bunker carry the same last three
// numbers with speed 0 and no FlyingBuilding. The Infested Command Center lists its flags by hand
// because it is organic and regenerates.
constexpr std::uint64_t Lifter = TerranStructure | FlyingBuilding;
// Rows with this preset name their parent building through from(), and the parent's row carries
// CanBuildAddon; the two sides are written separately and must be kept in step. Each of these rows
// also calls tiles(2, 2) after box(), because the box alone would make it three tiles wide. For
// the Comsat Station, (37 + 1 + 31 + 31) / 32 = 100 / 32 = 3 across and (16 + 1 + 25 + 31) / 32 =
// 73 / 32 = 2 down. Since box() writes both tile fields, swapping the two calls would bring the 3
// back.
constexpr std::uint64_t TerranAddon = TerranStructure | Addon;
// Zerg units that move share these bits, 4 + 256 + 16 = 276. CanAttack is left to the row, since
// the Overlord, Queen and Defiler have no weapon and do not set it; Flyer, Burrowable and
// Spellcaster are added the same way. Stages that do not move stay outside the preset: the Larva
// lists RegeneratesHP and Organic, the Egg and Lurker Egg only Organic, and the Cocoon Flyer and
// Organic. Using Creature for an egg would give it both movement and regeneration.
constexpr std::uint64_t Creature = CanMove | Organic | RegeneratesHP;
// RequiresCreep is part of this value, so structures that do without creep cannot use it, as is()
// has no way to clear a bit. The Hatchery, Lair, Hive, Extractor and Infested Command Center
// therefore list Building, Organic and RegeneratesHP one by one. A new Zerg structure should
// follow whichever form fits its placement rule. Sizes mostly come straight from the box: the
// Evolution Chamber gives (44 + 1 + 32 + 31) / 32 = 108 / 32 = 3 tiles by (32 + 1 + 20 + 31) / 32
// = 84 / 32 = 2.
constexpr std::uint64_t ZergStructure = Building | Organic | RegeneratesHP | RequiresCreep;
// This is TerranStructure plus RequiresPsi. The Nexus, Pylon and Assimilator do not need power, so
// their rows list Mechanical and Building directly; with this preset a Pylon would appear to
// depend on another Pylon. Production, attack, detection and spellcasting are added per row. The
// Photon Cannon shows the rounding of box() at its exact limit: (20 + 1 + 20 + 31) / 32 = 72 / 32
// = 2 across and (16 + 1 + 16 + 31) / 32 = 64 / 32 = 2 down, so no tiles() call is needed.
constexpr std::uint64_t ProtossStructure = Building | Mechanical | RequiresPsi;
// The three mineral field rows add MineralField to this, and the Vespene Geyser uses it as it
// stands, so that one bit tells them apart. MineralField is 1ull << 32, beyond the reach of a
// 32-bit integer: copying flags into one would turn a mineral field into something that looks like
// a geyser. ResourceContainer alone does not mean a neutral resource, since the Refinery,
// Extractor and Assimilator carry it too. Boxes give the tile sizes: 95 / 32 = 2 by 63 / 32 = 1
// for minerals, 159 / 32 = 4 by 95 / 32 = 2 for the geyser.
constexpr std::uint64_t Resource =
    Building | Invincible | ResourceContainer | Neutral | SpecialBuilding;
// Beacons and other map markers: structures nothing can harm.
constexpr std::uint64_t Marker = Building | Invincible | SpecialBuilding;

// Units and structures that no transport can carry take this much space.
constexpr int NoSpace = 255;
// Terran structures that lift off drift at one pixel per frame.
constexpr double LiftSpeed = 1.0;

// Each chain starts at unit() and passes a changed copy along; a setter left out keeps its
// default. The Marine's ranges(4, 7) become 128 and 224 pixels, and its box 48 / 32 = 1 by 51 / 32
// = 1 tile. from() fills one of the four required slots and each needs() another, so the
// Battlecruiser uses three; a fifth would write past the array, which constant evaluation rejects
// at compile time. from(U::Protoss_Dark_Templar, 2) asks for two units as producers and as
// requirements. New rows go where their id falls, not at the end of a section.
constexpr UnitRow rows[] = {
    // ---- Terran units, with the Terran heroes numbered among them ------------------------------
    unit(U::Terran_Marine, "Terran Marine", R::Terran)
        .from(U::Terran_Barracks).vital(40, 0, 0).cost(50, 0, 360).supply(2, 0).space(1, 0)
        .score(50, 100).box(S::Small, 8, 9, 8, 10).ranges(4, 7).ground(W::Gauss_Rifle)
        .air(W::Gauss_Rifle).moves(4.0, 1, 1, 40).armorBy(G::Terran_Infantry_Armor).is(Soldier),
    unit(U::Terran_Ghost, "Terran Ghost", R::Terran)
        .from(U::Terran_Barracks).needs(U::Terran_Academy).needs(U::Terran_Covert_Ops)
        .vital(45, 0, 0).energy(200).cost(25, 75, 750).supply(2, 0).space(1, 0).score(175, 350)
        .box(S::Small, 7, 10, 7, 11).ranges(7, 9).ground(W::C_10_Canister_Rifle)
        .air(W::C_10_Canister_Rifle).moves(4.0, 1, 1, 40).armorBy(G::Terran_Infantry_Armor)
        .cloakBy(T::Personnel_Cloaking).is(Soldier | Spellcaster | Cloakable),
    unit(U::Terran_Vulture, "Terran Vulture", R::Terran)
        .from(U::Terran_Factory).vital(80, 0, 0).cost(75, 0, 450).supply(4, 0).space(2, 0)
        .score(75, 150).box(S::Medium, 16, 16, 15, 15).ranges(5, 8).ground(W::Fragmentation_Grenade)
        .moves(6.4, 100, 14569, 40).armorBy(G::Terran_Vehicle_Plating).is(Vehicle),
    unit(U::Terran_Goliath, "Terran Goliath", R::Terran)
        .from(U::Terran_Factory).needs(U::Terran_Armory).vital(125, 0, 1).cost(100, 50, 600)
        .supply(4, 0).space(2, 0).score(200, 400).box(S::Large, 16, 16, 15, 15).ranges(6, 8)
        .ground(W::Twin_Autocannons).air(W::Hellfire_Missile_Pack).moves(4.57, 1, 1, 17)
        .armorBy(G::Terran_Vehicle_Plating).is(Vehicle),
    unit(U::Terran_Siege_Tank_Tank_Mode, "Terran Siege Tank Tank Mode", R::Terran)
        .from(U::Terran_Factory).needs(U::Terran_Machine_Shop).vital(150, 0, 1).cost(150, 100, 750)
        .supply(4, 0).space(4, 0).score(350, 700).box(S::Large, 16, 16, 15, 15).ranges(8, 10)
        .ground(W::Arclite_Cannon).moves(4.0, 1, 1, 13).armorBy(G::Terran_Vehicle_Plating)
        .is(Vehicle),
    unit(U::Terran_SCV, "Terran SCV", R::Terran)
        .from(U::Terran_Command_Center).vital(60, 0, 0).cost(50, 0, 300).supply(2, 0).space(1, 0)
        .score(50, 100).box(S::Small, 11, 11, 11, 11).ranges(1, 7).ground(W::Fusion_Cutter)
        .moves(4.92, 67, 12227, 40).armorBy(G::Terran_Infantry_Armor)
        .is(Soldier | Mechanical | Worker),
    unit(U::Terran_Wraith, "Terran Wraith", R::Terran)
        .from(U::Terran_Starport).vital(120, 0, 0).energy(200).cost(150, 100, 900).supply(4, 0)
        .space(NoSpace, 0).score(400, 800).box(S::Large, 19, 15, 18, 14).tiles(1, 1).ranges(5, 7)
        .ground(W::Burst_Lasers).air(W::Gemini_Missiles).moves(6.67, 67, 21745, 40)
        .armorBy(G::Terran_Ship_Plating).cloakBy(T::Cloaking_Field)
        .is(Ship | CanAttack | Spellcaster | Cloakable),
    unit(U::Terran_Science_Vessel, "Terran Science Vessel", R::Terran)
        .from(U::Terran_Starport).needs(U::Terran_Control_Tower).needs(U::Terran_Science_Facility)
        .vital(200, 0, 1).energy(200).cost(100, 225, 1200).supply(4, 0).space(NoSpace, 0)
        .score(625, 1250).box(S::Large, 32, 33, 32, 16).tiles(2, 2).ranges(0, 10)
        .moves(5.0, 50, 5120, 40).armorBy(G::Terran_Ship_Plating).is(Ship | Spellcaster | Detector),
    unit(U::Hero_Gui_Montag, "Hero Gui Montag", R::Terran)
        .vital(160, 0, 3).cost(100, 50, 720).space(1, 0).score(0, 400).box(S::Small, 11, 7, 11, 14)
        .ranges(3, 7).ground(W::Flame_Thrower_Gui_Montag, 3).moves(4.0, 1, 1, 40)
        .armorBy(G::Terran_Infantry_Armor).is(Soldier | Hero),
    unit(U::Terran_Dropship, "Terran Dropship", R::Terran)
        .from(U::Terran_Starport).needs(U::Terran_Control_Tower).vital(150, 0, 1)
        .cost(100, 100, 750).supply(4, 0).space(NoSpace, 8).score(300, 600)
        .box(S::Large, 24, 16, 24, 20).ranges(0, 8).moves(5.47, 17, 37756, 20)
        .armorBy(G::Terran_Ship_Plating).is(Ship),
    unit(U::Terran_Battlecruiser, "Terran Battlecruiser", R::Terran)
        .from(U::Terran_Starport).needs(U::Terran_Control_Tower).needs(U::Terran_Physics_Lab)
        .vital(500, 0, 3).energy(200).cost(400, 300, 2000).supply(12, 0).space(NoSpace, 0)
        .score(1200, 2400).box(S::Large, 37, 29, 37, 29).tiles(2, 2).ranges(6, 11)
        .ground(W::ATS_Laser_Battery).air(W::ATA_Laser_Battery).moves(2.5, 27, 7585, 20)
        .armorBy(G::Terran_Ship_Plating).is(Ship | CanAttack | Spellcaster),
    unit(U::Terran_Vulture_Spider_Mine, "Terran Vulture Spider Mine", R::Terran)
        .vital(20, 0, 0).cost(1, 0, 1).space(NoSpace, 0).score(0, 25).box(S::Small, 7, 7, 7, 7)
        .ranges(3, 3).ground(W::Spider_Mines).moves(16.0, 1, 1, 127).is(CanAttack | CanMove),
    unit(U::Terran_Nuclear_Missile, "Terran Nuclear Missile", R::Terran)
        .from(U::Terran_Nuclear_Silo).needs(U::Terran_Command_Center).vital(100, 0, 0)
        .cost(200, 200, 1500).supply(16, 0).space(NoSpace, 0).score(800, 0)
        .box(S::Independent, 7, 14, 7, 14).ranges(0, 3).moves(33.33, 33, 1103213, 127)
        .is(CanAttack | CanMove | Flyer | Invincible),
    unit(U::Terran_Civilian, "Terran Civilian", R::Terran)
        .vital(40, 0, 0).cost(0, 0, 1).space(1, 0).score(0, 10).box(S::Small, 8, 9, 8, 10)
        .ranges(0, 7).moves(4.0, 1, 1, 40).armorBy(G::Terran_Infantry_Armor)
        .is(CanMove | Organic | Hero),
    unit(U::Hero_Sarah_Kerrigan, "Hero Sarah Kerrigan", R::Terran)
        .vital(250, 0, 3).energy(250).cost(50, 150, 1500).space(1, 0).score(0, 700)
        .box(S::Small, 7, 10, 7, 11).ranges(7, 11).ground(W::C_10_Canister_Rifle_Sarah_Kerrigan)
        .air(W::C_10_Canister_Rifle_Sarah_Kerrigan).moves(4.0, 1, 1, 40)
        .armorBy(G::Terran_Infantry_Armor).cloakBy(T::Personnel_Cloaking)
        .is(Soldier | Spellcaster | Cloakable | Hero),
    unit(U::Hero_Alan_Schezar, "Hero Alan Schezar", R::Terran)
        .vital(300, 0, 3).cost(200, 100, 1200).space(2, 0).score(0, 800)
        .box(S::Large, 16, 16, 15, 15).ranges(6, 8).ground(W::Twin_Autocannons_Alan_Schezar)
        .air(W::Hellfire_Missile_Pack_Alan_Schezar).moves(4.57, 1, 1, 17)
        .armorBy(G::Terran_Vehicle_Plating).is(Vehicle | Hero),
    unit(U::Hero_Jim_Raynor_Vulture, "Hero Jim Raynor Vulture", R::Terran)
        .vital(300, 0, 3).cost(150, 0, 900).space(2, 0).score(0, 300).box(S::Medium, 16, 16, 15, 15)
        .ranges(5, 8).ground(W::Fragmentation_Grenade_Jim_Raynor).moves(6.4, 100, 14569, 40)
        .armorBy(G::Terran_Vehicle_Plating).is(Vehicle | Hero),
    unit(U::Hero_Jim_Raynor_Marine, "Hero Jim Raynor Marine", R::Terran)
        .vital(200, 0, 3).cost(50, 0, 1).space(1, 0).score(0, 200).box(S::Small, 8, 9, 8, 10)
        .ranges(4, 7).ground(W::Gauss_Rifle_Jim_Raynor).air(W::Gauss_Rifle_Jim_Raynor)
        .moves(4.0, 1, 1, 40).armorBy(G::Terran_Infantry_Armor).is(Soldier | Hero),
    unit(U::Hero_Tom_Kazansky, "Hero Tom Kazansky", R::Terran)
        .vital(500, 0, 4).energy(250).cost(400, 200, 1800).space(NoSpace, 0).score(0, 1600)
        .box(S::Large, 19, 15, 18, 14).tiles(1, 1).ranges(5, 7).ground(W::Burst_Lasers_Tom_Kazansky)
        .air(W::Gemini_Missiles_Tom_Kazansky).moves(6.67, 67, 21745, 40)
        .armorBy(G::Terran_Ship_Plating).cloakBy(T::Cloaking_Field)
        .is(Ship | CanAttack | Spellcaster | Cloakable | Hero),
    unit(U::Hero_Magellan, "Hero Magellan", R::Terran)
        .vital(800, 0, 4).energy(250).cost(50, 600, 2400).space(NoSpace, 0).score(0, 2500)
        .box(S::Large, 32, 33, 32, 16).tiles(2, 2).ranges(0, 10).moves(5.0, 50, 5120, 40)
        .armorBy(G::Terran_Ship_Plating).is(Ship | Spellcaster | Detector | Hero),
    unit(U::Hero_Edmund_Duke_Tank_Mode, "Hero Edmund Duke Tank Mode", R::Terran)
        .vital(400, 0, 3).cost(300, 200, 1500).space(4, 0).score(0, 1400)
        .box(S::Large, 16, 16, 15, 15).ranges(8, 10).ground(W::Arclite_Cannon_Edmund_Duke)
        .moves(4.0, 1, 1, 13).armorBy(G::Terran_Vehicle_Plating).is(Vehicle | Hero),
    unit(U::Hero_Edmund_Duke_Siege_Mode, "Hero Edmund Duke Siege Mode", R::Terran)
        .vital(400, 0, 3).cost(300, 200, 1500).space(NoSpace, 0).score(0, 1400)
        .box(S::Large, 16, 16, 15, 15).ranges(12, 10).ground(W::Arclite_Shock_Cannon_Edmund_Duke)
        .moves(0.0, 1, 1, 40).armorBy(G::Terran_Vehicle_Plating).is(CanAttack | Mechanical | Hero),
    unit(U::Hero_Arcturus_Mengsk, "Hero Arcturus Mengsk", R::Terran)
        .vital(1000, 0, 4).energy(250).cost(800, 600, 4800).space(NoSpace, 0).score(0, 4800)
        .box(S::Large, 37, 29, 37, 29).tiles(2, 2).ranges(6, 8).ground(W::ATS_Laser_Battery_Hero)
        .air(W::ATA_Laser_Battery_Hero).moves(2.5, 27, 7585, 20).armorBy(G::Terran_Ship_Plating)
        .is(Ship | CanAttack | Spellcaster | Hero),
    unit(U::Hero_Hyperion, "Hero Hyperion", R::Terran)
        .vital(850, 0, 4).energy(250).cost(800, 600, 2400).space(NoSpace, 0).score(0, 4800)
        .box(S::Large, 37, 29, 37, 29).tiles(2, 2).ranges(6, 11)
        .ground(W::ATS_Laser_Battery_Hyperion).air(W::ATA_Laser_Battery_Hyperion)
        .moves(2.5, 27, 7585, 20).armorBy(G::Terran_Ship_Plating)
        .is(Ship | CanAttack | Spellcaster | Hero),
    unit(U::Hero_Norad_II, "Hero Norad II", R::Terran)
        .vital(700, 0, 4).energy(250).cost(800, 600, 4800).space(NoSpace, 0).score(0, 4800)
        .box(S::Large, 37, 29, 37, 29).tiles(2, 2).ranges(6, 11).ground(W::ATS_Laser_Battery_Hero)
        .air(W::ATA_Laser_Battery_Hero).moves(2.5, 27, 7585, 20).armorBy(G::Terran_Ship_Plating)
        .is(Ship | CanAttack | Spellcaster | Hero),
    unit(U::Terran_Siege_Tank_Siege_Mode, "Terran Siege Tank Siege Mode", R::Terran)
        .from(U::Terran_Factory).needs(U::Terran_Machine_Shop).vital(150, 0, 1).cost(150, 100, 750)
        .supply(4, 0).space(NoSpace, 0).score(0, 700).box(S::Large, 16, 16, 15, 15).ranges(12, 10)
        .ground(W::Arclite_Shock_Cannon).moves(0.0, 1, 1, 40).armorBy(G::Terran_Vehicle_Plating)
        .is(CanAttack | Mechanical),
    unit(U::Terran_Firebat, "Terran Firebat", R::Terran)
        .from(U::Terran_Barracks).needs(U::Terran_Academy).vital(50, 0, 1).cost(50, 25, 360)
        .supply(2, 0).space(1, 0).score(100, 200).box(S::Small, 11, 7, 11, 14).ranges(3, 7)
        .ground(W::Flame_Thrower, 3).moves(4.0, 1, 1, 40).armorBy(G::Terran_Infantry_Armor)
        .is(Soldier),
    unit(U::Spell_Scanner_Sweep, "Spell Scanner Sweep", R::Terran)
        .cost(0, 0, 1).space(NoSpace, 0).box(S::Independent, 13, 13, 13, 17).ranges(0, 10)
        .is(Flyer | Detector | Spell),
    unit(U::Terran_Medic, "Terran Medic", R::Terran)
        .from(U::Terran_Barracks).needs(U::Terran_Academy).vital(60, 0, 1).energy(200)
        .cost(50, 25, 450).supply(2, 0).space(1, 0).score(125, 250).box(S::Small, 8, 9, 8, 10)
        .ranges(9, 9).moves(4.0, 1, 1, 40).armorBy(G::Terran_Infantry_Armor)
        .is(CanMove | Spellcaster | Organic),

    // ---- Zerg units and heroes (the Valkyrie numbered among them) ------------------------------
    unit(U::Zerg_Larva, "Zerg Larva", R::Zerg)
        .from(U::Zerg_Hatchery).vital(25, 0, 10).cost(1, 1, 1).space(NoSpace, 0).score(0, 10)
        .box(S::Small, 8, 8, 7, 7).ranges(0, 4).moves(0.0, 1, 1, 20).armorBy(G::Zerg_Carapace)
        .is(RegeneratesHP | Organic),
    unit(U::Zerg_Egg, "Zerg Egg", R::Zerg)
        .from(U::Zerg_Larva).vital(200, 0, 10).cost(1, 1, 1).space(NoSpace, 0).score(0, 25)
        .box(S::Medium, 16, 16, 15, 15).ranges(0, 4).armorBy(G::Zerg_Carapace).is(Organic),
    unit(U::Zerg_Zergling, "Zerg Zergling", R::Zerg)
        .from(U::Zerg_Larva).needs(U::Zerg_Spawning_Pool).vital(35, 0, 0).cost(50, 0, 420)
        .supply(1, 0).space(1, 0).score(25, 50).box(S::Small, 8, 4, 7, 11).ranges(3, 5)
        .ground(W::Claws).moves(5.49, 1, 1, 27).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack | TwoUnitsInOneEgg | Burrowable),
    unit(U::Zerg_Hydralisk, "Zerg Hydralisk", R::Zerg)
        .from(U::Zerg_Larva).needs(U::Zerg_Hydralisk_Den).vital(80, 0, 0).cost(75, 25, 420)
        .supply(2, 0).space(2, 0).score(125, 350).box(S::Medium, 10, 10, 10, 12).ranges(4, 6)
        .ground(W::Needle_Spines).air(W::Needle_Spines).moves(3.66, 1, 1, 27)
        .armorBy(G::Zerg_Carapace).is(Creature | CanAttack | Burrowable),
    unit(U::Zerg_Ultralisk, "Zerg Ultralisk", R::Zerg)
        .from(U::Zerg_Larva).needs(U::Zerg_Ultralisk_Cavern).vital(400, 0, 1).cost(200, 200, 900)
        .supply(8, 0).space(4, 0).score(650, 1300).box(S::Large, 19, 16, 18, 15).tiles(2, 2)
        .ranges(3, 7).ground(W::Kaiser_Blades).moves(5.12, 1, 1, 40).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack),
    unit(U::Zerg_Broodling, "Zerg Broodling", R::Zerg)
        .vital(30, 0, 0).cost(1, 1, 1).space(1, 0).score(0, 25).box(S::Small, 9, 9, 9, 9)
        .ranges(3, 5).ground(W::Toxic_Spores).moves(6.0, 1, 1, 27).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack),
    unit(U::Zerg_Drone, "Zerg Drone", R::Zerg)
        .from(U::Zerg_Larva).vital(40, 0, 0).cost(50, 0, 300).supply(2, 0).space(1, 0)
        .score(50, 100).box(S::Small, 11, 11, 11, 11).ranges(1, 7).ground(W::Spines)
        .moves(4.92, 67, 12227, 40).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack | Worker | Burrowable),
    unit(U::Zerg_Overlord, "Zerg Overlord", R::Zerg)
        .from(U::Zerg_Larva).vital(200, 0, 0).cost(100, 0, 600).supply(0, 16).space(NoSpace, 8)
        .score(100, 200).box(S::Large, 25, 25, 24, 24).ranges(0, 9).moves(0.83, 27, 840, 20)
        .armorBy(G::Zerg_Flyer_Carapace).is(Creature | Flyer | Detector),
    unit(U::Zerg_Mutalisk, "Zerg Mutalisk", R::Zerg)
        .from(U::Zerg_Larva).needs(U::Zerg_Spire).vital(120, 0, 0).cost(100, 100, 600).supply(4, 0)
        .space(NoSpace, 0).score(300, 600).box(S::Small, 22, 22, 21, 21).ranges(3, 7)
        .ground(W::Glave_Wurm).air(W::Glave_Wurm).moves(6.67, 67, 21745, 40)
        .armorBy(G::Zerg_Flyer_Carapace).is(Creature | CanAttack | Flyer),
    unit(U::Zerg_Guardian, "Zerg Guardian", R::Zerg)
        .from(U::Zerg_Mutalisk).needs(U::Zerg_Greater_Spire).vital(150, 0, 2).cost(50, 100, 600)
        .supply(4, 0).space(NoSpace, 0).score(550, 1100).box(S::Large, 22, 22, 21, 21).ranges(8, 11)
        .ground(W::Acid_Spore).moves(2.5, 27, 7585, 20).armorBy(G::Zerg_Flyer_Carapace)
        .is(Creature | CanAttack | Flyer),
    unit(U::Zerg_Queen, "Zerg Queen", R::Zerg)
        .from(U::Zerg_Larva).needs(U::Zerg_Queens_Nest).vital(120, 0, 0).energy(200)
        .cost(100, 100, 750).supply(4, 0).space(NoSpace, 0).score(400, 800)
        .box(S::Medium, 24, 24, 23, 23).ranges(8, 10).moves(6.67, 67, 21745, 40)
        .armorBy(G::Zerg_Flyer_Carapace).is(Creature | Flyer | Spellcaster),
    unit(U::Zerg_Defiler, "Zerg Defiler", R::Zerg)
        .from(U::Zerg_Larva).needs(U::Zerg_Defiler_Mound).vital(80, 0, 1).energy(200)
        .cost(50, 150, 750).supply(4, 0).space(2, 0).score(225, 450).box(S::Medium, 13, 12, 13, 12)
        .ranges(0, 10).moves(4.0, 1, 1, 27).armorBy(G::Zerg_Carapace)
        .is(Creature | Spellcaster | Burrowable),
    unit(U::Zerg_Scourge, "Zerg Scourge", R::Zerg)
        .from(U::Zerg_Larva).needs(U::Zerg_Spire).vital(25, 0, 0).cost(25, 75, 450).supply(1, 0)
        .space(NoSpace, 0).score(100, 200).box(S::Small, 12, 12, 11, 11).ranges(3, 5)
        .air(W::Suicide_Scourge).moves(6.67, 107, 13616, 40).armorBy(G::Zerg_Flyer_Carapace)
        .is(Creature | CanAttack | Flyer | TwoUnitsInOneEgg),
    unit(U::Hero_Torrasque, "Hero Torrasque", R::Zerg)
        .vital(800, 0, 4).cost(400, 400, 1800).space(4, 0).score(0, 2600)
        .box(S::Large, 19, 16, 18, 15).tiles(2, 2).ranges(3, 7).ground(W::Kaiser_Blades_Torrasque)
        .moves(5.12, 1, 1, 40).armorBy(G::Zerg_Carapace).is(Creature | CanAttack | Hero),
    unit(U::Hero_Matriarch, "Hero Matriarch", R::Zerg)
        .vital(300, 0, 3).energy(250).cost(200, 300, 1500).space(NoSpace, 0).score(0, 1600)
        .box(S::Medium, 24, 24, 23, 23).ranges(8, 10).moves(6.67, 67, 21745, 40)
        .armorBy(G::Zerg_Flyer_Carapace).is(Creature | Flyer | Spellcaster | Hero),
    unit(U::Zerg_Infested_Terran, "Zerg Infested Terran", R::Zerg)
        .from(U::Zerg_Infested_Command_Center).vital(60, 0, 0).cost(100, 50, 600).supply(2, 0)
        .space(1, 0).score(200, 400).box(S::Small, 8, 9, 8, 10).ranges(3, 5)
        .ground(W::Suicide_Infested_Terran).moves(5.82, 1, 1, 40).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack | Burrowable),
    unit(U::Hero_Infested_Kerrigan, "Hero Infested Kerrigan", R::Zerg)
        .vital(400, 0, 2).energy(250).cost(200, 300, 1500).space(1, 0).score(0, 4000)
        .box(S::Small, 7, 10, 7, 11).ranges(3, 9).ground(W::Claws_Infested_Kerrigan)
        .moves(4.0, 1, 1, 40).armorBy(G::Zerg_Carapace).cloakBy(T::Personnel_Cloaking)
        .is(Creature | CanAttack | Spellcaster | Cloakable | Hero),
    unit(U::Hero_Unclean_One, "Hero Unclean One", R::Zerg)
        .vital(250, 0, 3).energy(250).cost(50, 200, 1500).space(2, 0).score(0, 900)
        .box(S::Medium, 13, 12, 13, 12).ranges(0, 10).moves(4.0, 1, 1, 27).armorBy(G::Zerg_Carapace)
        .is(Creature | Spellcaster | Burrowable | Hero),
    unit(U::Hero_Hunter_Killer, "Hero Hunter Killer", R::Zerg)
        .vital(160, 0, 2).cost(150, 50, 780).space(2, 0).score(0, 500)
        .box(S::Medium, 10, 10, 10, 12).ranges(4, 8).ground(W::Needle_Spines_Hunter_Killer)
        .air(W::Needle_Spines_Hunter_Killer).moves(3.66, 1, 1, 27).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack | Burrowable | Hero),
    unit(U::Hero_Devouring_One, "Hero Devouring One", R::Zerg)
        .vital(120, 0, 3).cost(100, 0, 840).space(1, 0).score(0, 100).box(S::Small, 8, 4, 7, 11)
        .ranges(3, 5).ground(W::Claws_Devouring_One).moves(5.49, 1, 1, 27).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack | TwoUnitsInOneEgg | Burrowable | Hero),
    unit(U::Hero_Kukulza_Mutalisk, "Hero Kukulza Mutalisk", R::Zerg)
        .vital(300, 0, 3).cost(200, 200, 1200).space(NoSpace, 0).score(0, 1200)
        .box(S::Small, 22, 22, 21, 21).ranges(3, 7).ground(W::Glave_Wurm_Kukulza)
        .air(W::Glave_Wurm_Kukulza).moves(6.67, 67, 21745, 40).armorBy(G::Zerg_Flyer_Carapace)
        .is(Creature | CanAttack | Flyer | Hero),
    unit(U::Hero_Kukulza_Guardian, "Hero Kukulza Guardian", R::Zerg)
        .vital(400, 0, 4).cost(100, 200, 1200).space(NoSpace, 0).score(0, 2200)
        .box(S::Large, 22, 22, 21, 21).ranges(8, 11).ground(W::Acid_Spore_Kukulza)
        .moves(2.5, 27, 7585, 20).armorBy(G::Zerg_Flyer_Carapace)
        .is(Creature | CanAttack | Flyer | Hero),
    unit(U::Hero_Yggdrasill, "Hero Yggdrasill", R::Zerg)
        .vital(1000, 0, 4).cost(200, 0, 1200).supply(0, 60).space(NoSpace, 8).score(0, 400)
        .box(S::Large, 25, 25, 24, 24).ranges(0, 11).moves(0.83, 27, 840, 20)
        .armorBy(G::Zerg_Flyer_Carapace).is(Creature | Flyer | Detector | Hero),
    unit(U::Terran_Valkyrie, "Terran Valkyrie", R::Terran)
        .from(U::Terran_Starport).needs(U::Terran_Control_Tower).needs(U::Terran_Armory)
        .vital(200, 0, 2).cost(250, 125, 750).supply(6, 0).space(NoSpace, 0).score(400, 800)
        .box(S::Large, 24, 16, 24, 20).ranges(6, 8).air(W::Halo_Rockets, 4)
        .moves(6.6, 65, 21901, 30).armorBy(G::Terran_Ship_Plating).is(Ship | CanAttack),
    unit(U::Zerg_Cocoon, "Zerg Cocoon", R::Zerg)
        .from(U::Zerg_Mutalisk).needs(U::Zerg_Greater_Spire).vital(200, 0, 0).cost(1, 1, 1)
        .space(NoSpace, 0).score(0, 1100).box(S::Large, 16, 16, 15, 15).ranges(0, 4)
        .armorBy(G::Zerg_Carapace).is(Flyer | Organic),

    // ---- Protoss units and heroes (the Devourer numbered among them) ---------------------------
    unit(U::Protoss_Corsair, "Protoss Corsair", R::Protoss)
        .from(U::Protoss_Stargate).vital(100, 80, 1).energy(200).cost(150, 100, 600).supply(4, 0)
        .space(NoSpace, 0).score(350, 700).box(S::Medium, 18, 16, 17, 15).tiles(1, 1).ranges(9, 9)
        .air(W::Neutron_Flare).moves(6.67, 67, 17067, 30).armorBy(G::Protoss_Air_Armor)
        .is(Ship | CanAttack | Spellcaster),
    unit(U::Protoss_Dark_Templar, "Protoss Dark Templar", R::Protoss)
        .from(U::Protoss_Gateway).needs(U::Protoss_Templar_Archives).vital(80, 40, 1)
        .cost(125, 100, 750).supply(4, 0).space(2, 0).score(325, 650).box(S::Small, 12, 6, 11, 19)
        .ranges(3, 7).ground(W::Warp_Blades).moves(4.92, 27, 13474, 40)
        .armorBy(G::Protoss_Ground_Armor).is(Soldier | PermanentCloak),
    unit(U::Zerg_Devourer, "Zerg Devourer", R::Zerg)
        .from(U::Zerg_Mutalisk).needs(U::Zerg_Greater_Spire).vital(250, 0, 2).cost(150, 50, 600)
        .supply(4, 0).space(NoSpace, 0).score(550, 1100).box(S::Large, 22, 22, 21, 21).ranges(7, 10)
        .air(W::Corrosive_Acid).moves(5.0, 48, 17067, 30).armorBy(G::Zerg_Flyer_Carapace)
        .is(Creature | CanAttack | Flyer),
    unit(U::Protoss_Dark_Archon, "Protoss Dark Archon", R::Protoss)
        .from(U::Protoss_Dark_Templar, 2).vital(25, 200, 1).energy(200).cost(0, 0, 300).supply(8, 0)
        .space(4, 0).score(650, 1300).box(S::Large, 16, 16, 15, 15).ranges(7, 10)
        .moves(4.92, 160, 5120, 40).armorBy(G::Protoss_Ground_Armor).is(CanMove | Spellcaster),
    unit(U::Protoss_Probe, "Protoss Probe", R::Protoss)
        .from(U::Protoss_Nexus).vital(20, 20, 0).cost(50, 0, 300).supply(2, 0).space(1, 0)
        .score(50, 100).box(S::Small, 11, 11, 11, 11).ranges(1, 8).ground(W::Particle_Beam)
        .moves(4.92, 67, 12227, 40).armorBy(G::Protoss_Ground_Armor).is(Vehicle | Robotic | Worker),
    unit(U::Protoss_Zealot, "Protoss Zealot", R::Protoss)
        .from(U::Protoss_Gateway).vital(100, 60, 1).cost(100, 0, 600).supply(4, 0).space(2, 0)
        .score(100, 200).box(S::Small, 11, 5, 11, 13).ranges(3, 7).ground(W::Psi_Blades, 2)
        .moves(4.0, 1, 1, 40).armorBy(G::Protoss_Ground_Armor).is(Soldier),
    unit(U::Protoss_Dragoon, "Protoss Dragoon", R::Protoss)
        .from(U::Protoss_Gateway).needs(U::Protoss_Cybernetics_Core).vital(100, 80, 1)
        .cost(125, 50, 750).supply(4, 0).space(4, 0).score(250, 500).box(S::Large, 15, 15, 16, 16)
        .ranges(4, 8).ground(W::Phase_Disruptor).air(W::Phase_Disruptor).moves(5.0, 1, 1, 40)
        .armorBy(G::Protoss_Ground_Armor).is(Vehicle),
    unit(U::Protoss_High_Templar, "Protoss High Templar", R::Protoss)
        .from(U::Protoss_Gateway).needs(U::Protoss_Templar_Archives).vital(40, 40, 0).energy(200)
        .cost(50, 150, 750).supply(4, 0).space(2, 0).score(350, 700).box(S::Small, 12, 10, 11, 13)
        .ranges(3, 7).moves(3.2, 27, 13474, 40).armorBy(G::Protoss_Ground_Armor)
        .is(CanMove | Spellcaster | Organic),
    unit(U::Protoss_Archon, "Protoss Archon", R::Protoss)
        .from(U::Protoss_High_Templar, 2).vital(10, 350, 0).cost(0, 0, 300).supply(8, 0).space(4, 0)
        .score(700, 1400).box(S::Large, 16, 16, 15, 15).ranges(3, 8).ground(W::Psionic_Shockwave)
        .air(W::Psionic_Shockwave).moves(4.92, 160, 5120, 40).armorBy(G::Protoss_Ground_Armor)
        .is(CanAttack | CanMove),
    unit(U::Protoss_Shuttle, "Protoss Shuttle", R::Protoss)
        .from(U::Protoss_Robotics_Facility).vital(80, 60, 1).cost(200, 0, 900).supply(4, 0)
        .space(NoSpace, 8).score(200, 400).box(S::Large, 20, 16, 19, 15).ranges(0, 8)
        .moves(4.43, 17, 37756, 20).armorBy(G::Protoss_Air_Armor).is(Ship | Robotic),
    unit(U::Protoss_Scout, "Protoss Scout", R::Protoss)
        .from(U::Protoss_Stargate).vital(150, 100, 0).cost(275, 125, 1200).supply(6, 0)
        .space(NoSpace, 0).score(650, 1300).box(S::Large, 18, 16, 17, 15).ranges(4, 8)
        .ground(W::Dual_Photon_Blasters).air(W::Anti_Matter_Missiles).moves(5.0, 48, 17067, 30)
        .armorBy(G::Protoss_Air_Armor).is(Ship | CanAttack),
    unit(U::Protoss_Arbiter, "Protoss Arbiter", R::Protoss)
        .from(U::Protoss_Stargate).needs(U::Protoss_Arbiter_Tribunal).vital(200, 150, 1).energy(200)
        .cost(100, 350, 2400).supply(8, 0).space(NoSpace, 0).score(1025, 2050)
        .box(S::Large, 22, 22, 21, 21).ranges(5, 9).ground(W::Phase_Disruptor_Cannon)
        .air(W::Phase_Disruptor_Cannon).moves(5.0, 33, 24824, 40).armorBy(G::Protoss_Air_Armor)
        .is(Ship | CanAttack | Spellcaster),
    unit(U::Protoss_Carrier, "Protoss Carrier", R::Protoss)
        .from(U::Protoss_Stargate).needs(U::Protoss_Fleet_Beacon).vital(300, 150, 4)
        .cost(350, 250, 2100).supply(12, 0).space(NoSpace, 0).score(950, 1900)
        .box(S::Large, 32, 32, 31, 31).ranges(8, 11).moves(3.33, 27, 13474, 20)
        .armorBy(G::Protoss_Air_Armor).is(Ship | CanProduce | CanAttack),
    unit(U::Protoss_Interceptor, "Protoss Interceptor", R::Protoss)
        .from(U::Protoss_Carrier).vital(40, 40, 0).cost(25, 0, 300).space(NoSpace, 0).score(30, 60)
        .box(S::Small, 8, 8, 7, 7).ranges(4, 6).ground(W::Pulse_Cannon).air(W::Pulse_Cannon)
        .moves(13.33, 427, 13640, 40).armorBy(G::Protoss_Air_Armor).is(Ship | CanAttack),
    unit(U::Hero_Dark_Templar, "Hero Dark Templar", R::Protoss)
        .vital(40, 80, 0).cost(150, 150, 750).supply(1, 0).space(2, 0).score(0, 400)
        .box(S::Small, 12, 6, 11, 19).ranges(3, 7).ground(W::Warp_Blades_Hero)
        .moves(4.92, 27, 13474, 40).armorBy(G::Protoss_Ground_Armor)
        .is(Soldier | PermanentCloak | Hero),
    unit(U::Hero_Zeratul, "Hero Zeratul", R::Protoss)
        .vital(60, 400, 0).cost(100, 300, 1500).space(2, 0).score(0, 800)
        .box(S::Small, 12, 6, 11, 19).ranges(3, 7).ground(W::Warp_Blades_Zeratul)
        .moves(4.92, 27, 13474, 40).armorBy(G::Protoss_Ground_Armor)
        .is(Soldier | PermanentCloak | Hero),
    unit(U::Hero_Tassadar_Zeratul_Archon, "Hero Tassadar Zeratul Archon", R::Protoss)
        .vital(100, 800, 3).cost(0, 0, 600).space(4, 0).score(0, 2800).box(S::Large, 16, 16, 15, 15)
        .ranges(3, 8).ground(W::Psionic_Shockwave_TZ_Archon).air(W::Psionic_Shockwave_TZ_Archon)
        .moves(4.92, 160, 5120, 40).armorBy(G::Protoss_Ground_Armor).is(CanAttack | CanMove | Hero),
    unit(U::Hero_Fenix_Zealot, "Hero Fenix Zealot", R::Protoss)
        .vital(240, 240, 2).cost(200, 0, 1200).space(2, 0).score(0, 400)
        .box(S::Small, 11, 5, 11, 13).ranges(3, 7).ground(W::Psi_Blades_Fenix, 2)
        .moves(4.0, 1, 1, 40).armorBy(G::Protoss_Ground_Armor).is(Soldier | Hero),
    unit(U::Hero_Fenix_Dragoon, "Hero Fenix Dragoon", R::Protoss)
        .vital(240, 240, 3).cost(300, 100, 1500).space(4, 0).score(0, 1000)
        .box(S::Large, 15, 15, 16, 16).ranges(4, 8).ground(W::Phase_Disruptor_Fenix)
        .air(W::Phase_Disruptor_Fenix).moves(5.0, 1, 1, 40).armorBy(G::Protoss_Ground_Armor)
        .is(Vehicle | Hero),
    unit(U::Hero_Tassadar, "Hero Tassadar", R::Protoss)
        .vital(80, 300, 2).energy(250).cost(100, 300, 1500).space(2, 0).score(0, 1400)
        .box(S::Small, 12, 10, 11, 13).ranges(3, 7).ground(W::Psi_Assault).moves(3.2, 27, 13474, 40)
        .armorBy(G::Protoss_Ground_Armor).is(Soldier | Spellcaster | Hero),
    unit(U::Hero_Mojo, "Hero Mojo", R::Protoss)
        .vital(400, 400, 3).cost(600, 300, 2400).space(NoSpace, 0).score(0, 2600)
        .box(S::Large, 18, 16, 17, 15).ranges(4, 10).ground(W::Dual_Photon_Blasters_Mojo)
        .air(W::Anti_Matter_Missiles_Mojo).moves(5.0, 48, 17067, 30).armorBy(G::Protoss_Air_Armor)
        .is(Ship | CanAttack | Hero),
    unit(U::Hero_Warbringer, "Hero Warbringer", R::Protoss)
        .vital(200, 400, 3).cost(400, 200, 1800).space(4, 0).score(0, 1600)
        .box(S::Large, 16, 16, 15, 15).ranges(8, 10).moves(1.78, 1, 1, 20)
        .armorBy(G::Protoss_Ground_Armor).is(Vehicle | CanProduce | Robotic | Hero),
    unit(U::Hero_Gantrithor, "Hero Gantrithor", R::Protoss)
        .vital(800, 500, 4).cost(700, 600, 4200).space(NoSpace, 0).score(0, 3800)
        .box(S::Large, 32, 32, 31, 31).ranges(8, 9).moves(3.33, 27, 13474, 20)
        .armorBy(G::Protoss_Air_Armor).is(Ship | CanProduce | CanAttack | Hero),
    unit(U::Protoss_Reaver, "Protoss Reaver", R::Protoss)
        .from(U::Protoss_Robotics_Facility).needs(U::Protoss_Robotics_Support_Bay).vital(100, 80, 0)
        .cost(200, 100, 1050).supply(8, 0).space(4, 0).score(400, 800).box(S::Large, 16, 16, 15, 15)
        .ranges(8, 10).moves(1.78, 1, 1, 20).armorBy(G::Protoss_Ground_Armor)
        .is(Vehicle | CanProduce | Robotic),
    unit(U::Protoss_Observer, "Protoss Observer", R::Protoss)
        .from(U::Protoss_Robotics_Facility).needs(U::Protoss_Observatory).vital(40, 20, 0)
        .cost(25, 75, 600).supply(2, 0).space(NoSpace, 0).score(225, 450)
        .box(S::Small, 16, 16, 15, 15).ranges(0, 9).moves(3.33, 27, 13474, 20)
        .armorBy(G::Protoss_Air_Armor).is(Ship | PermanentCloak | Robotic | Detector),
    unit(U::Protoss_Scarab, "Protoss Scarab", R::Protoss)
        .from(U::Protoss_Reaver).vital(20, 10, 0).cost(15, 0, 105).space(NoSpace, 0)
        .box(S::Small, 2, 2, 2, 2).ranges(4, 5).ground(W::Scarab).moves(16.0, 1, 1, 27)
        .armorBy(G::Protoss_Ground_Armor).is(Vehicle | Invincible),
    unit(U::Hero_Danimoth, "Hero Danimoth", R::Protoss)
        .vital(600, 500, 3).energy(250).cost(50, 1000, 4800).space(NoSpace, 0).score(0, 4100)
        .box(S::Large, 22, 22, 21, 21).ranges(5, 9).ground(W::Phase_Disruptor_Cannon_Danimoth)
        .air(W::Phase_Disruptor_Cannon_Danimoth).moves(5.0, 33, 24824, 40)
        .armorBy(G::Protoss_Air_Armor).is(Ship | CanAttack | Spellcaster | Hero),
    unit(U::Hero_Aldaris, "Hero Aldaris", R::Protoss)
        .vital(80, 300, 2).energy(250).cost(100, 300, 1500).space(2, 0).score(0, 1400)
        .box(S::Small, 12, 10, 11, 13).ranges(3, 7).ground(W::Psi_Assault).moves(3.2, 27, 13474, 40)
        .armorBy(G::Protoss_Ground_Armor).is(Soldier | Spellcaster | Hero),
    unit(U::Hero_Artanis, "Hero Artanis", R::Protoss)
        .vital(250, 250, 3).cost(600, 300, 2400).space(NoSpace, 0).score(0, 2400)
        .box(S::Large, 18, 16, 17, 15).ranges(4, 10).ground(W::Dual_Photon_Blasters_Artanis)
        .air(W::Anti_Matter_Missiles_Artanis).moves(5.0, 48, 17067, 30)
        .armorBy(G::Protoss_Air_Armor).is(Ship | CanAttack | Hero),

    // ---- Critters and campaign ships -----------------------------------------------------------
    unit(U::Critter_Rhynadon, "Critter Rhynadon", R::Other)
        .vital(60, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10).box(S::Small, 16, 16, 15, 15)
        .ranges(0, 7).moves(4.0, 1, 1, 27).is(CanMove | Organic | Neutral),
    unit(U::Critter_Bengalaas, "Critter Bengalaas", R::Other)
        .vital(60, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10).box(S::Small, 16, 16, 15, 15)
        .ranges(0, 7).moves(4.0, 1, 1, 27).is(CanMove | Organic | Neutral),
    unit(U::Special_Cargo_Ship, "Special Cargo Ship", R::Other)
        .vital(125, 0, 1).cost(100, 100, 600).space(NoSpace, 0).box(S::Medium, 15, 15, 16, 16)
        .ranges(8, 8),
    unit(U::Special_Mercenary_Gunship, "Special Mercenary Gunship", R::Other)
        .vital(125, 0, 1).cost(100, 100, 600).space(NoSpace, 0).box(S::Medium, 15, 15, 16, 16)
        .ranges(4, 7),
    unit(U::Critter_Scantid, "Critter Scantid", R::Other)
        .vital(60, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10).box(S::Small, 16, 16, 15, 15)
        .ranges(0, 7).moves(4.0, 1, 1, 27).is(CanMove | Organic | Neutral),
    unit(U::Critter_Kakaru, "Critter Kakaru", R::Other)
        .vital(60, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10).box(S::Small, 16, 16, 15, 15)
        .ranges(0, 7).moves(5.0, 16, 51200, 14).is(CanMove | Flyer | Organic | Neutral),
    unit(U::Critter_Ragnasaur, "Critter Ragnasaur", R::Other)
        .vital(60, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10).box(S::Small, 16, 16, 15, 15)
        .ranges(0, 7).moves(4.0, 1, 1, 27).is(CanMove | Organic | Neutral),
    unit(U::Critter_Ursadon, "Critter Ursadon", R::Other)
        .vital(60, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10).box(S::Small, 16, 16, 15, 15)
        .ranges(0, 7).moves(4.0, 1, 1, 27).is(CanMove | Organic | Neutral),

    // ---- Units added by the expansion, with its heroes -----------------------------------------
    unit(U::Zerg_Lurker_Egg, "Zerg Lurker Egg", R::Zerg)
        .from(U::Zerg_Hydralisk).tech(T::Lurker_Aspect).vital(200, 0, 10).cost(1, 1, 1)
        .space(NoSpace, 0).score(0, 500).box(S::Medium, 16, 16, 15, 15).ranges(0, 4)
        .armorBy(G::Zerg_Carapace).is(Organic),
    unit(U::Hero_Raszagal, "Hero Raszagal", R::Protoss)
        .vital(100, 60, 0).energy(250).cost(150, 100, 750).space(NoSpace, 0).score(0, 1300)
        .box(S::Medium, 18, 16, 17, 15).tiles(1, 1).ranges(9, 9).air(W::Neutron_Flare)
        .moves(6.67, 67, 17067, 30).armorBy(G::Protoss_Air_Armor)
        .is(Ship | CanAttack | Spellcaster | Hero),
    unit(U::Hero_Samir_Duran, "Hero Samir Duran", R::Terran)
        .vital(200, 0, 2).energy(250).cost(200, 75, 1500).space(1, 0).score(0, 700)
        .box(S::Small, 7, 10, 7, 11).ranges(7, 10).ground(W::C_10_Canister_Rifle_Samir_Duran)
        .air(W::C_10_Canister_Rifle_Samir_Duran).moves(4.0, 1, 1, 40)
        .armorBy(G::Terran_Infantry_Armor).cloakBy(T::Personnel_Cloaking)
        .is(Soldier | Spellcaster | Cloakable | Hero),
    unit(U::Hero_Alexei_Stukov, "Hero Alexei Stukov", R::Terran)
        .vital(250, 0, 3).energy(250).cost(200, 75, 1500).space(1, 0).score(0, 700)
        .box(S::Small, 7, 10, 7, 11).ranges(7, 11).ground(W::C_10_Canister_Rifle_Alexei_Stukov)
        .air(W::C_10_Canister_Rifle_Alexei_Stukov).moves(4.0, 1, 1, 40)
        .armorBy(G::Terran_Infantry_Armor).cloakBy(T::Personnel_Cloaking)
        .is(Soldier | Spellcaster | Cloakable | Hero),
    unit(U::Special_Map_Revealer, "Special Map Revealer", R::Other)
        .vital(1, 0, 0).cost(0, 0, 1).space(NoSpace, 0).box(S::Independent, 13, 13, 13, 17)
        .ranges(0, 10).is(Flyer),
    unit(U::Hero_Gerard_DuGalle, "Hero Gerard DuGalle", R::Terran)
        .vital(700, 0, 4).energy(250).cost(800, 600, 4800).space(NoSpace, 0).score(0, 4800)
        .box(S::Large, 37, 29, 37, 29).tiles(2, 2).ranges(6, 11).ground(W::ATS_Laser_Battery_Hero)
        .air(W::ATA_Laser_Battery_Hero).moves(2.5, 27, 7585, 20).armorBy(G::Terran_Ship_Plating)
        .is(Ship | CanAttack | Spellcaster | Hero),
    unit(U::Zerg_Lurker, "Zerg Lurker", R::Zerg)
        .from(U::Zerg_Hydralisk).tech(T::Lurker_Aspect).vital(125, 0, 1).cost(50, 100, 600)
        .supply(4, 0).space(4, 0).score(250, 500).box(S::Medium, 15, 15, 16, 16).ranges(6, 8)
        .ground(W::Subterranean_Spines).moves(5.82, 1, 1, 40).armorBy(G::Zerg_Carapace)
        .is(Creature | CanAttack | Burrowable),
    unit(U::Hero_Infested_Duran, "Hero Infested Duran", R::Zerg)
        .vital(300, 0, 3).energy(250).cost(200, 75, 1500).space(1, 0).score(0, 700)
        .box(S::Small, 7, 10, 7, 11).ranges(7, 11).ground(W::C_10_Canister_Rifle_Infested_Duran)
        .air(W::C_10_Canister_Rifle_Infested_Duran).moves(4.0, 1, 1, 40).armorBy(G::Zerg_Carapace)
        .cloakBy(T::Personnel_Cloaking).is(Creature | CanAttack | Spellcaster | Cloakable | Hero),
    unit(U::Spell_Disruption_Web, "Spell Disruption Web", R::Protoss)
        .vital(800, 0, 0).cost(250, 250, 2400).space(NoSpace, 0).box(S::Independent, 60, 40, 59, 39)
        .ranges(0, 8).is(Invincible | Neutral | Spell),

    // ---- Terran structures, with campaign specials ---------------------------------------------
    unit(U::Terran_Command_Center, "Terran Command Center", R::Terran)
        .from(U::Terran_SCV).vital(1500, 0, 1).cost(400, 0, 1800).supply(0, 20).space(NoSpace, 0)
        .score(400, 1200).box(S::Large, 58, 41, 58, 41).ranges(0, 10).moves(LiftSpeed, 33, 2763, 27)
        .is(Lifter | CanProduce | ResourceDepot | CanBuildAddon),
    unit(U::Terran_Comsat_Station, "Terran Comsat Station", R::Terran)
        .from(U::Terran_Command_Center).needs(U::Terran_Academy).vital(500, 0, 1).energy(200)
        .cost(50, 50, 600).space(NoSpace, 0).score(75, 225).box(S::Large, 37, 16, 31, 25)
        .tiles(2, 2).ranges(0, 10).is(TerranAddon | Spellcaster),
    unit(U::Terran_Nuclear_Silo, "Terran Nuclear Silo", R::Terran)
        .from(U::Terran_Command_Center).needs(U::Terran_Science_Facility)
        .needs(U::Terran_Covert_Ops).vital(600, 0, 1).cost(100, 100, 1200).space(NoSpace, 0)
        .score(75, 225).box(S::Large, 37, 16, 31, 25).tiles(2, 2).ranges(0, 8).is(TerranAddon),
    unit(U::Terran_Supply_Depot, "Terran Supply Depot", R::Terran)
        .from(U::Terran_SCV).vital(500, 0, 1).cost(100, 0, 600).supply(0, 16).space(NoSpace, 0)
        .score(50, 150).box(S::Large, 38, 22, 38, 26).ranges(0, 8).is(TerranStructure),
    unit(U::Terran_Refinery, "Terran Refinery", R::Terran)
        .from(U::Terran_SCV).vital(750, 0, 1).cost(100, 0, 600).space(NoSpace, 0).score(50, 150)
        .box(S::Large, 56, 32, 56, 31).ranges(0, 8).moves(0.0, 33, 2763, 27)
        .is(TerranStructure | ResourceContainer | Refinery),
    unit(U::Terran_Barracks, "Terran Barracks", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Command_Center).vital(1000, 0, 1).cost(150, 0, 1200)
        .space(NoSpace, 0).score(75, 225).box(S::Large, 48, 40, 56, 32).ranges(0, 8)
        .moves(LiftSpeed, 33, 2763, 27).is(Lifter | CanProduce),
    unit(U::Terran_Academy, "Terran Academy", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Barracks).vital(600, 0, 1).cost(150, 0, 1200)
        .space(NoSpace, 0).score(100, 300).box(S::Large, 40, 32, 44, 24).ranges(0, 8)
        .is(TerranStructure),
    unit(U::Terran_Factory, "Terran Factory", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Barracks).vital(1250, 0, 1).cost(200, 100, 1200)
        .space(NoSpace, 0).score(200, 600).box(S::Large, 56, 40, 56, 40).ranges(0, 8)
        .moves(LiftSpeed, 33, 2763, 27).is(Lifter | CanProduce | CanBuildAddon),
    unit(U::Terran_Starport, "Terran Starport", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Factory).vital(1300, 0, 1).cost(150, 100, 1050)
        .space(NoSpace, 0).score(200, 600).box(S::Large, 48, 40, 48, 38).ranges(0, 10)
        .moves(LiftSpeed, 33, 2763, 27).is(Lifter | CanProduce | CanBuildAddon),
    unit(U::Terran_Control_Tower, "Terran Control Tower", R::Terran)
        .from(U::Terran_Starport).vital(500, 0, 1).cost(50, 50, 600).space(NoSpace, 0)
        .score(100, 300).box(S::Large, 47, 24, 28, 22).tiles(2, 2).ranges(0, 8).is(TerranAddon),
    unit(U::Terran_Science_Facility, "Terran Science Facility", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Starport).vital(850, 0, 1).cost(100, 150, 900)
        .space(NoSpace, 0).score(275, 825).box(S::Large, 48, 38, 48, 38).ranges(0, 10)
        .moves(LiftSpeed, 33, 2763, 27).is(Lifter | CanBuildAddon),
    unit(U::Terran_Covert_Ops, "Terran Covert Ops", R::Terran)
        .from(U::Terran_Science_Facility).vital(750, 0, 1).cost(50, 50, 600).space(NoSpace, 0)
        .score(75, 225).box(S::Large, 47, 24, 28, 22).tiles(2, 2).ranges(0, 8).is(TerranAddon),
    unit(U::Terran_Physics_Lab, "Terran Physics Lab", R::Terran)
        .from(U::Terran_Science_Facility).vital(600, 0, 1).cost(50, 50, 600).space(NoSpace, 0)
        .score(75, 225).box(S::Large, 47, 24, 28, 22).tiles(2, 2).ranges(0, 8).is(TerranAddon),
    unit(U::Terran_Machine_Shop, "Terran Machine Shop", R::Terran)
        .from(U::Terran_Factory).vital(750, 0, 1).cost(50, 50, 600).space(NoSpace, 0).score(75, 225)
        .box(S::Large, 39, 24, 31, 24).tiles(2, 2).ranges(0, 8).is(TerranAddon),
    unit(U::Terran_Engineering_Bay, "Terran Engineering Bay", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Command_Center).vital(850, 0, 1).cost(125, 0, 900)
        .space(NoSpace, 0).score(65, 195).box(S::Large, 48, 32, 48, 28).tiles(4, 3).ranges(0, 8)
        .moves(LiftSpeed, 33, 2763, 27).is(Lifter),
    unit(U::Terran_Armory, "Terran Armory", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Factory).vital(750, 0, 1).cost(100, 50, 1200)
        .space(NoSpace, 0).score(100, 300).box(S::Large, 48, 32, 47, 22).ranges(0, 8)
        .is(TerranStructure),
    unit(U::Terran_Missile_Turret, "Terran Missile Turret", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Engineering_Bay).vital(200, 0, 0).cost(75, 0, 450)
        .space(NoSpace, 0).score(50, 150).box(S::Large, 16, 32, 16, 16).ranges(7, 11)
        .air(W::Longbolt_Missile).moves(0.0, 0, 0, 40).is(TerranStructure | CanAttack | Detector),
    unit(U::Terran_Bunker, "Terran Bunker", R::Terran)
        .from(U::Terran_SCV).needs(U::Terran_Barracks).vital(350, 0, 1).cost(100, 0, 450)
        .space(NoSpace, 4).score(50, 150).box(S::Large, 32, 24, 32, 16).ranges(0, 10)
        .moves(0.0, 33, 2763, 27).is(TerranStructure),
    unit(U::Special_Crashed_Norad_II, "Special Crashed Norad II", R::Terran)
        .vital(700, 0, 1).cost(800, 600, 4800).space(NoSpace, 0).score(0, 5000)
        .box(S::Large, 48, 32, 47, 31).ranges(0, 10).is(TerranStructure | SpecialBuilding),
    unit(U::Special_Ion_Cannon, "Special Ion Cannon", R::Terran)
        .vital(2000, 0, 1).cost(200, 0, 900).space(NoSpace, 0).score(0, 5000)
        .box(S::Large, 48, 32, 47, 31).ranges(0, 8).is(TerranStructure | SpecialBuilding),
    unit(U::Powerup_Uraj_Crystal, "Powerup Uraj Crystal", R::None)
        .vital(10000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Invincible | Powerup),
    unit(U::Powerup_Khalis_Crystal, "Powerup Khalis Crystal", R::None)
        .vital(10000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Invincible | Powerup),

    // ---- Zerg structures, with campaign specials -----------------------------------------------
    unit(U::Zerg_Infested_Command_Center, "Zerg Infested Command Center", R::Zerg)
        .vital(1500, 0, 1).cost(1, 1, 1800).space(NoSpace, 0).score(300, 900)
        .box(S::Large, 58, 41, 58, 41).ranges(0, 10).moves(1.0, 33, 2763, 27)
        .is(CanProduce | RegeneratesHP | Organic | Building | FlyingBuilding),
    unit(U::Zerg_Hatchery, "Zerg Hatchery", R::Zerg)
        .from(U::Zerg_Drone).vital(1250, 0, 1).cost(300, 0, 1800).supply(0, 2).space(NoSpace, 0)
        .score(300, 900).box(S::Large, 49, 32, 49, 32).ranges(0, 9)
        .is(CanProduce | RegeneratesHP | Organic | ResourceDepot | Building | ProducesLarva),
    unit(U::Zerg_Lair, "Zerg Lair", R::Zerg)
        .from(U::Zerg_Hatchery).needs(U::Zerg_Spawning_Pool).vital(1800, 0, 1).cost(150, 100, 1500)
        .supply(0, 2).space(NoSpace, 0).score(100, 1200).box(S::Large, 49, 32, 49, 32).ranges(0, 10)
        .is(CanProduce | RegeneratesHP | Organic | ResourceDepot | Building | ProducesLarva),
    unit(U::Zerg_Hive, "Zerg Hive", R::Zerg)
        .from(U::Zerg_Lair).needs(U::Zerg_Queens_Nest).vital(2500, 0, 1).cost(200, 150, 1800)
        .supply(0, 2).space(NoSpace, 0).score(100, 1500).box(S::Large, 49, 32, 49, 32).ranges(0, 11)
        .is(CanProduce | RegeneratesHP | Organic | ResourceDepot | Building | ProducesLarva),
    unit(U::Zerg_Nydus_Canal, "Zerg Nydus Canal", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Hive).vital(250, 0, 1).cost(150, 0, 600)
        .space(NoSpace, 0).score(75, 225).box(S::Large, 32, 32, 31, 31).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Hydralisk_Den, "Zerg Hydralisk Den", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Spawning_Pool).vital(850, 0, 1).cost(100, 50, 600)
        .space(NoSpace, 0).score(100, 300).box(S::Large, 40, 32, 40, 24).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Defiler_Mound, "Zerg Defiler Mound", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Hive).vital(850, 0, 1).cost(100, 100, 900)
        .space(NoSpace, 0).score(150, 450).box(S::Large, 48, 32, 48, 4).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Greater_Spire, "Zerg Greater Spire", R::Zerg)
        .from(U::Zerg_Spire).vital(1000, 0, 1).cost(100, 150, 1800).space(NoSpace, 0)
        .score(200, 1350).box(S::Large, 28, 32, 28, 24).ranges(0, 8).is(ZergStructure),
    unit(U::Zerg_Queens_Nest, "Zerg Queens Nest", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Lair).vital(850, 0, 1).cost(150, 100, 900)
        .space(NoSpace, 0).score(175, 525).box(S::Large, 38, 28, 32, 28).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Evolution_Chamber, "Zerg Evolution Chamber", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Hatchery).vital(750, 0, 1).cost(75, 0, 600)
        .space(NoSpace, 0).score(40, 120).box(S::Large, 44, 32, 32, 20).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Ultralisk_Cavern, "Zerg Ultralisk Cavern", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Hive).vital(600, 0, 1).cost(150, 200, 1200)
        .space(NoSpace, 0).score(275, 825).box(S::Large, 40, 32, 32, 31).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Spire, "Zerg Spire", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Lair).vital(600, 0, 1).cost(200, 150, 1800)
        .space(NoSpace, 0).score(250, 750).box(S::Large, 28, 32, 28, 24).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Spawning_Pool, "Zerg Spawning Pool", R::Zerg)
        .from(U::Zerg_Drone).needs(U::Zerg_Hatchery).vital(750, 0, 1).cost(200, 0, 1200)
        .space(NoSpace, 0).score(75, 225).box(S::Large, 36, 28, 40, 18).ranges(0, 8)
        .is(ZergStructure),
    unit(U::Zerg_Creep_Colony, "Zerg Creep Colony", R::Zerg)
        .from(U::Zerg_Drone).vital(400, 0, 0).cost(75, 0, 300).space(NoSpace, 0).score(40, 120)
        .box(S::Large, 24, 24, 23, 23).ranges(0, 10).is(ZergStructure),
    unit(U::Zerg_Spore_Colony, "Zerg Spore Colony", R::Zerg)
        .from(U::Zerg_Creep_Colony).needs(U::Zerg_Evolution_Chamber).vital(400, 0, 0)
        .cost(50, 0, 300).space(NoSpace, 0).score(25, 195).box(S::Large, 24, 24, 23, 23)
        .ranges(7, 10).air(W::Seeker_Spores).is(ZergStructure | CanAttack | Detector),
    unit(U::Zerg_Sunken_Colony, "Zerg Sunken Colony", R::Zerg)
        .from(U::Zerg_Creep_Colony).needs(U::Zerg_Spawning_Pool).vital(300, 0, 2).cost(50, 0, 300)
        .space(NoSpace, 0).score(40, 240).box(S::Large, 24, 24, 23, 23).ranges(7, 10)
        .ground(W::Subterranean_Tentacle).is(ZergStructure | CanAttack),
    unit(U::Special_Overmind_With_Shell, "Special Overmind With Shell", R::Zerg)
        .vital(5000, 0, 1).cost(1, 1, 1).space(NoSpace, 0).score(0, 10000)
        .box(S::Large, 80, 32, 79, 40).ranges(0, 8).is(ZergStructure | Detector | SpecialBuilding),
    unit(U::Special_Overmind, "Special Overmind", R::Zerg)
        .vital(2500, 0, 1).cost(1, 1, 1).space(NoSpace, 0).score(0, 10000)
        .box(S::Large, 80, 32, 79, 40).ranges(0, 8).is(ZergStructure | Detector | SpecialBuilding),
    unit(U::Zerg_Extractor, "Zerg Extractor", R::Zerg)
        .from(U::Zerg_Drone).vital(750, 0, 1).cost(50, 0, 600).space(NoSpace, 0).score(25, 75)
        .box(S::Large, 64, 32, 63, 31).ranges(0, 7)
        .is(RegeneratesHP | Organic | ResourceContainer | Refinery | Building),
    unit(U::Special_Mature_Chrysalis, "Special Mature Chrysalis", R::Zerg)
        .vital(250, 0, 1).space(NoSpace, 0).score(0, 5000).box(S::Large, 32, 32, 31, 31)
        .ranges(0, 8).is(ZergStructure | SpecialBuilding),
    unit(U::Special_Cerebrate, "Special Cerebrate", R::Zerg)
        .vital(1500, 0, 1).space(NoSpace, 0).score(0, 2500).box(S::Large, 40, 32, 32, 31)
        .ranges(0, 8).is(ZergStructure | Detector | SpecialBuilding),
    unit(U::Special_Cerebrate_Daggoth, "Special Cerebrate Daggoth", R::Zerg)
        .vital(1500, 0, 1).space(NoSpace, 0).score(0, 2500).box(S::Large, 40, 32, 32, 31)
        .ranges(0, 8).is(ZergStructure | Detector | SpecialBuilding),

    // ---- Protoss structures, with campaign specials --------------------------------------------
    unit(U::Protoss_Nexus, "Protoss Nexus", R::Protoss)
        .from(U::Protoss_Probe).vital(750, 750, 1).cost(400, 0, 1800).supply(0, 18)
        .space(NoSpace, 0).score(400, 1200).box(S::Large, 56, 39, 56, 39).ranges(0, 11)
        .is(CanProduce | Mechanical | ResourceDepot | Building),
    unit(U::Protoss_Robotics_Facility, "Protoss Robotics Facility", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Cybernetics_Core).vital(500, 500, 1)
        .cost(200, 200, 1200).space(NoSpace, 0).score(300, 900).box(S::Large, 36, 16, 40, 20)
        .ranges(0, 10).is(ProtossStructure | CanProduce),
    unit(U::Protoss_Pylon, "Protoss Pylon", R::Protoss)
        .from(U::Protoss_Probe).vital(300, 300, 0).cost(100, 0, 450).supply(0, 16).space(NoSpace, 0)
        .score(50, 150).box(S::Large, 16, 12, 16, 20).ranges(0, 8).is(Mechanical | Building),
    unit(U::Protoss_Assimilator, "Protoss Assimilator", R::Protoss)
        .from(U::Protoss_Probe).vital(450, 450, 1).cost(100, 0, 600).space(NoSpace, 0)
        .score(50, 150).box(S::Large, 48, 32, 48, 24).ranges(0, 10)
        .is(Mechanical | ResourceContainer | Refinery | Building),
    unit(U::Protoss_Observatory, "Protoss Observatory", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Robotics_Facility).vital(250, 250, 1)
        .cost(50, 100, 450).space(NoSpace, 0).score(175, 525).box(S::Large, 44, 16, 44, 28)
        .ranges(0, 10).is(ProtossStructure),
    unit(U::Protoss_Gateway, "Protoss Gateway", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Nexus).vital(500, 500, 1).cost(150, 0, 900)
        .space(NoSpace, 0).score(75, 225).box(S::Large, 48, 32, 48, 40).ranges(0, 10)
        .is(ProtossStructure | CanProduce),
    unit(U::Protoss_Photon_Cannon, "Protoss Photon Cannon", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Forge).vital(100, 100, 0).cost(150, 0, 750)
        .space(NoSpace, 0).score(100, 300).box(S::Large, 20, 16, 20, 16).ranges(7, 11)
        .ground(W::STS_Photon_Cannon).air(W::STA_Photon_Cannon)
        .is(ProtossStructure | CanAttack | Detector),
    unit(U::Protoss_Citadel_of_Adun, "Protoss Citadel of Adun", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Cybernetics_Core).vital(450, 450, 1)
        .cost(150, 100, 900).space(NoSpace, 0).score(200, 600).box(S::Large, 24, 24, 40, 24)
        .ranges(0, 10).is(ProtossStructure),
    unit(U::Protoss_Cybernetics_Core, "Protoss Cybernetics Core", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Gateway).vital(500, 500, 1).cost(200, 0, 900)
        .space(NoSpace, 0).score(100, 300).box(S::Large, 40, 24, 40, 24).ranges(0, 10)
        .is(ProtossStructure),
    unit(U::Protoss_Templar_Archives, "Protoss Templar Archives", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Citadel_of_Adun).vital(500, 500, 1)
        .cost(150, 200, 900).space(NoSpace, 0).score(250, 750).box(S::Large, 32, 24, 32, 24)
        .ranges(0, 10).is(ProtossStructure),
    unit(U::Protoss_Forge, "Protoss Forge", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Nexus).vital(550, 550, 1).cost(150, 0, 600)
        .space(NoSpace, 0).score(100, 300).box(S::Large, 36, 24, 36, 20).ranges(0, 10)
        .is(ProtossStructure),
    unit(U::Protoss_Stargate, "Protoss Stargate", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Cybernetics_Core).vital(600, 600, 1)
        .cost(150, 150, 1050).space(NoSpace, 0).score(300, 900).box(S::Large, 48, 40, 48, 32)
        .ranges(0, 10).is(ProtossStructure | CanProduce),
    unit(U::Special_Stasis_Cell_Prison, "Special Stasis Cell Prison", R::Protoss)
        .vital(2000, 0, 1).cost(150, 0, 1).space(NoSpace, 0).score(0, 5000)
        .box(S::Large, 64, 48, 63, 47).ranges(0, 8).is(Mechanical | Building | SpecialBuilding),
    unit(U::Protoss_Fleet_Beacon, "Protoss Fleet Beacon", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Stargate).vital(500, 500, 1).cost(300, 200, 900)
        .space(NoSpace, 0).score(350, 1050).box(S::Large, 40, 32, 47, 24).ranges(0, 10)
        .is(ProtossStructure),
    unit(U::Protoss_Arbiter_Tribunal, "Protoss Arbiter Tribunal", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Templar_Archives).vital(500, 500, 1)
        .cost(200, 150, 900).space(NoSpace, 0).score(450, 1350).box(S::Large, 44, 28, 44, 28)
        .ranges(0, 10).is(ProtossStructure),
    unit(U::Protoss_Robotics_Support_Bay, "Protoss Robotics Support Bay", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Robotics_Facility).vital(450, 450, 1)
        .cost(150, 100, 450).space(NoSpace, 0).score(125, 375).box(S::Large, 32, 32, 32, 20)
        .ranges(0, 10).is(ProtossStructure),
    unit(U::Protoss_Shield_Battery, "Protoss Shield Battery", R::Protoss)
        .from(U::Protoss_Probe).needs(U::Protoss_Gateway).vital(200, 200, 1).energy(200)
        .cost(100, 0, 450).space(NoSpace, 0).score(50, 150).box(S::Large, 32, 16, 32, 16)
        .ranges(0, 10).is(ProtossStructure | Spellcaster),
    unit(U::Special_Khaydarin_Crystal_Form, "Special Khaydarin Crystal Form", R::Protoss)
        .vital(100000, 0, 1).cost(250, 0, 1).space(NoSpace, 0).score(0, 2500)
        .box(S::Large, 64, 48, 63, 47).ranges(0, 10).is(Marker),
    unit(U::Special_Protoss_Temple, "Special Protoss Temple", R::Protoss)
        .vital(1500, 0, 1).cost(250, 0, 1).space(NoSpace, 0).score(0, 5000)
        .box(S::Large, 112, 48, 111, 47).ranges(0, 10).is(Building | SpecialBuilding),
    unit(U::Special_XelNaga_Temple, "Special XelNaga Temple", R::Protoss)
        .vital(5000, 0, 1).cost(1500, 500, 4800).space(NoSpace, 0).score(0, 5000)
        .box(S::Large, 80, 34, 79, 63).ranges(0, 10).is(Building | SpecialBuilding),

    // ---- Resources, neutral structures, beacons and Dark Swarm ---------------------------------
    unit(U::Resource_Mineral_Field, "Resource Mineral Field", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(10, 10)
        .box(S::Independent, 32, 16, 31, 15).ranges(0, 9).is(Resource | MineralField),
    unit(U::Resource_Mineral_Field_Type_2, "Resource Mineral Field Type 2", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(10, 10)
        .box(S::Independent, 32, 16, 31, 15).ranges(0, 9).is(Resource | MineralField),
    unit(U::Resource_Mineral_Field_Type_3, "Resource Mineral Field Type 3", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(10, 10)
        .box(S::Independent, 32, 16, 31, 15).ranges(0, 9).is(Resource | MineralField),
    unit(U::Special_Independant_Starport, "Special Independant Starport", R::Other)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(10, 10)
        .box(S::Independent, 32, 32, 31, 31).ranges(0, 9).ground(W::Independant_Laser_Battery)
        .is(Mechanical | Building | SpecialBuilding),
    unit(U::Resource_Vespene_Geyser, "Resource Vespene Geyser", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(10, 10)
        .box(S::Independent, 64, 32, 63, 31).ranges(0, 9).is(Resource),
    unit(U::Special_Warp_Gate, "Special Warp Gate", R::Protoss)
        .vital(700, 0, 1).cost(600, 200, 2400).space(NoSpace, 0).score(0, 2000)
        .box(S::Large, 48, 32, 47, 31).ranges(0, 8).is(Mechanical | Building | SpecialBuilding),
    unit(U::Special_Psi_Disrupter, "Special Psi Disrupter", R::Terran)
        .vital(2000, 0, 1).cost(1000, 400, 4800).space(NoSpace, 0).score(0, 3600)
        .box(S::Large, 80, 38, 69, 47).ranges(0, 10).is(TerranStructure | SpecialBuilding),
    unit(U::Special_Zerg_Beacon, "Special Zerg Beacon", R::Zerg)
        .vital(100000, 0, 0).cost(250, 0, 1).space(NoSpace, 0).box(S::Independent, 48, 32, 47, 31)
        .ranges(0, 8).is(Marker | Beacon),
    unit(U::Special_Terran_Beacon, "Special Terran Beacon", R::Terran)
        .vital(100000, 0, 0).cost(50, 50, 1).space(NoSpace, 0).box(S::Independent, 48, 32, 47, 31)
        .ranges(0, 8).is(Marker | Beacon),
    unit(U::Special_Protoss_Beacon, "Special Protoss Beacon", R::Protoss)
        .vital(100000, 0, 0).cost(100, 100, 1).space(NoSpace, 0).box(S::Independent, 48, 32, 47, 31)
        .ranges(0, 8).is(Marker | Beacon),
    unit(U::Special_Zerg_Flag_Beacon, "Special Zerg Flag Beacon", R::Zerg)
        .vital(100000, 0, 0).cost(250, 0, 1).space(NoSpace, 0).box(S::Independent, 48, 32, 47, 31)
        .ranges(0, 8).is(Marker | FlagBeacon),
    unit(U::Special_Terran_Flag_Beacon, "Special Terran Flag Beacon", R::Terran)
        .vital(100000, 0, 0).cost(50, 50, 1).space(NoSpace, 0).box(S::Independent, 48, 32, 47, 31)
        .ranges(0, 8).is(Marker | FlagBeacon),
    unit(U::Special_Protoss_Flag_Beacon, "Special Protoss Flag Beacon", R::Protoss)
        .vital(100000, 0, 0).cost(100, 100, 1).space(NoSpace, 0).box(S::Independent, 48, 32, 47, 31)
        .ranges(0, 8).is(Marker | FlagBeacon),
    unit(U::Special_Power_Generator, "Special Power Generator", R::Terran)
        .vital(800, 0, 1).cost(200, 50, 2400).space(NoSpace, 0).score(0, 600)
        .box(S::Large, 56, 28, 63, 43).ranges(0, 8).is(TerranStructure | SpecialBuilding),
    unit(U::Special_Overmind_Cocoon, "Special Overmind Cocoon", R::Zerg)
        .vital(2500, 0, 1).cost(1000, 500, 2400).space(NoSpace, 0).score(0, 4000)
        .box(S::Large, 48, 32, 47, 31).ranges(0, 10).is(ZergStructure | Detector | SpecialBuilding),
    unit(U::Spell_Dark_Swarm, "Spell Dark Swarm", R::Zerg)
        .vital(800, 0, 0).cost(250, 200, 2400).space(NoSpace, 0).box(S::Independent, 80, 80, 79, 79)
        .ranges(0, 8).is(Invincible | Neutral | Spell),

    // ---- Traps, doors and the start location marker --------------------------------------------
    unit(U::Special_Floor_Missile_Trap, "Special Floor Missile Trap", R::Other)
        .vital(50, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 100).box(S::Large, 32, 32, 31, 31)
        .ranges(5, 6).ground(W::Hellfire_Missile_Pack_Floor_Trap).moves(0.0, 0, 0, 20)
        .is(CanAttack | Mechanical | Detector),
    unit(U::Special_Floor_Hatch, "Special Floor Hatch", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10)
        .box(S::Independent, 128, 64, 127, 63).ranges(0, 7).is(Invincible),
    unit(U::Special_Upper_Level_Door, "Special Upper Level Door", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10)
        .box(S::Independent, 25, 17, 44, 20).ranges(0, 1).is(Invincible),
    unit(U::Special_Right_Upper_Level_Door, "Special Right Upper Level Door", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10)
        .box(S::Independent, 44, 17, 25, 20).ranges(0, 1).is(Invincible),
    unit(U::Special_Pit_Door, "Special Pit Door", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10)
        .box(S::Independent, 41, 17, 28, 20).ranges(0, 1).is(Invincible),
    unit(U::Special_Right_Pit_Door, "Special Right Pit Door", R::Other)
        .vital(100000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 10)
        .box(S::Independent, 28, 17, 41, 20).ranges(0, 1).is(Invincible),
    unit(U::Special_Floor_Gun_Trap, "Special Floor Gun Trap", R::Other)
        .vital(50, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 100).box(S::Large, 32, 32, 31, 31)
        .ranges(5, 6).ground(W::Twin_Autocannons_Floor_Trap).moves(0.0, 0, 0, 127)
        .is(CanAttack | Mechanical | Detector),
    unit(U::Special_Wall_Missile_Trap, "Special Wall Missile Trap", R::Other)
        .vital(50, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 100).box(S::Large, 16, 16, 15, 15)
        .ranges(5, 6).ground(W::Hellfire_Missile_Pack_Wall_Trap)
        .is(CanAttack | Mechanical | Detector),
    unit(U::Special_Wall_Flame_Trap, "Special Wall Flame Trap", R::Other)
        .vital(50, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 100).box(S::Large, 16, 16, 15, 15)
        .ranges(2, 3).ground(W::Flame_Thrower_Wall_Trap).is(CanAttack | Mechanical | Detector),
    unit(U::Special_Right_Wall_Missile_Trap, "Special Right Wall Missile Trap", R::Other)
        .vital(50, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 100).box(S::Large, 16, 16, 15, 15)
        .ranges(5, 6).ground(W::Hellfire_Missile_Pack_Wall_Trap)
        .is(CanAttack | Mechanical | Detector),
    unit(U::Special_Right_Wall_Flame_Trap, "Special Right Wall Flame Trap", R::Other)
        .vital(50, 0, 0).cost(1, 1, 1).space(NoSpace, 0).score(0, 100).box(S::Large, 16, 16, 15, 15)
        .ranges(2, 3).ground(W::Flame_Thrower_Wall_Trap).is(CanAttack | Mechanical | Detector),
    unit(U::Special_Start_Location, "Special Start Location", R::Other)
        .vital(800, 0, 0).space(NoSpace, 0).box(S::Independent, 48, 32, 48, 32).ranges(0, 1)
        .is(ResourceDepot | Building | SpecialBuilding),

    // ---- Power-ups -----------------------------------------------------------------------------
    unit(U::Powerup_Flag, "Powerup Flag", R::None)
        .vital(10000, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Invincible | Powerup),
    unit(U::Powerup_Young_Chrysalis, "Powerup Young Chrysalis", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Invincible | Powerup),
    unit(U::Powerup_Psi_Emitter, "Powerup Psi Emitter", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Invincible | Powerup),
    unit(U::Powerup_Data_Disk, "Powerup Data Disk", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Invincible | Powerup),
    unit(U::Powerup_Khaydarin_Crystal, "Powerup Khaydarin Crystal", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Invincible | Powerup),
    unit(U::Powerup_Mineral_Cluster_Type_1, "Powerup Mineral Cluster Type 1", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),
    unit(U::Powerup_Mineral_Cluster_Type_2, "Powerup Mineral Cluster Type 2", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),
    unit(U::Powerup_Protoss_Gas_Orb_Type_1, "Powerup Protoss Gas Orb Type 1", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),
    unit(U::Powerup_Protoss_Gas_Orb_Type_2, "Powerup Protoss Gas Orb Type 2", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),
    unit(U::Powerup_Zerg_Gas_Sac_Type_1, "Powerup Zerg Gas Sac Type 1", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),
    unit(U::Powerup_Zerg_Gas_Sac_Type_2, "Powerup Zerg Gas Sac Type 2", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),
    unit(U::Powerup_Terran_Gas_Tank_Type_1, "Powerup Terran Gas Tank Type 1", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),
    unit(U::Powerup_Terran_Gas_Tank_Type_2, "Powerup Terran Gas Tank Type 2", R::None)
        .vital(800, 0, 0).cost(1, 1, 1).space(NoSpace, 0).box(S::Independent, 16, 16, 15, 15)
        .ranges(0, 5).is(Powerup),

    unit(U::None, "None", R::None)
        .space(NoSpace, 0).box(S::None, 0, 0, 0, 0).tiles(0, 0),
    unit(U::Unknown, "Unknown", R::Unknown)
        .madeBy(U::Unknown, 0).space(NoSpace, 0).box(S::None, 0, 0, 0, 0).tiles(0, 0),
};

// The host's Lurker and Infested Terran do not list Burrowing, which the
// tech lists for them; some heroes list techs that the tech does not.
constexpr AbilityDifference abilityDifferences[] = {
    {U::Zerg_Infested_Terran, T::Burrowing, false},
    {U::Zerg_Lurker, T::Burrowing, false},
    {U::Hero_Unclean_One, T::Burrowing, true},
    {U::Hero_Hunter_Killer, T::Burrowing, true},
    {U::Hero_Devouring_One, T::Burrowing, true},
    {U::Hero_Infested_Duran, T::Consume, true},
};

// Checked while compiling, which is possible because rows is constexpr: a row in the wrong place
// stops the build. unitRowsBegin and unitRowsEnd promise ascending ids to their callers, and this
// line is what keeps that promise. Strict order also leaves no room for two rows with one id,
// which would make a lookup by id ambiguous. The order is by number and not by race, so the
// Valkyrie sits among the Zerg units and the Devourer among the Protoss ones; moving either to its
// own race's section would break the order.
static_assert(idsStrictlyAscending(rows), "unit rows must be listed by ascending id");
// U::IdCount is the bound given to this check, to the index built next and to the lookup in
// unitRow, and the three have to stay the same. An id outside the bound would have no place in an
// index of that size. The rule covers the None and Unknown rows as well, so both of those ids lie
// inside the numbering and can be looked up like a real type. Raising the number of ids means
// changing U::IdCount, not the calls here.
static_assert(idsInRange<U::IdCount>(rows), "unit row id outside the host's numbering");

// Maps a type id to the place of its row, with a negative entry where there is no row. The step is
// needed because ids have gaps: the turret halves and unused slots have ids but no rows, so
// rows[id] would give the wrong type after the first gap. It is derived from rows, and adding a
// row needs no edit here. It must stand below rows, whose contents it reads. Being constexpr, it
// is ready before any dynamic initialisation, so a static object elsewhere can call unitRow from
// its constructor.
constexpr auto index = buildRowIndex<U::IdCount>(rows);
// Both rows are answers that other code lands on. unitRow falls back to Unknown, and UnitRow
// defaults producer to None, so looking up the producer of a hero row without from() reaches the
// None row. Both rows call tiles(0, 0) after box(), because an all-zero box still rounds up to (0
// + 1 + 0 + 31) / 32 = 1 tile. The Unknown row uses madeBy() and not from(), since from() would
// also enter Unknown as a required unit and raise requiredCount to 1.
static_assert(index[U::None] >= 0 && index[U::Unknown] >= 0, "None and Unknown need rows");

}  // namespace

// A missing type shows in the answer's id, not in a null or an error: asking for a turret half
// gives a row whose id is U::Unknown, named "Unknown", with producerCount 0, requiredCount 0 and
// spaceRequired 255. A caller that must tell a real type from a missing one compares the returned
// id with the one it asked for. U::None has a row of its own and does not take this fallback. The
// rows are constants with static storage, so callers share them, must not free them and may keep
// the reference.
const UnitRow& unitRow(int id) { return rowOf<U::IdCount>(rows, index, id, U::Unknown); }
// The array has internal linkage, so other source files walk it through this pointer and
// unitRowsEnd. The first row is the Terran Marine. The range also holds the None and Unknown rows,
// which come last because of the id order; a caller that wants only real unit types has to skip
// those two ids. The position reached in a walk is not the type id, because ids without a row are
// left out, so code should read the id field and not count steps.
const UnitRow* unitRowsBegin() { return std::begin(rows); }
// Points one past the Unknown row and must not be dereferenced; the last valid row is one step
// before it. Subtracting unitRowsBegin() gives the number of rows, which is smaller than
// U::IdCount wherever ids have no row, so an array indexed by type id must be sized by U::IdCount
// and not by this difference. The end follows from the array's own type, so adding or removing a
// row needs no count to be updated.
const UnitRow* unitRowsEnd() { return std::end(rows); }
// Each entry corrects one pair of unit and tech when a unit's abilities are worked out from the
// tech's list of users. With listed false the unit must be dropped although the tech names it, as
// for Zerg_Lurker and Burrowing; with listed true it must be added, as for Hero_Infested_Duran and
// Consume. The entries concern the ability list only: the Lurker and Infested Terran rows still
// carry the Burrowable flag, so a unit can be burrowable while Burrowing is missing from its
// abilities.
const AbilityDifference* abilityDifferencesBegin() { return std::begin(abilityDifferences); }
// One past the last entry. Unlike the rows, these entries are not in id order: the Lurker stands
// before Hero_Unclean_One, whose row comes earlier in the table. A search therefore has to run
// from the beginning up to this pointer, comparing both unit and tech, and only on reaching it can
// it conclude that the tech's own list of users holds for that pair. A binary search by unit id
// could miss an entry.
const AbilityDifference* abilityDifferencesEnd() { return std::end(abilityDifferences); }

}  // namespace BWAPI::data
