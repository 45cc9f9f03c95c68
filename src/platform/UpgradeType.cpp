/*
 * Answers questions about upgrades from a constant table of rows, plus a second table derived from
 * it once. Plain facts such as race or base price are read straight from the row that the id
 * selects. Names, user sets and the name lookup come from the derived table, which is built on
 * first use or by init() and not changed afterwards. The two are tied together by row position:
 * entry n of the derived vectors belongs to row n.
 */
#include "UpgradeType.h"

#include <vector>

#include "Race.h"
#include "UnitType.h"
#include "data/NameIndex.h"
#include "data/UnitRow.h"
#include "data/UpgradeRow.h"

namespace BWAPI {
namespace {

using data::UpgradeRow;

const UpgradeRow& row(int id) { return data::upgradeRow(id); }

// Position of the row in the table, which is not the same as its id: ids have gaps, as None is 61
// though only 52 constants exist. The subtraction is valid only for a reference into the table
// itself, so row() must keep returning a reference and never a copy.
std::size_t rowNumber(const UpgradeRow& r) {
    return static_cast<std::size_t>(&r - data::upgradeRowsBegin());
}

// names and users run parallel to the rows and are indexed by rowNumber(), never by id.
struct UpgradeDerived {
    std::vector<std::string> names;
    std::vector<std::set<UnitType>> users;
    std::set<UpgradeType> all;
    data::NameIndex byName;
};

// Must not call derived(), directly or through getName() or whatUses(): entering a local static
// again while it is being initialised is undefined behaviour.
UpgradeDerived buildDerived() {
    UpgradeDerived d;
    for (auto r = data::upgradeRowsBegin(); r != data::upgradeRowsEnd(); ++r) {
        d.names.emplace_back(r->name);
        std::set<UnitType> users;
        for (auto u = data::unitRowsBegin(); u != data::unitRowsEnd(); ++u) {
            if (data::upgradeUsedBy(*r, *u)) users.insert(UnitType(u->id));
        }
        // Pushed even when the set is empty, because skipping a row would shift the users of the
        // rows after it.
        d.users.push_back(std::move(users));
        d.all.insert(UpgradeType(r->id));
        d.byName.add(r->name, r->id);
    }
    return d;
}

// The local static is initialised once, and since C++11 that is safe when threads race to the
// first call. Because the table stays put, references and c_str() pointers taken from it hold
// until static destruction.
const UpgradeDerived& derived() {
    static const UpgradeDerived d = buildDerived();
    return d;
}

// Levels below the first are priced as the first.
int levelsAboveFirst(int level) { return level > 1 ? level - 1 : 0; }

}  // namespace

const std::string& UpgradeType::getName() const { return derived().names[rowNumber(row(value))]; }
const char* UpgradeType::c_str() const { return getName().c_str(); }
Race UpgradeType::getRace() const { return Race(row(value).race); }
// With a base of 100 and a factor of 75, levels 1, 2 and 3 cost 100, 175 and 250; level 0 also
// costs 100. Nothing stops at maxRepeats, so the caller keeps the level in range.
int UpgradeType::mineralPrice(int level) const {
    const UpgradeRow& r = row(value);
    return r.minerals + r.mineralFactor * levelsAboveFirst(level);
}
int UpgradeType::mineralPriceFactor() const { return row(value).mineralFactor; }
int UpgradeType::gasPrice(int level) const {
    const UpgradeRow& r = row(value);
    return r.gas + r.gasFactor * levelsAboveFirst(level);
}
int UpgradeType::gasPriceFactor() const { return row(value).gasFactor; }
int UpgradeType::upgradeTime(int level) const {
    const UpgradeRow& r = row(value);
    return r.upgradeTime + r.upgradeTimeFactor * levelsAboveFirst(level);
}
int UpgradeType::upgradeTimeFactor() const { return row(value).upgradeTimeFactor; }
int UpgradeType::maxRepeats() const { return row(value).maxRepeats; }
UnitType UpgradeType::whatUpgrades() const { return UnitType(row(value).upgrader); }
UnitType UpgradeType::whatsRequired(int level) const {
    const UpgradeRow& r = row(value);
    // Levels count from 1 and the array from 0, so level 1 reads entry 0. The fixed limit of 3
    // keeps the index within 0 to 2 even if a row allows more repeats.
    if (level < 1 || level > r.maxRepeats || level > 3) return UnitType(data::U::None);
    return UnitType(r.requiredPerLevel[level - 1]);
}
const std::set<UnitType>& UpgradeType::whatUses() const {
    return derived().users[rowNumber(row(value))];
}

namespace UpgradeTypes {
using namespace data;

// A const at namespace scope is private to its file unless declared extern before; the header's
// declarations are what let other files link to these.
const UpgradeType Terran_Infantry_Armor(G::Terran_Infantry_Armor);
const UpgradeType Terran_Vehicle_Plating(G::Terran_Vehicle_Plating);
const UpgradeType Terran_Ship_Plating(G::Terran_Ship_Plating);
const UpgradeType Zerg_Carapace(G::Zerg_Carapace);
const UpgradeType Zerg_Flyer_Carapace(G::Zerg_Flyer_Carapace);
const UpgradeType Protoss_Ground_Armor(G::Protoss_Ground_Armor);
const UpgradeType Protoss_Air_Armor(G::Protoss_Air_Armor);
const UpgradeType Terran_Infantry_Weapons(G::Terran_Infantry_Weapons);
const UpgradeType Terran_Vehicle_Weapons(G::Terran_Vehicle_Weapons);
const UpgradeType Terran_Ship_Weapons(G::Terran_Ship_Weapons);
const UpgradeType Zerg_Melee_Attacks(G::Zerg_Melee_Attacks);
const UpgradeType Zerg_Missile_Attacks(G::Zerg_Missile_Attacks);
const UpgradeType Zerg_Flyer_Attacks(G::Zerg_Flyer_Attacks);
const UpgradeType Protoss_Ground_Weapons(G::Protoss_Ground_Weapons);
const UpgradeType Protoss_Air_Weapons(G::Protoss_Air_Weapons);
const UpgradeType Protoss_Plasma_Shields(G::Protoss_Plasma_Shields);
const UpgradeType U_238_Shells(G::U_238_Shells);
const UpgradeType Ion_Thrusters(G::Ion_Thrusters);
const UpgradeType Titan_Reactor(G::Titan_Reactor);
const UpgradeType Ocular_Implants(G::Ocular_Implants);
const UpgradeType Moebius_Reactor(G::Moebius_Reactor);
const UpgradeType Apollo_Reactor(G::Apollo_Reactor);
const UpgradeType Colossus_Reactor(G::Colossus_Reactor);
const UpgradeType Ventral_Sacs(G::Ventral_Sacs);
const UpgradeType Antennae(G::Antennae);
const UpgradeType Pneumatized_Carapace(G::Pneumatized_Carapace);
const UpgradeType Metabolic_Boost(G::Metabolic_Boost);
const UpgradeType Adrenal_Glands(G::Adrenal_Glands);
const UpgradeType Muscular_Augments(G::Muscular_Augments);
const UpgradeType Grooved_Spines(G::Grooved_Spines);
const UpgradeType Gamete_Meiosis(G::Gamete_Meiosis);
const UpgradeType Metasynaptic_Node(G::Metasynaptic_Node);
const UpgradeType Singularity_Charge(G::Singularity_Charge);
const UpgradeType Leg_Enhancements(G::Leg_Enhancements);
const UpgradeType Scarab_Damage(G::Scarab_Damage);
const UpgradeType Reaver_Capacity(G::Reaver_Capacity);
const UpgradeType Gravitic_Drive(G::Gravitic_Drive);
const UpgradeType Sensor_Array(G::Sensor_Array);
const UpgradeType Gravitic_Boosters(G::Gravitic_Boosters);
const UpgradeType Khaydarin_Amulet(G::Khaydarin_Amulet);
const UpgradeType Apial_Sensors(G::Apial_Sensors);
const UpgradeType Gravitic_Thrusters(G::Gravitic_Thrusters);
const UpgradeType Carrier_Capacity(G::Carrier_Capacity);
const UpgradeType Khaydarin_Core(G::Khaydarin_Core);
const UpgradeType Argus_Jewel(G::Argus_Jewel);
const UpgradeType Argus_Talisman(G::Argus_Talisman);
const UpgradeType Caduceus_Reactor(G::Caduceus_Reactor);
const UpgradeType Chitinous_Plating(G::Chitinous_Plating);
const UpgradeType Anabolic_Synthesis(G::Anabolic_Synthesis);
const UpgradeType Charon_Boosters(G::Charon_Boosters);
const UpgradeType None(G::None);
const UpgradeType Unknown(G::Unknown);

UpgradeType getUpgradeType(std::string name) {
    return UpgradeType(derived().byName.find(name, G::Unknown));
}
const std::set<UpgradeType>& allUpgradeTypes() { return derived().all; }
// Only the side effect matters: the first call builds the table, and a repeated one does nothing.
void init() { derived(); }
}  // namespace UpgradeTypes

}  // namespace BWAPI
