#pragma once
#include <string>

#include "EventType.h"
#include "Position.h"

namespace BWAPI {

class Player;
class Unit;

// One callback of a frame as a value, for modules that read
// Game::getEvents instead of overriding the AIModule callbacks.
class Event {
public:
    Event() = default;

    static Event MatchStart();
    static Event MatchEnd(bool isWinner);
    static Event MatchFrame();
    static Event MenuFrame();
    static Event SendText(const char* text = nullptr);
    static Event ReceiveText(Player* player, const char* text = nullptr);
    static Event PlayerLeft(Player* player);
    static Event PlayerDropped(Player* player);
    static Event NukeDetect(Position target);
    static Event UnitDiscover(Unit* unit);
    static Event UnitEvade(Unit* unit);
    static Event UnitShow(Unit* unit);
    static Event UnitHide(Unit* unit);
    static Event UnitCreate(Unit* unit);
    static Event UnitDestroy(Unit* unit);
    static Event UnitMorph(Unit* unit);
    static Event UnitRenegade(Unit* unit);
    static Event SaveGame(const char* gameName = nullptr);
    static Event UnitComplete(Unit* unit);

    EventType::Enum getType() const { return type; }
    Position getPosition() const { return position; }
    const std::string& getText() const { return text; }
    Unit* getUnit() const { return unit; }
    Player* getPlayer() const { return player; }
    bool isWinner() const { return winner; }

    Event& setType(EventType::Enum t) {
        type = t;
        return *this;
    }
    Event& setPosition(Position p) {
        position = p;
        return *this;
    }
    // A null text reads as the empty text.
    Event& setText(const char* t) {
        text = t ? t : "";
        return *this;
    }
    Event& setUnit(Unit* u) {
        unit = u;
        return *this;
    }
    Event& setPlayer(Player* p) {
        player = p;
        return *this;
    }
    Event& setWinner(bool w) {
        winner = w;
        return *this;
    }

    bool operator==(const Event& o) const;

private:
    static Event ofUnit(EventType::Enum type, Unit* unit);

    EventType::Enum type = EventType::None;
    Position position = Positions::None;
    std::string text;
    Unit* unit = nullptr;
    Player* player = nullptr;
    bool winner = false;
};

}  // namespace BWAPI
