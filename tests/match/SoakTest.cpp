#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "Match.h"
#include "match/UnderSanitizer.h"

namespace {

// One game hour.
constexpr int SoakFrames = 24 * 60 * 60;
// The first game minutes build up both bases and fill the caches, pools
// and maps of a match; the resident memory is compared from then on.
constexpr int SettledFrame = 24 * 60 * 10;
// What a flat line may wander by over the rest of the hour.
constexpr long AllowedGrowthBytes = 4l << 20;

// The process's resident memory in bytes, or -1 when it cannot be read.
long residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    long pages = -1, resident = -1;
    int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? resident * ::sysconf(_SC_PAGESIZE) : -1;
}

// Both seats played by the bot for a whole game hour: whatever the bot
// keeps must stop growing once the match has settled. The seats are allied
// and the melee end is off, so that the hour is played to its end: between
// enemies one side is gone within half an hour and leaves.
TEST(SoakTest, TheBotsResidentMemoryStaysFlatOverAGameHour) {
#ifdef QUORBITAL_UNDER_SANITIZER
    GTEST_SKIP() << "an hour of two bots is for the optimised build; the sanitizers keep their own memory";
#endif
    MatchOptions options;
    options.opponent = "quorbital";
    options.seed = 1;
    options.maxFrames = SoakFrames;
    Match match(options);
    std::string error;
    ASSERT_TRUE(match.prepare(error)) << error;
    match.engine().setAlliance(0, 1, true);
    match.engine().mechanics().matchRules().disableMeleeEnd();
    long settled = -1, peak = -1;
    std::string figures;
    MatchRecord record = match.play([](int, const std::string&) {},
                                    [&](const sim::Engine& engine) {
                                        if (engine.frame() % (24 * 60 * 10) == 0)
                                            figures += " " + std::to_string(residentBytes() >> 10) + " KB";
                                        if (engine.frame() < SettledFrame) return;
                                        long now = residentBytes();
                                        if (settled < 0) settled = now;
                                        peak = std::max(peak, now);
                                    });
    const long end = residentBytes();
    ASSERT_GT(settled, 0);
    std::printf(
        "resident memory every 10 game minutes:%s; %.1f MB after %d frames, %.1f MB at most, %.1f MB after "
        "%d frames\n",
        figures.c_str(), double(settled) / 1048576, SettledFrame, double(peak) / 1048576,
        double(end) / 1048576, record.frames);
    EXPECT_EQ(record.frames, SoakFrames) << record.reason;
    EXPECT_LT(end - settled, AllowedGrowthBytes);
    EXPECT_LT(peak - settled, AllowedGrowthBytes);
}

}  // namespace
