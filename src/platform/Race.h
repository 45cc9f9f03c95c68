#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

class UnitType;

class Race : public TypeId<Race> {
public:
    constexpr Race() : TypeId(5) {}  // Races::None
    constexpr Race(int id) : TypeId(id) {}
    const std::string& getName() const;
    const char* c_str() const;
    UnitType getWorker() const;
    UnitType getCenter() const;
    UnitType getRefinery() const;
    UnitType getTransport() const;
    UnitType getSupplyProvider() const;
};

namespace Races {
extern const Race Zerg;
extern const Race Terran;
extern const Race Protoss;
extern const Race Random;
extern const Race Other;
extern const Race None;
extern const Race Unknown;
Race getRace(std::string name);  // Unknown when no race has that name
const std::set<Race>& allRaces();
void init();  // builds the names and the set now instead of on first use
}  // namespace Races

}  // namespace BWAPI
