#pragma once
// What our host interface adds to the real host's, for building the bot
// against the real headers: force-include this file (g++ -include, MSVC /FI)
// ahead of every bot source.
//
// The real host hands out its sets of units, players, forces, bullets and
// regions ordered by pointer value, which changes from run to run. The bot
// keeps its own sets ordered by the handle's id, so that the same game plays
// the same way; a set from the host becomes one of ours where the bot takes
// it in.
#include <BWAPI.h>

#include <set>

namespace BWAPI {

struct IdLess {
    template <class Handle>
    bool operator()(const Handle* a, const Handle* b) const {
        return a->getID() < b->getID();
    }
};

template <class Handle>
class IdOrderedSet : public std::set<Handle*, IdLess> {
    using Base = std::set<Handle*, IdLess>;

public:
    using Base::Base;
    IdOrderedSet() = default;
    // Implicit on purpose: the bot assigns the host's sets to its own.
    template <class Order>
    IdOrderedSet(const std::set<Handle*, Order>& other) : Base(other.begin(), other.end()) {}
};

using Unitset = IdOrderedSet<Unit>;
using Playerset = IdOrderedSet<Player>;
using Forceset = IdOrderedSet<Force>;
using Bulletset = IdOrderedSet<Bullet>;
using Regionset = IdOrderedSet<Region>;

}  // namespace BWAPI
