#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

// The kind of game chosen in the lobby.
class GameType : public TypeId<GameType> {
public:
    constexpr GameType() : TypeId(0) {}  // GameTypes::None
    // From a bare id, as the real host allows.
    constexpr GameType(int id) : TypeId(id) {}
    const std::string& getName() const;
    const char* c_str() const;
};

namespace GameTypes {
extern const GameType Melee;
extern const GameType Free_For_All;
extern const GameType One_on_One;
extern const GameType Capture_The_Flag;
extern const GameType Greed;
extern const GameType Slaughter;
extern const GameType Sudden_Death;
extern const GameType Ladder;
extern const GameType Use_Map_Settings;
extern const GameType Team_Melee;
extern const GameType Team_Free_For_All;
extern const GameType Team_Capture_The_Flag;
extern const GameType Top_vs_Bottom;
extern const GameType Pro_Gamer_League;
extern const GameType None;
extern const GameType Unknown;
GameType getGameType(std::string name);
const std::set<GameType>& allGameTypes();
// Builds the name look-ups; BWAPI_init does it for every table.
void init();
}  // namespace GameTypes

}  // namespace BWAPI
