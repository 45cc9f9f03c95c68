#include "Error.h"

#include <iterator>

#include "data/NamedTable.h"

// The host's error codes, numbered in the order it declares them.

namespace BWAPI {
namespace {

using data::NamedEntry;

constexpr int UnknownId = 27;

constexpr NamedEntry entries[] = {
    {0, "Unit Does Not Exist"},
    {1, "Unit Not Visible"},
    {2, "Unit Not Owned"},
    {3, "Unit Busy"},
    {4, "Incompatible UnitType"},
    {5, "Incompatible TechType"},
    {6, "Incompatible State"},
    {7, "Already Researched"},
    {8, "Fully Upgraded"},
    {9, "Currently Researching"},
    {10, "Currently Upgrading"},
    {11, "Insufficient Minerals"},
    {12, "Insufficient Gas"},
    {13, "Insufficient Supply"},
    {14, "Insufficient Energy"},
    {15, "Insufficient Tech"},
    {16, "Insufficient Ammo"},
    {17, "Insufficient Space"},
    {18, "Invalid Tile Position"},
    {19, "Unbuildable Location"},
    {20, "Unreachable Location"},
    {21, "Out Of Range"},
    {22, "Unable To Hit"},
    {23, "Access Denied"},
    {24, "File Not Found"},
    {25, "Invalid Parameter"},
    {26, "None"},
    {27, "Unknown"},
};
static_assert(std::size(entries) == UnknownId + 1, "every error id has a name");

const data::NamedTable<Error>& table() {
    static const data::NamedTable<Error> t(std::begin(entries), std::end(entries), UnknownId + 1, UnknownId);
    return t;
}

}  // namespace

std::string Error::toString() const { return table().name(getID()); }
const char* Error::c_str() const { return table().name(getID()).c_str(); }

namespace Errors {
const Error Unit_Does_Not_Exist(0);
const Error Unit_Not_Visible(1);
const Error Unit_Not_Owned(2);
const Error Unit_Busy(3);
const Error Incompatible_UnitType(4);
const Error Incompatible_TechType(5);
const Error Incompatible_State(6);
const Error Already_Researched(7);
const Error Fully_Upgraded(8);
const Error Currently_Researching(9);
const Error Currently_Upgrading(10);
const Error Insufficient_Minerals(11);
const Error Insufficient_Gas(12);
const Error Insufficient_Supply(13);
const Error Insufficient_Energy(14);
const Error Insufficient_Tech(15);
const Error Insufficient_Ammo(16);
const Error Insufficient_Space(17);
const Error Invalid_Tile_Position(18);
const Error Unbuildable_Location(19);
const Error Unreachable_Location(20);
const Error Out_Of_Range(21);
const Error Unable_To_Hit(22);
const Error Access_Denied(23);
const Error File_Not_Found(24);
const Error Invalid_Parameter(25);
const Error None(26);
const Error Unknown(UnknownId);

Error getError(std::string name) { return table().find(name, Unknown); }
const std::set<Error>& allErrors() { return table().all(); }
void init() { allErrors(); }
}  // namespace Errors

}  // namespace BWAPI
