#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

class UnitType;
class TechType;
class UpgradeType;
class DamageType;
class ExplosionType;

class WeaponType : public TypeId<WeaponType> {
public:
    constexpr WeaponType() : TypeId(130) {}  // WeaponTypes::None
    constexpr WeaponType(int id) : TypeId(id) {}

    const std::string& getName() const;
    const char* c_str() const;
    TechType getTech() const;          // the tech that grants the weapon, if any
    UnitType whatUses() const;         // the unit type that carries it
    int damageAmount() const;
    int damageBonus() const;           // added per upgrade level
    int damageCooldown() const;        // frames between shots
    int damageFactor() const;          // hits per shot (2 for a Goliath's missiles)
    UpgradeType upgradeType() const;   // the upgrade that raises its damage
    DamageType damageType() const;
    ExplosionType explosionType() const;
    int minRange() const;              // pixels
    int maxRange() const;              // pixels
    int innerSplashRadius() const;     // full damage within
    int medianSplashRadius() const;    // half damage within
    int outerSplashRadius() const;     // a quarter within
    bool targetsAir() const;
    bool targetsGround() const;
    bool targetsMechanical() const;
    bool targetsOrganic() const;
    bool targetsNonBuilding() const;
    bool targetsNonRobotic() const;
    bool targetsTerrain() const;
    bool targetsOrgOrMech() const;
    bool targetsOwn() const;
};

namespace WeaponTypes {
// Every type the host lists, in id order.
extern const WeaponType Gauss_Rifle;
extern const WeaponType Gauss_Rifle_Jim_Raynor;
extern const WeaponType C_10_Canister_Rifle;
extern const WeaponType C_10_Canister_Rifle_Sarah_Kerrigan;
extern const WeaponType Fragmentation_Grenade;
extern const WeaponType Fragmentation_Grenade_Jim_Raynor;
extern const WeaponType Spider_Mines;
extern const WeaponType Twin_Autocannons;
extern const WeaponType Hellfire_Missile_Pack;
extern const WeaponType Twin_Autocannons_Alan_Schezar;
extern const WeaponType Hellfire_Missile_Pack_Alan_Schezar;
extern const WeaponType Arclite_Cannon;
extern const WeaponType Arclite_Cannon_Edmund_Duke;
extern const WeaponType Fusion_Cutter;
extern const WeaponType Gemini_Missiles;
extern const WeaponType Burst_Lasers;
extern const WeaponType Gemini_Missiles_Tom_Kazansky;
extern const WeaponType Burst_Lasers_Tom_Kazansky;
extern const WeaponType ATS_Laser_Battery;
extern const WeaponType ATA_Laser_Battery;
extern const WeaponType ATS_Laser_Battery_Hero;
extern const WeaponType ATA_Laser_Battery_Hero;
extern const WeaponType ATS_Laser_Battery_Hyperion;
extern const WeaponType ATA_Laser_Battery_Hyperion;
extern const WeaponType Flame_Thrower;
extern const WeaponType Flame_Thrower_Gui_Montag;
extern const WeaponType Arclite_Shock_Cannon;
extern const WeaponType Arclite_Shock_Cannon_Edmund_Duke;
extern const WeaponType Longbolt_Missile;
extern const WeaponType Yamato_Gun;
extern const WeaponType Nuclear_Strike;
extern const WeaponType Lockdown;
extern const WeaponType EMP_Shockwave;
extern const WeaponType Irradiate;
extern const WeaponType Claws;
extern const WeaponType Claws_Devouring_One;
extern const WeaponType Claws_Infested_Kerrigan;
extern const WeaponType Needle_Spines;
extern const WeaponType Needle_Spines_Hunter_Killer;
extern const WeaponType Kaiser_Blades;
extern const WeaponType Kaiser_Blades_Torrasque;
extern const WeaponType Toxic_Spores;
extern const WeaponType Spines;
extern const WeaponType Acid_Spore;
extern const WeaponType Acid_Spore_Kukulza;
extern const WeaponType Glave_Wurm;
extern const WeaponType Glave_Wurm_Kukulza;
extern const WeaponType Seeker_Spores;
extern const WeaponType Subterranean_Tentacle;
extern const WeaponType Suicide_Infested_Terran;
extern const WeaponType Suicide_Scourge;
extern const WeaponType Parasite;
extern const WeaponType Spawn_Broodlings;
extern const WeaponType Ensnare;
extern const WeaponType Dark_Swarm;
extern const WeaponType Plague;
extern const WeaponType Consume;
extern const WeaponType Particle_Beam;
extern const WeaponType Psi_Blades;
extern const WeaponType Psi_Blades_Fenix;
extern const WeaponType Phase_Disruptor;
extern const WeaponType Phase_Disruptor_Fenix;
extern const WeaponType Psi_Assault;
extern const WeaponType Psionic_Shockwave;
extern const WeaponType Psionic_Shockwave_TZ_Archon;
extern const WeaponType Dual_Photon_Blasters;
extern const WeaponType Anti_Matter_Missiles;
extern const WeaponType Dual_Photon_Blasters_Mojo;
extern const WeaponType Anti_Matter_Missiles_Mojo;
extern const WeaponType Phase_Disruptor_Cannon;
extern const WeaponType Phase_Disruptor_Cannon_Danimoth;
extern const WeaponType Pulse_Cannon;
extern const WeaponType STS_Photon_Cannon;
extern const WeaponType STA_Photon_Cannon;
extern const WeaponType Scarab;
extern const WeaponType Stasis_Field;
extern const WeaponType Psionic_Storm;
extern const WeaponType Warp_Blades_Zeratul;
extern const WeaponType Warp_Blades_Hero;
extern const WeaponType Independant_Laser_Battery;
extern const WeaponType Twin_Autocannons_Floor_Trap;
extern const WeaponType Hellfire_Missile_Pack_Wall_Trap;
extern const WeaponType Flame_Thrower_Wall_Trap;
extern const WeaponType Hellfire_Missile_Pack_Floor_Trap;
extern const WeaponType Neutron_Flare;
extern const WeaponType Disruption_Web;
extern const WeaponType Restoration;
extern const WeaponType Halo_Rockets;
extern const WeaponType Corrosive_Acid;
extern const WeaponType Mind_Control;
extern const WeaponType Feedback;
extern const WeaponType Optical_Flare;
extern const WeaponType Maelstrom;
extern const WeaponType Subterranean_Spines;
extern const WeaponType Warp_Blades;
extern const WeaponType C_10_Canister_Rifle_Samir_Duran;
extern const WeaponType C_10_Canister_Rifle_Infested_Duran;
extern const WeaponType Dual_Photon_Blasters_Artanis;
extern const WeaponType Anti_Matter_Missiles_Artanis;
extern const WeaponType C_10_Canister_Rifle_Alexei_Stukov;
extern const WeaponType None;
extern const WeaponType Unknown;
// Every type the table holds, None and Unknown among them, in id order.
WeaponType getWeaponType(std::string name);  // Unknown when no weapon has that name
const std::set<WeaponType>& allWeaponTypes();
// The weapons units carry of themselves, and those a tech grants (the spells
// and the Spider Mines); None and Unknown are in neither.
const std::set<WeaponType>& normalWeaponTypes();
const std::set<WeaponType>& specialWeaponTypes();
void init();  // builds the derived table now instead of on first use
}  // namespace WeaponTypes

}  // namespace BWAPI
