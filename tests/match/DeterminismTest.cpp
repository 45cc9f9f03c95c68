#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "Match.h"

namespace {

// Everything a match left behind that must not depend on anything but its
// map, players and seed, folded into one number: every event each module
// heard (with its frame), every order given and how it was answered, the
// final state of every unit and the match record without its timings.
struct MatchDigest {
    std::uint64_t value = 14695981039346656037ull;  // FNV-1a
    int events = 0;
    int orders = 0;
    int frames = 0;
    std::string result;

    void add(const std::string& text) {
        for (unsigned char c : text) {
            value ^= c;
            value *= 1099511628211ull;
        }
    }
};

// A negative chaos seed plays without chaos.
MatchDigest playAndDigest(const std::string& bot, const std::string& opponent, unsigned seed, int frames,
                          long chaosSeed = -1) {
    MatchOptions options;
    options.chaos = chaosSeed >= 0;
    options.chaosSeed = unsigned(chaosSeed >= 0 ? chaosSeed : 0);
    options.bot = bot;
    options.opponent = opponent;
    options.seed = seed;
    options.maxFrames = frames;
    Match match(options);
    std::string error;
    EXPECT_TRUE(match.prepare(error)) << error;
    MatchDigest digest;
    sim::Engine& engine = match.engine();
    engine.keepOrderLog();
    engine.setEventListener([&](int player, const sim::Event& e) {
        std::ostringstream line;
        line << engine.frame() << ' ' << player << ' ' << int(e.type) << ' ' << e.unit << ' ' << e.player << ' '
             << e.position.x() << ',' << e.position.y() << ' ' << e.text << '\n';
        digest.add(line.str());
        ++digest.events;
    });
    MatchRecord record = match.play([&](int frame, const std::string& text) { digest.add(std::to_string(frame) + text); },
                                    nullptr);
    for (const sim::OrderRecord& o : engine.orders()) {
        std::ostringstream line;
        line << o.frame << ' ' << o.player << ' ' << o.unit << ' ' << o.command.getID() << ' ' << o.target << ' '
             << o.position.x() << ',' << o.position.y() << ' ' << o.extra << ' ' << o.accepted << '\n';
        digest.add(line.str());
        ++digest.orders;
    }
    for (const auto& u : engine.units()) {
        std::ostringstream line;
        line << u->id << ' ' << u->type.getID() << ' ' << u->owner << ' ' << u->alive << ' ' << u->position.x() << ','
             << u->position.y() << ' ' << u->hitPoints << ' ' << u->energy << ' ' << u->order.getID() << '\n';
        digest.add(line.str());
    }
    nlohmann::ordered_json json = record.toJson();
    json.erase("bot_frame_ms");
    json.erase("sim_frames_per_second");
    digest.add(json.dump());
    digest.frames = record.frames;
    digest.result = record.result;
    engine.setEventListener(nullptr);
    return digest;
}

TEST(DeterminismTest, ScriptedPlayersReplayTheSameMatchFromTheSameSeed) {
    // Long enough for the first wave of Marines to reach the other base.
    MatchDigest first = playAndDigest("economy", "rush", 5, 7000);
    MatchDigest second = playAndDigest("economy", "rush", 5, 7000);
    EXPECT_GT(first.orders, 100);  // a real match, not an idle one
    EXPECT_GT(first.events, 100);
    EXPECT_EQ(first.value, second.value);
    EXPECT_EQ(first.orders, second.orders);
    EXPECT_EQ(first.events, second.events);
}

TEST(DeterminismTest, TheBotReplaysTheSameMatchFromTheSameSeed) {
    MatchDigest first = playAndDigest("quorbital", "idle", 3, 3000);
    MatchDigest second = playAndDigest("quorbital", "idle", 3, 3000);
    EXPECT_GT(first.events, 10);
    EXPECT_EQ(first.value, second.value);
    EXPECT_EQ(first.orders, second.orders);
}

// The chaos draws from its own sequence: the same seeds give the same match,
// another chaos seed another one.
TEST(DeterminismTest, AHostileHostReplaysTheSameMatchFromTheSameSeeds) {
    MatchDigest first = playAndDigest("quorbital", "rush", 4, 3000, 8);
    MatchDigest second = playAndDigest("quorbital", "rush", 4, 3000, 8);
    MatchDigest other = playAndDigest("quorbital", "rush", 4, 3000, 9);
    EXPECT_EQ(first.value, second.value);
    EXPECT_EQ(first.events, second.events);
    EXPECT_NE(first.value, other.value);
}

}  // namespace
