#pragma once
#include <set>
#include <string>

#include "TypeId.h"

namespace BWAPI {

// Who holds a player's seat: a person, the computer, nobody.
class PlayerType : public TypeId<PlayerType> {
public:
    constexpr PlayerType() : TypeId(0) {}  // PlayerTypes::None
    // From a bare id, as the real host allows.
    constexpr PlayerType(int id) : TypeId(id) {}
    const std::string& getName() const;
    const char* c_str() const;
};

namespace PlayerTypes {
extern const PlayerType None;
extern const PlayerType Computer;
extern const PlayerType Player;
extern const PlayerType RescuePassive;
extern const PlayerType EitherPreferComputer;
extern const PlayerType EitherPreferHuman;
extern const PlayerType Neutral;
extern const PlayerType Closed;
extern const PlayerType PlayerLeft;
extern const PlayerType ComputerLeft;
extern const PlayerType Unknown;
PlayerType getPlayerType(std::string name);
const std::set<PlayerType>& allPlayerTypes();
// Builds the name look-ups; BWAPI_init does it for every table.
void init();
}  // namespace PlayerTypes

}  // namespace BWAPI
