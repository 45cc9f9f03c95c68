#include "PlayerType.h"

#include <iterator>

#include "data/NamedTable.h"

// The game's own numbers for a seat's kind, as its lobby sends them
// (bnetdocs.org, "SCGP_SLOTUPDATE": human 0x02, rescuable 0x03, computer
// 0x05, open 0x06, neutral 0x07, closed 0x08); 1, 10 and 11 are the game's
// computer slot and the seats left by a person or a computer.

namespace BWAPI {
namespace {

using data::NamedEntry;

constexpr int UnknownId = 12;

constexpr NamedEntry entries[] = {
    {0, "None"},
    {1, "Computer"},
    {2, "Player"},
    {3, "RescuePassive"},
    {5, "EitherPreferComputer"},
    {6, "EitherPreferHuman"},
    {7, "Neutral"},
    {8, "Closed"},
    {10, "PlayerLeft"},
    {11, "ComputerLeft"},
    {UnknownId, "Unknown"},
};

const data::NamedTable<PlayerType>& table() {
    static const data::NamedTable<PlayerType> t(std::begin(entries), std::end(entries), UnknownId + 1,
                                                UnknownId);
    return t;
}

}  // namespace

const std::string& PlayerType::getName() const { return table().name(getID()); }
const char* PlayerType::c_str() const { return table().name(getID()).c_str(); }

namespace PlayerTypes {
const PlayerType None(0);
const PlayerType Computer(1);
const PlayerType Player(2);
const PlayerType RescuePassive(3);
const PlayerType EitherPreferComputer(5);
const PlayerType EitherPreferHuman(6);
const PlayerType Neutral(7);
const PlayerType Closed(8);
const PlayerType PlayerLeft(10);
const PlayerType ComputerLeft(11);
const PlayerType Unknown(UnknownId);

PlayerType getPlayerType(std::string name) { return table().find(name, Unknown); }
const std::set<PlayerType>& allPlayerTypes() { return table().all(); }
void init() { allPlayerTypes(); }
}  // namespace PlayerTypes

}  // namespace BWAPI
