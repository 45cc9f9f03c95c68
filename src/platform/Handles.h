#pragma once
// Sets of handles ordered by the handle's id, never by pointer value, so that
// iterating them is the same in every run of the same match.
#include <set>

namespace BWAPI {

class Unit;
class Player;
class Force;
class Bullet;
class Region;

struct IdLess {
    template <class Handle>
    bool operator()(const Handle* a, const Handle* b) const {
        return a->getID() < b->getID();
    }
};

using Unitset = std::set<Unit*, IdLess>;
using Playerset = std::set<Player*, IdLess>;
using Forceset = std::set<Force*, IdLess>;
using Bulletset = std::set<Bullet*, IdLess>;
using Regionset = std::set<Region*, IdLess>;

}  // namespace BWAPI
