#pragma once
#include "Handles.h"
#include "Position.h"

namespace BWAPI {

// A part of the map that the host's path finding treats as one piece.
// Handles stay valid for the whole match.
class Region {
public:
    virtual ~Region() = default;
    virtual int getID() const = 0;
    // Regions with the same group id are connected by ground.
    virtual int getRegionGroupID() const = 0;
    virtual Position getCenter() const = 0;
    virtual bool isHigherGround() const = 0;
    virtual int getDefensePriority() const = 0;
    virtual bool isWalkable() const = 0;
    virtual const Regionset& getNeighbors() const = 0;
    // The bounding box in pixels.
    virtual int getBoundsLeft() const = 0;
    virtual int getBoundsTop() const = 0;
    virtual int getBoundsRight() const = 0;
    virtual int getBoundsBottom() const = 0;
    // The nearest neighbour a ground unit can or cannot stand in; null when there is none.
    virtual Region* getClosestAccessibleRegion() const = 0;
    virtual Region* getClosestInaccessibleRegion() const = 0;
    // From this region's centre to the other's.
    virtual int getDistance(Region* other) const = 0;
};

}  // namespace BWAPI
