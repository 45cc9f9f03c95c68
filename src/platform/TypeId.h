#pragma once
// Common shape of the game's value types: a small integer id into a static
// table. Equality and order are by id, so sets of types iterate in the host's
// id order.

namespace BWAPI {

template <class Derived>
class TypeId {
public:
    constexpr explicit TypeId(int id) : value(id) {}
    constexpr int getID() const { return value; }
    // A type reads as its id where a number is wanted (a switch, an index),
    // as the real host's types do.
    constexpr operator int() const { return value; }
    constexpr bool operator==(const Derived& o) const { return value == o.getID(); }
    constexpr bool operator!=(const Derived& o) const { return value != o.getID(); }
    constexpr bool operator<(const Derived& o) const { return value < o.getID(); }

protected:
    int value;
};

}  // namespace BWAPI
