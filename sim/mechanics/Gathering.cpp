#include "Gathering.h"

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
    if (o == Orders::ReturnMinerals || o == Orders::ReturnGas) {
        carryHome(u, trip);
    } else if (o == Orders::MiningMinerals || o == Orders::HarvestGas) {
        mine(u, trip);
    } else {
        goToResource(u, trip);
    }
}

// A worker that was ordered elsewhere lets go of its resource and stops
// counting as a gatherer; its load stays with it.
void Gathering::stopGathering(SimUnit& u, Trip& trip) {
    release(trip);
    u.gatheringMinerals = false;
    u.gatheringGas = false;
}

void Gathering::leave(SimUnit& u) {
    if (isGatherOrder(u.order) || !(u.gatheringMinerals || u.gatheringGas)) return;
    stopGathering(u, tripOf(u));
}

void Gathering::release(Trip& trip) {
    if (!trip.mining) return;
    trip.mining = false;
    if (SimUnit* r = engine.unit(trip.resource)) {
        if (size_t(r->id) < holder.size()) holder[size_t(r->id)] = -1;
        r->beingGathered = false;
    }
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
void Gathering::goToResource(SimUnit& u, Trip& trip) {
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
    Movement& movement = engine.mechanics().movement();
    if (Movement::inReach(u, *resource, Reach)) {
        movement.halt(u);
        waitOrMine(u, trip, *resource);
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

void Gathering::waitOrMine(SimUnit& u, Trip& trip, SimUnit& resource) {
    bool gas = resource.type.isRefinery();
    if (resource.beingGathered && !holdsResource(resource, u.id)) {
        setOrder(u, gas ? Orders::WaitForGas : Orders::WaitForMinerals, resource.id);
        return;
    }
    if (holder.size() <= size_t(resource.id)) holder.resize(size_t(resource.id) + 1, -1);
    holder[size_t(resource.id)] = u.id;
    resource.beingGathered = true;
    trip.mining = true;
    trip.timer = gas ? GasHarvestFrames : MineralMiningFrames;
    setOrder(u, gas ? Orders::HarvestGas : Orders::MiningMinerals, resource.id);
}

// Mining counts down; then the load is taken from the resource, an empty
// field vanishes, and the worker heads home.
void Gathering::mine(SimUnit& u, Trip& trip) {
    SimUnit* resource = usableResource(u, trip.resource);
    if (!resource) {
        release(trip);
        setOrder(u, u.order == Orders::HarvestGas ? Orders::MoveToGas : Orders::MoveToMinerals, -1);
        return;
    }
    if (!trip.mining) {  // put to mining from outside: it takes the resource now
        waitOrMine(u, trip, *resource);
        if (!trip.mining) return;
    }
    if (--trip.timer > 0) return;
    release(trip);
    bool gas = resource->type.isRefinery();
    int load = gas && resource->resources <= 0 ? DepletedGasCargo : std::min(Cargo, resource->resources);
    resource->resources = std::max(0, resource->resources - load);
    u.carryingGas = gas;
    u.carryingMinerals = !gas;
    trip.load = load;
    if (!gas && resource->resources == 0) engine.killUnit(*resource);
    headHome(u, trip);
}

// Sets the worker on its way to the nearest depot with its load.
void Gathering::headHome(SimUnit& u, Trip& trip) {
    const SimUnit* depot = nearestDepot(u);
    trip.depot = depot ? depot->id : -1;
    setOrder(u, u.carryingGas ? Orders::ReturnGas : Orders::ReturnMinerals, trip.depot);
}

void Gathering::carryHome(SimUnit& u, Trip& trip) {
    if (!u.carryingMinerals && !u.carryingGas) {
        // Nothing to carry: straight back to work.
        setOrder(u, u.order == Orders::ReturnGas ? Orders::MoveToGas : Orders::MoveToMinerals, trip.resource);
        goToResource(u, trip);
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
    Movement& movement = engine.mechanics().movement();
    if (Movement::inReach(u, *depot, Reach)) {
        movement.halt(u);
        deliver(u, trip);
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
}

}  // namespace sim
