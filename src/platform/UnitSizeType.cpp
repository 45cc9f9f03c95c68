/*
 * Maps the unit size ids to names and back through one table that is built at first use, or
 * earlier by init(), and defines the matching constants.
 */
#include "UnitSizeType.h"

#include <iterator>

#include "data/NamedTable.h"
#include "data/TypeIds.h"

namespace BWAPI {
namespace {

using namespace data;

// The header's default constructor writes None as a plain 4, so S::None must keep that value.
constexpr NamedEntry entries[] = {
    {S::Independent, "Independent"}, {S::Small, "Small"}, {S::Medium, "Medium"},
    {S::Large, "Large"},             {S::None, "None"},   {S::Unknown, "Unknown"},
};

const NamedTable<UnitSizeType>& table() {
    static const NamedTable<UnitSizeType> t(std::begin(entries), std::end(entries), S::IdCount,
                                            S::Unknown);
    return t;
}

}  // namespace

const std::string& UnitSizeType::getName() const { return table().name(getID()); }
// Points into the string getName refers to, not into a copy.
const char* UnitSizeType::c_str() const { return getName().c_str(); }

namespace UnitSizeTypes {
const UnitSizeType Independent(S::Independent);
const UnitSizeType Small(S::Small);
const UnitSizeType Medium(S::Medium);
const UnitSizeType Large(S::Large);
const UnitSizeType None(S::None);
const UnitSizeType Unknown(S::Unknown);

UnitSizeType getUnitSizeType(std::string name) { return table().find(name, Unknown); }
const std::set<UnitSizeType>& allUnitSizeTypes() { return table().all(); }
void init() { table(); }
}  // namespace UnitSizeTypes

}  // namespace BWAPI
