#include "Race.h"

#include <iterator>

#include "UnitType.h"
#include "data/NamedTable.h"
#include "data/TypeIds.h"

namespace BWAPI {
namespace {

using namespace data;

// Random is a choice made before the game, not a race a unit has: the host
// names it but leaves it out of the set of all races.
constexpr NamedEntry entries[] = {
    {R::Zerg, "Zerg"},          {R::Terran, "Terran"}, {R::Protoss, "Protoss"},
    {R::Random, "Random", false}, {R::Other, "Other"},   {R::None, "None"},
    {R::Unknown, "Unknown"},
};

// The unit types that fill each role for a playable race.
struct RaceRoles {
    int worker, center, refinery, transport, supplyProvider;
};

constexpr RaceRoles noRoles{U::None, U::None, U::None, U::None, U::None};
constexpr RaceRoles unknownRoles{U::Unknown, U::Unknown, U::Unknown, U::Unknown, U::Unknown};

constexpr RaceRoles rolesOf(int race) {
    switch (race) {
        case R::Zerg:
            return {U::Zerg_Drone, U::Zerg_Hatchery, U::Zerg_Extractor, U::Zerg_Overlord,
                    U::Zerg_Overlord};
        case R::Terran:
            return {U::Terran_SCV, U::Terran_Command_Center, U::Terran_Refinery, U::Terran_Dropship,
                    U::Terran_Supply_Depot};
        case R::Protoss:
            return {U::Protoss_Probe, U::Protoss_Nexus, U::Protoss_Assimilator, U::Protoss_Shuttle,
                    U::Protoss_Pylon};
        // The host answers Unknown for the neutral side and for an unknown race.
        case R::Other:
        case R::Unknown:
            return unknownRoles;
        default:
            return noRoles;
    }
}

const NamedTable<Race>& table() {
    static const NamedTable<Race> t(std::begin(entries), std::end(entries), R::IdCount, R::Unknown);
    return t;
}

}  // namespace

const std::string& Race::getName() const { return table().name(getID()); }
const char* Race::c_str() const { return getName().c_str(); }
UnitType Race::getWorker() const { return UnitType(rolesOf(getID()).worker); }
UnitType Race::getCenter() const { return UnitType(rolesOf(getID()).center); }
UnitType Race::getRefinery() const { return UnitType(rolesOf(getID()).refinery); }
UnitType Race::getTransport() const { return UnitType(rolesOf(getID()).transport); }
UnitType Race::getSupplyProvider() const { return UnitType(rolesOf(getID()).supplyProvider); }

namespace Races {
const Race Zerg(R::Zerg);
const Race Terran(R::Terran);
const Race Protoss(R::Protoss);
const Race Random(R::Random);
const Race Other(R::Other);
const Race None(R::None);
const Race Unknown(R::Unknown);

Race getRace(std::string name) { return table().find(name, Unknown); }
const std::set<Race>& allRaces() { return table().all(); }
void init() { table(); }
}  // namespace Races

}  // namespace BWAPI
