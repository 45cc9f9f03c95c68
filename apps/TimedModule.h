#pragma once
#include <chrono>
#include <cstdint>

#include "BWAPI.h"
#include "FrameTimes.h"

// Stands between the host and a module and times every call into it. A
// frame's time is everything the module spent from one onFrame to the next,
// its events included, as tournament hosts count it.
class TimedModule : public BWAPI::AIModule {
public:
    explicit TimedModule(BWAPI::AIModule& inner) : inner(inner) {}

    const FrameTimes& frameTimes() const { return times; }
    std::int64_t totalNanoseconds() const { return total; }
    // onStart is counted on its own: tournaments give it a budget of its own,
    // and it would otherwise swamp the first frame's figure.
    std::int64_t onStartNanoseconds() const { return startTime; }
    // True while a call into the module is under way (for crash reports).
    static bool insideModule();
    // For calls into the module that its frame times leave out (the trace's
    // questions): a crash during them is still the module's.
    static void setInsideModule(bool on);

    void onStart() override;
    void onEnd(bool isWinner) override;
    void onFrame() override;
    void onSendText(std::string text) override;
    void onReceiveText(BWAPI::Player* player, std::string text) override;
    void onPlayerLeft(BWAPI::Player* player) override;
    void onNukeDetect(BWAPI::Position target) override;
    void onUnitDiscover(BWAPI::Unit* unit) override;
    void onUnitEvade(BWAPI::Unit* unit) override;
    void onUnitShow(BWAPI::Unit* unit) override;
    void onUnitHide(BWAPI::Unit* unit) override;
    void onUnitCreate(BWAPI::Unit* unit) override;
    void onUnitDestroy(BWAPI::Unit* unit) override;
    void onUnitMorph(BWAPI::Unit* unit) override;
    void onUnitRenegade(BWAPI::Unit* unit) override;
    void onSaveGame(std::string gameName) override;
    void onUnitComplete(BWAPI::Unit* unit) override;
    void onPlayerDropped(BWAPI::Player* player) override;

private:
    template <class Call>
    void timed(Call call);

    BWAPI::AIModule& inner;
    FrameTimes times;
    std::int64_t pending = 0;  // spent since the last frame ended
    std::int64_t total = 0;
    std::int64_t startTime = 0;
};
