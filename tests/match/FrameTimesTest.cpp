/*
 * Checks the frame time statistics, fed in nanoseconds and read in milliseconds: the limit counts,
 * mean and maximum must be exact, while quantiles may be slightly high.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "FrameTimes.h"

namespace {

TEST(FrameTimesTest, LimitsMeanAndMaximumAreExact) {
    FrameTimes times;
    const std::int64_t ms = 1000000;
    // The extra nanosecond puts a time just past its limit, so each limit is tried from both
    // sides: over 1000 ms are only 1000 ms + 1 and 10000 ms + 1.
    for (std::int64_t ns : {55 * ms, 55 * ms + 1, 1000 * ms, 1000 * ms + 1, 10000 * ms + 1, std::int64_t(300)})
        times.add(ns);
    EXPECT_EQ(times.framesOver(55), 4);  // 55 ms itself is not over
    EXPECT_EQ(times.framesOver(1000), 2);
    EXPECT_EQ(times.framesOver(10000), 1);
    EXPECT_DOUBLE_EQ(times.maxMs(), 10000.000001);
    EXPECT_EQ(times.count(), 6u);
    EXPECT_NEAR(times.meanMs(), (55 + 55 + 1000 + 1000 + 10000 + 0.0003 + 0.000002) / 6.0, 1e-6);
}

// Against the exact nearest rank over a spread of frame times: never below,
// at most 1% above.
TEST(FrameTimesTest, QuantilesAreWithinOnePercentAndNeverBelow) {
    std::mt19937_64 random(7);
    std::lognormal_distribution<double> spread(std::log(200000.0), 1.5);  // around 0.2 ms
    FrameTimes times;
    std::vector<std::int64_t> all;
    for (int i = 0; i < 100000; ++i) {
        // The cast drops the fraction and could give 0; adding 1 keeps every time positive.
        std::int64_t ns = std::int64_t(spread(random)) + 1;
        all.push_back(ns);
        times.add(ns);
    }
    std::sort(all.begin(), all.end());
    for (double share : {0.0, 0.5, 0.9, 0.99, 0.999, 1.0}) {
        SCOPED_TRACE(share);
        // Ranks count from 1: share 0.5 of 100000 times is rank 50000, index 49999. Share 0 would
        // give rank 0, so the clamp raises it to the smallest time.
        std::size_t rank = std::clamp<std::size_t>(std::size_t(std::ceil(share * all.size())), 1, all.size());
        double exact = double(all[rank - 1]) / 1e6;
        EXPECT_GE(times.quantileMs(share), exact);
        // The added 1e-6 ms is one nanosecond of slack for rounding.
        EXPECT_LE(times.quantileMs(share), exact * 1.01 + 1e-6);
    }
    EXPECT_DOUBLE_EQ(times.quantileMs(1.0), times.maxMs());
}

TEST(FrameTimesTest, NoFramesGiveZeroes) {
    FrameTimes times;
    EXPECT_EQ(times.meanMs(), 0);
    EXPECT_EQ(times.quantileMs(0.99), 0);
    EXPECT_EQ(times.maxMs(), 0);
    EXPECT_EQ(times.framesOver(55), 0);
}

}  // namespace
