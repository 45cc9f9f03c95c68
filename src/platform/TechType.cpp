/*
 * Answers the questions about a tech from two sources, both found by its id. Plain numbers such as
 * prices, times and flags are read straight from the static row table on each call. Names, user
 * sets, the set of all types and the name index need containers, so buildDerived() makes them in
 * one pass over the rows and derived() keeps the result for the rest of the run. The names and
 * user sets have no id of their own: they are matched to a row by its place in the table, through
 * rowNumber().
 */
#include "TechType.h"

#include <vector>

#include "Order.h"
#include "Race.h"
#include "UnitType.h"
#include "WeaponType.h"
#include "data/NameIndex.h"
#include "data/TechRow.h"

namespace BWAPI {
namespace {

using data::TechRow;

// The price, time and flag getters as well as the derived look-ups go through here, so an id is
// resolved to a row in one way.
const TechRow& row(int id) { return data::techRow(id); }

// Gives the row's place in the table by pointer subtraction: the third row minus the first is 2,
// which picks names[2] and users[2]. The id itself won't do as an index, since nothing here ties
// it to the row's place. The argument must be a reference into the table; a copied row would give
// a meaningless number.
std::size_t rowNumber(const TechRow& r) {
    return static_cast<std::size_t>(&r - data::techRowsBegin());
}

// The names and users vectors run parallel to the rows and must keep the same length and order,
// while the set and the index go by id.
struct TechDerived {
    std::vector<std::string> names;
    std::vector<std::set<UnitType>> users;
    std::set<TechType> all;
    data::NameIndex byName;
};

TechDerived buildDerived() {
    TechDerived d;
    // Each pass must push exactly one name and one user set. Skipping a row for one of them would
    // shift the later entries against rowNumber().
    for (auto r = data::techRowsBegin(); r != data::techRowsEnd(); ++r) {
        d.names.emplace_back(r->name);
        std::set<UnitType> users;
        for (int u : r->users) users.insert(UnitType(u));
        d.users.push_back(std::move(users));
        d.all.insert(TechType(r->id));
        d.byName.add(r->name, r->id);
    }
    return d;
}

// Built on the first call, and not changed after that, so the references that getName(),
// whatUses() and allTechTypes() return stay good while the program runs. The language makes the
// first call build it just once, even with several threads.
const TechDerived& derived() {
    static const TechDerived d = buildDerived();
    return d;
}

}  // namespace

const std::string& TechType::getName() const { return derived().names[rowNumber(row(value))]; }
const char* TechType::c_str() const { return getName().c_str(); }
Race TechType::getRace() const { return Race(row(value).race); }
int TechType::mineralPrice() const { return row(value).minerals; }
int TechType::gasPrice() const { return row(value).gas; }
int TechType::researchTime() const { return row(value).researchTime; }
int TechType::energyUsed() const { return row(value).energyUsed; }
UnitType TechType::whatResearches() const { return UnitType(row(value).researcher); }
WeaponType TechType::getWeapon() const { return WeaponType(row(value).weapon); }
bool TechType::targetsUnit() const { return row(value).targetsUnit; }
bool TechType::targetsPosition() const { return row(value).targetsPosition; }
const std::set<UnitType>& TechType::whatUses() const {
    return derived().users[rowNumber(row(value))];
}
Order TechType::getOrder() const { return Order(row(value).order); }

namespace TechTypes {
using namespace data;

const TechType Stim_Packs(T::Stim_Packs);
const TechType Lockdown(T::Lockdown);
const TechType EMP_Shockwave(T::EMP_Shockwave);
const TechType Spider_Mines(T::Spider_Mines);
const TechType Scanner_Sweep(T::Scanner_Sweep);
const TechType Tank_Siege_Mode(T::Tank_Siege_Mode);
const TechType Defensive_Matrix(T::Defensive_Matrix);
const TechType Irradiate(T::Irradiate);
const TechType Yamato_Gun(T::Yamato_Gun);
const TechType Cloaking_Field(T::Cloaking_Field);
const TechType Personnel_Cloaking(T::Personnel_Cloaking);
const TechType Burrowing(T::Burrowing);
const TechType Infestation(T::Infestation);
const TechType Spawn_Broodlings(T::Spawn_Broodlings);
const TechType Dark_Swarm(T::Dark_Swarm);
const TechType Plague(T::Plague);
const TechType Consume(T::Consume);
const TechType Ensnare(T::Ensnare);
const TechType Parasite(T::Parasite);
const TechType Psionic_Storm(T::Psionic_Storm);
const TechType Hallucination(T::Hallucination);
const TechType Recall(T::Recall);
const TechType Stasis_Field(T::Stasis_Field);
const TechType Archon_Warp(T::Archon_Warp);
const TechType Restoration(T::Restoration);
const TechType Disruption_Web(T::Disruption_Web);
const TechType Mind_Control(T::Mind_Control);
const TechType Dark_Archon_Meld(T::Dark_Archon_Meld);
const TechType Feedback(T::Feedback);
const TechType Optical_Flare(T::Optical_Flare);
const TechType Maelstrom(T::Maelstrom);
const TechType Lurker_Aspect(T::Lurker_Aspect);
const TechType Healing(T::Healing);
// The default constructor in the header writes this id as a plain 44, so the two have to change
// together.
const TechType None(T::None);
const TechType Unknown(T::Unknown);
const TechType Nuclear_Strike(T::Nuclear_Strike);

TechType getTechType(std::string name) { return TechType(derived().byName.find(name, T::Unknown)); }
const std::set<TechType>& allTechTypes() { return derived().all; }
// The returned reference is dropped on purpose: the call matters for building the static, and a
// repeated call does no further work.
void init() { derived(); }
}  // namespace TechTypes

}  // namespace BWAPI
