#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "BWAPI.h"
#include "engine/SeedSequence.h"

namespace sim {

class Engine;
struct SimUnit;

// A hostile host, in bounded doses: it refuses a share of the orders, kills
// a unit of either side now and then, hands a unit to the other side,
// pauses and resumes the game, and types awkward chat at every seat. Its
// own random sequence decides everything, so the engine's sequence is left
// alone and the same match and chaos seeds give the same match.
class Chaos {
public:
    // One order in this many is refused.
    static constexpr unsigned RefusalShare = 10;
    // Frames between two happenings of a kind: at least the first figure,
    // at most the sum of both.
    static constexpr int KillGap = 240, KillSpread = 960;           // 1.2 to 6 a game minute
    static constexpr int HandOverGap = 720, HandOverSpread = 1440;  // 0.7 to 2 a game minute
    static constexpr int PauseGap = 1440, PauseSpread = 2880;
    static constexpr int ChatGap = 240, ChatSpread = 720;
    // A pause lasts this many of the host's frames, at least and at most.
    static constexpr int ShortestPause = 12, LongestPause = 96;

    // What the chaos did so far, for the tests and the record.
    struct Tally {
        int refusedOrders = 0;
        int kills = 0;
        int handOvers = 0;
        int pauses = 0;
        int chatLines = 0;
    };

    Chaos(Engine& engine, std::uint64_t seed);

    // Called once an order has passed the rules: a reason to refuse it
    // anyway, or Errors::None.
    BWAPI::Error refusal(const BWAPI::UnitCommand& command);
    // Called once a frame, after the game's rules and before the events
    // are worked out, so that what it does reaches the players this frame.
    void act();

    const Tally& tally() const { return counts; }
    // The chat lines it types, in the order it picks from.
    static const std::vector<std::string>& chatLines();

private:
    int nextAfter(int gap, int spread);
    void pauseOrResume();
    void killSomeUnit();
    void handOverSomeUnit();
    void typeChat();
    // The live units of the seated players that pass the test, by id.
    template <class Keep>
    std::vector<SimUnit*> candidates(Keep keep) const;

    Engine& engine;
    SeedSequence random;
    int nextKill;
    int nextHandOver;
    int nextPause;
    int nextChat;
    // Host frames left of the pause the chaos began; 0 when it began none.
    int pauseLeft = 0;
    Tally counts;
};

}  // namespace sim
