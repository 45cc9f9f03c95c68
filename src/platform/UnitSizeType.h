#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

class UnitSizeType : public TypeId<UnitSizeType> {
public:
    constexpr UnitSizeType() : TypeId(4) {}  // UnitSizeTypes::None
    constexpr UnitSizeType(int id) : TypeId(id) {}
    const std::string& getName() const;
    const char* c_str() const;
};

namespace UnitSizeTypes {
extern const UnitSizeType Independent;
extern const UnitSizeType Small;
extern const UnitSizeType Medium;
extern const UnitSizeType Large;
extern const UnitSizeType None;
extern const UnitSizeType Unknown;
UnitSizeType getUnitSizeType(std::string name);  // Unknown when no type has that name
const std::set<UnitSizeType>& allUnitSizeTypes();
void init();  // builds the names and the set now instead of on first use
}  // namespace UnitSizeTypes

}  // namespace BWAPI
