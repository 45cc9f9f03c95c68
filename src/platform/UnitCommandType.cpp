/*
 * Gives unit command ids their names, turns names back into types and defines the named constants.
 * Both directions go through one table, built from the constexpr entries the first time table() is
 * called and kept until the program ends. A type object carries its id and asks the table for the
 * name by that id. Calling init() does the building early, so that a later look-up does not pay
 * for it.
 */
#include "UnitCommandType.h"

#include <iterator>

#include "data/NamedTable.h"

// The host's unit command types, by id, with the names it gives them.

namespace BWAPI {
namespace {

using data::NamedEntry;

// Unknown is the highest id, so the number of ids is one more, 46; the asserts and the table's
// size both rest on this.
constexpr int UnknownId = 45;

constexpr NamedEntry entries[] = {
    {0, "Attack Move"},
    {1, "Attack Unit"},
    {2, "Build"},
    {3, "Build Addon"},
    {4, "Train"},
    {5, "Morph"},
    {6, "Research"},
    {7, "Upgrade"},
    {8, "Set Rally Position"},
    {9, "Set Rally Unit"},
    {10, "Move"},
    {11, "Patrol"},
    {12, "Hold Position"},
    {13, "Stop"},
    {14, "Follow"},
    {15, "Gather"},
    {16, "Return Cargo"},
    {17, "Repair"},
    {18, "Burrow"},
    {19, "Unburrow"},
    {20, "Cloak"},
    {21, "Decloak"},
    {22, "Siege"},
    {23, "Unsiege"},
    {24, "Lift"},
    {25, "Land"},
    {26, "Load"},
    {27, "Unload"},
    {28, "Unload All"},
    {29, "Unload All Position"},
    {30, "Right Click Position"},
    {31, "Right Click Unit"},
    {32, "Halt Construction"},
    {33, "Cancel Construction"},
    {34, "Cancel Addon"},
    {35, "Cancel Train"},
    {36, "Cancel Train Slot"},
    {37, "Cancel Morph"},
    {38, "Cancel Research"},
    {39, "Cancel Upgrade"},
    {40, "Use Tech"},
    {41, "Use Tech Position"},
    {42, "Use Tech Unit"},
    {43, "Place COP"},
    {44, "None"},
    {45, "Unknown"},
};
// Ids 0 to 45 make 46 entries. The check is on the number of rows alone, so a new command must
// also take the next free id, with Unknown moved up behind it.
static_assert(std::size(entries) == UnknownId + 1, "every command id has a name");
static_assert(BWAPI_UNIT_COMMAND_TYPE_COUNT == UnknownId + 1, "the count covers every id");

const data::NamedTable<UnitCommandType>& table() {
    // A static inside a function is built at the first call, and once even if threads race to it,
    // so static initialisers in other files can ask for names too.
    static const data::NamedTable<UnitCommandType> t(std::begin(entries), std::end(entries),
                                                     UnknownId + 1, UnknownId);
    return t;
}

}  // namespace

const std::string& UnitCommandType::getName() const { return table().name(getID()); }
// The pointer is into the string getName refers to, not into a temporary copy.
const char* UnitCommandType::c_str() const { return getName().c_str(); }

namespace UnitCommandTypes {
const UnitCommandType Attack_Move(0);
const UnitCommandType Attack_Unit(1);
const UnitCommandType Build(2);
const UnitCommandType Build_Addon(3);
const UnitCommandType Train(4);
const UnitCommandType Morph(5);
const UnitCommandType Research(6);
const UnitCommandType Upgrade(7);
const UnitCommandType Set_Rally_Position(8);
const UnitCommandType Set_Rally_Unit(9);
const UnitCommandType Move(10);
const UnitCommandType Patrol(11);
const UnitCommandType Hold_Position(12);
const UnitCommandType Stop(13);
const UnitCommandType Follow(14);
const UnitCommandType Gather(15);
const UnitCommandType Return_Cargo(16);
const UnitCommandType Repair(17);
const UnitCommandType Burrow(18);
const UnitCommandType Unburrow(19);
const UnitCommandType Cloak(20);
const UnitCommandType Decloak(21);
const UnitCommandType Siege(22);
const UnitCommandType Unsiege(23);
const UnitCommandType Lift(24);
const UnitCommandType Land(25);
const UnitCommandType Load(26);
const UnitCommandType Unload(27);
const UnitCommandType Unload_All(28);
const UnitCommandType Unload_All_Position(29);
const UnitCommandType Right_Click_Position(30);
const UnitCommandType Right_Click_Unit(31);
const UnitCommandType Halt_Construction(32);
const UnitCommandType Cancel_Construction(33);
const UnitCommandType Cancel_Addon(34);
const UnitCommandType Cancel_Train(35);
const UnitCommandType Cancel_Train_Slot(36);
const UnitCommandType Cancel_Morph(37);
const UnitCommandType Cancel_Research(38);
const UnitCommandType Cancel_Upgrade(39);
const UnitCommandType Use_Tech(40);
const UnitCommandType Use_Tech_Position(41);
const UnitCommandType Use_Tech_Unit(42);
const UnitCommandType Place_COP(43);
const UnitCommandType None(44);
// Shares id 0 with Attack_Move, so its getName gives "Attack Move"; the table has no entry for the
// second name.
const UnitCommandType Attack_Position(0);
const UnitCommandType Unknown(45);

UnitCommandType getUnitCommandType(std::string name) { return table().find(name, Unknown); }
const std::set<UnitCommandType>& allUnitCommandTypes() { return table().all(); }
void init() { table(); }
}  // namespace UnitCommandTypes

}  // namespace BWAPI
