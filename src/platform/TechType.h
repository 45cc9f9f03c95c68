#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

class Race;
class UnitType;
class WeaponType;
class Order;

class TechType : public TypeId<TechType> {
public:
    constexpr TechType() : TypeId(44) {}  // TechTypes::None
    constexpr TechType(int id) : TypeId(id) {}

    const std::string& getName() const;
    const char* c_str() const;
    Race getRace() const;
    int mineralPrice() const;
    int gasPrice() const;
    int researchTime() const;        // frames
    int energyUsed() const;          // energy per use (energy units of the game)
    UnitType whatResearches() const;
    WeaponType getWeapon() const;
    bool targetsUnit() const;
    bool targetsPosition() const;
    const std::set<UnitType>& whatUses() const;
    Order getOrder() const;          // the order a unit gets while using it
};

namespace TechTypes {
extern const TechType Stim_Packs;
extern const TechType Lockdown;
extern const TechType EMP_Shockwave;
extern const TechType Spider_Mines;
extern const TechType Scanner_Sweep;
extern const TechType Tank_Siege_Mode;
extern const TechType Defensive_Matrix;
extern const TechType Irradiate;
extern const TechType Yamato_Gun;
extern const TechType Cloaking_Field;
extern const TechType Personnel_Cloaking;
extern const TechType Burrowing;
extern const TechType Infestation;
extern const TechType Spawn_Broodlings;
extern const TechType Dark_Swarm;
extern const TechType Plague;
extern const TechType Consume;
extern const TechType Ensnare;
extern const TechType Parasite;
extern const TechType Psionic_Storm;
extern const TechType Hallucination;
extern const TechType Recall;
extern const TechType Stasis_Field;
extern const TechType Archon_Warp;
extern const TechType Restoration;
extern const TechType Disruption_Web;
extern const TechType Mind_Control;
extern const TechType Dark_Archon_Meld;
extern const TechType Feedback;
extern const TechType Optical_Flare;
extern const TechType Maelstrom;
extern const TechType Lurker_Aspect;
extern const TechType Healing;
extern const TechType None;
extern const TechType Unknown;
extern const TechType Nuclear_Strike;
TechType getTechType(std::string name);  // Unknown when no tech has that name
// Every type the table holds, None and Unknown among them, in id order.
const std::set<TechType>& allTechTypes();
void init();  // builds the derived table now instead of on first use
}  // namespace TechTypes

}  // namespace BWAPI
