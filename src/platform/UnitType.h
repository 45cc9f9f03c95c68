/*
 * Declares a small value type that stands for one StarCraft unit type by its number, with named
 * constants and lookups over the whole set. An instance is built from an id, and its accessors
 * describe the kind of unit (cost, box, weapons, abilities), not a live unit on the map.
 * Requirements, weapons and upgrades come back as sibling value types, so a caller can go on from
 * a unit to its tech or weapon and ask that in turn. The UnitTypes functions work the other way,
 * from a name to a type or to the sets to loop over.
 */
#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include "TypeId.h"

// One past the highest unit type id (Unknown), for arrays indexed by type.
#define BWAPI_UNIT_TYPE_MAX_COUNT 234

namespace BWAPI {

// Forward declarations are enough because the methods that use these types are only declared here,
// and an incomplete type may be named as a return type. A caller that uses the result, for example
// the Race from getRace(), must include that type's own header.
class Race;
class TechType;
class UpgradeType;
class WeaponType;
class UnitSizeType;

// Passing the class to its own base gives it a TypeId separate from the one UpgradeType has, so
// the two families share no common base through it. No data member is added here, so copying a
// UnitType costs no more than copying that base.
class UnitType : public TypeId<UnitType> {
public:
    // The number has to stay equal to the id behind UnitTypes::None, since a default-built value
    // must read as "no unit". Zero would not do as a default, because in BWAPI 0 is the Marine.
    constexpr UnitType() : TypeId(228) {}  // UnitTypes::None
    // Not explicit, so a plain int turns into a UnitType wherever one is expected, and 228 passed
    // that way means None. The body makes no range check of its own.
    constexpr UnitType(int id) : TypeId(id) {}

    const std::string& getName() const;
    const char* c_str() const;
    Race getRace() const;

    // Production and requirements.
    std::pair<UnitType, int> whatBuilds() const;     // producer and how many of it
    // Maps each required type to the number needed, so a check must compare counts and not just
    // presence: an entry of 2 is not met by owning one.
    const std::map<UnitType, int>& requiredUnits() const;
    TechType requiredTech() const;
    const std::set<TechType>& abilities() const;
    // The opposite direction of UpgradeType::whatUses(), which goes from an upgrade to its units.
    // A change to the relation should keep both directions in agreement.
    const std::set<UpgradeType>& upgrades() const;
    UpgradeType armorUpgrade() const;
    TechType cloakingTech() const;  // the tech that lets it cloak; None when it cannot

    // Vital numbers.
    int maxHitPoints() const;
    int maxShields() const;
    int maxEnergy() const;
    int armor() const;
    int mineralPrice() const;
    int gasPrice() const;
    int buildTime() const;          // frames
    // Doubling keeps half a supply a whole number: a Zergling takes 1. Required and provided share
    // the scale, so they compare without halving: eight Marines need 8 * 2 = 16, just what one
    // Supply Depot gives.
    int supplyRequired() const;     // doubled units: a Marine takes 2
    int supplyProvided() const;     // doubled units: a Supply Depot gives 16
    // Room inside a transport, which is unrelated to supply and not doubled: a Marine takes 1 and
    // a Dropship provides 8, so eight Marines fill it.
    int spaceRequired() const;
    int spaceProvided() const;
    int buildScore() const;
    int destroyScore() const;

    // Shape.
    UnitSizeType size() const;
    // Counted in build tiles of 32 pixels, unlike width(), so the two must not be mixed: 4 tiles
    // reserve 128 pixels of map, while the pixel box of the same building can be smaller.
    int tileWidth() const;
    int tileHeight() const;
    int dimensionLeft() const;      // pixels from the centre to each edge
    // The four distances are separate because the centre need not lie in the middle of the box: a
    // Marine reaches 9 pixels up but 10 down. Halving height() therefore does not give the edges.
    int dimensionUp() const;
    int dimensionRight() const;
    int dimensionDown() const;
    // The added 1 is the centre's own pixel, which neither side counts: 8 to the left and 8 to the
    // right make 8 + 1 + 8 = 17.
    int width() const;              // dimensionLeft + 1 + dimensionRight
    int height() const;

    // Combat and movement.
    int seekRange() const;          // pixels
    int sightRange() const;         // pixels
    // Asked for apart from airWeapon() because the two can differ: a Wraith fires Burst Lasers at
    // the ground and Gemini Missiles at flyers. WeaponTypes::None stands for the lack of one.
    WeaponType groundWeapon() const;
    // Belongs to the unit type and not to the weapon, so two types that share a weapon can still
    // report different counts.
    int maxGroundHits() const;
    WeaponType airWeapon() const;
    int maxAirHits() const;
    // A double because speeds are often fractional: at 2.5 pixels per frame a unit covers 60
    // pixels in 24 frames, where a truncated 2 would predict only 48.
    double topSpeed() const;        // pixels per frame
    int acceleration() const;
    int haltDistance() const;
    int turnRadius() const;

    // Flags.
    bool canProduce() const;
    bool canAttack() const;
    bool canMove() const;
    bool isFlyer() const;
    bool regeneratesHP() const;
    bool isSpellcaster() const;
    // Concerns a cloak that needs no research, as the Dark Templar has. Code that looks for hidden
    // units should ask this as well as isCloakable(), which is about a cloak the unit can switch
    // on.
    bool hasPermanentCloak() const;
    bool isInvincible() const;
    bool isOrganic() const;
    bool isMechanical() const;
    bool isRobotic() const;
    bool isDetector() const;
    bool isResourceContainer() const;
    bool isResourceDepot() const;
    bool isRefinery() const;
    bool isWorker() const;
    bool requiresPsi() const;
    bool requiresCreep() const;
    // One egg hatches a pair, as with Zerglings, so a forecast must count such eggs twice: three
    // eggs become six units.
    bool isTwoUnitsInOneEgg() const;
    bool isBurrowable() const;
    bool isCloakable() const;
    bool isBuilding() const;
    bool isAddon() const;
    // Tells that the type is able to lift off, not that a given building is in the air now. That
    // is a state of the unit, which no method here can know.
    bool isFlyingBuilding() const;
    bool isNeutral() const;
    bool isHero() const;
    bool isPowerup() const;
    bool isBeacon() const;
    bool isFlagBeacon() const;
    bool isSpecialBuilding() const;
    bool isSpell() const;
    bool producesLarva() const;
    // Prefer this to comparing with a constant, since mineral fields come in three types,
    // Resource_Mineral_Field and its Type_2 and Type_3.
    bool isMineralField() const;
    bool canBuildAddon() const;
};

namespace UnitTypes {
// Every type the host lists, in id order.
extern const UnitType Terran_Marine;
extern const UnitType Terran_Ghost;
extern const UnitType Terran_Vulture;
extern const UnitType Terran_Goliath;
// A siege tank changes type when it changes mode, so a count of tanks has to add this one and
// Terran_Siege_Tank_Siege_Mode.
extern const UnitType Terran_Siege_Tank_Tank_Mode;
extern const UnitType Terran_SCV;
extern const UnitType Terran_Wraith;
extern const UnitType Terran_Science_Vessel;
extern const UnitType Hero_Gui_Montag;
extern const UnitType Terran_Dropship;
extern const UnitType Terran_Battlecruiser;
extern const UnitType Terran_Vulture_Spider_Mine;
extern const UnitType Terran_Nuclear_Missile;
extern const UnitType Terran_Civilian;
extern const UnitType Hero_Sarah_Kerrigan;
extern const UnitType Hero_Alan_Schezar;
extern const UnitType Hero_Jim_Raynor_Vulture;
extern const UnitType Hero_Jim_Raynor_Marine;
extern const UnitType Hero_Tom_Kazansky;
extern const UnitType Hero_Magellan;
extern const UnitType Hero_Edmund_Duke_Tank_Mode;
extern const UnitType Hero_Edmund_Duke_Siege_Mode;
extern const UnitType Hero_Arcturus_Mengsk;
extern const UnitType Hero_Hyperion;
extern const UnitType Hero_Norad_II;
extern const UnitType Terran_Siege_Tank_Siege_Mode;
extern const UnitType Terran_Firebat;
extern const UnitType Spell_Scanner_Sweep;
extern const UnitType Terran_Medic;
extern const UnitType Zerg_Larva;
// While something morphs, its unit has the egg's type. What will hatch has to be learned from the
// unit, not from this type.
extern const UnitType Zerg_Egg;
extern const UnitType Zerg_Zergling;
extern const UnitType Zerg_Hydralisk;
extern const UnitType Zerg_Ultralisk;
extern const UnitType Zerg_Broodling;
extern const UnitType Zerg_Drone;
extern const UnitType Zerg_Overlord;
extern const UnitType Zerg_Mutalisk;
extern const UnitType Zerg_Guardian;
extern const UnitType Zerg_Queen;
extern const UnitType Zerg_Defiler;
extern const UnitType Zerg_Scourge;
extern const UnitType Hero_Torrasque;
extern const UnitType Hero_Matriarch;
extern const UnitType Zerg_Infested_Terran;
extern const UnitType Hero_Infested_Kerrigan;
extern const UnitType Hero_Unclean_One;
extern const UnitType Hero_Hunter_Killer;
extern const UnitType Hero_Devouring_One;
extern const UnitType Hero_Kukulza_Mutalisk;
extern const UnitType Hero_Kukulza_Guardian;
extern const UnitType Hero_Yggdrasill;
extern const UnitType Terran_Valkyrie;
extern const UnitType Zerg_Cocoon;
extern const UnitType Protoss_Corsair;
extern const UnitType Protoss_Dark_Templar;
extern const UnitType Zerg_Devourer;
extern const UnitType Protoss_Dark_Archon;
extern const UnitType Protoss_Probe;
extern const UnitType Protoss_Zealot;
extern const UnitType Protoss_Dragoon;
extern const UnitType Protoss_High_Templar;
extern const UnitType Protoss_Archon;
extern const UnitType Protoss_Shuttle;
extern const UnitType Protoss_Scout;
extern const UnitType Protoss_Arbiter;
extern const UnitType Protoss_Carrier;
extern const UnitType Protoss_Interceptor;
extern const UnitType Hero_Dark_Templar;
extern const UnitType Hero_Zeratul;
extern const UnitType Hero_Tassadar_Zeratul_Archon;
extern const UnitType Hero_Fenix_Zealot;
extern const UnitType Hero_Fenix_Dragoon;
extern const UnitType Hero_Tassadar;
extern const UnitType Hero_Mojo;
extern const UnitType Hero_Warbringer;
extern const UnitType Hero_Gantrithor;
extern const UnitType Protoss_Reaver;
extern const UnitType Protoss_Observer;
extern const UnitType Protoss_Scarab;
extern const UnitType Hero_Danimoth;
extern const UnitType Hero_Aldaris;
extern const UnitType Hero_Artanis;
extern const UnitType Critter_Rhynadon;
extern const UnitType Critter_Bengalaas;
extern const UnitType Special_Cargo_Ship;
extern const UnitType Special_Mercenary_Gunship;
extern const UnitType Critter_Scantid;
extern const UnitType Critter_Kakaru;
extern const UnitType Critter_Ragnasaur;
extern const UnitType Critter_Ursadon;
extern const UnitType Zerg_Lurker_Egg;
extern const UnitType Hero_Raszagal;
extern const UnitType Hero_Samir_Duran;
extern const UnitType Hero_Alexei_Stukov;
extern const UnitType Special_Map_Revealer;
extern const UnitType Hero_Gerard_DuGalle;
extern const UnitType Zerg_Lurker;
extern const UnitType Hero_Infested_Duran;
extern const UnitType Spell_Disruption_Web;
extern const UnitType Terran_Command_Center;
extern const UnitType Terran_Comsat_Station;
extern const UnitType Terran_Nuclear_Silo;
extern const UnitType Terran_Supply_Depot;
extern const UnitType Terran_Refinery;
extern const UnitType Terran_Barracks;
extern const UnitType Terran_Academy;
extern const UnitType Terran_Factory;
extern const UnitType Terran_Starport;
extern const UnitType Terran_Control_Tower;
extern const UnitType Terran_Science_Facility;
extern const UnitType Terran_Covert_Ops;
extern const UnitType Terran_Physics_Lab;
extern const UnitType Terran_Machine_Shop;
extern const UnitType Terran_Engineering_Bay;
extern const UnitType Terran_Armory;
extern const UnitType Terran_Missile_Turret;
extern const UnitType Terran_Bunker;
extern const UnitType Special_Crashed_Norad_II;
extern const UnitType Special_Ion_Cannon;
extern const UnitType Powerup_Uraj_Crystal;
extern const UnitType Powerup_Khalis_Crystal;
extern const UnitType Zerg_Infested_Command_Center;
extern const UnitType Zerg_Hatchery;
// A Hatchery morphs into a Lair and then a Hive, and its type changes each time, so a test for
// Zerg_Hatchery alone misses the later stages.
extern const UnitType Zerg_Lair;
extern const UnitType Zerg_Hive;
extern const UnitType Zerg_Nydus_Canal;
extern const UnitType Zerg_Hydralisk_Den;
extern const UnitType Zerg_Defiler_Mound;
extern const UnitType Zerg_Greater_Spire;
extern const UnitType Zerg_Queens_Nest;
extern const UnitType Zerg_Evolution_Chamber;
extern const UnitType Zerg_Ultralisk_Cavern;
extern const UnitType Zerg_Spire;
extern const UnitType Zerg_Spawning_Pool;
extern const UnitType Zerg_Creep_Colony;
extern const UnitType Zerg_Spore_Colony;
extern const UnitType Zerg_Sunken_Colony;
extern const UnitType Special_Overmind_With_Shell;
extern const UnitType Special_Overmind;
extern const UnitType Zerg_Extractor;
extern const UnitType Special_Mature_Chrysalis;
extern const UnitType Special_Cerebrate;
extern const UnitType Special_Cerebrate_Daggoth;
extern const UnitType Protoss_Nexus;
extern const UnitType Protoss_Robotics_Facility;
extern const UnitType Protoss_Pylon;
extern const UnitType Protoss_Assimilator;
extern const UnitType Protoss_Observatory;
extern const UnitType Protoss_Gateway;
extern const UnitType Protoss_Photon_Cannon;
extern const UnitType Protoss_Citadel_of_Adun;
extern const UnitType Protoss_Cybernetics_Core;
extern const UnitType Protoss_Templar_Archives;
extern const UnitType Protoss_Forge;
extern const UnitType Protoss_Stargate;
extern const UnitType Special_Stasis_Cell_Prison;
extern const UnitType Protoss_Fleet_Beacon;
extern const UnitType Protoss_Arbiter_Tribunal;
extern const UnitType Protoss_Robotics_Support_Bay;
extern const UnitType Protoss_Shield_Battery;
extern const UnitType Special_Khaydarin_Crystal_Form;
extern const UnitType Special_Protoss_Temple;
extern const UnitType Special_XelNaga_Temple;
extern const UnitType Resource_Mineral_Field;
extern const UnitType Resource_Mineral_Field_Type_2;
extern const UnitType Resource_Mineral_Field_Type_3;
extern const UnitType Special_Independant_Starport;
extern const UnitType Resource_Vespene_Geyser;
extern const UnitType Special_Warp_Gate;
extern const UnitType Special_Psi_Disrupter;
extern const UnitType Special_Zerg_Beacon;
extern const UnitType Special_Terran_Beacon;
extern const UnitType Special_Protoss_Beacon;
extern const UnitType Special_Zerg_Flag_Beacon;
extern const UnitType Special_Terran_Flag_Beacon;
extern const UnitType Special_Protoss_Flag_Beacon;
extern const UnitType Special_Power_Generator;
extern const UnitType Special_Overmind_Cocoon;
extern const UnitType Spell_Dark_Swarm;
extern const UnitType Special_Floor_Missile_Trap;
extern const UnitType Special_Floor_Hatch;
extern const UnitType Special_Upper_Level_Door;
extern const UnitType Special_Right_Upper_Level_Door;
extern const UnitType Special_Pit_Door;
extern const UnitType Special_Right_Pit_Door;
extern const UnitType Special_Floor_Gun_Trap;
extern const UnitType Special_Wall_Missile_Trap;
extern const UnitType Special_Wall_Flame_Trap;
extern const UnitType Special_Right_Wall_Missile_Trap;
extern const UnitType Special_Right_Wall_Flame_Trap;
extern const UnitType Special_Start_Location;
extern const UnitType Powerup_Flag;
extern const UnitType Powerup_Young_Chrysalis;
extern const UnitType Powerup_Psi_Emitter;
extern const UnitType Powerup_Data_Disk;
extern const UnitType Powerup_Khaydarin_Crystal;
extern const UnitType Powerup_Mineral_Cluster_Type_1;
extern const UnitType Powerup_Mineral_Cluster_Type_2;
extern const UnitType Powerup_Protoss_Gas_Orb_Type_1;
extern const UnitType Powerup_Protoss_Gas_Orb_Type_2;
extern const UnitType Powerup_Zerg_Gas_Sac_Type_1;
extern const UnitType Powerup_Zerg_Gas_Sac_Type_2;
extern const UnitType Powerup_Terran_Gas_Tank_Type_1;
extern const UnitType Powerup_Terran_Gas_Tank_Type_2;
// Its id is 228, yet only 205 constants stand before it, so some lower numbers have no name here.
// Loop over allUnitTypes() instead of counting ids upward.
extern const UnitType None;
// Groups that map triggers name; they carry a name and no data of their own.
extern const UnitType AllUnits;
// With None at 228 and Unknown at 233, the ids 229 to 232 are what remains for these four groups.
extern const UnitType Men;
extern const UnitType Buildings;
extern const UnitType Factories;
// The highest id, 233, which is why BWAPI_UNIT_TYPE_MAX_COUNT is 234: an array indexed by type
// needs a slot for this one too.
extern const UnitType Unknown;
// Test a failed lookup against Unknown and not None, since None is a table entry with a name of
// its own.
UnitType getUnitType(std::string name);  // Unknown when no type has that name
// The widest and the tallest box of any type, in pixels.
int maxUnitWidth();
// The two maxima may come from different types, so together they bound each box but need not
// describe a real one.
int maxUnitHeight();
// Every type the table holds, None and Unknown among them, in id order.
const std::set<UnitType>& allUnitTypes();
// The four trigger groups above.
const std::set<UnitType>& allMacroTypes();
void init();  // builds the derived table now instead of on first use
}  // namespace UnitTypes

}  // namespace BWAPI
