#pragma once
// A small bot in the style of bots written for the real host: it reaches the
// game through the Broodwar global, walks the unit sets with iterators, and
// does what every bot does first: mine, train workers, keep supply ahead.
// It visits units by id, so that the same game plays the same way.
// The same source builds against the real host's headers and against ours.
#include <BWAPI.h>

class GathererBot : public BWAPI::AIModule {
public:
    GathererBot();
    virtual void onStart();
    virtual void onFrame();
    virtual void onUnitDestroy(BWAPI::Unit* unit);
    virtual void onEnd(bool isWinner);

private:
    void sendToWork(BWAPI::Unit* worker);
    void trainWorker(BWAPI::Unit* depot);
    void keepSupplyAhead();
    BWAPI::Unit* pickBuilder() const;
    BWAPI::TilePosition placeNear(BWAPI::Unit* builder, BWAPI::UnitType type, BWAPI::TilePosition around) const;
    int workersOn(BWAPI::Unit* mineral) const;
    int workerCount() const;

    BWAPI::TilePosition home;
    BWAPI::Unit* supplyBuilder;
    int supplyOrderedAt;
};
