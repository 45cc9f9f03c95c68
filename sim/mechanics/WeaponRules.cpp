#include "WeaponRules.h"

#include <algorithm>

#include "engine/Engine.h"
#include "mechanics/UpgradeEffects.h"
#include "mechanics/Vitals.h"
#include "mechanics/WeaponFacts.h"

namespace sim {

using namespace BWAPI;

namespace {

// The crew of a Bunker fires from the Bunker's centre and reaches 64 pixels
// further: a Marine 192 from its own box there, 168 to 186 pixels from the
// Bunker's box depending on the side.
constexpr int BunkerRangeBonus = 64;

// Attacks whose animation strikes more than once. The host's max hits are
// no guide to the damage: it answers 3 for the Firebat, whose two flames
// burn for 16, and 1 for the Goliath, whose missiles hit twice through the
// weapon's damage factor.
struct Strikes {
    UnitType type;
    int count;
};

const Strikes MultipleStrikes[] = {
    {UnitTypes::Terran_Firebat, 2},
    {UnitTypes::Protoss_Zealot, 2},
    {UnitTypes::Terran_Valkyrie, 4},
};

int strikesOf(UnitType type) {
    for (const Strikes& s : MultipleStrikes)
        if (s.type == type) return s.count;
    return 1;
}

struct WeaponBullet {
    WeaponType weapon;
    BulletType bullet;
};

// The bullet each weapon shows. The host's bullet list names none of its own
// for the Goliath's autocannons and the tank's Arclite Cannon: they show the
// nearest listed kind.
const WeaponBullet Bullets[] = {
    {WeaponTypes::Gauss_Rifle, BulletTypes::Gauss_Rifle_Hit},
    {WeaponTypes::Gauss_Rifle_Jim_Raynor, BulletTypes::Gauss_Rifle_Hit},
    {WeaponTypes::C_10_Canister_Rifle, BulletTypes::C_10_Canister_Rifle_Hit},
    {WeaponTypes::Fragmentation_Grenade, BulletTypes::Fragmentation_Grenade},
    {WeaponTypes::Twin_Autocannons, BulletTypes::Gauss_Rifle_Hit},
    {WeaponTypes::Hellfire_Missile_Pack, BulletTypes::Longbolt_Missile},
    {WeaponTypes::Arclite_Cannon, BulletTypes::Arclite_Shock_Cannon_Hit},
    {WeaponTypes::Fusion_Cutter, BulletTypes::Fusion_Cutter_Hit},
    {WeaponTypes::Gemini_Missiles, BulletTypes::Gemini_Missiles},
    {WeaponTypes::Burst_Lasers, BulletTypes::Burst_Lasers},
    {WeaponTypes::ATS_Laser_Battery, BulletTypes::ATS_ATA_Laser_Battery},
    {WeaponTypes::ATA_Laser_Battery, BulletTypes::ATS_ATA_Laser_Battery},
    {WeaponTypes::Flame_Thrower, BulletTypes::Invisible},
    {WeaponTypes::Arclite_Shock_Cannon, BulletTypes::Arclite_Shock_Cannon_Hit},
    {WeaponTypes::Longbolt_Missile, BulletTypes::Longbolt_Missile},
    {WeaponTypes::Yamato_Gun, BulletTypes::Yamato_Gun},
    {WeaponTypes::Halo_Rockets, BulletTypes::Halo_Rockets},
    {WeaponTypes::Claws, BulletTypes::Melee},
    {WeaponTypes::Needle_Spines, BulletTypes::Needle_Spine_Hit},
    {WeaponTypes::Kaiser_Blades, BulletTypes::Melee},
    {WeaponTypes::Toxic_Spores, BulletTypes::Melee},
    {WeaponTypes::Spines, BulletTypes::Melee},
    {WeaponTypes::Acid_Spore, BulletTypes::Acid_Spore},
    {WeaponTypes::Glave_Wurm, BulletTypes::Glave_Wurm},
    {WeaponTypes::Seeker_Spores, BulletTypes::Seeker_Spores},
    {WeaponTypes::Subterranean_Tentacle, BulletTypes::Sunken_Colony_Tentacle},
    {WeaponTypes::Particle_Beam, BulletTypes::Particle_Beam_Hit},
    {WeaponTypes::Psi_Blades, BulletTypes::Melee},
    {WeaponTypes::Phase_Disruptor, BulletTypes::Phase_Disruptor},
    {WeaponTypes::Psionic_Shockwave, BulletTypes::Psionic_Shockwave_Hit},
    {WeaponTypes::Dual_Photon_Blasters, BulletTypes::Dual_Photon_Blasters_Hit},
    {WeaponTypes::Anti_Matter_Missiles, BulletTypes::Anti_Matter_Missile},
    {WeaponTypes::Phase_Disruptor_Cannon, BulletTypes::Phase_Disruptor},
    {WeaponTypes::Pulse_Cannon, BulletTypes::Pulse_Cannon},
    {WeaponTypes::STS_Photon_Cannon, BulletTypes::STA_STS_Cannon_Overlay},
    {WeaponTypes::STA_Photon_Cannon, BulletTypes::STA_STS_Cannon_Overlay},
    {WeaponTypes::Neutron_Flare, BulletTypes::Neutron_Flare},
    {WeaponTypes::Corrosive_Acid, BulletTypes::Corrosive_Acid_Shot},
    {WeaponTypes::Subterranean_Spines, BulletTypes::Subterranean_Spines},
    {WeaponTypes::Warp_Blades, BulletTypes::Melee},
};

}  // namespace

UnitType WeaponRules::combatType(const SimUnit& u) {
    if (u.sieged && u.type == UnitTypes::Terran_Siege_Tank_Tank_Mode) return UnitTypes::Terran_Siege_Tank_Siege_Mode;
    return u.type;
}

bool WeaponRules::isFlying(const SimUnit& u) { return u.type.isFlyer() || u.lifted; }

WeaponType WeaponRules::weaponAgainst(const SimUnit& attacker, const SimUnit& target) {
    UnitType type = combatType(attacker);
    WeaponType weapon = isFlying(target) ? type.airWeapon() : type.groundWeapon();
    return canHit(weapon, target) ? weapon : WeaponTypes::None;
}

bool WeaponRules::canHit(WeaponType weapon, const SimUnit& target) {
    if (weapon == WeaponTypes::None || weapon == WeaponTypes::Unknown) return false;
    if (isFlying(target) ? !weapon.targetsAir() : !weapon.targetsGround()) return false;
    if (weapon.targetsNonBuilding() && target.type.isBuilding()) return false;
    if (weapon.targetsOrganic() && !target.type.isOrganic()) return false;
    if (weapon.targetsMechanical() && !target.type.isMechanical()) return false;
    return true;
}

int WeaponRules::hitsPerAttack(UnitType type, WeaponType weapon) {
    return std::max({1, weapon.damageFactor(), strikesOf(type)});
}

BulletType WeaponRules::bulletOf(WeaponType weapon) {
    for (const WeaponBullet& b : Bullets)
        if (b.weapon == weapon) return b.bullet;
    return BulletTypes::None;
}

int WeaponRules::upgradeLevel(int player, UpgradeType upgrade) const {
    if (upgrade == UpgradeTypes::None || player < 0) return 0;
    return UpgradeEffects::level(engine.player(player).upgradeLevels, upgrade);
}

int WeaponRules::maxRange(const SimUnit& attacker, WeaponType weapon) const {
    int range = attacker.owner < 0 ? WeaponFacts::of(weapon).maxRange
                                   : UpgradeEffects::weaponMaxRange(weapon, engine.player(attacker.owner).upgradeLevels);
    const SimUnit* transport = engine.unit(attacker.transport);
    if (transport && transport->type == UnitTypes::Terran_Bunker) range += BunkerRangeBonus;
    return range;
}

int WeaponRules::hitDamage(int owner, WeaponType weapon) const {
    return (weapon.damageAmount() + weapon.damageBonus() * upgradeLevel(owner, weapon.upgradeType())) * Vitals::Unit;
}

int WeaponRules::armor(const SimUnit& target) const {
    if (target.owner < 0) return target.type.armor();
    return UpgradeEffects::armor(target.type, engine.player(target.owner).upgradeLevels);
}

int WeaponRules::shieldArmor(const SimUnit& target) const {
    return upgradeLevel(target.owner, UpgradeTypes::Protoss_Plasma_Shields);
}

}  // namespace sim
