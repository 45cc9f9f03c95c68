#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

// Why the host refused the last thing asked of it (Game::getLastError).
class Error : public TypeId<Error> {
public:
    constexpr Error() : TypeId(26) {}  // Errors::None
    // From a bare id, as the real host allows.
    constexpr Error(int id) : TypeId(id) {}
    std::string toString() const;
    const char* c_str() const;
};

namespace Errors {
extern const Error Unit_Does_Not_Exist;
extern const Error Unit_Not_Visible;
extern const Error Unit_Not_Owned;
extern const Error Unit_Busy;
extern const Error Incompatible_UnitType;
extern const Error Incompatible_TechType;
extern const Error Incompatible_State;
extern const Error Already_Researched;
extern const Error Fully_Upgraded;
extern const Error Currently_Researching;
extern const Error Currently_Upgrading;
extern const Error Insufficient_Minerals;
extern const Error Insufficient_Gas;
extern const Error Insufficient_Supply;
extern const Error Insufficient_Energy;
extern const Error Insufficient_Tech;
extern const Error Insufficient_Ammo;
extern const Error Insufficient_Space;
extern const Error Invalid_Tile_Position;
extern const Error Unbuildable_Location;
extern const Error Unreachable_Location;
extern const Error Out_Of_Range;
extern const Error Unable_To_Hit;
extern const Error Access_Denied;
extern const Error File_Not_Found;
extern const Error Invalid_Parameter;
extern const Error None;
extern const Error Unknown;
Error getError(std::string name);
const std::set<Error>& allErrors();
// Builds the name look-ups; BWAPI_init does it for every table.
void init();
}  // namespace Errors

}  // namespace BWAPI
