#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

class DamageType : public TypeId<DamageType> {
public:
    constexpr DamageType() : TypeId(5) {}  // DamageTypes::None
    constexpr DamageType(int id) : TypeId(id) {}
    const std::string& getName() const;
    const char* c_str() const;
};

namespace DamageTypes {
extern const DamageType Independent;
extern const DamageType Explosive;
extern const DamageType Concussive;
extern const DamageType Normal;
extern const DamageType Ignore_Armor;
extern const DamageType None;
extern const DamageType Unknown;
DamageType getDamageType(std::string name);  // Unknown when no type has that name
const std::set<DamageType>& allDamageTypes();
void init();  // builds the names and the set now instead of on first use
}  // namespace DamageTypes

}  // namespace BWAPI
