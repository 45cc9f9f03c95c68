#include "Gathering.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "mechanics/Movement.h"
#include "mechanics/UnitFacts.h"

namespace sim {

using namespace BWAPI;

namespace {

constexpr int FieldSearchPixels = 12 * 32;  // how far a worker looks for another field when its own is gone

bool isMineralOrder(Order o) {
    return o == Orders::MoveToMinerals || o == Orders::WaitForMinerals || o == Orders::MiningMinerals ||
           o == Orders::ReturnMinerals;
}

bool isGasOrder(Order o) {
    return o == Orders::MoveToGas || o == Orders::WaitForGas || o == Orders::HarvestGas || o == Orders::ReturnGas;
}

void setOrder(SimUnit& u, Order order, int target) {
    u.order = order;
    u.orderTarget = u.target = target;
    u.orderTargetPosition = u.targetPosition = Positions::None;
}

}  // namespace

bool Gathering::isGatherOrder(Order o) { return isMineralOrder(o) || isGasOrder(o); }

Gathering::Trip& Gathering::tripOf(const SimUnit& worker) {
    if (trips.size() <= size_t(worker.id)) trips.resize(size_t(worker.id) + 1);
    return trips[size_t(worker.id)];
}

// --- Orders ---

void Gathering::order(SimUnit& u, const UnitCommand& c) {
    Trip& trip = tripOf(u);
    // The same Gather again changes nothing: the worker is at it already.
    if (c.type == UnitCommandTypes::Gather && c.target && c.target->getID() == trip.resource &&
        isGatherOrder(u.order))
        return;
    release(trip);
    trip.setOff = false;
    if (c.type == UnitCommandTypes::Gather) {
        SimUnit* resource = c.target ? engine.unit(c.target->getID()) : nullptr;
        if (!resource) return;
        bool gas = resource->type.isRefinery();
        trip.resource = resource->id;
        u.gatheringGas = gas;
        u.gatheringMinerals = !gas;
        // A worker still carrying a load takes it home first.
        if (u.carryingMinerals || u.carryingGas) {
            headHome(u, trip);
        } else {
            setOrder(u, gas ? Orders::MoveToGas : Orders::MoveToMinerals, resource->id);
        }
        return;
    }
    // Return Cargo: home with the load, then back to the resource it came from.
    u.gatheringGas = u.carryingGas;
    u.gatheringMinerals = u.carryingMinerals;
    headHome(u, trip);
}

// --- One frame ---

void Gathering::step() {
    const auto& units = engine.units();
    for (const auto& unit : units) {
        SimUnit& u = *unit;
        // Asked of every unit each frame: the type's flat facts first, as most are no workers.
        bool gathering = u.alive && UnitFacts::of(u.type).worker && isGatherOrder(u.order) && !u.isLoaded();
        if (!gathering) {
            if (size_t(u.id) < trips.size() && (trips[size_t(u.id)].mining || u.gatheringMinerals || u.gatheringGas))
                stopGathering(u, trips[size_t(u.id)]);
            continue;
        }
        work(u, tripOf(u));
    }
}

void Gathering::work(SimUnit& u, Trip& trip) {
    const Order o = u.order;
    // Gas keeps its pace: only mineral gatherers wait for their looks.
    const bool looking = isMineralOrder(o) ? looks(trip) : true;
    if (o == Orders::ReturnMinerals || o == Orders::ReturnGas) {
        carryHome(u, trip, looking);
    } else if (o == Orders::MiningMinerals || o == Orders::HarvestGas) {
        mine(u, trip, looking);
    } else {
        goToResource(u, trip, looking);
    }
}

// True on the frames the worker looks at its order: one in OrderCheckFrames.
bool Gathering::looks(Trip& trip) {
    if (trip.nextLook > 0) {
        --trip.nextLook;
        return false;
    }
    trip.nextLook = OrderCheckFrames - 1;
    return true;
}

// A worker that was ordered elsewhere lets go of its resource and stops
// counting as a gatherer; its load stays with it.
void Gathering::stopGathering(SimUnit& u, Trip& trip) {
    release(trip);
    trip.setOff = false;
    u.gatheringMinerals = false;
    u.gatheringGas = false;
}

void Gathering::leave(SimUnit& u) {
    if (isGatherOrder(u.order) || !(u.gatheringMinerals || u.gatheringGas)) return;
    stopGathering(u, tripOf(u));
}

// Lets go of the resource; a mineral field goes at once to the worker that
// has waited longest for it, as the game's queue hands it over.
void Gathering::release(Trip& trip) {
    if (!trip.mining) return;
    trip.mining = false;
    SimUnit* r = engine.unit(trip.resource);
    if (!r) return;
    if (size_t(r->id) < holder.size()) holder[size_t(r->id)] = -1;
    r->beingGathered = false;
    if (!r->alive || !r->type.isMineralField()) return;
    const int next = firstWaiting(*r);
    if (next < 0) return;
    queues[size_t(r->id)].pop_front();
    SimUnit& worker = *engine.unit(next);
    startMining(worker, tripOf(worker), *r);
}

bool Gathering::holdsResource(const SimUnit& resource, int worker) const {
    return size_t(resource.id) < holder.size() && holder[size_t(resource.id)] == worker;
}

// The field or the worker's own finished refinery it may mine, if still there.
SimUnit* Gathering::usableResource(const SimUnit& worker, int id) const {
    SimUnit* r = engine.unit(id);
    if (!r || !r->alive) return nullptr;
    if (r->type.isMineralField()) return r;
    return r->type.isRefinery() && r->owner == worker.owner && r->completed ? r : nullptr;
}

SimUnit* Gathering::nearestField(Position near, int owner) const {
    SimUnit* best = nullptr;
    int bestDistance = FieldSearchPixels + 1;
    for (const auto& r : engine.units()) {
        if (!r->alive || !r->type.isMineralField() || !engine.isAccessibleTo(owner, *r)) continue;
        int d = near.getApproxDistance(r->position);
        if (d < bestDistance) {
            best = r.get();
            bestDistance = d;
        }
    }
    return best;
}

// The nearest field that nobody mines within the search square around the
// worker, other than the busy one, that the worker sees and can walk to;
// the lowest id among equals.
SimUnit* Gathering::freeFieldNear(const SimUnit& worker, const SimUnit& busy) const {
    SimUnit* best = nullptr;
    int bestDistance = 0;
    const Position at = worker.position;
    for (const auto& r : engine.units()) {
        if (!r->alive || !r->type.isMineralField() || r.get() == &busy || r->beingGathered) continue;
        if (std::abs(r->position.x() - at.x()) > BusyFieldSearchPixels ||
            std::abs(r->position.y() - at.y()) > BusyFieldSearchPixels)
            continue;
        if (!engine.isAccessibleTo(worker.owner, *r) || !engine.terrain().hasPath(at, r->position)) continue;
        int d = at.getApproxDistance(r->position);
        if (!best || d < bestDistance) {
            best = r.get();
            bestDistance = d;
        }
    }
    return best;
}

SimUnit* Gathering::nearestDepot(const SimUnit& worker) const {
    SimUnit* best = nullptr;
    int bestDistance = 0;
    for (const auto& d : engine.units()) {
        if (!d->alive || d->owner != worker.owner || !d->type.isResourceDepot() || !d->completed || d->lifted)
            continue;
        int distance = boxDistance(worker, *d);
        if (!best || distance < bestDistance) {
            best = d.get();
            bestDistance = distance;
        }
    }
    return best;
}

// MoveTo / WaitFor: walk to the resource; when there, mine it or wait for it.
void Gathering::goToResource(SimUnit& u, Trip& trip, bool looking) {
    bool gas = isGasOrder(u.order);
    if (u.orderTarget >= 0) trip.resource = u.orderTarget;
    SimUnit* resource = usableResource(u, trip.resource);
    if (!resource && !gas) {
        const SimUnit* gone = engine.unit(trip.resource);
        resource = nearestField(gone ? gone->position : u.position, u.owner);
    }
    if (!resource) {
        stopGathering(u, trip);
        setOrder(u, Orders::PlayerGuard, -1);
        return;
    }
    trip.resource = resource->id;
    // Back from the depot, a mineral gatherer sets out at its next look.
    if (trip.setOff) {
        if (!looking) return;
        trip.setOff = false;
    }
    Movement& movement = engine.mechanics().movement();
    if (Movement::inReach(u, *resource, Reach)) {
        movement.halt(u);
        if (gas) {
            waitOrMine(u, trip, *resource);
        } else if (u.order == Orders::WaitForMinerals) {
            takeField(u, trip, *resource);  // its turn comes the moment the miner leaves
        } else if (looking) {
            arriveAtField(u, trip, *resource);
        }
        return;
    }
    if (u.order == Orders::WaitForMinerals || u.order == Orders::WaitForGas || u.orderTarget != resource->id)
        setOrder(u, gas ? Orders::MoveToGas : Orders::MoveToMinerals, resource->id);
    if (movement.gaveUp(u) && !movement.isWalking(u)) {
        stopGathering(u, trip);
        setOrder(u, Orders::PlayerGuard, -1);
        return;
    }
    movement.approach(u, *resource, Reach);
}

// A worker that has seen it reached its field mines it if it is free;
// else it turns to the nearest free field around, and only when there is
// none it queues for its own.
void Gathering::arriveAtField(SimUnit& u, Trip& trip, SimUnit& field) {
    if (takeField(u, trip, field)) return;
    if (SimUnit* free = freeFieldNear(u, field)) {
        trip.resource = free->id;
        setOrder(u, Orders::MoveToMinerals, free->id);
        engine.mechanics().movement().approach(u, *free, Reach);
        return;
    }
    if (queues.size() <= size_t(field.id)) queues.resize(size_t(field.id) + 1);
    std::deque<int>& queue = queues[size_t(field.id)];
    if (std::find(queue.begin(), queue.end(), u.id) == queue.end()) queue.push_back(u.id);
    setOrder(u, Orders::WaitForMinerals, field.id);
}

// Takes the field if nobody mines it and no worker waited for it first.
bool Gathering::takeField(SimUnit& u, Trip& trip, SimUnit& field) {
    if (field.beingGathered && !holdsResource(field, u.id)) return false;
    const int first = firstWaiting(field);
    if (first >= 0 && first != u.id) return false;
    if (first == u.id) queues[size_t(field.id)].pop_front();
    startMining(u, trip, field);
    return true;
}

// The worker that has waited longest for the field, or -1; the queue
// forgets those that left, died or went elsewhere.
int Gathering::firstWaiting(const SimUnit& field) {
    if (size_t(field.id) >= queues.size()) return -1;
    std::deque<int>& queue = queues[size_t(field.id)];
    while (!queue.empty()) {
        const SimUnit* w = engine.unit(queue.front());
        bool waiting = w && w->alive && w->order == Orders::WaitForMinerals && w->orderTarget == field.id;
        if (waiting) return w->id;
        queue.pop_front();
    }
    return -1;
}

// Gas: the first worker (in id order) to find the refinery empty goes in.
void Gathering::waitOrMine(SimUnit& u, Trip& trip, SimUnit& resource) {
    if (resource.beingGathered && !holdsResource(resource, u.id)) {
        setOrder(u, Orders::WaitForGas, resource.id);
        return;
    }
    startMining(u, trip, resource);
}

void Gathering::startMining(SimUnit& u, Trip& trip, SimUnit& resource) {
    bool gas = resource.type.isRefinery();
    if (holder.size() <= size_t(resource.id)) holder.resize(size_t(resource.id) + 1, -1);
    holder[size_t(resource.id)] = u.id;
    resource.beingGathered = true;
    trip.mining = true;
    trip.timer = gas ? GasHarvestFrames : MineralWorkFrames;
    setOrder(u, gas ? Orders::HarvestGas : Orders::MiningMinerals, resource.id);
}

// Mining counts down, its end seen at a look; then the load is taken from
// the resource, an empty field vanishes, and the worker heads home.
void Gathering::mine(SimUnit& u, Trip& trip, bool looking) {
    SimUnit* resource = usableResource(u, trip.resource);
    if (!resource) {
        release(trip);
        setOrder(u, u.order == Orders::HarvestGas ? Orders::MoveToGas : Orders::MoveToMinerals, -1);
        return;
    }
    bool gas = resource->type.isRefinery();
    if (!trip.mining) {  // put to mining from outside: it takes the resource now, or waits
        if (gas)
            waitOrMine(u, trip, *resource);
        else
            arriveAtField(u, trip, *resource);
        if (!trip.mining) return;
    }
    if (trip.timer > 0) --trip.timer;
    if (trip.timer > 0 || !looking) return;
    int load = gas && resource->resources <= 0 ? DepletedGasCargo : std::min(Cargo, resource->resources);
    resource->resources = std::max(0, resource->resources - load);
    u.carryingGas = gas;
    u.carryingMinerals = !gas;
    trip.load = load;
    // An emptied field is gone before the next worker could take it.
    if (!gas && resource->resources == 0) engine.killUnit(*resource);
    release(trip);
    headHome(u, trip);
}

// Sets the worker on its way to the nearest depot with its load.
void Gathering::headHome(SimUnit& u, Trip& trip) {
    const SimUnit* depot = nearestDepot(u);
    trip.depot = depot ? depot->id : -1;
    setOrder(u, u.carryingGas ? Orders::ReturnGas : Orders::ReturnMinerals, trip.depot);
}

void Gathering::carryHome(SimUnit& u, Trip& trip, bool looking) {
    if (!u.carryingMinerals && !u.carryingGas) {
        // Nothing to carry: straight back to work.
        setOrder(u, u.order == Orders::ReturnGas ? Orders::MoveToGas : Orders::MoveToMinerals, trip.resource);
        goToResource(u, trip, looking);
        return;
    }
    SimUnit* depot = engine.unit(trip.depot);
    if (!depot || !depot->alive || depot->owner != u.owner || depot->lifted) depot = nearestDepot(u);
    if (!depot) {
        stopGathering(u, trip);
        setOrder(u, Orders::PlayerGuard, -1);
        return;
    }
    trip.depot = depot->id;
    if (u.orderTarget != depot->id) setOrder(u, u.order, depot->id);
    if (trip.setOff) {
        if (!looking) return;
        trip.setOff = false;
    }
    Movement& movement = engine.mechanics().movement();
    if (Movement::inReach(u, *depot, Reach)) {
        movement.halt(u);
        if (looking) deliver(u, trip);
        return;
    }
    if (movement.gaveUp(u) && !movement.isWalking(u)) {
        stopGathering(u, trip);
        setOrder(u, Orders::PlayerGuard, -1);
        return;
    }
    movement.approach(u, *depot, Reach);
}

void Gathering::deliver(SimUnit& u, Trip& trip) {
    SimPlayer& p = engine.player(u.owner);
    int load = trip.load;
    if (u.carryingGas) {
        p.gas += load;
        p.gatheredGas += load;
    } else {
        p.minerals += load;
        p.gatheredMinerals += load;
    }
    bool gas = u.carryingGas;
    u.carryingGas = u.carryingMinerals = false;
    trip.load = Cargo;
    u.gatheringGas = gas;
    u.gatheringMinerals = !gas;
    setOrder(u, gas ? Orders::MoveToGas : Orders::MoveToMinerals, trip.resource);
    // The way back is a new order for a mineral gatherer, taken up at its next look.
    trip.setOff = !gas;
}

}  // namespace sim
