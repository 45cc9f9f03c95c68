#include "GathererBot.h"

#include <cstdlib>
#include <map>
#include <set>

using namespace BWAPI;

namespace {

const int MostWorkers = 24;
// Supply counts in halves: an SCV takes 2. Build the next depot while
// there is still room for about four more units.
const int SupplyMargin = 8;
// A builder that has not started its depot after this long is let go.
const int BuildTimeout = 24 * 20;

// The host's sets are ordered by pointer, which changes from run to run;
// the bot's choices depend on the order it visits units in, so it visits
// them by id and the same game plays the same way every time.
std::map<int, Unit*> byId(const std::set<Unit*>& units) {
    std::map<int, Unit*> ordered;
    for (std::set<Unit*>::const_iterator i = units.begin(); i != units.end(); ++i) ordered[(*i)->getID()] = *i;
    return ordered;
}

}  // namespace

GathererBot::GathererBot() : supplyBuilder(NULL), supplyOrderedAt(-1) {}

void GathererBot::onStart() {
    Broodwar->enableFlag(Flag::UserInput);
    Broodwar->setCommandOptimizationLevel(1);
    home = Broodwar->self()->getStartLocation();
    Broodwar->printf("Gatherer plays %s on %s", Broodwar->self()->getRace().getName().c_str(),
                     Broodwar->mapName().c_str());
}

void GathererBot::onFrame() {
    if (Broodwar->isReplay() || Broodwar->isPaused()) return;
    // An order takes the latency to arrive: issuing orders more often only repeats them.
    int latency = Broodwar->getLatencyFrames();
    if (latency > 0 && Broodwar->getFrameCount() % latency != 0) return;

    std::map<int, Unit*> units = byId(Broodwar->self()->getUnits());
    for (std::map<int, Unit*>::const_iterator i = units.begin(); i != units.end(); ++i) {
        Unit* unit = i->second;
        if (!unit->exists() || !unit->isCompleted()) continue;
        if (unit->getType().isWorker())
            sendToWork(unit);
        else if (unit->getType().isResourceDepot())
            trainWorker(unit);
    }
    keepSupplyAhead();
    Broodwar->drawTextScreen(5, 5, "workers %d  minerals %d  supply %d/%d", workerCount(),
                             Broodwar->self()->minerals(), Broodwar->self()->supplyUsed() / 2,
                             Broodwar->self()->supplyTotal() / 2);
}

void GathererBot::onUnitDestroy(Unit* unit) {
    if (unit == supplyBuilder) supplyBuilder = NULL;
}

void GathererBot::onEnd(bool isWinner) {
    Broodwar->printf("Gatherer %s with %d workers", isWinner ? "won" : "did not win", workerCount());
}

// An idle worker brings back what it carries, else mines the nearest of the
// fields that the fewest workers share.
void GathererBot::sendToWork(Unit* worker) {
    if (worker == supplyBuilder || !worker->isIdle()) return;
    if (worker->isCarryingMinerals() || worker->isCarryingGas()) {
        worker->returnCargo();
        return;
    }
    Unit* best = NULL;
    int bestShared = 0;
    std::map<int, Unit*> minerals = byId(Broodwar->getMinerals());
    for (std::map<int, Unit*>::const_iterator m = minerals.begin(); m != minerals.end(); ++m) {
        int shared = workersOn(m->second);
        if (best == NULL || shared < bestShared ||
            (shared == bestShared && worker->getDistance(m->second) < worker->getDistance(best))) {
            best = m->second;
            bestShared = shared;
        }
    }
    if (best != NULL) worker->gather(best);
}

int GathererBot::workersOn(Unit* mineral) const {
    int count = 0;
    const std::set<Unit*>& units = Broodwar->self()->getUnits();
    for (std::set<Unit*>::const_iterator i = units.begin(); i != units.end(); ++i)
        if ((*i)->getType().isWorker() && ((*i)->getTarget() == mineral || (*i)->getOrderTarget() == mineral)) ++count;
    return count;
}

void GathererBot::trainWorker(Unit* depot) {
    Player* self = Broodwar->self();
    UnitType worker = self->getRace().getWorker();
    if (depot->isTraining() || workerCount() >= MostWorkers) return;
    if (self->minerals() < worker.mineralPrice()) return;
    if (self->supplyUsed() + worker.supplyRequired() > self->supplyTotal()) return;
    if (!depot->train(worker)) Broodwar->printf("cannot train: %s", Broodwar->getLastError().toString().c_str());
}

void GathererBot::keepSupplyAhead() {
    Player* self = Broodwar->self();
    UnitType depot = self->getRace().getSupplyProvider();
    if (supplyBuilder != NULL) {
        bool started = supplyBuilder->isConstructing() || !supplyBuilder->exists();
        bool gaveUp = Broodwar->getFrameCount() - supplyOrderedAt > BuildTimeout;
        if (!started && !gaveUp) return;
        if (started && supplyBuilder->isConstructing()) return;
        supplyBuilder = NULL;
    }
    if (self->supplyTotal() >= 400 || self->supplyTotal() - self->supplyUsed() > SupplyMargin) return;
    if (self->incompleteUnitCount(depot) > 0 || self->minerals() < depot.mineralPrice()) return;
    Unit* builder = pickBuilder();
    if (builder == NULL) return;
    TilePosition spot = placeNear(builder, depot, home);
    if (spot == TilePositions::None) return;
    if (builder->build(spot, depot)) {
        supplyBuilder = builder;
        supplyOrderedAt = Broodwar->getFrameCount();
    } else {
        Broodwar->printf("cannot build: %s", Broodwar->getLastError().toString().c_str());
    }
}

// A worker on its way to the minerals with empty hands loses the least.
Unit* GathererBot::pickBuilder() const {
    std::map<int, Unit*> units = byId(Broodwar->self()->getUnits());
    for (std::map<int, Unit*>::const_iterator i = units.begin(); i != units.end(); ++i) {
        Unit* unit = i->second;
        if (unit->getType().isWorker() && unit->isCompleted() && unit->isGatheringMinerals() &&
            !unit->isCarryingMinerals())
            return unit;
    }
    return NULL;
}

// The first place in growing rings around `around` where the builder may build.
TilePosition GathererBot::placeNear(Unit* builder, UnitType type, TilePosition around) const {
    for (int ring = 3; ring < 20; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::abs(dx) != ring && std::abs(dy) != ring) continue;
                TilePosition spot(around.x() + dx, around.y() + dy);
                if (Broodwar->canBuildHere(builder, spot, type)) return spot;
            }
        }
    }
    return TilePositions::None;
}

int GathererBot::workerCount() const {
    int count = 0;
    const std::set<Unit*>& units = Broodwar->self()->getUnits();
    for (std::set<Unit*>::const_iterator i = units.begin(); i != units.end(); ++i)
        if ((*i)->getType().isWorker()) ++count;
    return count;
}
