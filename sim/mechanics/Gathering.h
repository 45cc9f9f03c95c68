#pragma once
#include <deque>
#include <vector>

#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// Workers mining minerals and gas as the game does: walk to the resource,
// wait while another worker is at it, mine, carry the load to the nearest
// own finished resource depot and go back. Only one worker mines a mineral
// field or is inside a refinery at a time, which is what limits a field or
// geyser once enough workers share it.
//
// Minerals follow the game's steps: a worker looks at its order only every
// OrderCheckFrames frames, so it notices that it reached its field or its
// depot, or that its work at the field is done, at its next look; a worker
// that finds its field taken turns to the nearest free field within
// BusyFieldSearchPixels, and queues at its own only when none is free; the
// queue hands the field to the next worker the moment the miner leaves.
// Workers pass through other units while they harvest, as in the game: the
// walk to and from the field is Movement's, whatever it does with others.
class Gathering {
public:
    explicit Gathering(Engine& engine) : engine(engine) {}
    // One frame of every gathering worker.
    void step();
    // Gather and Return Cargo.
    void order(SimUnit& unit, const BWAPI::UnitCommand& command);

    // How often a mineral gatherer looks at its order: the game runs such an
    // order once and then waits 8 frames before it runs it again.
    static constexpr int OrderCheckFrames = 9;
    // Work at a mineral field before the load is mined; its end is seen at
    // the worker's next look, so a field is held about 80 frames a load.
    static constexpr int MineralWorkFrames = 75;
    // How far (each way, a square around the worker) a worker that finds its
    // field taken looks for a free one: 8 tiles.
    static constexpr int BusyFieldSearchPixels = 8 * 32;
    static constexpr int GasHarvestFrames = 37;     // a worker inside a refinery
    static constexpr int Cargo = 8;                 // minerals or gas per trip
    static constexpr int DepletedGasCargo = 2;      // gas per trip from an empty geyser
    static constexpr int Reach = 0;                 // pixels between a worker's box and the resource's or depot's

    static bool isGatherOrder(BWAPI::Order order);
    // A worker given another order stops gathering at once; its load stays with it.
    void leave(SimUnit& worker);

private:
    struct Trip {
        int resource = -1;      // the field or refinery the worker mines
        int depot = -1;         // where it carries its load
        int timer = 0;          // frames of mining left
        int load = Cargo;       // what it carries (a full load unless the resource ran low)
        bool mining = false;    // holds its resource right now
        int nextLook = 0;       // frames until a mineral gatherer next looks at its order
        bool setOff = false;    // a mineral gatherer sets out on its next walk at its next look
    };

    Trip& tripOf(const SimUnit& worker);
    void work(SimUnit& worker, Trip& trip);
    bool looks(Trip& trip);
    void goToResource(SimUnit& worker, Trip& trip, bool looking);
    void arriveAtField(SimUnit& worker, Trip& trip, SimUnit& field);
    void waitOrMine(SimUnit& worker, Trip& trip, SimUnit& resource);
    bool takeField(SimUnit& worker, Trip& trip, SimUnit& field);
    void startMining(SimUnit& worker, Trip& trip, SimUnit& resource);
    void mine(SimUnit& worker, Trip& trip, bool looking);
    void carryHome(SimUnit& worker, Trip& trip, bool looking);
    void headHome(SimUnit& worker, Trip& trip);
    void deliver(SimUnit& worker, Trip& trip);
    void release(Trip& trip);
    void stopGathering(SimUnit& worker, Trip& trip);
    SimUnit* usableResource(const SimUnit& worker, int id) const;
    SimUnit* nearestField(BWAPI::Position near, int owner) const;
    SimUnit* freeFieldNear(const SimUnit& worker, const SimUnit& busy) const;
    SimUnit* nearestDepot(const SimUnit& worker) const;
    bool holdsResource(const SimUnit& resource, int worker) const;
    int firstWaiting(const SimUnit& field);

    Engine& engine;
    std::vector<Trip> trips;            // by worker id
    std::vector<int> holder;            // by resource id: the worker mining it, or -1
    std::vector<std::deque<int>> queues;  // by mineral field id: the workers waiting for it, first come first
};

}  // namespace sim
