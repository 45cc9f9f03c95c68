/*
 * Answers questions about weapons from a constant table of rows, each holding the damage, range,
 * splash and target flags of one weapon. Most accessors pick the row by id and return one column,
 * wrapped in its value type where it is an id. Names, the name lookup and the three weapon sets
 * come from a derived table that is filled in one pass over the rows, on first use or through
 * init(). After that it is only read, so the references handed out stay valid.
 */
#include "WeaponType.h"

#include <vector>

#include "DamageType.h"
#include "ExplosionType.h"
#include "TechType.h"
#include "UnitType.h"
#include "UpgradeType.h"
#include "data/NameIndex.h"
#include "data/WeaponRow.h"

namespace BWAPI {
namespace {

using data::WeaponRow;
namespace Tg = data::Target;

const WeaponRow& row(int id) { return data::weaponRow(id); }

// Turns a row reference back into its place in the table, which is what the names vector is
// indexed by. Using the id instead would go wrong wherever ids skip a number. The reference has to
// point into the table, since subtracting pointers from different arrays is undefined.
std::size_t rowNumber(const WeaponRow& r) {
    return static_cast<std::size_t>(&r - data::weaponRowsBegin());
}

// Holds what the rows cannot give directly. A real weapon is in all and in exactly one of normal
// and special; None and Unknown are in all only.
struct WeaponDerived {
    std::vector<std::string> names;
    std::set<WeaponType> all;
    std::set<WeaponType> normal;   // what units fire on their own
    std::set<WeaponType> special;  // what a tech grants: the spells and the mines
    data::NameIndex byName;
};

bool isPlaceholder(const WeaponRow& r) { return r.id == data::W::None || r.id == data::W::Unknown; }

// Nothing called from here may reach derived(), for example through getName(), because the static
// there is still being initialised.
WeaponDerived buildDerived() {
    WeaponDerived d;
    for (auto r = data::weaponRowsBegin(); r != data::weaponRowsEnd(); ++r) {
        // Exactly one name per row, in table order, so that names[rowNumber(r)] is the name of r.
        d.names.emplace_back(r->name);
        d.all.insert(WeaponType(r->id));
        // The tech column decides: a row without a tech goes to normal, one with a tech to
        // special. Both branches are lvalues of the same type, so the conditional yields the
        // member itself and insert() changes d, not a temporary copy.
        if (!isPlaceholder(*r)) (r->tech == data::T::None ? d.normal : d.special).insert(WeaponType(r->id));
        d.byName.add(r->name, r->id);
    }
    return d;
}

// Building inside a local static delays the work to the first call and runs it once, even with
// several threads under C++11. It also lets static initialisers in other files call the lookups
// without depending on when this file's globals are set up.
const WeaponDerived& derived() {
    static const WeaponDerived d = buildDerived();
    return d;
}

// Each row packs its target rules into one bit mask. With a mask of binary 0110, testing 0010
// leaves 0010 and gives true, while testing 0001 leaves 0 and gives false.
bool targets(int id, unsigned flag) { return (row(id).targets & flag) != 0; }

}  // namespace

const std::string& WeaponType::getName() const { return derived().names[rowNumber(row(value))]; }
// The pointer belongs to the string in the derived table, so the caller must not free it and may
// keep it.
const char* WeaponType::c_str() const { return getName().c_str(); }
TechType WeaponType::getTech() const { return TechType(row(value).tech); }
// The row has room for one user only, unlike UpgradeType::whatUses(), which returns a set. To find
// all units with a weapon, go through the unit types and compare their weapons.
UnitType WeaponType::whatUses() const { return UnitType(row(value).user); }
// The base figure, before upgrades and armor. Adding the bonus is left to the caller: a Gauss
// Rifle with damage 6 and bonus 1 does 6 + 2 * 1 = 8 at upgrade level 2.
int WeaponType::damageAmount() const { return row(value).damage; }
int WeaponType::damageBonus() const { return row(value).bonus; }
int WeaponType::damageCooldown() const { return row(value).cooldown; }
// Also a bare column, not yet multiplied into damageAmount().
int WeaponType::damageFactor() const { return row(value).factor; }
UpgradeType WeaponType::upgradeType() const { return UpgradeType(row(value).upgrade); }
DamageType WeaponType::damageType() const { return DamageType(row(value).damageType); }
ExplosionType WeaponType::explosionType() const { return ExplosionType(row(value).explosion); }
// Targets closer than this cannot be hit, which matters for a sieged tank and its
// Arclite_Shock_Cannon.
int WeaponType::minRange() const { return row(value).minRange; }
int WeaponType::maxRange() const { return row(value).maxRange; }
// In Brood War splash weakens outward: full damage within the inner radius, half within the median
// and a quarter within the outer, so a hit of 40 does 40, 20 or 10 before armor.
int WeaponType::innerSplashRadius() const { return row(value).innerSplash; }
int WeaponType::medianSplashRadius() const { return row(value).medianSplash; }
int WeaponType::outerSplashRadius() const { return row(value).outerSplash; }
// The targets methods are independent tests on the same mask, and more than one can hold. Deciding
// whether a certain unit may be hit means combining them with that unit's type, which is the
// caller's work.
bool WeaponType::targetsAir() const { return targets(value, Tg::Air); }
bool WeaponType::targetsGround() const { return targets(value, Tg::Ground); }
bool WeaponType::targetsMechanical() const { return targets(value, Tg::Mechanical); }
bool WeaponType::targetsOrganic() const { return targets(value, Tg::Organic); }
bool WeaponType::targetsNonBuilding() const { return targets(value, Tg::NonBuilding); }
bool WeaponType::targetsNonRobotic() const { return targets(value, Tg::NonRobotic); }
bool WeaponType::targetsTerrain() const { return targets(value, Tg::Terrain); }
// Answered from its own Tg constant, not by joining the results of targetsOrganic() and
// targetsMechanical().
bool WeaponType::targetsOrgOrMech() const { return targets(value, Tg::OrgOrMech); }
bool WeaponType::targetsOwn() const { return targets(value, Tg::Own); }

namespace WeaponTypes {
using namespace data;

// These get external linkage from the extern declarations in the included header; a const without
// one would be visible in this file only. The W:: prefix keeps W::None apart from the None defined
// below.
const WeaponType Gauss_Rifle(W::Gauss_Rifle);
const WeaponType Gauss_Rifle_Jim_Raynor(W::Gauss_Rifle_Jim_Raynor);
const WeaponType C_10_Canister_Rifle(W::C_10_Canister_Rifle);
const WeaponType C_10_Canister_Rifle_Sarah_Kerrigan(W::C_10_Canister_Rifle_Sarah_Kerrigan);
const WeaponType Fragmentation_Grenade(W::Fragmentation_Grenade);
const WeaponType Fragmentation_Grenade_Jim_Raynor(W::Fragmentation_Grenade_Jim_Raynor);
const WeaponType Spider_Mines(W::Spider_Mines);
const WeaponType Twin_Autocannons(W::Twin_Autocannons);
const WeaponType Hellfire_Missile_Pack(W::Hellfire_Missile_Pack);
const WeaponType Twin_Autocannons_Alan_Schezar(W::Twin_Autocannons_Alan_Schezar);
const WeaponType Hellfire_Missile_Pack_Alan_Schezar(W::Hellfire_Missile_Pack_Alan_Schezar);
const WeaponType Arclite_Cannon(W::Arclite_Cannon);
const WeaponType Arclite_Cannon_Edmund_Duke(W::Arclite_Cannon_Edmund_Duke);
const WeaponType Fusion_Cutter(W::Fusion_Cutter);
const WeaponType Gemini_Missiles(W::Gemini_Missiles);
const WeaponType Burst_Lasers(W::Burst_Lasers);
const WeaponType Gemini_Missiles_Tom_Kazansky(W::Gemini_Missiles_Tom_Kazansky);
const WeaponType Burst_Lasers_Tom_Kazansky(W::Burst_Lasers_Tom_Kazansky);
const WeaponType ATS_Laser_Battery(W::ATS_Laser_Battery);
const WeaponType ATA_Laser_Battery(W::ATA_Laser_Battery);
const WeaponType ATS_Laser_Battery_Hero(W::ATS_Laser_Battery_Hero);
const WeaponType ATA_Laser_Battery_Hero(W::ATA_Laser_Battery_Hero);
const WeaponType ATS_Laser_Battery_Hyperion(W::ATS_Laser_Battery_Hyperion);
const WeaponType ATA_Laser_Battery_Hyperion(W::ATA_Laser_Battery_Hyperion);
const WeaponType Flame_Thrower(W::Flame_Thrower);
const WeaponType Flame_Thrower_Gui_Montag(W::Flame_Thrower_Gui_Montag);
const WeaponType Arclite_Shock_Cannon(W::Arclite_Shock_Cannon);
const WeaponType Arclite_Shock_Cannon_Edmund_Duke(W::Arclite_Shock_Cannon_Edmund_Duke);
const WeaponType Longbolt_Missile(W::Longbolt_Missile);
const WeaponType Yamato_Gun(W::Yamato_Gun);
const WeaponType Nuclear_Strike(W::Nuclear_Strike);
const WeaponType Lockdown(W::Lockdown);
const WeaponType EMP_Shockwave(W::EMP_Shockwave);
const WeaponType Irradiate(W::Irradiate);
const WeaponType Claws(W::Claws);
const WeaponType Claws_Devouring_One(W::Claws_Devouring_One);
const WeaponType Claws_Infested_Kerrigan(W::Claws_Infested_Kerrigan);
const WeaponType Needle_Spines(W::Needle_Spines);
const WeaponType Needle_Spines_Hunter_Killer(W::Needle_Spines_Hunter_Killer);
const WeaponType Kaiser_Blades(W::Kaiser_Blades);
const WeaponType Kaiser_Blades_Torrasque(W::Kaiser_Blades_Torrasque);
const WeaponType Toxic_Spores(W::Toxic_Spores);
const WeaponType Spines(W::Spines);
const WeaponType Acid_Spore(W::Acid_Spore);
const WeaponType Acid_Spore_Kukulza(W::Acid_Spore_Kukulza);
const WeaponType Glave_Wurm(W::Glave_Wurm);
const WeaponType Glave_Wurm_Kukulza(W::Glave_Wurm_Kukulza);
const WeaponType Seeker_Spores(W::Seeker_Spores);
const WeaponType Subterranean_Tentacle(W::Subterranean_Tentacle);
const WeaponType Suicide_Infested_Terran(W::Suicide_Infested_Terran);
const WeaponType Suicide_Scourge(W::Suicide_Scourge);
const WeaponType Parasite(W::Parasite);
const WeaponType Spawn_Broodlings(W::Spawn_Broodlings);
const WeaponType Ensnare(W::Ensnare);
const WeaponType Dark_Swarm(W::Dark_Swarm);
const WeaponType Plague(W::Plague);
const WeaponType Consume(W::Consume);
const WeaponType Particle_Beam(W::Particle_Beam);
const WeaponType Psi_Blades(W::Psi_Blades);
const WeaponType Psi_Blades_Fenix(W::Psi_Blades_Fenix);
const WeaponType Phase_Disruptor(W::Phase_Disruptor);
const WeaponType Phase_Disruptor_Fenix(W::Phase_Disruptor_Fenix);
const WeaponType Psi_Assault(W::Psi_Assault);
const WeaponType Psionic_Shockwave(W::Psionic_Shockwave);
const WeaponType Psionic_Shockwave_TZ_Archon(W::Psionic_Shockwave_TZ_Archon);
const WeaponType Dual_Photon_Blasters(W::Dual_Photon_Blasters);
const WeaponType Anti_Matter_Missiles(W::Anti_Matter_Missiles);
const WeaponType Dual_Photon_Blasters_Mojo(W::Dual_Photon_Blasters_Mojo);
const WeaponType Anti_Matter_Missiles_Mojo(W::Anti_Matter_Missiles_Mojo);
const WeaponType Phase_Disruptor_Cannon(W::Phase_Disruptor_Cannon);
const WeaponType Phase_Disruptor_Cannon_Danimoth(W::Phase_Disruptor_Cannon_Danimoth);
const WeaponType Pulse_Cannon(W::Pulse_Cannon);
const WeaponType STS_Photon_Cannon(W::STS_Photon_Cannon);
const WeaponType STA_Photon_Cannon(W::STA_Photon_Cannon);
const WeaponType Scarab(W::Scarab);
const WeaponType Stasis_Field(W::Stasis_Field);
const WeaponType Psionic_Storm(W::Psionic_Storm);
const WeaponType Warp_Blades_Zeratul(W::Warp_Blades_Zeratul);
const WeaponType Warp_Blades_Hero(W::Warp_Blades_Hero);
const WeaponType Independant_Laser_Battery(W::Independant_Laser_Battery);
const WeaponType Twin_Autocannons_Floor_Trap(W::Twin_Autocannons_Floor_Trap);
const WeaponType Hellfire_Missile_Pack_Wall_Trap(W::Hellfire_Missile_Pack_Wall_Trap);
const WeaponType Flame_Thrower_Wall_Trap(W::Flame_Thrower_Wall_Trap);
const WeaponType Hellfire_Missile_Pack_Floor_Trap(W::Hellfire_Missile_Pack_Floor_Trap);
const WeaponType Neutron_Flare(W::Neutron_Flare);
const WeaponType Disruption_Web(W::Disruption_Web);
const WeaponType Restoration(W::Restoration);
const WeaponType Halo_Rockets(W::Halo_Rockets);
const WeaponType Corrosive_Acid(W::Corrosive_Acid);
const WeaponType Mind_Control(W::Mind_Control);
const WeaponType Feedback(W::Feedback);
const WeaponType Optical_Flare(W::Optical_Flare);
const WeaponType Maelstrom(W::Maelstrom);
const WeaponType Subterranean_Spines(W::Subterranean_Spines);
const WeaponType Warp_Blades(W::Warp_Blades);
const WeaponType C_10_Canister_Rifle_Samir_Duran(W::C_10_Canister_Rifle_Samir_Duran);
const WeaponType C_10_Canister_Rifle_Infested_Duran(W::C_10_Canister_Rifle_Infested_Duran);
const WeaponType Dual_Photon_Blasters_Artanis(W::Dual_Photon_Blasters_Artanis);
const WeaponType Anti_Matter_Missiles_Artanis(W::Anti_Matter_Missiles_Artanis);
const WeaponType C_10_Canister_Rifle_Alexei_Stukov(W::C_10_Canister_Rifle_Alexei_Stukov);
const WeaponType None(W::None);
const WeaponType Unknown(W::Unknown);

// Unknown is the fallback passed to find(), so a name that is not in the index still yields a
// valid type that has a row.
WeaponType getWeaponType(std::string name) { return WeaponType(derived().byName.find(name, W::Unknown)); }
const std::set<WeaponType>& allWeaponTypes() { return derived().all; }
// Together with specialWeaponTypes() this covers allWeaponTypes() apart from None and Unknown,
// with no weapon in both.
const std::set<WeaponType>& normalWeaponTypes() { return derived().normal; }
const std::set<WeaponType>& specialWeaponTypes() { return derived().special; }
// Calling it early moves the cost of the build out of the first lookup; leaving it out changes
// only the timing.
void init() { derived(); }
}  // namespace WeaponTypes

}  // namespace BWAPI
