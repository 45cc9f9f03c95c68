#include "ExplosionType.h"

#include <iterator>

#include "data/NamedTable.h"
#include "data/TypeIds.h"

namespace BWAPI {
namespace {

using namespace data;

constexpr NamedEntry entries[] = {
    {E::None, "None"},
    {E::Normal, "Normal"},
    {E::Radial_Splash, "Radial Splash"},
    {E::Enemy_Splash, "Enemy Splash"},
    {E::Lockdown, "Lockdown"},
    {E::Nuclear_Missile, "Nuclear Missile"},
    {E::Parasite, "Parasite"},
    {E::Broodlings, "Broodlings"},
    {E::EMP_Shockwave, "EMP Shockwave"},
    {E::Irradiate, "Irradiate"},
    {E::Ensnare, "Ensnare"},
    {E::Plague, "Plague"},
    {E::Stasis_Field, "Stasis Field"},
    {E::Dark_Swarm, "Dark Swarm"},
    {E::Consume, "Consume"},
    {E::Yamato_Gun, "Yamato Gun"},
    {E::Restoration, "Restoration"},
    {E::Disruption_Web, "Disruption Web"},
    {E::Corrosive_Acid, "Corrosive Acid"},
    {E::Mind_Control, "Mind Control"},
    {E::Feedback, "Feedback"},
    {E::Optical_Flare, "Optical Flare"},
    {E::Maelstrom, "Maelstrom"},
    {E::Air_Splash, "Air Splash"},
    {E::Unknown, "Unknown"},
};

const NamedTable<ExplosionType>& table() {
    static const NamedTable<ExplosionType> t(std::begin(entries), std::end(entries), E::IdCount,
                                             E::Unknown);
    return t;
}

}  // namespace

const std::string& ExplosionType::getName() const { return table().name(getID()); }
const char* ExplosionType::c_str() const { return getName().c_str(); }

namespace ExplosionTypes {
const ExplosionType None(E::None);
const ExplosionType Normal(E::Normal);
const ExplosionType Radial_Splash(E::Radial_Splash);
const ExplosionType Enemy_Splash(E::Enemy_Splash);
const ExplosionType Lockdown(E::Lockdown);
const ExplosionType Nuclear_Missile(E::Nuclear_Missile);
const ExplosionType Parasite(E::Parasite);
const ExplosionType Broodlings(E::Broodlings);
const ExplosionType EMP_Shockwave(E::EMP_Shockwave);
const ExplosionType Irradiate(E::Irradiate);
const ExplosionType Ensnare(E::Ensnare);
const ExplosionType Plague(E::Plague);
const ExplosionType Stasis_Field(E::Stasis_Field);
const ExplosionType Dark_Swarm(E::Dark_Swarm);
const ExplosionType Consume(E::Consume);
const ExplosionType Yamato_Gun(E::Yamato_Gun);
const ExplosionType Restoration(E::Restoration);
const ExplosionType Disruption_Web(E::Disruption_Web);
const ExplosionType Corrosive_Acid(E::Corrosive_Acid);
const ExplosionType Mind_Control(E::Mind_Control);
const ExplosionType Feedback(E::Feedback);
const ExplosionType Optical_Flare(E::Optical_Flare);
const ExplosionType Maelstrom(E::Maelstrom);
const ExplosionType Air_Splash(E::Air_Splash);
const ExplosionType Unknown(E::Unknown);

ExplosionType getExplosionType(std::string name) { return table().find(name, Unknown); }
const std::set<ExplosionType>& allExplosionTypes() { return table().all(); }
void init() { table(); }
}  // namespace ExplosionTypes

}  // namespace BWAPI
