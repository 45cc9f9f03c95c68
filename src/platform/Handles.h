#pragma once
// Sets of handles ordered by the handle's id, never by pointer value, so that
// iterating them is the same in every run of the same match.
#include <set>
#include <utility>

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

// A module written for the real host keeps its handles in plain
// std::set<Handle*>, ordered by address. Such a set converts to ours and ours
// to it (a copy, ordered by pointer as the real host's), so that the module
// compiles unchanged; ours keeps the id order.
template <class Handle>
class IdOrderedSet : public std::set<Handle*, IdLess> {
    using Base = std::set<Handle*, IdLess>;

public:
    using Base::Base;
    IdOrderedSet() = default;
    IdOrderedSet(const Base& other) : Base(other) {}
    IdOrderedSet(Base&& other) : Base(std::move(other)) {}
    template <class Order>
    IdOrderedSet(const std::set<Handle*, Order>& other) : Base(other.begin(), other.end()) {}

    operator std::set<Handle*>() const { return std::set<Handle*>(this->begin(), this->end()); }
};

using Unitset = IdOrderedSet<Unit>;
using Playerset = IdOrderedSet<Player>;
using Forceset = IdOrderedSet<Force>;
using Bulletset = IdOrderedSet<Bullet>;
using Regionset = IdOrderedSet<Region>;

}  // namespace BWAPI
