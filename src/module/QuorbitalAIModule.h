#pragma once
#include <memory>
#include <string>

#include "BWAPI.h"
#include "logging/AiLogger.h"
#include "logging/Profiler.h"
#include "market/Adjuntant.h"
#include "world/Environment.h"

// The module object the host drives for one game. In a live game it owns the
// world model, the task market, the logger and its profiler; in a replay it
// owns nothing and only prints what happens and shows the diagnostics.
class QuorbitalAIModule : public BWAPI::AIModule {
public:
    QuorbitalAIModule() = default;
    // Releases what onEnd did not get to (a host may unload without it).
    ~QuorbitalAIModule() override;

    void onStart() override;
    void onEnd(bool isWinner) override;
    void onFrame() override;
    void onSendText(std::string text) override;
    void onReceiveText(BWAPI::Player* player, std::string text) override;
    void onNukeDetect(BWAPI::Position target) override;
    void onUnitDiscover(BWAPI::Unit* unit) override;
    void onUnitShow(BWAPI::Unit* unit) override;
    void onUnitCreate(BWAPI::Unit* unit) override;
    void onUnitDestroy(BWAPI::Unit* unit) override;
    void onUnitMorph(BWAPI::Unit* unit) override;
    void onUnitRenegade(BWAPI::Unit* unit) override;
    void onSaveGame(std::string gameName) override;

    // What the module holds; all null before onStart, after onEnd and in a replay.
    Environment* getEnvironment() const { return environment.get(); }
    const Adjuntant* getAdjuntant() const { return adjuntant.get(); }
    const AiLogger* getLogger() const { return logger.get(); }
    const Profiler* getProfiler() const { return profiler.get(); }
    // The live tasks as TaskReport's JSON text; "[]" while there is no market.
    std::string taskReport() const;

    bool isShowingBullets() const { return showBullets; }
    bool isShowingVisibility() const { return showVisibility; }
    bool isShowingTasks() const { return showTasks; }
    bool isShowingAgents() const { return showAgents; }

private:
    // Destroys the owned objects so that every profiler reports through a
    // logger that still exists.
    void releaseObjects();
    bool isOwn(BWAPI::Unit* unit) const;
    bool isPlaying() const;
    // Game time "mm:ss: owner verb a type" for a building in a replay.
    static void announceBuilding(BWAPI::Unit* unit, const char* verb);
    void listReplayPlayers();
    // The tasks' and the agents' own displays, for those switched on.
    void drawStatusDisplays();
    // Runs one call under the module's timer of that label.
    template <class Work>
    void timed(const char* label, Work work);

    std::unique_ptr<Environment> environment;
    std::unique_ptr<Adjuntant> adjuntant;
    std::unique_ptr<AiLogger> logger;
    std::unique_ptr<Profiler> profiler;
    bool showBullets = false;
    bool showVisibility = false;
    // Toggle the tasks' and the agents' own status displays each frame.
    bool showTasks = false;
    bool showAgents = false;
};
