#pragma once
#include "BWAPI.h"
#include "views/RegionMap.h"

namespace sim {

// One region of the RegionMap as the host's Region interface.
class RegionView : public BWAPI::Region {
public:
    explicit RegionView(const RegionMap::Region& region) : region(region) {}
    // The handles of the regions that touch this one, once all handles exist.
    void setNeighbors(BWAPI::Regionset handles) { neighbors = std::move(handles); }

    int getID() const override { return region.id; }
    int getRegionGroupID() const override { return region.group; }
    BWAPI::Position getCenter() const override { return region.center; }
    // The map format knows no heights and the host no defence priorities.
    bool isHigherGround() const override { return false; }
    int getDefensePriority() const override { return 0; }
    bool isWalkable() const override { return region.walkable; }
    const BWAPI::Regionset& getNeighbors() const override { return neighbors; }
    int getBoundsLeft() const override { return region.left; }
    int getBoundsTop() const override { return region.top; }
    int getBoundsRight() const override { return region.right; }
    int getBoundsBottom() const override { return region.bottom; }
    BWAPI::Region* getClosestAccessibleRegion() const override { return closestNeighbor(true); }
    BWAPI::Region* getClosestInaccessibleRegion() const override { return closestNeighbor(false); }
    int getDistance(BWAPI::Region* other) const override;

private:
    BWAPI::Region* closestNeighbor(bool walkable) const;

    const RegionMap::Region& region;
    BWAPI::Regionset neighbors;
};

}  // namespace sim
