/*
 * Checks how a match ends and what its record says about it. Most tests prepare a match in
 * process, alter its engine before the first frame and then play it, so the ending is known
 * beforehand. One test instead runs the built program in a shell and reads the JSON record it
 * writes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "Match.h"

namespace {

// A match between two idle players, changed by hand before the first frame.
MatchRecord playIdleMatch(const std::function<void(sim::Engine&)>& change, int maxFrames = 200) {
    MatchOptions options;
    options.bot = "idle";
    options.opponent = "idle";
    options.maxFrames = maxFrames;
    Match match(options);
    std::string error;
    EXPECT_TRUE(match.prepare(error)) << error;
    // The change needs the engine that prepare set up, and must come before play, which runs the
    // match to its end.
    change(match.engine());
    return match.play([](int, const std::string&) {}, nullptr);
}

// Razes a player's standing buildings with no unit named as the killer, so the losses are recorded
// but credited to nobody.
void destroyBuildingsOf(sim::Engine& engine, int player) {
    for (const auto& u : engine.units())
        if (u->alive && u->owner == player && u->type.isBuilding()) engine.mechanics().combat().destroy(*u, nullptr);
}

TEST(MatchEndTest, TheResultAndItsReasonFromTheFirstSeatsSide) {
    struct Case {
        std::function<void(sim::Engine&)> change;
        std::string result;
        std::string reason;
    } cases[] = {
        {[](sim::Engine& e) { destroyBuildingsOf(e, 1); }, "win", "all enemy buildings destroyed"},
        {[](sim::Engine& e) { destroyBuildingsOf(e, 0); }, "loss", "all own buildings destroyed"},
        {[](sim::Engine& e) { e.leaveGame(1); }, "win", "the opponent left the game"},
        {[](sim::Engine& e) { e.leaveGame(0); }, "loss", "left the game"},
        {[](sim::Engine& e) {
             // Both sides lose their buildings before any frame is played, so neither is beaten
             // first and the match is a draw.
             destroyBuildingsOf(e, 0);
             destroyBuildingsOf(e, 1);
         },
         "draw", "all buildings of both sides destroyed"},
        {[](sim::Engine&) {}, "draw", "frame limit reached"},
    };
    for (const Case& c : cases) {
        MatchRecord record = playIdleMatch(c.change);
        EXPECT_EQ(record.result, c.result) << c.reason;
        EXPECT_EQ(record.reason, c.reason);
    }
}

TEST(MatchEndTest, TheMatchStopsOnTheFrameItIsDecided) {
    // The limit of 5000 is far above the 5 frames allowed below, so a match that missed the
    // decision would fail here.
    MatchRecord record = playIdleMatch([](sim::Engine& e) { destroyBuildingsOf(e, 1); }, 5000);
    EXPECT_LT(record.frames, 5);
    EXPECT_EQ(record.players[0].killed.size(), 0u);  // nobody shot: nothing counts as killed
    EXPECT_EQ(record.players[1].lost.at("Terran Command Center"), 1);
}

// A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scripted players meet through the program and play it out: the rush
// overruns the economy long before the half hour is up.
TEST(MatchEndTest, EconomyAgainstRushPlaysToAResult) {
    // mkdtemp writes the folder's final name over the X's, so this has to be a writable array, not
    // a string literal.
    char pattern[] = "/tmp/quorbital-match-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    std::string command = std::string(QUORBITAL_PROGRAM_PATH) + " play --bot economy --opponent rush --quiet --json '" +
                          dir + "/match.json' >/dev/null 2>'" + dir + "/err'";
    // The value returned is a wait status, not the exit code: it has to be taken apart with the
    // macros below.
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(dir + "/err");
    nlohmann::json record = nlohmann::json::parse(readFile(dir + "/match.json"));
    // The record is in memory by now, so the folder can go before the checks.
    std::system(("rm -rf '" + dir + "'").c_str());

    EXPECT_NE(record["result"], "draw") << record.dump(2);
    // Half an hour at 24 frames a second is 43200 frames.
    EXPECT_LT(record["frames"].get<int>(), 24 * 60 * 30);
    // Either side may win; the reason must match the result as seen from the first seat, the
    // economy player.
    if (record["result"] == "loss") {
        EXPECT_EQ(record["reason"], "all own buildings destroyed");
    } else {
        EXPECT_EQ(record["reason"], "all enemy buildings destroyed");
    }
    EXPECT_EQ(record["players"][0]["ai"], "economy");
    EXPECT_EQ(record["players"][1]["ai"], "rush");
    EXPECT_GT(record["players"][1]["produced"]["Terran Marine"].get<int>(), 6);
    EXPECT_GT(record["players"][0]["minerals_gathered"].get<int>(), 1000);
}

// A paused game asks for the same frame again and again: a line given with
// --chat for the next frame is typed once all the same.
TEST(MatchEndTest, ChatIsTypedOnceWhileTheGameIsPaused) {
    MatchOptions options;
    options.maxFrames = 50;
    options.chat = {{1, "once"}};
    Match match(options);
    std::string error;
    ASSERT_TRUE(match.prepare(error)) << error;
    // Pausing before play holds the game at frame 0, so frame 1 stays the next frame for the whole
    // match and its chat line stays due.
    match.engine().setPaused(true);
    int echoes = 0;
    // Adds 1 for each line that is exactly the game's echo of the typed text, so typing it twice
    // would give 2.
    match.play([&](int, const std::string& line) { echoes += line == "You typed 'once'!"; }, nullptr);
    EXPECT_EQ(match.engine().frame(), 0);
    EXPECT_EQ(echoes, 1);
}

}  // namespace
