#include "DamageType.h"

#include <iterator>

#include "data/NamedTable.h"
#include "data/TypeIds.h"

namespace BWAPI {
namespace {

using namespace data;

constexpr NamedEntry entries[] = {
    {D::Independent, "Independent"}, {D::Explosive, "Explosive"},
    {D::Concussive, "Concussive"},   {D::Normal, "Normal"},
    {D::Ignore_Armor, "Ignore Armor"}, {D::None, "None"},
    {D::Unknown, "Unknown"},
};

const NamedTable<DamageType>& table() {
    static const NamedTable<DamageType> t(std::begin(entries), std::end(entries), D::IdCount,
                                          D::Unknown);
    return t;
}

}  // namespace

const std::string& DamageType::getName() const { return table().name(getID()); }
const char* DamageType::c_str() const { return getName().c_str(); }

namespace DamageTypes {
const DamageType Independent(D::Independent);
const DamageType Explosive(D::Explosive);
const DamageType Concussive(D::Concussive);
const DamageType Normal(D::Normal);
const DamageType Ignore_Armor(D::Ignore_Armor);
const DamageType None(D::None);
const DamageType Unknown(D::Unknown);

DamageType getDamageType(std::string name) { return table().find(name, Unknown); }
const std::set<DamageType>& allDamageTypes() { return table().all(); }
void init() { table(); }
}  // namespace DamageTypes

}  // namespace BWAPI
