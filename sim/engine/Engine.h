#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BWAPI.h"
#include "engine/Event.h"
#include "engine/PlayerSetup.h"
#include "engine/Records.h"
#include "engine/SeedSequence.h"
#include "engine/SimBullet.h"
#include "engine/SimPlayer.h"
#include "engine/SimUnit.h"
#include "engine/Terrain.h"
#include "engine/Vision.h"
#include "map/MapData.h"
#include "mechanics/Mechanics.h"

namespace sim {

class Chaos;
class GameView;

// The stand-in host: one match of the game, headless and deterministic.
// Each player sees it through its own GameView; modules attached to players
// receive their callbacks in frame order from advance().
class Engine {
public:
    // Seats the players in order (ids 0, 1, ...), each in its own force and
    // enemies of each other, and a neutral player after them.
    Engine(MapData map, const std::vector<PlayerSetup>& players);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- The map and the clock ---
    const MapData& map() const { return mapData; }
    const Terrain& terrain() const { return ground; }
    int frame() const { return frameCount; }
    void setFrame(int frame) { frameCount = frame; }
    bool isReplay() const { return replay; }
    void setReplay(bool on) { replay = on; }
    bool isPaused() const { return paused; }
    void setPaused(bool on) { paused = on; }

    // --- Players ---
    int playerCount() const { return int(players.size()); }  // the neutral player included
    int neutralPlayer() const { return int(players.size()) - 1; }
    SimPlayer& player(int id) { return players[size_t(id)]; }
    const SimPlayer& player(int id) const { return players[size_t(id)]; }
    const std::vector<SimForce>& forces() const { return forceList; }
    bool isEnemy(int a, int b) const;
    void setAlliance(int a, int b, bool allied);
    Vision& vision(int player) { return visions[size_t(player)]; }
    const Vision& vision(int player) const { return visions[size_t(player)]; }
    // A player who sees the whole map, always (for tests and observers).
    void setFullVision(int player, bool on);

    // --- Units ---
    // Creates a unit with full hit points, shields and starting energy; the
    // creation reaches the players as events on their next delivery.
    SimUnit& createUnit(int owner, BWAPI::UnitType type, BWAPI::Position centre);
    // Creates the mineral fields and geysers the map lists, owned by neutral.
    void createMapResources();
    // The melee opening: a Command Center and four workers at each player's
    // start location, 50 minerals and the depot's supply.
    void setUpMeleeStart(unsigned seed);
    // The match's random sequence, for every rule that draws (the spread
    // of weapon cooldowns): set from the seed of the melee start, from a
    // fixed seed in a game put together by hand, so the same seed gives
    // the same match.
    SeedSequence& random() { return matchRandom; }
    void killUnit(SimUnit& unit);
    void morphUnit(SimUnit& unit, BWAPI::UnitType type);
    void changeOwner(SimUnit& unit, int newOwner);
    // A structure or add-on whose construction has just ended.
    void noteCompleted(const SimUnit& unit);
    // Counts a unit the player made during the match (nothing for the
    // neutral player, spells or the opening's units).
    void countProduced(int owner, BWAPI::UnitType type);
    SimUnit* unit(int id) { return id >= 0 && size_t(id) < unitList.size() ? unitList[size_t(id)].get() : nullptr; }
    const SimUnit* unit(int id) const {
        return id >= 0 && size_t(id) < unitList.size() ? unitList[size_t(id)].get() : nullptr;
    }
    const std::vector<std::unique_ptr<SimUnit>>& units() const { return unitList; }
    // The host's bullet table: a fixed number of slots, free ones not existing.
    static constexpr int BulletSlots = 100;
    std::vector<SimBullet>& bullets() { return bulletList; }
    const std::vector<SimBullet>& bullets() const { return bulletList; }
    // Grows whenever a unit appears, dies or changes hands, or what a player
    // can access or see of a unit changes: views rebuild their unit sets
    // only when it moved.
    unsigned version() const { return stateVersion; }
    void touch() { ++stateVersion; }
    // Refreshes each player's supply from the units it owns.
    void recountSupply(int player);

    // --- What a player can know ---
    bool isVisibleTo(int player, const SimUnit& unit) const {
        if (!unit.alive) return false;
        if (unit.owner == player) return true;
        if (unit.isLoaded()) return false;
        return visions[size_t(player)].isVisible(unit.position.x() / 32, unit.position.y() / 32);
    }
    bool isDetectedBy(int player, const SimUnit& unit) const;
    // A replay shows everything: every unit alive is accessible to its viewer.
    // So does complete map information, for the player who asked for it.
    bool isAccessibleTo(int player, const SimUnit& unit) const {
        return unit.alive && (unit.owner == player || replay || completeInformation[size_t(player)] ||
                              isVisibleTo(player, unit));
    }
    // Every unit alive becomes accessible to the player, seen or not.
    void setCompleteInformation(int player, bool on);
    // Brings every player's sight up to date with its units.
    void updateVision();

    Mechanics& mechanics() { return rules; }

    // --- Orders ---
    bool canIssue(int player, const BWAPI::UnitCommand& command) const;
    // Why the host would refuse the order now; Errors::None when it would take it.
    BWAPI::Error check(int player, const BWAPI::UnitCommand& command) const;
    // Records the order; applies it when the host would accept it.
    bool issue(int player, const BWAPI::UnitCommand& command);
    // Why the last order given through issue was refused, or Errors::None.
    BWAPI::Error lastRefusal() const { return refusal; }
    // Makes every later order of this kind be refused (tests).
    void refuseCommand(BWAPI::UnitCommandType type) { refused.insert(type); }
    // Every order given, kept only once asked for (tests): a match's orders
    // would grow without bound, and each unit keeps its last one itself.
    void keepOrderLog() { loggingOrders = true; }
    const std::vector<OrderRecord>& orders() const { return orderLog; }

    // --- A hostile host ---
    // From now on the host refuses some orders, kills and hands over units,
    // pauses and types chat, as the chaos of this seed decides.
    void enableChaos(std::uint64_t seed);
    // Null unless chaos was enabled.
    const Chaos* chaos() const { return hostility.get(); }

    // --- Text and drawing ---
    void print(int player, const std::string& text);
    // Chat to everyone, or to the sender's allies only.
    void sendChat(int player, const std::string& text, bool alliesOnly = false);
    // Text typed by the person at a player's seat (reaches onSendText).
    void typeText(int player, const std::string& text);
    void draw(int player, const DrawRecord& drawing);
    // Printed and chatted lines are kept only once asked for (tests, the
    // trace, which forgets them once written): a match's text would grow
    // without bound. The text listener hears every line either way.
    void keepTextLog() { loggingText = true; }
    void forgetText() {
        screenLog.clear();
        chatLog.clear();
    }
    const std::vector<TextRecord>& screenText() const { return screenLog; }
    const std::vector<TextRecord>& chat() const { return chatLog; }
    const std::vector<DrawRecord>& drawings(int player) const { return drawingLists[size_t(player)]; }
    using TextListener = std::function<void(const TextRecord& line, bool isChat)>;
    void setTextListener(TextListener listener) { textListener = std::move(listener); }

    // --- Modules and the match ---
    GameView& view(int player);
    // The module gets this player's callbacks; the caller keeps ownership.
    void attachModule(int player, BWAPI::AIModule* module);
    BWAPI::AIModule* module(int player) const { return modules[size_t(player)]; }
    // Runs one frame: on the first call the modules' onStart, then the
    // events each player has waiting and its onFrame. The clock then moves on.
    void advance();
    void leaveGame(int player);
    // Ends the match: each module's onEnd with whether its player won.
    void end();
    bool isOver() const { return over; }
    bool hasStarted() const { return started; }
    // True while the modules get this frame's events and onFrame.
    bool modulesAreRunning() const { return modulesRunning; }
    // The techs each player has from the start, without research.
    static const std::set<BWAPI::TechType>& startingTechs();
    bool hasEnded() const { return ended; }
    void queueEvent(int player, Event event);
    // Ends the match once the players still in it are all allies; the
    // rest have left or been defeated.
    void decideByLeaving();
    // Hears every event as it is delivered to a player's module (records, tests).
    using EventListener = std::function<void(int player, const Event& event)>;
    void setEventListener(EventListener listener) { eventListener = std::move(listener); }

private:
    void seatPlayers(const std::vector<PlayerSetup>& setups);
    void recordText(std::vector<TextRecord>& log, int player, const std::string& text, bool chat);
    void startModules();
    void deliverEvents(int player);
    bool trackAccessibility();
    void recordHappening(EventType type, const SimUnit& unit);
    bool refreshSight();

    // What one unit adds to its owner's sight and detection; a unit's share
    // is taken back and added anew only when it changed.
    struct SightShare {
        bool active = false;
        int player = -1;
        BWAPI::Position position;
        int sightRange = 0;
        int detectionRange = 0;   // 0: no detector
        bool operator==(const SightShare& o) const {
            return active == o.active && (!active || (player == o.player && position == o.position &&
                                                      sightRange == o.sightRange && detectionRange == o.detectionRange));
        }
    };
    SightShare shareOf(const SimUnit& unit) const;

    MapData mapData;
    Terrain ground;
    Mechanics rules{*this};
    int frameCount = 0;
    SeedSequence matchRandom{0};
    bool replay = false;
    bool paused = false;
    bool started = false;
    bool over = false;
    bool ended = false;
    bool modulesRunning = false;

    std::vector<SimPlayer> players;
    std::vector<SimForce> forceList;
    std::vector<Vision> visions;
    std::vector<bool> fullVision;
    std::vector<char> completeInformation;  // by player
    std::vector<SightShare> sightShares;              // by unit id
    std::vector<std::unique_ptr<SimUnit>> unitList;  // indexed by id; dead units stay
    std::vector<SimBullet> bulletList = std::vector<SimBullet>(BulletSlots);

    std::vector<std::unique_ptr<GameView>> views;
    std::vector<BWAPI::AIModule*> modules;
    std::vector<std::vector<Event>> pendingEvents;
    // Creations, deaths, morphs and changes of owner since the last delivery,
    // in the order they happened; each player hears of those it can see.
    std::vector<Event> happenings;
    unsigned stateVersion = 0;
    // Per player and unit: what the player could see of it at the last check.
    std::vector<std::vector<std::uint8_t>> knownState;

    std::unique_ptr<Chaos> hostility;
    std::set<BWAPI::UnitCommandType> refused;
    std::vector<OrderRecord> orderLog;
    bool loggingOrders = false;
    BWAPI::Error refusal = BWAPI::Errors::None;
    std::vector<TextRecord> screenLog;
    std::vector<TextRecord> chatLog;
    bool loggingText = false;
    std::vector<std::vector<DrawRecord>> drawingLists;
    TextListener textListener;
    EventListener eventListener;
};

}  // namespace sim
