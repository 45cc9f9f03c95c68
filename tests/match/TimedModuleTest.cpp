#include <gtest/gtest.h>

#include <chrono>

#include "TimedModule.h"

namespace {

void spin(std::chrono::milliseconds span) {
    auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// A module whose onStart and unit events take a known, long while.
struct SlowModule : BWAPI::AIModule {
    void onStart() override { spin(std::chrono::milliseconds(60)); }
    void onUnitCreate(BWAPI::Unit*) override { spin(std::chrono::milliseconds(60)); }
};

// The tournaments' way of counting: onStart on its own, and everything
// between two frames charged to the frame that follows.
TEST(TimedModuleTest, OnStartStandsAloneAndEventsCountTowardsTheirFrame) {
    SlowModule slow;
    TimedModule timed(slow);
    timed.onStart();
    timed.onFrame();  // the first frame owes nothing to onStart
    timed.onUnitCreate(nullptr);
    timed.onFrame();

    EXPECT_GE(timed.onStartNanoseconds(), 60000000);
    ASSERT_EQ(timed.frameTimes().count(), 2u);
    EXPECT_EQ(timed.frameTimes().framesOver(55), 1);
    EXPECT_GE(timed.frameTimes().maxMs(), 60);
    EXPECT_GE(timed.totalNanoseconds(), 120000000);
}

}  // namespace
