#pragma once
// Pixel, walk-tile and build-tile coordinates, each a type of its own. One
// template gives the three their members; the scale is the number of pixels
// one step of the coordinate covers.
#include <cmath>
#include <cstdlib>

#include "Constants.h"

namespace BWAPI {

template <class Derived, int Scale>
class PointOf {
public:
    constexpr PointOf() : px(0), py(0) {}
    constexpr PointOf(int x, int y) : px(x), py(y) {}
    // Converting between scales keeps the covered pixel's top-left corner.
    template <class Other, int OtherScale>
    constexpr explicit PointOf(const PointOf<Other, OtherScale>& p)
        : px(p.x() * OtherScale / Scale), py(p.y() * OtherScale / Scale) {}

    constexpr int x() const { return px; }
    constexpr int y() const { return py; }
    int& x() { return px; }
    int& y() { return py; }

    // A point counts as true while it lies on the current map, as the real
    // host answers; the None, Unknown and Invalid constants lie off it.
    operator bool() const { return isValid(); }

    constexpr bool operator==(const Derived& o) const { return px == o.px && py == o.py; }
    constexpr bool operator!=(const Derived& o) const { return !(*this == o); }
    // Ordered by x, then y, so that points can key ordered containers.
    constexpr bool operator<(const Derived& o) const { return px < o.px || (px == o.px && py < o.py); }
    constexpr Derived operator+(const Derived& o) const { return Derived(px + o.px, py + o.py); }
    constexpr Derived operator-(const Derived& o) const { return Derived(px - o.px, py - o.py); }
    constexpr Derived operator*(int f) const { return Derived(px * f, py * f); }
    constexpr Derived operator/(int d) const { return Derived(px / d, py / d); }
    Derived& operator+=(const Derived& o) { px += o.px; py += o.py; return self(); }
    Derived& operator-=(const Derived& o) { px -= o.px; py -= o.py; return self(); }

    // Straight-line distance in this point's own units.
    double getDistance(const Derived& o) const {
        double dx = px - o.px, dy = py - o.py;
        return std::sqrt(dx * dx + dy * dy);
    }
    double getLength() const { return std::sqrt(double(px) * px + double(py) * py); }
    int getApproxDistance(const Derived& o) const;

    // Inside the current map (asks the running game for its size).
    bool isValid() const;
    // A ground path between the two places (asks the running game).
    bool hasPath(const Derived& o) const;
    // Moves the point to the nearest place inside the map.
    Derived& makeValid();

private:
    Derived& self() { return static_cast<Derived&>(*this); }

    int px, py;
};

class Position : public PointOf<Position, 1> {
public:
    using PointOf::PointOf;
    constexpr Position() = default;
};

class WalkPosition : public PointOf<WalkPosition, 8> {
public:
    using PointOf::PointOf;
    constexpr WalkPosition() = default;
};

class TilePosition : public PointOf<TilePosition, TILE_SIZE> {
public:
    using PointOf::PointOf;
    constexpr TilePosition() = default;
};

namespace Positions {
constexpr Position Invalid(32000, 32000);
constexpr Position None(32000, 32032);
constexpr Position Unknown(32000, 32064);
}  // namespace Positions

namespace TilePositions {
constexpr TilePosition Invalid(1000, 1000);
constexpr TilePosition None(1000, 1001);
constexpr TilePosition Unknown(1000, 1002);
}  // namespace TilePositions

}  // namespace BWAPI
