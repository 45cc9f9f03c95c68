#include "Event.h"

namespace BWAPI {

Event Event::ofUnit(EventType::Enum type, Unit* unit) { return Event().setType(type).setUnit(unit); }

Event Event::MatchStart() { return Event().setType(EventType::MatchStart); }
Event Event::MatchEnd(bool isWinner) { return Event().setType(EventType::MatchEnd).setWinner(isWinner); }
Event Event::MatchFrame() { return Event().setType(EventType::MatchFrame); }
Event Event::MenuFrame() { return Event().setType(EventType::MenuFrame); }
Event Event::SendText(const char* text) { return Event().setType(EventType::SendText).setText(text); }
Event Event::ReceiveText(Player* player, const char* text) {
    return Event().setType(EventType::ReceiveText).setPlayer(player).setText(text);
}
Event Event::PlayerLeft(Player* player) { return Event().setType(EventType::PlayerLeft).setPlayer(player); }
Event Event::PlayerDropped(Player* player) {
    return Event().setType(EventType::PlayerDropped).setPlayer(player);
}
Event Event::NukeDetect(Position target) {
    return Event().setType(EventType::NukeDetect).setPosition(target);
}
Event Event::UnitDiscover(Unit* unit) { return ofUnit(EventType::UnitDiscover, unit); }
Event Event::UnitEvade(Unit* unit) { return ofUnit(EventType::UnitEvade, unit); }
Event Event::UnitShow(Unit* unit) { return ofUnit(EventType::UnitShow, unit); }
Event Event::UnitHide(Unit* unit) { return ofUnit(EventType::UnitHide, unit); }
Event Event::UnitCreate(Unit* unit) { return ofUnit(EventType::UnitCreate, unit); }
Event Event::UnitDestroy(Unit* unit) { return ofUnit(EventType::UnitDestroy, unit); }
Event Event::UnitMorph(Unit* unit) { return ofUnit(EventType::UnitMorph, unit); }
Event Event::UnitRenegade(Unit* unit) { return ofUnit(EventType::UnitRenegade, unit); }
Event Event::SaveGame(const char* gameName) { return Event().setType(EventType::SaveGame).setText(gameName); }
Event Event::UnitComplete(Unit* unit) { return ofUnit(EventType::UnitComplete, unit); }

bool Event::operator==(const Event& o) const {
    return type == o.type && position == o.position && text == o.text && unit == o.unit &&
           player == o.player && winner == o.winner;
}

}  // namespace BWAPI
