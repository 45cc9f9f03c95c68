#include <gtest/gtest.h>

#include <vector>

#include "engine/SeedSequence.h"
#include "engine/Vision.h"

namespace {

// The plain rule the counted picture must keep to: a tile is in sight when
// its centre lies within range of some sighting point.
bool inSight(int tileX, int tileY, int cx, int cy, int range) {
    int dx = tileX * 32 + 16 - cx, dy = tileY * 32 + 16 - cy;
    return dx * dx + dy * dy <= range * range;
}

struct Sighting {
    int x, y, range;
};

// Asserts that the counted picture equals the one drawn from scratch.
void expectPicture(const sim::Vision& vision, int width, int height, const std::vector<Sighting>& units, int step) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool expected = false;
            for (const Sighting& u : units) expected = expected || inSight(x, y, u.x, u.y, u.range);
            ASSERT_EQ(vision.isVisible(x, y), expected) << "step " << step << " tile " << x << "," << y;
        }
}

// Units wander about the map (partly off its edge), appear and go; after
// every step the counted picture equals the one drawn from scratch.
TEST(VisionTest, CountedSightMatchesTheRuleAsUnitsMoveComeAndGo) {
    constexpr int Width = 24, Height = 20;
    sim::Vision vision(Width, Height);
    sim::SeedSequence random(7);
    std::vector<Sighting> units;
    auto randomSighting = [&] {
        return Sighting{int(random.below(Width * 32 + 80)) - 40, int(random.below(Height * 32 + 80)) - 40,
                        int(random.below(9)) * 32 + int(random.below(32))};
    };
    for (int step = 0; step < 400; ++step) {
        unsigned what = random.below(10);
        if (what == 0 || units.empty()) {
            units.push_back(randomSighting());
            vision.addSight(units.back().x, units.back().y, units.back().range);
        } else if (what == 1) {
            size_t i = random.below(unsigned(units.size()));
            vision.removeSight(units[i].x, units[i].y, units[i].range);
            units.erase(units.begin() + long(i));
        } else {
            Sighting& u = units[random.below(unsigned(units.size()))];
            Sighting to{u.x + int(random.below(41)) - 20, u.y + int(random.below(41)) - 20,
                        what == 2 ? randomSighting().range : u.range};
            vision.moveSight(u.x, u.y, u.range, to.x, to.y, to.range);
            u = to;
        }
        ASSERT_NO_FATAL_FAILURE(expectPicture(vision, Width, Height, units, step));
    }
}

// A crowd walking about well inside a wide map, as armies do: small steps
// within a tile and across tile columns and rows, discs wholly on the map.
TEST(VisionTest, CrowdWalkingInsideTheMapKeepsToTheRule) {
    constexpr int Width = 64, Height = 48;
    sim::Vision vision(Width, Height);
    sim::SeedSequence random(5);
    std::vector<Sighting> units;
    for (int i = 0; i < 12; ++i) {
        units.push_back(Sighting{24 * 32 + int(random.below(16 * 32)), 16 * 32 + int(random.below(16 * 32)),
                                 int(random.below(11)) * 32 + int(random.below(32))});
        vision.addSight(units.back().x, units.back().y, units.back().range);
    }
    for (int step = 0; step < 300; ++step) {
        for (Sighting& u : units) {
            Sighting to{u.x + int(random.below(13)) - 6, u.y + int(random.below(13)) - 6, u.range};
            vision.moveSight(u.x, u.y, u.range, to.x, to.y, to.range);
            u = to;
        }
        ASSERT_NO_FATAL_FAILURE(expectPicture(vision, Width, Height, units, step));
    }
}

// Moves that keep the range but jump across the map and off its edges, with
// ranges from a few pixels to far wider than the map; one disc at a time, so
// that a wide one cannot hide a narrow one's fault.
TEST(VisionTest, DiscsJumpingFarKeepToTheRule) {
    constexpr int Width = 24, Height = 20;
    sim::SeedSequence random(11);
    for (int range : {0, 5, 31, 32, 100, 352, 1024, 1025, 1500}) {
        SCOPED_TRACE(range);
        sim::Vision vision(Width, Height);
        std::vector<Sighting> units{{int(random.below(Width * 32)), int(random.below(Height * 32)), range}};
        vision.addSight(units[0].x, units[0].y, range);
        for (int step = 0; step < 60; ++step) {
            Sighting to{int(random.below(Width * 32 + 400)) - 200, int(random.below(Height * 32 + 400)) - 200, range};
            if (step % 2) to = Sighting{units[0].x + int(random.below(41)) - 20, units[0].y + int(random.below(41)) - 20, range};
            vision.moveSight(units[0].x, units[0].y, range, to.x, to.y, range);
            units[0] = to;
            ASSERT_NO_FATAL_FAILURE(expectPicture(vision, Width, Height, units, step));
        }
    }
}

TEST(VisionTest, ExploredStaysAndChangesAreReported) {
    sim::Vision vision(10, 10);
    EXPECT_FALSE(vision.takeChanges());
    vision.addSight(48, 48, 64);
    EXPECT_TRUE(vision.takeChanges());
    EXPECT_FALSE(vision.takeChanges());
    vision.addSight(48, 48, 64);  // a second pair of eyes on the same tiles
    EXPECT_FALSE(vision.takeChanges());
    vision.removeSight(48, 48, 64);
    EXPECT_TRUE(vision.isVisible(1, 1));
    vision.removeSight(48, 48, 64);
    EXPECT_TRUE(vision.takeChanges());
    EXPECT_FALSE(vision.isVisible(1, 1));
    EXPECT_TRUE(vision.isExplored(1, 1));

    vision.addDetection(48, 48, 32);
    EXPECT_TRUE(vision.isDetected(1, 1));
    vision.moveDetection(48, 48, 32, 208, 48, 32);
    EXPECT_FALSE(vision.isDetected(1, 1));
    EXPECT_TRUE(vision.isDetected(6, 1));
}

}  // namespace
