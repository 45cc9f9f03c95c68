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

template <class Handle>
class IdOrderedSet : public std::set<Handle*, IdLess> {
public:
    using std::set<Handle*, IdLess>::set;
    IdOrderedSet() = default;
    // Bots written for the real host take its sets as std::set<Unit*> and
    // the like: such code gets a copy, ordered by pointer as the real host's.
    operator std::set<Handle*>() const { return std::set<Handle*>(this->begin(), this->end()); }
};

using Unitset = IdOrderedSet<Unit>;
using Playerset = IdOrderedSet<Player>;
using Forceset = IdOrderedSet<Force>;
using Bulletset = IdOrderedSet<Bullet>;
using Regionset = IdOrderedSet<Region>;

}  // namespace BWAPI
