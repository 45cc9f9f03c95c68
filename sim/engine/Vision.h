#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

// What one player sees now and has ever seen, per build tile. Sight and
// detection are counted per tile: each unit adds its disc once and takes it
// away when it moves on or goes, so a picture that did not change costs
// nothing to keep.
class Vision {
public:
    Vision(int width, int height);

    bool isVisible(int tileX, int tileY) const {
        return contains(tileX, tileY) && (everything || shown[index(tileX, tileY)]);
    }
    bool isExplored(int tileX, int tileY) const { return contains(tileX, tileY) && explored[index(tileX, tileY)]; }
    // Whether one of the player's detectors covers the tile now.
    bool isDetected(int tileX, int tileY) const {
        return contains(tileX, tileY) && detection[index(tileX, tileY)] > 0;
    }

    // Adds or takes away sight of every tile whose centre lies within the
    // range of the pixel point.
    void addSight(int centreX, int centreY, int rangePixels);
    void removeSight(int centreX, int centreY, int rangePixels);
    void addDetection(int centreX, int centreY, int rangePixels);
    void removeDetection(int centreX, int centreY, int rangePixels);
    // The same as taking the first disc away and adding the second, touching
    // only the tiles where the two differ (a unit that moved a few pixels).
    void moveSight(int fromX, int fromY, int fromRange, int toX, int toY, int toRange);
    void moveDetection(int fromX, int fromY, int fromRange, int toX, int toY, int toRange);
    // Forgets all sight and detection (explored tiles stay explored).
    void clearVisible();
    // Shows or hides a tile by hand, until sight there changes.
    void setVisible(int tileX, int tileY, bool visible);
    void setExplored(int tileX, int tileY, bool explored);
    // The whole map in sight (and explored) while on.
    void revealAll(bool on = true);
    // Whether what is visible or detected changed since the last call.
    bool takeChanges();

private:
    template <class Mark>
    void forTilesInRange(int centreX, int centreY, int range, Mark mark);
    template <class Add, class Remove>
    void forChangedTiles(int fromX, int fromY, int fromRange, int toX, int toY, int toRange, Add add, Remove remove);
    template <class Visit>
    void forRunOutside(int y, int first, int last, bool other, int otherFirst, int otherLast, Visit visit);
    // For a range: how far across a row reaches at each vertical offset from
    // the centre (-range..range pixels), -1 beyond; worked out once per range.
    const int* reachesOf(int range);
    // A disc of a range round a pixel point; empty for a negative range.
    struct Disc {
        const int* reaches;
        int cx, cy, range, width;
        // The run of tiles on a row whose centres lie within range; false when none.
        inline bool span(int row, int& first, int& last) const;
    };
    Disc discOf(int centreX, int centreY, int range);
    // A disc's runs relative to the tile holding its centre, for each of the
    // 32 x 32 places of the centre within that tile: rows -rowReach..rowReach
    // from the centre's row, each (first, last) packed in one word, so that
    // two discs round the same tile compare row by row without arithmetic.
    // Each shape is padded with empty rows to a multiple of four, compared
    // four at a time.
    struct Shapes {
        int rowReach = 0;
        std::vector<std::uint16_t> rows;   // [(offsetY * 32 + offsetX) * stride + row]
        int rowsPerShape() const { return 2 * rowReach + 1; }
        int stride() const { return (rowsPerShape() + 3) / 4 * 4; }
    };
    const Shapes& shapesOf(int range);
    const Shapes& makeShapes(int range);
    // forChangedTiles for two discs of one range.
    template <class Add, class Remove>
    void forChangedShapes(int fx, int fy, int tx, int ty, int range, Add add, Remove remove);
    void seeTile(size_t i);
    void unseeTile(size_t i);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    size_t index(int x, int y) const { return size_t(y) * size_t(width) + size_t(x); }

    int width;
    int height;
    bool everything = false;
    bool changed = false;
    std::vector<std::uint16_t> sight;       // units that see the tile
    std::vector<std::uint16_t> detection;   // detectors that cover it
    std::vector<std::uint8_t> shown;        // in sight (or shown by hand)
    std::vector<std::uint8_t> explored;
    std::vector<std::vector<int>> reachTables;   // by range, each made when first asked for
    std::vector<Shapes> shapeTables;             // by range, each made when first asked for
};

}  // namespace sim
