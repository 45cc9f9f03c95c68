#pragma once
#include <memory>

#include "BWAPI.h"
#include "market/Task.h"
#include "world/BuildSite.h"

class Environment;

// Moves a Command Center whose minerals have run out: it lifts off, flies
// over a new expansion site and lands there. While the task lives it claims
// the site, so that no structure and no other base is planned on it.
class MoveCommandTask : public Task {
public:
    // Claims the site at once.
    MoveCommandTask(Environment* environment, BWAPI::TilePosition site);
    // Gives the site back.
    ~MoveCommandTask() override;

    // 95: relocating a base comes before the economy and most fights.
    void updatePriority() override;
    // Done once the building stands landed on the site.
    void evaluateStatus() override;
    // One Command Center.
    void updateNeedsMoreUnits() override;
    // A finished, idle Command Center with no minerals left around it; the
    // nearer to the site, the better.
    double computeAptitude(Agent* agent) override;
    // Lift, fly over the site, land. A refused order fails the task.
    bool execute(Agent* agent) override;

    // Every 1000 frames, while no move is under way, sends a base that has
    // run dry to the best expansion site.
    static void generate(Environment* environment);

    BWAPI::UnitType buildingType;
    BWAPI::TilePosition site;
    // Where the building hovers before it lands on `site`.
    BWAPI::Position landingPosition;
    std::unique_ptr<BuildSite> claim;

    // The generator looks for dry bases on multiples of this frame count.
    static constexpr int GeneratorPeriod = 1000;

private:
    bool isLandedOnSite(BWAPI::Unit* building) const;
    // The order that brings the building one stage nearer to standing on the site.
    bool nextOrder(BWAPI::Unit* building) const;
};
