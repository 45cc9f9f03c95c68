#include "Vision.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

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

// Each row's run packed as two bytes, offset so that runs reaching left of
// the centre's tile stay positive; a row without a run packs as 0.
constexpr int PackOffset = 128;
constexpr int MaxShapeRange = 32 * 32;   // pixels: runs reach at most 33 tiles from the centre's tile, within a byte
std::uint16_t packRun(int first, int last) {
    return std::uint16_t((first + PackOffset) | ((last + PackOffset) << 8));
}
int runFirst(std::uint16_t packed) { return (packed & 0xff) - PackOffset; }
int runLast(std::uint16_t packed) { return (packed >> 8) - PackOffset; }

// On one row (tile index row + x for column x): adds the tiles of the new
// run [b0, b1] outside the old run [a0, a1] and takes away those of the old
// run outside the new one; an empty run has first > last.
template <class Add, class Remove>
inline void changeRun(size_t row, int a0, int a1, int b0, int b1, Add& add, Remove& remove) {
    if (a0 > a1 || b0 > b1 || b0 > a1 || a0 > b1) {
        // Apart: the whole of one run comes, the whole of the other goes.
        for (int x = b0; x <= b1; ++x) add(row + size_t(x));
        for (int x = a0; x <= a1; ++x) remove(row + size_t(x));
        return;
    }
    // Overlapping runs differ only at their two ends.
    if (b0 < a0)
        for (int x = b0; x < a0; ++x) add(row + size_t(x));
    else
        for (int x = a0; x < b0; ++x) remove(row + size_t(x));
    if (b1 > a1)
        for (int x = a1 + 1; x <= b1; ++x) add(row + size_t(x));
    else
        for (int x = b1 + 1; x <= a1; ++x) remove(row + size_t(x));
}

}  // namespace

Vision::Vision(int w, int h)
    : width(w), height(h), sight(size_t(w) * size_t(h), 0), detection(size_t(w) * size_t(h), 0),
      shown(size_t(w) * size_t(h), 0), explored(size_t(w) * size_t(h), 0) {}

// Inline: called for every tile at the rim of every moving disc.
inline void Vision::seeTile(size_t i) {
    if (sight[i]++ == 0) {
        changed = changed || !shown[i];
        shown[i] = 1;
        explored[i] = 1;
    }
}

inline void Vision::unseeTile(size_t i) {
    if (sight[i] > 0 && --sight[i] == 0) {
        changed = changed || shown[i];
        shown[i] = 0;
    }
}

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

// Asked for at every move of every unit: the table made before is returned
// without a call.
inline const Vision::Shapes& Vision::shapesOf(int range) {
    if (size_t(range) < shapeTables.size() && !shapeTables[size_t(range)].rows.empty())
        return shapeTables[size_t(range)];
    return makeShapes(range);
}

const Vision::Shapes& Vision::makeShapes(int range) {
    if (size_t(range) >= shapeTables.size()) shapeTables.resize(size_t(range) + 1);
    Shapes& shapes = shapeTables[size_t(range)];
    const int* reaches = reachesOf(range);
    shapes.rowReach = range / 32 + 1;
    const int perShape = shapes.rowsPerShape(), stride = shapes.stride();
    shapes.rows.assign(size_t(32 * 32 * stride), 0);
    for (int oy = 0; oy < 32; ++oy)
        for (int ox = 0; ox < 32; ++ox)
            for (int row = 0; row < perShape; ++row) {
                int dy = (row - shapes.rowReach) * 32 + 16 - oy;
                if (dy < -range || dy > range) continue;
                int reach = reaches[dy + range];
                int first = floorDiv(ox - reach - 16 + 31, 32), last = floorDiv(ox + reach - 16, 32);
                if (first <= last) shapes.rows[size_t((oy * 32 + ox) * stride + row)] = packRun(first, last);
            }
    return shapes;
}

// Two discs of one range compared row by row through their shapes; a row
// whose packed run is the same in both, round the same tile column, is the
// same on the map too, so only rows that differ are clipped and compared.
template <class Add, class Remove>
void Vision::forChangedShapes(int fx, int fy, int tx, int ty, int range, Add add, Remove remove) {
    const Shapes& shapes = shapesOf(range);
    const int stride = shapes.stride(), rowReach = shapes.rowReach;
    const int fromX = floorDiv(fx, 32), fromY = floorDiv(fy, 32), toX = floorDiv(tx, 32), toY = floorDiv(ty, 32);
    const std::uint16_t* from = &shapes.rows[size_t(((fy - fromY * 32) * 32 + fx - fromX * 32) * stride)];
    const std::uint16_t* to = &shapes.rows[size_t(((ty - toY * 32) * 32 + tx - toX * 32) * stride)];
    auto onMap = [&](int tileX, int tileY) {
        return tileX - rowReach >= 0 && tileX + rowReach < width && tileY - rowReach >= 0 && tileY + rowReach < height;
    };
    if (onMap(fromX, fromY) && onMap(toX, toY)) {
        // Most moves stay well inside the map: the packed ends of each row
        // are its columns counted from one base, those of the old disc
        // shifted by the tile columns and rows it moved.
        const std::ptrdiff_t base = std::ptrdiff_t(toY - rowReach) * width + toX - PackOffset;
        const int shift = fromX - toX, rowShift = toY - fromY;
        auto changeRow = [&](int r, int a, int b) {
            // A row without a run packs as 0: first 0, last -1, an empty run.
            changeRun(size_t(base + std::ptrdiff_t(r) * width), (a & 0xff) + shift, (a >> 8) + shift - (a == 0),
                      b & 0xff, (b >> 8) - (b == 0), add, remove);
        };
        if (rowShift != 0) {
            // Row r of the new disc lies on row r + rowShift of the old one.
            const int r0 = std::min(0, -rowShift), r1 = std::max(stride, stride - rowShift);
            for (int r = r0; r < r1; ++r) {
                const int old = r + rowShift;
                const int a = old >= 0 && old < stride ? from[old] : 0, b = r >= 0 && r < stride ? to[r] : 0;
                if (a != b || (shift != 0 && a != 0)) changeRow(r, a, b);
            }
            return;
        }
        if (shift != 0) {
            for (int r = 0; r < stride; ++r) changeRow(r, from[r], to[r]);
            return;
        }
        // On the same tile most rows stay the same: four equal rows are skipped at a time.
        for (int row = 0; row < stride; row += 4) {
            std::uint64_t had, has;
            std::memcpy(&had, from + row, sizeof had);
            std::memcpy(&has, to + row, sizeof has);
            std::uint64_t differ = had ^ has;
            for (int r = row; differ != 0; ++r, differ >>= 16)
                if ((differ & 0xffff) != 0) changeRow(r, from[r], to[r]);
        }
        return;
    }
    // Otherwise the runs are placed on the map, clipped to it, and compared
    // on every row that differs or lies round another tile column.
    auto compareRow = [&](int y, std::uint16_t had, std::uint16_t has) {
        if (y < 0 || y >= height) return;
        int a0 = 0, a1 = -1, b0 = 0, b1 = -1;
        if (had != 0) {
            a0 = std::max(0, fromX + runFirst(had));
            a1 = std::min(width - 1, fromX + runLast(had));
        }
        if (has != 0) {
            b0 = std::max(0, toX + runFirst(has));
            b1 = std::min(width - 1, toX + runLast(has));
        }
        changeRun(size_t(y) * size_t(width), a0, a1, b0, b1, add, remove);
    };
    auto runOn = [&](const std::uint16_t* shape, int tileY, int y) {
        int row = y - tileY + rowReach;
        return row >= 0 && row < stride ? shape[row] : std::uint16_t(0);
    };
    const int y0 = std::max(0, std::min(fromY, toY) - rowReach);
    const int y1 = std::min(height - 1, std::max(fromY, toY) + rowReach);
    for (int y = y0; y <= y1; ++y) {
        std::uint16_t had = runOn(from, fromY, y), has = runOn(to, toY, y);
        if (had != has || fromX != toX) compareRow(y, had, has);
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
    // A unit that moved keeps its range: its two discs are two shapes.
    if (fr == tr && fr >= 0 && fr <= MaxShapeRange) {
        forChangedShapes(fx, fy, tx, ty, fr, add, remove);
        return;
    }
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
