#pragma once
#include <cstddef>
#include <vector>

namespace sim {

class Engine;

// Which resources belong together, for Unit::getResourceGroup. The game
// groups a base's mineral fields and geyser; here resources whose boxes lie
// within LinkRange of each other, directly or through others, form a group.
// Groups are numbered from 1 in the order of their lowest unit id.
class ResourceGroups {
public:
    static constexpr int LinkRange = 8 * 32;

    explicit ResourceGroups(const Engine& engine) : engine(engine) {}
    // 0 for a unit that is no resource.
    int groupOf(int unitId) const;

private:
    void regroup() const;

    const Engine& engine;
    mutable std::size_t unitsSeen = 0;
    mutable std::vector<int> groups;  // by unit id
};

}  // namespace sim
