#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

// How a weapon's hit spreads: to one target, or as splash around it.
class ExplosionType : public TypeId<ExplosionType> {
public:
    constexpr ExplosionType() : TypeId(0) {}  // ExplosionTypes::None
    constexpr ExplosionType(int id) : TypeId(id) {}
    const std::string& getName() const;
    const char* c_str() const;
};

namespace ExplosionTypes {
extern const ExplosionType None;
extern const ExplosionType Normal;
extern const ExplosionType Radial_Splash;
extern const ExplosionType Enemy_Splash;
extern const ExplosionType Lockdown;
extern const ExplosionType Nuclear_Missile;
extern const ExplosionType Parasite;
extern const ExplosionType Broodlings;
extern const ExplosionType EMP_Shockwave;
extern const ExplosionType Irradiate;
extern const ExplosionType Ensnare;
extern const ExplosionType Plague;
extern const ExplosionType Stasis_Field;
extern const ExplosionType Dark_Swarm;
extern const ExplosionType Consume;
extern const ExplosionType Yamato_Gun;
extern const ExplosionType Restoration;
extern const ExplosionType Disruption_Web;
extern const ExplosionType Corrosive_Acid;
extern const ExplosionType Mind_Control;
extern const ExplosionType Feedback;
extern const ExplosionType Optical_Flare;
extern const ExplosionType Maelstrom;
extern const ExplosionType Air_Splash;
extern const ExplosionType Unknown;
ExplosionType getExplosionType(std::string name);  // Unknown when no type has that name
const std::set<ExplosionType>& allExplosionTypes();
void init();  // builds the names and the set now instead of on first use
}  // namespace ExplosionTypes

}  // namespace BWAPI
