/*
 * Declares the kind of an order as a small value around an id, with named constants and look-ups
 * both ways between type and name. UnitCommand holds one of these to say what its unit is to do.
 * The constants get their ids in the source file, so code that includes this header cannot see the
 * values at compile time.
 */
#pragma once
#include <set>
#include <string>

#include "TypeId.h"

// One past the highest command type id (Unknown), for arrays indexed by type.
#define BWAPI_UNIT_COMMAND_TYPE_COUNT 46

namespace BWAPI {

class UnitCommandType : public TypeId<UnitCommandType> {
public:
    // The id is written out because None is declared further down and its value is set in the
    // .cpp. A UnitCommand built with no arguments therefore starts as None; id 0 would make it an
    // Attack_Move.
    constexpr UnitCommandType() : TypeId(44) {}  // UnitCommandTypes::None
    // Not explicit, so a plain int turns into a type wherever one is expected.
    constexpr UnitCommandType(int id) : TypeId(id) {}
    // The reference is into the shared name table, so callers may keep it.
    const std::string& getName() const;
    const char* c_str() const;
};

namespace UnitCommandTypes {
// Being extern with no value here, these cannot serve as case labels.
extern const UnitCommandType Attack_Move;
extern const UnitCommandType Attack_Unit;
extern const UnitCommandType Build;
extern const UnitCommandType Build_Addon;
extern const UnitCommandType Train;
extern const UnitCommandType Morph;
extern const UnitCommandType Research;
extern const UnitCommandType Upgrade;
extern const UnitCommandType Set_Rally_Position;
extern const UnitCommandType Set_Rally_Unit;
extern const UnitCommandType Move;
extern const UnitCommandType Patrol;
extern const UnitCommandType Hold_Position;
extern const UnitCommandType Stop;
extern const UnitCommandType Follow;
extern const UnitCommandType Gather;
extern const UnitCommandType Return_Cargo;
extern const UnitCommandType Repair;
extern const UnitCommandType Burrow;
extern const UnitCommandType Unburrow;
extern const UnitCommandType Cloak;
extern const UnitCommandType Decloak;
extern const UnitCommandType Siege;
extern const UnitCommandType Unsiege;
extern const UnitCommandType Lift;
extern const UnitCommandType Land;
extern const UnitCommandType Load;
extern const UnitCommandType Unload;
extern const UnitCommandType Unload_All;
extern const UnitCommandType Unload_All_Position;
extern const UnitCommandType Right_Click_Position;
extern const UnitCommandType Right_Click_Unit;
extern const UnitCommandType Halt_Construction;
extern const UnitCommandType Cancel_Construction;
extern const UnitCommandType Cancel_Addon;
extern const UnitCommandType Cancel_Train;
extern const UnitCommandType Cancel_Train_Slot;
extern const UnitCommandType Cancel_Morph;
extern const UnitCommandType Cancel_Research;
extern const UnitCommandType Cancel_Upgrade;
extern const UnitCommandType Use_Tech;
extern const UnitCommandType Use_Tech_Position;
extern const UnitCommandType Use_Tech_Unit;
extern const UnitCommandType Place_COP;
extern const UnitCommandType None;
extern const UnitCommandType Unknown;
// Attack_Move under the name our own host code gives it.
extern const UnitCommandType Attack_Position;
UnitCommandType getUnitCommandType(std::string name);  // Unknown when no type has that name
const std::set<UnitCommandType>& allUnitCommandTypes();
void init();  // builds the names and the set now instead of on first use
}  // namespace UnitCommandTypes

}  // namespace BWAPI
