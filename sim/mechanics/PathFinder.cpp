#include "PathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <queue>

#include "mechanics/OccupancyGrid.h"

namespace sim {

using namespace BWAPI;

namespace {

constexpr float Diagonal = 1.41421356f;
constexpr int SearchRadius = 24;   // tiles searched around a closed place for an open one
constexpr int LineStep = 4;        // pixels between the checks along a straight leg
constexpr size_t MaxFields = 16;   // distance fields kept at once
constexpr size_t MaxAskedGoals = 64;
// A walk shorter than this (in tiles, as the crow flies) is searched on its
// own: a worker's trips between fields and depot cost A* a few dozen tiles,
// where a field over the whole map costs thousands, again after every
// building placed.
constexpr float NearWalkTiles = 16;
constexpr float Unreached = 1e30f;

float octile(int ax, int ay, int bx, int by) {
    int dx = std::abs(ax - bx), dy = std::abs(ay - by);
    return float(std::max(dx, dy) - std::min(dx, dy)) + Diagonal * float(std::min(dx, dy));
}

// Calls step(next, nx, ny, length) for every tile a walker on (x, y) may
// step to: its eight neighbours, a diagonal one only where both side tiles
// are open too.
template <class Step>
void forEachStep(const OccupancyGrid& grid, int x, int y, Step step) {
    const int w = grid.width();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const int nx = x + dx, ny = y + dy;
            if (!grid.isFree(nx, ny)) continue;
            const bool diagonal = dx != 0 && dy != 0;
            if (diagonal && !(grid.isFree(x + dx, y) && grid.isFree(x, y + dy))) continue;
            step(ny * w + nx, nx, ny, diagonal ? Diagonal : 1.0f);
        }
}

struct Open {
    float f;
    float h;
    int node;
    // Lowest f first; on equal f the one nearer the goal (fewer ties to
    // explore on open ground), then by tile index, so that the search never
    // depends on the heap's whims.
    bool operator<(const Open& o) const {
        if (f != o.f) return f > o.f;
        if (h != o.h) return h > o.h;
        return node > o.node;
    }
};

// A distance and a tile packed so that comparing keys compares distances
// first, then tiles: a float that is not negative orders like its bits.
std::uint64_t fieldKey(float distance, int node) {
    std::uint32_t bits;
    std::memcpy(&bits, &distance, sizeof bits);
    return (std::uint64_t(bits) << 32) | std::uint32_t(node);
}
float keyDistance(std::uint64_t key) {
    const std::uint32_t bits = std::uint32_t(key >> 32);
    float distance;
    std::memcpy(&distance, &bits, sizeof distance);
    return distance;
}
int keyNode(std::uint64_t key) { return int(std::uint32_t(key)); }

}  // namespace

void PathFinder::prepare() {
    size_t n = size_t(grid.width()) * grid.height();
    if (stamp.size() != n) {
        stamp.assign(n, 0);
        closedStamp.assign(n, 0);
        cost.assign(n, 0);
        cameFrom.assign(n, -1);
        generation = 0;
    }
    if (++generation == 0) {
        std::fill(stamp.begin(), stamp.end(), 0);
        std::fill(closedStamp.begin(), closedStamp.end(), 0);
        generation = 1;
    }
}

// Walks the tiles the segment passes through, one crossing at a time; a
// segment through a tile corner needs both tiles beside the corner open.
bool PathFinder::isStraightOpen(Position a, Position b) const {
    const double x0 = a.x(), y0 = a.y(), dx = b.x() - x0, dy = b.y() - y0;
    int tx = int(std::floor(x0 / 32)), ty = int(std::floor(y0 / 32));
    const int endX = int(std::floor(b.x() / 32.0)), endY = int(std::floor(b.y() / 32.0));
    if (!grid.isFree(tx, ty)) return false;
    const int stepX = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    const int stepY = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    const double never = 1e300;
    double nextX = stepX > 0 ? ((tx + 1) * 32 - x0) / dx : stepX < 0 ? (tx * 32 - x0) / dx : never;
    double nextY = stepY > 0 ? ((ty + 1) * 32 - y0) / dy : stepY < 0 ? (ty * 32 - y0) / dy : never;
    const double deltaX = stepX != 0 ? 32 / std::abs(dx) : never;
    const double deltaY = stepY != 0 ? 32 / std::abs(dy) : never;
    for (int steps = std::abs(endX - tx) + std::abs(endY - ty); steps > 0 && (tx != endX || ty != endY); --steps) {
        if (nextX < nextY) {
            tx += stepX;
            nextX += deltaX;
        } else if (nextY < nextX) {
            ty += stepY;
            nextY += deltaY;
        } else {
            if (!grid.isFree(tx + stepX, ty) || !grid.isFree(tx, ty + stepY)) return false;
            tx += stepX;
            ty += stepY;
            nextX += deltaX;
            nextY += deltaY;
            --steps;
        }
        if (!grid.isFree(tx, ty)) return false;
    }
    return true;
}

TilePosition PathFinder::nearestOpenTile(Position p, Position towards) const {
    int cx = p.x() / 32, cy = p.y() / 32;
    for (int r = 0; r <= SearchRadius; ++r) {
        TilePosition best = TilePositions::None;
        double bestDistance = 0, bestTie = 0;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                if (std::max(std::abs(x - cx), std::abs(y - cy)) != r || !grid.isFree(x, y)) continue;
                Position c = centreOf(TilePosition(x, y));
                double d = c.getDistance(p), tie = c.getDistance(towards);
                if (best == TilePositions::None || d < bestDistance || (d == bestDistance && tie < bestTie)) {
                    best = TilePosition(x, y);
                    bestDistance = d;
                    bestTie = tie;
                }
            }
        if (best != TilePositions::None) return best;
    }
    return TilePositions::None;
}

std::vector<Position> PathFinder::find(Position from, Position to) {
    std::vector<Position> path;
    Position start = from;
    if (!grid.isFreeAt(from)) {
        TilePosition out = nearestOpenTile(from, to);
        if (out == TilePositions::None) return path;
        start = centreOf(out);
        path.push_back(start);
    }
    Position end = to;
    if (!grid.isFreeAt(to)) {
        TilePosition near = nearestOpenTile(to, start);
        if (near == TilePositions::None) return path;
        end = centreOf(near);
    }
    if (isStraightOpen(start, end)) {
        path.push_back(end);
        return path;
    }
    int w = grid.width();
    int startNode = (start.y() / 32) * w + start.x() / 32;
    int goalNode = (end.y() / 32) * w + end.x() / 32;
    // A goal in another area cannot be reached: walk to where the walker's
    // area comes nearest to it instead of searching the whole area for it.
    const bool cutOff = areaOf(startNode) != areaOf(goalNode);
    if (cutOff) goalNode = standFor(startNode, goalNode);
    const bool near = octile(startNode % w, startNode / w, goalNode % w, goalNode / w) < NearWalkTiles;
    Field* field = near ? nullptr : fieldFor(goalNode);
    std::vector<int> tiles = field && field->distance[size_t(startNode)] < Unreached ? descend(*field, startNode)
                                                                                     : search(startNode, goalNode);
    if (tiles.empty()) return path;
    bool reached = !cutOff && tiles.back() == goalNode;
    smooth(start, tiles, path);
    if (reached) {
        path.back() = end;
        // The last leg to the exact place must itself stay on open ground.
        if (path.size() >= 2 && !isStraightOpen(path[path.size() - 2], end))
            path.insert(path.end() - 1, centreOf(TilePosition(goalNode % w, goalNode / w)));
    }
    return path;
}

std::vector<int> PathFinder::search(int start, int goal) {
    prepare();
    const int w = grid.width();
    const int gx = goal % w, gy = goal / w;
    std::priority_queue<Open> open;
    stamp[size_t(start)] = generation;
    cost[size_t(start)] = 0;
    cameFrom[size_t(start)] = -1;
    open.push(Open{octile(start % w, start / w, gx, gy), octile(start % w, start / w, gx, gy), start});
    int closest = start;
    float closestH = octile(start % w, start / w, gx, gy);
    while (!open.empty()) {
        int node = open.top().node;
        open.pop();
        if (closedStamp[size_t(node)] == generation) continue;
        closedStamp[size_t(node)] = generation;
        int x = node % w, y = node / w;
        float h = octile(x, y, gx, gy);
        if (h < closestH) {
            closestH = h;
            closest = node;
        }
        if (node == goal) break;
        forEachStep(grid, x, y, [&](int next, int nx, int ny, float length) {
            if (closedStamp[size_t(next)] == generation) return;
            float g = cost[size_t(node)] + length;
            if (stamp[size_t(next)] == generation && cost[size_t(next)] <= g) return;
            stamp[size_t(next)] = generation;
            cost[size_t(next)] = g;
            cameFrom[size_t(next)] = node;
            float toGoal = octile(nx, ny, gx, gy);
            open.push(Open{g + toGoal, toGoal, next});
        });
    }
    int last = closedStamp[size_t(goal)] == generation ? goal : closest;
    std::vector<int> tiles;
    for (int n = last; n != -1; n = cameFrom[size_t(n)]) tiles.push_back(n);
    std::reverse(tiles.begin(), tiles.end());
    return tiles;
}

int PathFinder::areaOf(int node) {
    if (areasVersion != grid.version()) {
        labelAreas();
        stands.clear();
        areasVersion = grid.version();
    }
    return areas[size_t(node)];
}

// Flood fill over the moves a walker may make; any two tiles of one area
// are joined by a path, tiles of different areas by none.
void PathFinder::labelAreas() {
    const int w = grid.width();
    areas.assign(size_t(w) * grid.height(), 0);
    std::vector<int> pending;
    int next = 0;
    for (size_t first = 0; first < areas.size(); ++first) {
        if (areas[first] != 0 || !grid.isFree(int(first) % w, int(first) / w)) continue;
        areas[first] = ++next;
        pending.push_back(int(first));
        while (!pending.empty()) {
            int node = pending.back();
            pending.pop_back();
            forEachStep(grid, node % w, node / w, [&](int step, int, int, float) {
                if (areas[size_t(step)] != 0) return;
                areas[size_t(step)] = next;
                pending.push_back(step);
            });
        }
    }
}

int PathFinder::standFor(int start, int goal) {
    const int area = areas[size_t(start)];
    for (const Stand& s : stands)
        if (s.goal == goal && s.area == area) return s.tile;
    if (stands.size() >= MaxAskedGoals) stands.erase(stands.begin());
    stands.push_back(Stand{goal, area, nearestInArea(area, goal, start)});
    return stands.back().tile;
}

// Rings of tiles round the goal, outwards, until no farther ring can hold a
// nearer tile: a tile on ring r is at least r steps from the goal.
int PathFinder::nearestInArea(int area, int goal, int start) {
    const int w = grid.width(), h = grid.height();
    const int gx = goal % w, gy = goal / w, sx = start % w, sy = start / w;
    const int lastRing = std::max(std::max(gx, w - 1 - gx), std::max(gy, h - 1 - gy));
    int best = start;
    float bestDistance = Unreached, bestFromStart = Unreached;
    auto consider = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const int node = y * w + x;
        if (areas[size_t(node)] != area) return;
        const float d = octile(x, y, gx, gy), fromStart = octile(x, y, sx, sy);
        if (d < bestDistance || (d == bestDistance && (fromStart < bestFromStart ||
                                                       (fromStart == bestFromStart && node < best)))) {
            best = node;
            bestDistance = d;
            bestFromStart = fromStart;
        }
    };
    for (int r = 1; r <= lastRing && float(r) <= bestDistance; ++r) {
        for (int x = gx - r; x <= gx + r; ++x) {
            consider(x, gy - r);
            consider(x, gy + r);
        }
        for (int y = gy - r + 1; y <= gy + r - 1; ++y) {
            consider(gx - r, y);
            consider(gx + r, y);
        }
    }
    return best;
}

PathFinder::Field* PathFinder::fieldFor(int goal) {
    if (fieldsVersion != grid.version()) {
        fields.clear();
        askedGoals.clear();
        fieldsVersion = grid.version();
    }
    ++uses;
    for (Field& f : fields)
        if (f.goal == goal) {
            f.lastUsed = uses;
            return &f;
        }
    auto asked = std::find(askedGoals.begin(), askedGoals.end(), goal);
    if (asked == askedGoals.end()) {
        if (askedGoals.size() >= MaxAskedGoals) askedGoals.erase(askedGoals.begin());
        askedGoals.push_back(goal);
        return nullptr;
    }
    askedGoals.erase(asked);
    Field* slot;
    if (fields.size() < MaxFields) {
        fields.emplace_back();
        slot = &fields.back();
    } else {
        slot = &*std::min_element(fields.begin(), fields.end(),
                                  [](const Field& a, const Field& b) { return a.lastUsed < b.lastUsed; });
    }
    fill(*slot, goal);
    slot->lastUsed = uses;
    return slot;
}

// Dijkstra outward from the goal over the same moves a walker may make.
void PathFinder::fill(Field& field, int goal) {
    const int w = grid.width();
    field.goal = goal;
    field.distance.assign(size_t(w) * grid.height(), Unreached);
    field.downhill.clear();
    // Nearest first, then by tile index: one packed key per entry is cheaper
    // to order than a struct, and pops in the same order.
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<std::uint64_t>> open;
    field.distance[size_t(goal)] = 0;
    open.push(fieldKey(0, goal));
    while (!open.empty()) {
        const std::uint64_t top = open.top();
        open.pop();
        const float f = keyDistance(top);
        const int node = keyNode(top);
        if (f > field.distance[size_t(node)]) continue;
        int x = node % w, y = node / w;
        forEachStep(grid, x, y, [&](int next, int, int, float length) {
            float d = f + length;
            if (d >= field.distance[size_t(next)]) return;
            field.distance[size_t(next)] = d;
            open.push(fieldKey(d, next));
        });
    }
}

// Downhill from the start: each step to the neighbour nearest the goal.
std::vector<int> PathFinder::descend(Field& field, int start) const {
    std::vector<int> tiles{start};
    for (int node = start; node != field.goal;) {
        node = downhillFrom(field, node);
        if (node < 0) break;
        tiles.push_back(node);
    }
    return tiles;
}

// Walkers to one goal share their ways: each tile's step is worked out once
// per field and remembered.
int PathFinder::downhillFrom(Field& field, int node) const {
    if (field.downhill.empty()) field.downhill.assign(field.distance.size(), UnknownStep);
    int& step = field.downhill[size_t(node)];
    if (step != UnknownStep) return step;
    const int w = grid.width(), h = grid.height();
    const int x = node % w, y = node / w;
    int best = -1;
    float bestDistance = field.distance[size_t(node)];
    // The steps of forEachStep in its order, the distance asked first:
    // most neighbours lie uphill, and need no check of the ground.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const int next = ny * w + nx;
            if (!(field.distance[size_t(next)] < bestDistance) || !grid.isFree(nx, ny)) continue;
            if (dx != 0 && dy != 0 && !(grid.isFree(x + dx, y) && grid.isFree(x, y + dy))) continue;
            best = next;
            bestDistance = field.distance[size_t(next)];
        }
    step = best;
    return best;
}

// Keeps only the turning points: from each anchor, the farthest corner of
// the tile path (a tile where its direction changes) still in straight, open
// sight; when none is, the next tile.
void PathFinder::smooth(Position from, const std::vector<int>& tiles, std::vector<Position>& out) const {
    const int w = grid.width();
    auto at = [&](size_t i) { return centreOf(TilePosition(tiles[i] % w, tiles[i] / w)); };
    if (tiles.size() == 1) {
        out.push_back(at(0));
        return;
    }
    std::vector<size_t> corners;
    for (size_t i = 1; i + 1 < tiles.size(); ++i)
        if (tiles[i] - tiles[i - 1] != tiles[i + 1] - tiles[i]) corners.push_back(i);
    corners.push_back(tiles.size() - 1);
    Position anchor = from;
    size_t i = 1;
    size_t c = 0;
    while (i < tiles.size()) {
        while (c < corners.size() && corners[c] < i) ++c;
        size_t farthest = 0;
        for (size_t k = c; k < corners.size() && isStraightOpen(anchor, at(corners[k])); ++k) farthest = corners[k];
        if (farthest == 0) farthest = i;
        anchor = at(farthest);
        out.push_back(anchor);
        i = farthest + 1;
    }
}

}  // namespace sim
