#pragma once
// Common shape of the game's value types: a small integer id into a static
// table. As with the real host, a type converts to and from its id without a
// cast, so bots may switch on a type, compare it, index arrays by it or keep
// it in sets (ordered by id, the host's order).

namespace BWAPI {

template <class Derived>
class TypeId {
public:
    constexpr TypeId(int id) : value(id) {}
    constexpr operator int() const { return value; }
    constexpr int getID() const { return value; }

protected:
    int value;
};

}  // namespace BWAPI
