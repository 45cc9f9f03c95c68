/*
 * Sorts resources into numbered groups by closeness and caches the number per unit id. A query
 * first looks at the units added since the last one and rebuilds all groups when a resource is
 * among them; rebuilding links near pairs in a union-find forest and numbers its roots. The cache
 * is mutable state behind const methods, and unit ids serve as indexes into the engine's unit
 * list.
 */
#include "ResourceGroups.h"

#include <cstdlib>
#include <numeric>

#include "engine/Engine.h"

namespace sim {

using namespace BWAPI;

namespace {

// Gap between two resources' boxes where they first stood.
int gapBetween(const SimUnit& a, const SimUnit& b) {
    auto box = [](const SimUnit& u, int& l, int& t, int& r, int& bo) {
        l = u.initialPosition.x() - u.initialType.dimensionLeft();
        t = u.initialPosition.y() - u.initialType.dimensionUp();
        r = u.initialPosition.x() + u.initialType.dimensionRight();
        bo = u.initialPosition.y() + u.initialType.dimensionDown();
    };
    int al, at, ar, ab, bl, bt, br, bb;
    box(a, al, at, ar, ab);
    box(b, bl, bt, br, bb);
    // Overlap on an axis counts as 0, and the larger axis decides: 200 across and 100 down is a
    // gap of 200, within the LinkRange of 256.
    int dx = std::max({0, bl - ar, al - br});
    int dy = std::max({0, bt - ab, at - bb});
    return std::max(dx, dy);
}

// Finds the root and shortens the path on the way by pointing visited entries at their
// grandparents, so parent is changed.
int rootOf(std::vector<int>& parent, int i) {
    while (parent[size_t(i)] != i) i = parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
    return i;
}

}  // namespace

// Only a new resource changes the groups.
int ResourceGroups::groupOf(int unitId) const {
    const auto& units = engine.units();
    bool newResource = false;
    for (size_t i = unitsSeen; i < units.size(); ++i)
        newResource = newResource || units[i]->initialType.isResourceContainer();
    unitsSeen = units.size();
    if (newResource) regroup();
    // Units added after the last regroup lie beyond the end of groups; none of them is a resource,
    // so they get 0.
    return unitId >= 0 && size_t(unitId) < groups.size() ? groups[size_t(unitId)] : 0;
}

// Resources never move, and a mined-out field keeps its group.
void ResourceGroups::regroup() const {
    const auto& units = engine.units();
    std::vector<int> resources;
    for (const auto& u : units)
        if (u->initialType.isResourceContainer()) resources.push_back(u->id);
    std::vector<int> parent(units.size());
    std::iota(parent.begin(), parent.end(), 0);
    for (size_t i = 0; i < resources.size(); ++i)
        for (size_t j = i + 1; j < resources.size(); ++j)
            if (gapBetween(*units[size_t(resources[i])], *units[size_t(resources[j])]) <= LinkRange)
                parent[size_t(rootOf(parent, resources[j]))] = rootOf(parent, resources[i]);
    groups.assign(units.size(), 0);
    std::vector<int> numberOfRoot(units.size(), 0);
    int next = 0;
    for (int id : resources) {
        int& number = numberOfRoot[size_t(rootOf(parent, id))];
        // 0 marks a root that has no number yet.
        if (number == 0) number = ++next;
        groups[size_t(id)] = number;
    }
}

}  // namespace sim
