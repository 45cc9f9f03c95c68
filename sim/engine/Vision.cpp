#include "Vision.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Rounds towards minus infinity, for pixel offsets left of the map too.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int integerSqrt(int n) {
    int s = int(std::sqrt(double(n)));
    while (s > 0 && s * s > n) --s;
    while ((s + 1) * (s + 1) <= n) ++s;
    return s;
}

}  // namespace

Vision::Vision(int w, int h)
    : width(w), height(h), sight(size_t(w) * size_t(h), 0), detection(size_t(w) * size_t(h), 0),
      shown(size_t(w) * size_t(h), 0), explored(size_t(w) * size_t(h), 0) {}

const int* Vision::reachesOf(int range) {
    if (size_t(range) >= reachTables.size()) reachTables.resize(size_t(range) + 1);
    std::vector<int>& table = reachTables[size_t(range)];
    if (table.empty()) {
        table.assign(size_t(2 * range + 1), -1);
        for (int dy = -range; dy <= range; ++dy) table[size_t(dy + range)] = integerSqrt(range * range - dy * dy);
    }
    return table.data();
}

// A disc's rows: on each, the run of tiles whose centre x * 32 + 16 lies
// within reach of the centre. Small and local, so that the row loops below
// work it out in place.
Vision::Disc Vision::discOf(int cx, int cy, int range) {
    return Disc{range >= 0 ? reachesOf(range) : nullptr, cx, cy, range, width};
}

bool Vision::Disc::span(int y, int& first, int& last) const {
    int dy = y * 32 + 16 - cy;
    if (!reaches || dy < -range || dy > range) return false;
    int reach = reaches[dy + range];
    first = std::max(0, floorDiv(cx - reach - 16 + 31, 32));
    last = std::min(width - 1, floorDiv(cx + reach - 16, 32));
    return first <= last;
}

// Calls mark(index) for every tile whose centre lies within range of the
// point, row by row: on each row the tiles in range form one run.
template <class Mark>
void Vision::forTilesInRange(int cx, int cy, int range, Mark mark) {
    if (range < 0) return;
    const Disc disc = discOf(cx, cy, range);
    int y0 = std::max(0, floorDiv(cy - range, 32)), y1 = std::min(height - 1, floorDiv(cy + range, 32));
    for (int y = y0; y <= y1; ++y) {
        int first = 0, last = -1;
        if (!disc.span(y, first, last)) continue;
        for (int x = first; x <= last; ++x) mark(index(x, y));
    }
}

// Calls visit(index) for the tiles of the run [first, last] on the row that
// lie outside the run [otherFirst, otherLast] (all of them without one).
template <class Visit>
void Vision::forRunOutside(int y, int first, int last, bool other, int otherFirst, int otherLast, Visit visit) {
    if (!other) otherFirst = otherLast = last + 1;
    for (int x = first; x <= std::min(last, otherFirst - 1); ++x) visit(index(x, y));
    for (int x = std::max(first, otherLast + 1); x <= last; ++x) visit(index(x, y));
}

// Calls add(index) for tiles in the second disc only and remove(index) for
// tiles in the first only, comparing the two runs row by row.
template <class Add, class Remove>
void Vision::forChangedTiles(int fx, int fy, int fr, int tx, int ty, int tr, Add add, Remove remove) {
    const Disc from = discOf(fx, fy, fr), to = discOf(tx, ty, tr);
    int y0 = std::max(0, std::min(floorDiv(fy - fr, 32), floorDiv(ty - tr, 32)));
    int y1 = std::min(height - 1, std::max(floorDiv(fy + fr, 32), floorDiv(ty + tr, 32)));
    for (int y = y0; y <= y1; ++y) {
        int a0 = 0, a1 = -1, b0 = 0, b1 = -1;
        bool had = from.span(y, a0, a1);
        bool has = to.span(y, b0, b1);
        if (had && has && a0 == b0 && a1 == b1) continue;
        // A disc that moved a few pixels differs only at the ends of its
        // runs: visit the tiles of one run outside the other, not both runs.
        if (has) forRunOutside(y, b0, b1, had, a0, a1, add);
        if (had) forRunOutside(y, a0, a1, has, b0, b1, remove);
    }
}

void Vision::seeTile(size_t i) {
    if (sight[i]++ == 0) {
        changed = changed || !shown[i];
        shown[i] = 1;
        explored[i] = 1;
    }
}

void Vision::unseeTile(size_t i) {
    if (sight[i] > 0 && --sight[i] == 0) {
        changed = changed || shown[i];
        shown[i] = 0;
    }
}

void Vision::addSight(int cx, int cy, int range) {
    forTilesInRange(cx, cy, range, [this](size_t i) { seeTile(i); });
}

void Vision::removeSight(int cx, int cy, int range) {
    forTilesInRange(cx, cy, range, [this](size_t i) { unseeTile(i); });
}

void Vision::addDetection(int cx, int cy, int range) {
    forTilesInRange(cx, cy, range, [this](size_t i) {
        if (detection[i]++ == 0) changed = true;
    });
}

void Vision::removeDetection(int cx, int cy, int range) {
    forTilesInRange(cx, cy, range, [this](size_t i) {
        if (detection[i] > 0 && --detection[i] == 0) changed = true;
    });
}

void Vision::moveSight(int fx, int fy, int fr, int tx, int ty, int tr) {
    forChangedTiles(fx, fy, fr, tx, ty, tr, [this](size_t i) { seeTile(i); }, [this](size_t i) { unseeTile(i); });
}

void Vision::moveDetection(int fx, int fy, int fr, int tx, int ty, int tr) {
    forChangedTiles(
        fx, fy, fr, tx, ty, tr,
        [this](size_t i) {
            if (detection[i]++ == 0) changed = true;
        },
        [this](size_t i) {
            if (detection[i] > 0 && --detection[i] == 0) changed = true;
        });
}

void Vision::clearVisible() {
    std::fill(sight.begin(), sight.end(), 0);
    std::fill(detection.begin(), detection.end(), 0);
    std::fill(shown.begin(), shown.end(), 0);
    changed = true;
}

void Vision::setVisible(int x, int y, bool v) {
    if (!contains(x, y)) return;
    shown[index(x, y)] = v;
    if (v) explored[index(x, y)] = 1;
    changed = true;
}

void Vision::setExplored(int x, int y, bool e) {
    if (contains(x, y)) explored[index(x, y)] = e;
}

void Vision::revealAll(bool on) {
    if (on) std::fill(explored.begin(), explored.end(), 1);
    changed = changed || everything != on;
    everything = on;
}

bool Vision::takeChanges() {
    bool was = changed;
    changed = false;
    return was;
}

}  // namespace sim
