#include <gtest/gtest.h>

#include <string>

#include "Match.h"
#include "match/UnderSanitizer.h"

namespace {

// The tournament's limit: one hour of game time.
constexpr int TournamentFrames = 24 * 60 * 60;

// Under the sanitizers a match runs tens of times slower: the opponents are
// played for the first ten game minutes there, a whole hour elsewhere.
#ifdef QUORBITAL_UNDER_SANITIZER
constexpr int OpponentFrames = 24 * 60 * 10;
#else
constexpr int OpponentFrames = TournamentFrames;
#endif

MatchRecord playBot(const std::string& opponent, unsigned seed, int frames) {
    MatchOptions options;
    options.opponent = opponent;
    options.seed = seed;
    options.maxFrames = frames;
    Match match(options);
    std::string error;
    EXPECT_TRUE(match.prepare(error)) << error;
    return match.play([](int, const std::string&) {}, nullptr);
}

TEST(BotMatchesTest, TheBotBeatsAnIdlePlayerWithinTheTournamentLimit) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MatchRecord record = playBot("idle", seed, TournamentFrames);
        EXPECT_EQ(record.result, "win") << record.reason;
        EXPECT_LT(record.frames, TournamentFrames);
    }
}

// Whatever the outcome, a match against every kind of opponent ends with a
// result of the game, never a fault of the bot.
TEST(BotMatchesTest, EveryOpponentIsPlayedToAResult) {
    for (const char* opponent : {"economy", "rush", "turtle", "cloak", "quorbital"}) {
        SCOPED_TRACE(opponent);
        MatchRecord record = playBot(opponent, 1, OpponentFrames);
        EXPECT_TRUE(record.result == "win" || record.result == "loss" || record.result == "draw") << record.result;
        EXPECT_FALSE(record.reason.empty());
        EXPECT_LE(record.frames, OpponentFrames);
    }
}

}  // namespace
