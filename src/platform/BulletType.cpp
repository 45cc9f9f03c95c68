#include "BulletType.h"

#include <iterator>

#include "data/NamedTable.h"

// The host's bullet types: ids follow the game's weapon graphics numbering
// (Melee is 0, the projectiles 141 to 178), names as the host spells them.
// The four graphics the game never fires keep their names but are left out
// of the set, as the host leaves them out of its constants.

namespace BWAPI {
namespace {

using data::NamedEntry;

constexpr int UnknownId = 210;

constexpr NamedEntry entries[] = {
    {0, "Melee"},
    {141, "Fusion Cutter Hit"},
    {142, "Gauss Rifle Hit"},
    {143, "C-10 Canister Rifle Hit"},
    {144, "Gemini Missiles"},
    {145, "Fragmentation Grenade"},
    {146, "Longbolt Missile"},
    {147, "Unused Lockdown", false},
    {148, "ATS ATA Laser Battery"},
    {149, "Burst Lasers"},
    {150, "Arclite Shock Cannon Hit"},
    {151, "EMP Missile"},
    {152, "Dual Photon Blasters Hit"},
    {153, "Particle Beam Hit"},
    {154, "Anti-Matter Missile"},
    {155, "Pulse Cannon"},
    {156, "Psionic Shockwave Hit"},
    {157, "Psionic Storm"},
    {158, "Yamato Gun"},
    {159, "Phase Disruptor"},
    {160, "STA STS Cannon Overlay"},
    {161, "Sunken Colony Tentacle"},
    {162, "Venom Unused", false},
    {163, "Acid Spore"},
    {164, "Plasma Drip Unused", false},
    {165, "Glave Wurm"},
    {166, "Seeker Spores"},
    {167, "Queen Spell Carrier"},
    {168, "Plague Cloud"},
    {169, "Consume"},
    {170, "Ensnare"},
    {171, "Needle Spine Hit"},
    {172, "Invisible"},
    {173, "Optical Flare Grenade"},
    {174, "Halo Rockets"},
    {175, "Subterranean Spines"},
    {176, "Corrosive Acid Shot"},
    {177, "Corrosive Acid Hit", false},
    {178, "Neutron Flare"},
    {209, "None"},
    {210, "Unknown"},
};

const data::NamedTable<BulletType>& table() {
    static const data::NamedTable<BulletType> t(std::begin(entries), std::end(entries),
                                                UnknownId + 1, UnknownId);
    return t;
}

}  // namespace

const std::string& BulletType::getName() const { return table().name(getID()); }
const char* BulletType::c_str() const { return getName().c_str(); }

namespace BulletTypes {
const BulletType Melee(0);
const BulletType Fusion_Cutter_Hit(141);
const BulletType Gauss_Rifle_Hit(142);
const BulletType C_10_Canister_Rifle_Hit(143);
const BulletType Gemini_Missiles(144);
const BulletType Fragmentation_Grenade(145);
const BulletType Longbolt_Missile(146);
const BulletType ATS_ATA_Laser_Battery(148);
const BulletType Burst_Lasers(149);
const BulletType Arclite_Shock_Cannon_Hit(150);
const BulletType EMP_Missile(151);
const BulletType Dual_Photon_Blasters_Hit(152);
const BulletType Particle_Beam_Hit(153);
const BulletType Anti_Matter_Missile(154);
const BulletType Pulse_Cannon(155);
const BulletType Psionic_Shockwave_Hit(156);
const BulletType Psionic_Storm(157);
const BulletType Yamato_Gun(158);
const BulletType Phase_Disruptor(159);
const BulletType STA_STS_Cannon_Overlay(160);
const BulletType Sunken_Colony_Tentacle(161);
const BulletType Acid_Spore(163);
const BulletType Glave_Wurm(165);
const BulletType Seeker_Spores(166);
const BulletType Queen_Spell_Carrier(167);
const BulletType Plague_Cloud(168);
const BulletType Consume(169);
const BulletType Ensnare(170);
const BulletType Needle_Spine_Hit(171);
const BulletType Invisible(172);
const BulletType Optical_Flare_Grenade(173);
const BulletType Halo_Rockets(174);
const BulletType Subterranean_Spines(175);
const BulletType Corrosive_Acid_Shot(176);
const BulletType Neutron_Flare(178);
const BulletType None(209);
const BulletType Unknown(210);

BulletType getBulletType(std::string name) { return table().find(name, Unknown); }
const std::set<BulletType>& allBulletTypes() { return table().all(); }
void init() { table(); }
}  // namespace BulletTypes

}  // namespace BWAPI
