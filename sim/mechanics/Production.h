#pragma once
#include <vector>

#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// What players build: structures put up by an SCV, add-ons, trained units,
// research and upgrades, and the changes of state a building or a tank goes
// through (lift-off and landing, siege mode). Prices are paid when the work
// starts (structures: when the SCV lays the foundation) and given back when
// it is cancelled.
class Production {
public:
    explicit Production(Engine& engine) : engine(engine) {}
    // One frame: construction, training, research, upgrades and transitions advance.
    void step();
    // Build, Build Addon, Train, Research, Upgrade, rally points, Repair,
    // Halt and Cancel, Siege and Unsiege, Lift and Land.
    void order(SimUnit& unit, const BWAPI::UnitCommand& command);

    static constexpr int SiegeFrames = 72;          // a tank changing between its two modes
    static constexpr int StartHitPointsDivisor = 10; // a new foundation has a tenth of its hit points
    static constexpr int CancelRefundPercent = 75;   // what a cancelled structure gives back
    static constexpr int SiteWaitFrames = 48;        // a builder waits this long for its site to clear
    static constexpr int Reach = 8;                  // pixels between an SCV's box and the structure it works on
    // Frames the host shows work at its full time before counting down, and
    // at 0 before it is done (see Work).
    static constexpr int TrainHold = 1, TrainLinger = 0, NuclearMissileLinger = 1;
    static constexpr int BuildHold = 1, BuildLinger = 0;
    static constexpr int ResearchHold = 0, ResearchLinger = 1;

    // A structure or add-on's hit points after `elapsed` of its build frames.
    static int hitPointsAt(BWAPI::UnitType type, int elapsed);
    // Where the building's add-on of that type stands: against its right
    // side, flush with its bottom.
    static BWAPI::TilePosition addonTile(const SimUnit& building, BWAPI::UnitType addon);
    // Joins a building and a finished add-on of its kind and owner that
    // stands at its add-on place, whichever of the two is given: units put
    // down by hand stand as if the building had built the add-on.
    void joinAddon(SimUnit& unit);

private:
    // Work in progress is shown as the real host shows it: the full time for
    // `hold` frames, then a countdown to 0, then 0 for `linger` frames; the
    // frame after that the work is done.
    struct Work {
        int timer = 0;          // frames left of a siege transition, or waited at a blocked site
        int attempts = 0;       // walks to a site that ended short of it
        int laidAt = -1;        // the frame a structure's foundation was laid
        int doneAt = -1;        // the frame a builder's structure was finished
        int hold = 0;
        int linger = 0;
        BWAPI::UnitType pendingAddon = BWAPI::UnitTypes::None;  // ordered, not yet on the ground
    };
    static bool countDown(Work& work, int& remaining);

    Work& workOf(const SimUnit& unit);
    // Orders
    void orderBuild(SimUnit& worker, BWAPI::UnitType type, BWAPI::TilePosition tile);
    void orderAddon(SimUnit& building, BWAPI::UnitType type);
    void orderTrain(SimUnit& producer, BWAPI::UnitType type);
    void orderResearch(SimUnit& building, BWAPI::TechType tech);
    void orderUpgrade(SimUnit& building, BWAPI::UpgradeType upgrade);
    void orderRepair(SimUnit& worker, SimUnit* target);
    void cancelTraining(SimUnit& producer, int slot);
    void cancelStructure(SimUnit& structure);
    void cancelResearch(SimUnit& building);
    void cancelUpgrade(SimUnit& building);
    // Frames
    void walkToSite(SimUnit& worker);
    void layFoundation(SimUnit& worker, BWAPI::TilePosition tile);
    void walkToRepair(SimUnit& worker);
    void construct(SimUnit& structure);
    void completeStructure(SimUnit& structure);
    void stepOut(SimUnit& worker);
    void stall(SimUnit& structure);
    void repair(SimUnit& worker, SimUnit& target);
    void train(SimUnit& producer);
    void startNextInQueue(SimUnit& producer);
    bool startTraining(SimUnit& producer);
    void placeAddon(SimUnit& building);
    void dropAddon(SimUnit& building);
    void research(SimUnit& building);
    void upgrade(SimUnit& building);
    void changeMode(SimUnit& tank);
    void land(SimUnit& building);
    void orphanAddon(SimUnit& addon);
    void attachAddon(SimUnit& building, SimUnit& addon);
    void leaveAddon(SimUnit& building);
    void takeAddonBeside(SimUnit& building);
    SimUnit* addonLeftBeside(const SimUnit& building) const;
    void stopWork(SimUnit& building);
    // Helpers
    void pay(int player, int minerals, int gas);
    void refund(int player, int minerals, int gas, int percent = 100);
    void releaseBuilder(SimUnit& worker);
    bool builderAtWork(const SimUnit& structure, const SimUnit* worker) const;
    static BWAPI::TilePosition siteOf(BWAPI::Position centre, BWAPI::UnitType type);
    static BWAPI::Position centreOf(BWAPI::TilePosition tile, BWAPI::UnitType type);
    SimUnit* geyserAt(BWAPI::TilePosition tile) const;

    Engine& engine;
    std::vector<Work> works;   // by unit id
};

}  // namespace sim
