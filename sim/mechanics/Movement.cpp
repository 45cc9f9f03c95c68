#include "Movement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/Geometry.h"
#include "mechanics/UpgradeEffects.h"

namespace sim {

using namespace BWAPI;
namespace C = UnitCommandTypes;

namespace {

// Rounds half away from zero exactly as std::lround does, without a library
// call on the walkers' path: the part after the point of a double is exact.
int roundHalfAway(double v) {
    const long long whole = static_cast<long long>(v);
    const double rest = v - static_cast<double>(whole);
    if (rest >= 0.5) return int(whole + 1);
    if (rest <= -0.5) return int(whole - 1);
    return int(whole);
}

constexpr int MaxReplans = 8;           // new ways looked for on one walk before it gives up
constexpr int FollowRange = 32;         // a follower keeps this gap to its leader
constexpr int ReplanDistance = 32;      // a target that moved this far gets a new path
constexpr int ReplanFrames = 8;         // but at most this often
constexpr int FinalApproachPixels = 48; // the last stretch to a unit goes straight, over its edge
constexpr int BoardRange = 8;           // a passenger this close to its transport gets in
constexpr double Pi = 3.14159265358979323846;

Order idleOrder(const SimUnit& u) {
    return u.type.isBuilding() ? Orders::Nothing : Orders::PlayerGuard;
}

// Orders the game carries out the moment they are given; the frame after,
// the unit rests in its idle order.
bool isMomentary(Order order) {
    return order == Orders::Stop || order == Orders::Cloak || order == Orders::Decloak ||
           order == Orders::BuildingLiftOff;
}

bool isGroundBound(const SimUnit& u) { return !u.type.isFlyer() && !u.lifted; }

// The point of the target's box nearest to a position.
Position nearestPointOf(const SimUnit& target, Position from) {
    return Position(std::clamp(from.x(), target.left(), target.right()),
                    std::clamp(from.y(), target.top(), target.bottom()));
}

}  // namespace

Movement::Movement(Engine& engine) : engine(engine), grid(engine), finder(grid) {}

Movement::Walk& Movement::walkOf(const SimUnit& u) {
    if (walks.size() <= size_t(u.id)) walks.resize(size_t(u.id) + 1);
    return walks[size_t(u.id)];
}

const Movement::Walk* Movement::findWalk(const SimUnit& u) const {
    return size_t(u.id) < walks.size() ? &walks[size_t(u.id)] : nullptr;
}

bool Movement::flies(const SimUnit& u) const { return !isGroundBound(u); }

bool Movement::isWalking(const SimUnit& u) const {
    const Walk* w = findWalk(u);
    return w && w->active && stillServes(u, *w);
}

bool Movement::isAccelerating(const SimUnit& u) const {
    const Walk* w = findWalk(u);
    return isWalking(u) && w->pace == Pace::Accelerating;
}

bool Movement::isBraking(const SimUnit& u) const {
    const Walk* w = findWalk(u);
    return isWalking(u) && w->pace == Pace::Braking;
}

void Movement::refreshSpeed(SimUnit& u) {
    if (isWalking(u)) walkOf(u).topSpeed = topSpeed(u);
}

bool Movement::gaveUp(const SimUnit& u) const {
    const Walk* w = findWalk(u);
    return w && w->failed && w->order == u.order && w->orderTarget == u.orderTarget &&
           w->orderPosition == u.orderTargetPosition;
}

bool Movement::inReach(const SimUnit& u, const SimUnit& target, int range) {
    return boxDistance(u, target) <= range;
}

double Movement::topSpeed(const SimUnit& u) const {
    if (u.owner < 0) return u.type.topSpeed();
    return UpgradeEffects::topSpeed(u.type, engine.player(u.owner).upgradeLevels, u.stimFrames > 0);
}

// --- Orders ---

void Movement::order(SimUnit& u, const UnitCommand& c) {
    const UnitCommandType t = c.type;
    SimUnit* target = c.target ? engine.unit(c.target->getID()) : nullptr;
    bool grounded = u.type.isBuilding() && !u.lifted;
    if (grounded && (t == C::Right_Click_Position || t == C::Right_Click_Unit)) {
        // A producing building's right click sets where its units gather.
        u.rallyPosition = target ? target->position : c.position;
        u.rallyUnit = target ? target->id : -1;
        return;
    }
    if (t == C::Load && target) {
        // Either side may ask: the transport to take a unit in, or the unit to board.
        bool boarding = u.type.spaceProvided() == 0;
        SimUnit& passenger = boarding ? u : *target;
        SimUnit& transport = boarding ? *target : u;
        passenger.order = Orders::EnterTransport;
        passenger.orderTarget = passenger.target = transport.id;
        passenger.orderTargetPosition = passenger.targetPosition = Positions::None;
        halt(passenger);
        return;
    }
    if (t == C::Unload_All || t == C::Unload) {
        if (t == C::Unload && target) {
            // One passenger out: the others stay aboard.
            std::vector<int> staying;
            for (int id : u.loadedUnits)
                if (id != target->id) staying.push_back(id);
            u.loadedUnits = {target->id};
            unloadAll(u);
            u.loadedUnits = staying;
        } else {
            unloadAll(u);
        }
        return;
    }
    u.orderTarget = u.target = -1;
    u.orderTargetPosition = u.targetPosition = Positions::None;
    if (t == C::Stop || t == C::Hold_Position) {
        u.order = t == C::Stop ? Orders::Stop : Orders::HoldPosition;
        halt(u);
        return;
    }
    if (t == C::Unload_All_Position && !u.type.canMove()) {
        // A Bunker has nowhere to go: its crew comes out beside it.
        unloadAll(u);
        u.order = idleOrder(u);
        return;
    }
    if (t == C::Unload_All_Position) {
        u.order = Orders::MoveUnload;
        u.orderTargetPosition = u.targetPosition = c.position;
        moveTo(u, c.position);
        return;
    }
    if ((t == C::Follow || t == C::Right_Click_Unit) && target) {
        u.order = Orders::Follow;
        u.orderTarget = u.target = target->id;
        approach(u, *target, FollowRange);
        return;
    }
    u.order = t == C::Patrol ? Orders::Patrol : Orders::Move;
    u.orderTargetPosition = u.targetPosition = c.position;
    moveTo(u, c.position);
    if (t == C::Patrol) walkOf(u).patrolFrom = u.position;
}

// --- Walks ---

bool Movement::stillServes(const SimUnit& u, const Walk& w) const {
    return u.alive && u.order == w.order && u.orderTarget == w.orderTarget &&
           u.orderTargetPosition == w.orderPosition && !u.sieged && !u.isLoaded();
}

void Movement::begin(SimUnit& u, Walk& w) {
    bool wasActive = w.active && stillServes(u, w);
    w.active = true;
    w.failed = false;
    w.order = u.order;
    w.orderTarget = u.orderTarget;
    w.orderPosition = u.orderTargetPosition;
    w.plannedAt = engine.frame();
    w.finalFrom = NoFinalApproach;
    w.replans = 0;
    w.topSpeed = topSpeed(u);
    w.acceleration = u.type.acceleration() / 256.0;
    if (!wasActive) {
        w.pace = Pace::Steady;
        w.speed = 0;
        w.exactX = u.position.x();
        w.exactY = u.position.y();
    }
}

void Movement::moveTo(SimUnit& u, Position goal) {
    Walk& w = walkOf(u);
    if (w.active && stillServes(u, w) && w.target < 0 && w.goal == goal) return;
    begin(u, w);
    w.target = -1;
    w.range = 0;
    w.goal = goal;
    plan(u, w, goal);
}

void Movement::approach(SimUnit& u, const SimUnit& target, int range) {
    Walk& w = walkOf(u);
    bool same = w.active && stillServes(u, w) && w.target == target.id && w.range == range;
    if (same) {
        bool moved = target.position.getApproxDistance(w.targetWas) > ReplanDistance;
        if (!moved || engine.frame() - w.plannedAt < ReplanFrames) return;
    }
    begin(u, w);
    w.target = target.id;
    w.range = range;
    w.targetWas = target.position;
    w.goal = target.position;
    if (inReach(u, target, range)) {
        w.path.clear();
        w.next = 0;
        return;
    }
    plan(u, w, nearestPointOf(target, u.position));
    addFinalApproach(w, target);
}

// The path ends on the open tile nearest the target; the last stretch goes
// straight on to the target's edge, over the rim of its tiles.
void Movement::addFinalApproach(Walk& w, const SimUnit& target) {
    Position end = w.path.empty() ? Position(roundHalfAway(w.exactX), roundHalfAway(w.exactY)) : w.path.back();
    if (boxDistance(target, end) > FinalApproachPixels + w.range) return;
    Position edge = nearestPointOf(target, end);
    if (edge == end) return;
    w.path.push_back(edge);
    w.finalFrom = w.path.size() - 1;
}

void Movement::plan(const SimUnit& u, Walk& w, Position goal) {
    w.next = 0;
    w.finalFrom = NoFinalApproach;
    w.path.clear();
    if (flies(u)) {
        w.path.push_back(goal);
        return;
    }
    grid.refresh();
    w.path = finder.find(u.position, goal);
}

void Movement::halt(SimUnit& u) {
    Walk& w = walkOf(u);
    w.active = false;
    w.path.clear();
    w.speed = 0;
    u.velocityX = u.velocityY = 0;
}

void Movement::setIdle(SimUnit& u) {
    u.order = idleOrder(u);
    u.orderTarget = u.target = -1;
    u.orderTargetPosition = u.targetPosition = Positions::None;
}

// --- One frame ---

void Movement::step() {
    grid.refresh();
    const auto& units = engine.units();
    if (walks.size() < units.size()) walks.resize(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        SimUnit& u = *units[i];
        if (!u.alive) continue;
        if (u.isLoaded()) {
            rideAlong(u);
            continue;
        }
        if (isMomentary(u.order)) setIdle(u);
        if (u.order == Orders::EnterTransport) boardWaiting(u);
        Walk& w = walks[i];
        // A follower keeps after its leader even once it has caught up.
        if (u.order == Orders::Follow) keepFollowing(u);
        if (!w.active) continue;
        if (!stillServes(u, w)) {
            halt(u);
            continue;
        }
        advance(u, w);
        if (!w.active) finishOwnOrder(u, w);
    }
}

// A leader who moved away gets followed again; one gone from sight ends the following.
void Movement::keepFollowing(SimUnit& u) {
    const SimUnit* leader = engine.unit(u.orderTarget);
    if (!leader || !engine.isAccessibleTo(u.owner, *leader)) {
        halt(u);
        setIdle(u);
        return;
    }
    approach(u, *leader, FollowRange);
}

// Movement's own orders end when their walk does.
void Movement::finishOwnOrder(SimUnit& u, Walk& w) {
    if (u.order == Orders::Patrol && !w.failed) {
        Position back = w.patrolFrom;
        w.patrolFrom = u.orderTargetPosition;
        u.orderTargetPosition = u.targetPosition = back;
        moveTo(u, back);
        return;
    }
    if (u.order == Orders::Move || u.order == Orders::Patrol) {
        halt(u);
        setIdle(u);
    } else if (u.order == Orders::MoveUnload) {
        halt(u);
        unloadAll(u);
        setIdle(u);
    }
}

double Movement::remainingLength(const Walk& w) const {
    double length = 0;
    double x = w.exactX, y = w.exactY;
    for (size_t i = w.next; i < w.path.size(); ++i) {
        length += std::hypot(w.path[i].x() - x, w.path[i].y() - y);
        x = w.path[i].x();
        y = w.path[i].y();
    }
    return length;
}

void Movement::advance(SimUnit& u, Walk& w) {
    // Someone put the unit somewhere else: start from there.
    if (Position(roundHalfAway(w.exactX), roundHalfAway(w.exactY)) != u.position) {
        w.exactX = u.position.x();
        w.exactY = u.position.y();
    }
    const SimUnit* target = w.target >= 0 ? engine.unit(w.target) : nullptr;
    if (w.target >= 0 && (!target || !target->alive)) {
        halt(u);
        w.failed = true;
        return;
    }
    if (target && inReach(u, *target, w.range)) {
        halt(u);
        return;
    }
    if (w.next >= w.path.size()) {
        // At the end of the path but not in reach of the unit: its edge, if
        // near, else no way there.
        w.exactX = u.position.x();
        w.exactY = u.position.y();
        if (target) addFinalApproach(w, *target);
        if (w.next >= w.path.size()) {
            halt(u);
            w.failed = target != nullptr;
            return;
        }
    }

    if (w.speed == 0 && !faceTowards(u, w.path[w.next])) {
        u.velocityX = u.velocityY = 0;
        return;
    }
    double top = w.topSpeed;
    double accel = w.acceleration;
    double before = w.speed;
    w.pace = Pace::Steady;
    if (accel <= 1 / 256.0 || accel >= top) {
        w.speed = top;  // walkers moved by their animation are at full speed at once
    } else {
        double stopping = w.speed * w.speed / (2 * accel);
        bool brake = remainingLength(w) <= stopping;
        w.speed = brake ? std::max(accel, w.speed - accel) : std::min(top, w.speed + accel);
        if (w.speed != before) w.pace = w.speed > before ? Pace::Accelerating : Pace::Braking;
    }

    double startX = w.exactX, startY = w.exactY;
    double budget = w.speed;
    while (budget > 0 && w.next < w.path.size()) {
        Position p = w.path[w.next];
        if (!glide(u, w, p.x(), p.y(), budget)) return;
        if (w.exactX == p.x() && w.exactY == p.y()) ++w.next;
        if (target && inReach(u, *target, w.range)) break;
    }
    u.velocityX = w.exactX - startX;
    u.velocityY = w.exactY - startY;
    if (u.velocityX != 0 || u.velocityY != 0) u.angle = headingOf(w, u.velocityX, u.velocityY);
    // At the end of a walk to a place (or as near to it as open ground goes).
    if (!target && w.next >= w.path.size()) halt(u);
}

// The angle of a step, from 0 to two pi; the same step as last time (bit
// for bit, so that -0 and 0 stay apart) reuses the angle worked out then.
double Movement::headingOf(Walk& w, double vx, double vy) {
    if (std::memcmp(&vx, &w.headingX, sizeof vx) != 0 || std::memcmp(&vy, &w.headingY, sizeof vy) != 0) {
        double a = std::atan2(vy, vx);
        w.heading = a < 0 ? a + 2 * Pi : a;
        w.headingX = vx;
        w.headingY = vy;
    }
    return w.heading;
}

// A unit at rest turns to face its way before it sets off, at its type's
// turn rate (the game's 256 directions to the circle); true once it faces it.
bool Movement::faceTowards(SimUnit& u, Position p) {
    double dx = p.x() - u.position.x(), dy = p.y() - u.position.y();
    if (dx == 0 && dy == 0) return true;
    double wanted = std::atan2(dy, dx);
    if (wanted < 0) wanted += 2 * Pi;
    double difference = std::remainder(wanted - u.angle, 2 * Pi);
    double rate = u.type.turnRadius() * 2 * Pi / 256;
    if (rate <= 0 || std::abs(difference) <= rate) {
        u.angle = wanted;
        return true;
    }
    u.angle += difference > 0 ? rate : -rate;
    if (u.angle < 0) u.angle += 2 * Pi;
    if (u.angle >= 2 * Pi) u.angle -= 2 * Pi;
    return false;
}

// Moves toward a point by at most the budget. A ground unit about to step
// from open ground onto a closed tile (a structure was put in its way) looks
// for a new way instead; false when the walk ended for want of one.
bool Movement::glide(SimUnit& u, Walk& w, double toX, double toY, double& budget) {
    double dx = toX - w.exactX, dy = toY - w.exactY;
    double distance = std::hypot(dx, dy);
    double step = std::min(distance, budget);
    double nx = step >= distance ? toX : w.exactX + dx * step / distance;
    double ny = step >= distance ? toY : w.exactY + dy * step / distance;
    Position to(roundHalfAway(nx), roundHalfAway(ny));
    if (isGroundBound(u) && w.next < w.finalFrom && grid.isFreeAt(u.position) && !grid.isFreeAt(to)) {
        budget = 0;
        if (w.replans++ >= MaxReplans) {
            halt(u);
            w.failed = true;
            return false;
        }
        plan(u, w, w.path.back());
        if (w.path.empty()) {
            halt(u);
            w.failed = true;
            return false;
        }
        return true;
    }
    w.exactX = nx;
    w.exactY = ny;
    budget -= step;
    u.position = to;
    return true;
}

// --- Passengers ---

int Movement::freeSpace(const SimUnit& transport) const {
    int used = 0;
    for (int id : transport.loadedUnits)
        if (const SimUnit* p = engine.unit(id)) used += p->type.spaceRequired();
    return transport.type.spaceProvided() - used;
}

void Movement::boardWaiting(SimUnit& passenger) {
    SimUnit* transport = engine.unit(passenger.orderTarget);
    if (!transport || !transport->alive || transport->owner != passenger.owner ||
        freeSpace(*transport) < passenger.type.spaceRequired()) {
        halt(passenger);
        setIdle(passenger);
        return;
    }
    if (inReach(passenger, *transport, BoardRange)) {
        load(*transport, passenger);
        return;
    }
    if (passenger.type.canMove()) approach(passenger, *transport, BoardRange);
}

void Movement::load(SimUnit& transport, SimUnit& passenger) {
    halt(passenger);
    passenger.transport = transport.id;
    passenger.position = transport.position;
    passenger.order = Orders::Nothing;
    passenger.orderTarget = passenger.target = -1;
    transport.loadedUnits.push_back(passenger.id);
    engine.touch();
}

// A passenger rides with its transport; when the transport is gone, a
// Bunker's passengers walk out and a flying transport's die with it.
void Movement::rideAlong(SimUnit& u) {
    SimUnit* transport = engine.unit(u.transport);
    if (transport && transport->alive) {
        u.position = transport->position;
        return;
    }
    u.transport = -1;
    if (transport && transport->type.isFlyer()) {
        engine.killUnit(u);
        return;
    }
    u.position = placeBeside(transport ? *transport : u, u.type);
    setIdle(u);
}

void Movement::unloadAll(SimUnit& transport) {
    std::vector<int> passengers;
    passengers.swap(transport.loadedUnits);
    for (int id : passengers) {
        SimUnit* p = engine.unit(id);
        if (!p) continue;
        p->transport = -1;
        if (!p->alive) continue;
        p->position = placeBeside(transport, p->type);
        setIdle(*p);
    }
    engine.touch();
}

// --- Places ---

Position Movement::placeBeside(const SimUnit& building, UnitType type) {
    grid.refresh();
    (void)type;
    std::vector<std::uint8_t> taken(size_t(grid.width()) * grid.height(), 0);
    for (const auto& o : engine.units()) {
        if (!o->alive || o->isLoaded() || !isGroundBound(*o) || o->type.isBuilding()) continue;
        int x = o->position.x() / 32, y = o->position.y() / 32;
        if (grid.contains(x, y)) taken[size_t(y) * grid.width() + x] = 1;
    }
    TilePosition t = building.tilePosition();
    int left = t.x(), top = t.y();
    int right = left + building.type.tileWidth() - 1, bottom = top + building.type.tileHeight() - 1;
    if (!building.type.isBuilding()) left = right = building.position.x() / 32, top = bottom = building.position.y() / 32;
    TilePosition fallback = TilePositions::None;
    for (int r = 1; r <= 12; ++r) {
        // The ring r tiles out: its bottom row left to right, then up the right
        // side, along the top from the right and down the left side.
        std::vector<TilePosition> ring;
        for (int x = left - r; x <= right + r; ++x) ring.emplace_back(x, bottom + r);
        for (int y = bottom + r - 1; y >= top - r; --y) ring.emplace_back(right + r, y);
        for (int x = right + r - 1; x >= left - r; --x) ring.emplace_back(x, top - r);
        for (int y = top - r + 1; y <= bottom + r - 1; ++y) ring.emplace_back(left - r, y);
        for (TilePosition p : ring) {
            if (!grid.isFree(p.x(), p.y())) continue;
            if (!taken[size_t(p.y()) * grid.width() + p.x()]) return PathFinder::centreOf(p);
            if (fallback == TilePositions::None) fallback = p;
        }
    }
    return fallback != TilePositions::None ? PathFinder::centreOf(fallback) : building.position;
}

}  // namespace sim
