#pragma once
#include <vector>

#include "BWAPI.h"

namespace sim {

class Engine;
struct SimUnit;

// Workers mining minerals and gas as the game does: walk to the resource,
// wait while another worker is at it, mine for the game's mining time, carry
// the load to the nearest own finished resource depot and go back. Only one
// worker mines a mineral field or is inside a refinery at a time, which is
// what limits a field or geyser once enough workers share it.
class Gathering {
public:
    explicit Gathering(Engine& engine) : engine(engine) {}
    // One frame of every gathering worker.
    void step();
    // Gather and Return Cargo.
    void order(SimUnit& unit, const BWAPI::UnitCommand& command);

    static constexpr int MineralMiningFrames = 80;  // a worker at a field until its load is mined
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
    };

    Trip& tripOf(const SimUnit& worker);
    void work(SimUnit& worker, Trip& trip);
    void goToResource(SimUnit& worker, Trip& trip);
    void waitOrMine(SimUnit& worker, Trip& trip, SimUnit& resource);
    void mine(SimUnit& worker, Trip& trip);
    void carryHome(SimUnit& worker, Trip& trip);
    void headHome(SimUnit& worker, Trip& trip);
    void deliver(SimUnit& worker, Trip& trip);
    void release(Trip& trip);
    void stopGathering(SimUnit& worker, Trip& trip);
    SimUnit* usableResource(const SimUnit& worker, int id) const;
    SimUnit* nearestField(BWAPI::Position near, int owner) const;
    SimUnit* nearestDepot(const SimUnit& worker) const;
    bool holdsResource(const SimUnit& resource, int worker) const;

    Engine& engine;
    std::vector<Trip> trips;            // by worker id
    std::vector<int> holder;            // by resource id: the worker mining it, or -1
};

}  // namespace sim
