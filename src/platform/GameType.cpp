#include "GameType.h"

#include <iterator>

#include "data/NamedTable.h"

// The game's own numbers for its game types, as a game's advertisement on
// Battle.net carries them (bnetdocs.org, "Game Statstrings": Melee 0x02 ...
// Top vs Bottom 0x0F, PGL 0x20). Unknown follows the last of them.

namespace BWAPI {
namespace {

using data::NamedEntry;

constexpr int UnknownId = 33;

constexpr NamedEntry entries[] = {
    {0, "None"},
    {2, "Melee"},
    {3, "Free For All"},
    {4, "One on One"},
    {5, "Capture The Flag"},
    {6, "Greed"},
    {7, "Slaughter"},
    {8, "Sudden Death"},
    {9, "Ladder"},
    {10, "Use Map Settings"},
    {11, "Team Melee"},
    {12, "Team Free For All"},
    {13, "Team Capture The Flag"},
    {15, "Top vs Bottom"},
    {32, "Pro Gamer League"},
    {UnknownId, "Unknown"},
};

const data::NamedTable<GameType>& table() {
    static const data::NamedTable<GameType> t(std::begin(entries), std::end(entries), UnknownId + 1,
                                              UnknownId);
    return t;
}

}  // namespace

const std::string& GameType::getName() const { return table().name(getID()); }
const char* GameType::c_str() const { return table().name(getID()).c_str(); }

namespace GameTypes {
const GameType Melee(2);
const GameType Free_For_All(3);
const GameType One_on_One(4);
const GameType Capture_The_Flag(5);
const GameType Greed(6);
const GameType Slaughter(7);
const GameType Sudden_Death(8);
const GameType Ladder(9);
const GameType Use_Map_Settings(10);
const GameType Team_Melee(11);
const GameType Team_Free_For_All(12);
const GameType Team_Capture_The_Flag(13);
const GameType Top_vs_Bottom(15);
const GameType Pro_Gamer_League(32);
const GameType None(0);
const GameType Unknown(UnknownId);

GameType getGameType(std::string name) { return table().find(name, Unknown); }
const std::set<GameType>& allGameTypes() { return table().all(); }
void init() { allGameTypes(); }
}  // namespace GameTypes

}  // namespace BWAPI
