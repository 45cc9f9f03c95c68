#include "RegionView.h"

namespace sim {

using namespace BWAPI;

int RegionView::getDistance(Region* other) const {
    return other ? region.center.getApproxDistance(other->getCenter()) : 0;
}

// The neighbour whose centre is nearest; the lowest id among equals.
Region* RegionView::closestNeighbor(bool walkable) const {
    Region* best = nullptr;
    int bestDistance = 0;
    for (Region* n : neighbors) {
        if (n->isWalkable() != walkable) continue;
        int d = getDistance(n);
        if (!best || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace sim
