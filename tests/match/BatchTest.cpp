#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "WinRateTable.h"
#include "match/ProgramFolder.h"

namespace {

using Json = nlohmann::ordered_json;

// A cheap batch: six short matches, the bot against two opponents.
const std::string SmallBatch = "batch --maps twin-rivers --opponents idle,economy --seeds 3 --max-frames 240 --quiet";

class BatchTest : public ProgramFolder {
protected:
    // The batch's temporary folder goes inside the test's own, so the test
    // sees whether anything is left behind.
    void SetUp() override {
        ProgramFolder::SetUp();
        const char* before = std::getenv("TMPDIR");
        savedTmpdir = before ? before : "";
        hadTmpdir = before != nullptr;
        ::setenv("TMPDIR", dir.c_str(), 1);
    }
    // The other suites of this executable must not find a folder that is gone.
    void TearDown() override {
        if (hadTmpdir) ::setenv("TMPDIR", savedTmpdir.c_str(), 1);
        else ::unsetenv("TMPDIR");
        ProgramFolder::TearDown();
    }

    Json readJson(const std::string& name) { return Json::parse(readFile(dir + "/" + name)); }

    // A batch record without what is measured rather than played: wall
    // time and the frame-time figures of each match.
    std::string savedTmpdir;
    bool hadTmpdir = false;

    static Json withoutTimes(Json batch) {
        batch.erase("wall_seconds");
        batch.erase("matches_per_minute");
        for (Json& record : batch["records"]) {
            record.erase("bot_frame_ms");
            record.erase("sim_frames_per_second");
        }
        return batch;
    }

    void expectSameBatch(const std::string& merged, const std::string& whole) {
        Json a = withoutTimes(readJson(merged)), b = withoutTimes(readJson(whole));
        ASSERT_EQ(a["records"].size(), b["records"].size());
        for (size_t i = 0; i < a["records"].size(); ++i)
            EXPECT_EQ(a["records"][i], b["records"][i]) << "record " << i;
        EXPECT_EQ(a, b);
    }

    std::string listing() {
        std::system(("ls -A '" + dir + "' > '" + dir + "/.ls'").c_str());
        return readFile(dir + "/.ls");
    }
};

TEST_F(BatchTest, ShardsMergedEqualTheOneProcessBatchRecordForRecord) {
    ProgramRun whole = run(SmallBatch + " --jobs 2 --json " + dir + "/whole.json");
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_NE(whole.out.find("6 matches, "), std::string::npos) << whole.out;
    EXPECT_NE(whole.out.find("matches per minute on 2 processes"), std::string::npos) << whole.out;

    Json batch = readJson("whole.json");
    EXPECT_EQ(batch["format"], "quorbital batch");
    EXPECT_EQ(batch["shard"], Json({{"index", 1}, {"count", 1}}));
    // Combination order: map, then opponent, then seed.
    ASSERT_EQ(batch["records"].size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const Json& r = batch["records"][i];
        EXPECT_EQ(r["seed"], i % 3 + 1);
        EXPECT_EQ(r["players"][1]["ai"], i < 3 ? "idle" : "economy");
        EXPECT_EQ(r["frames"], 240);
        EXPECT_EQ(r["result"], "draw");
    }
    ASSERT_EQ(batch["table"].size(), 2u);
    EXPECT_EQ(batch["table"][1]["opponent"], "economy");
    EXPECT_EQ(batch["table"][1]["games"], 3);
    EXPECT_EQ(batch["table"][1]["draws"], 3);
    EXPECT_EQ(batch["table"][1]["win_rate"], 0.0);

    // Four shards of six matches: the last one holds a single match. The
    // files are given to merge out of order.
    for (int k = 1; k <= 4; ++k) {
        ProgramRun shard = run(SmallBatch + " --jobs 1 --shard " + std::to_string(k) + "/4 --json " + dir +
                               "/shard-" + std::to_string(k) + ".json");
        ASSERT_EQ(shard.exitCode, 0) << shard.err;
    }
    EXPECT_EQ(readJson("shard-4.json")["records"].size(), 1u);
    ProgramRun merged = run("merge " + dir + "/shard-3.json " + dir + "/shard-1.json " + dir + "/shard-4.json " +
                            dir + "/shard-2.json --json " + dir + "/merged.json");
    ASSERT_EQ(merged.exitCode, 0) << merged.err;
    expectSameBatch("merged.json", "whole.json");
    // The same table on the screen, and no temporary file left anywhere.
    EXPECT_EQ(merged.out.substr(0, merged.out.find("6 matches")), whole.out.substr(0, whole.out.find("6 matches")));
    EXPECT_EQ(listing(), ".ls\nerr\nmerged.json\nout\nshard-1.json\nshard-2.json\nshard-3.json\nshard-4.json\nwhole.json\n");
}

TEST_F(BatchTest, ShardsRunThroughGnuParallelMergeToTheSameBatch) {
    if (std::system("parallel --version 2>/dev/null | grep -q 'GNU parallel'") != 0)
        GTEST_SKIP() << "GNU parallel is not installed";
    ProgramRun whole = run(SmallBatch + " --jobs 1 --json " + dir + "/whole.json");
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    std::string command = "parallel --will-cite --jobs 2 " + std::string(QUORBITAL_PROGRAM_PATH) + " " + SmallBatch +
                          " --jobs 1 --shard {}/3 --json " + dir + "/shard-{}.json ::: 1 2 3 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ProgramRun merged = run("merge " + dir + "/shard-*.json --json " + dir + "/merged.json");
    ASSERT_EQ(merged.exitCode, 0) << merged.err;
    expectSameBatch("merged.json", "whole.json");
}

// A module that crashes takes down its own matches only: they are counted
// as crashes, never as results, the others are played, and the batch says
// so in its exit code.
TEST_F(BatchTest, AMatchThatCrashesIsACrashNotAResult) {
    std::ofstream(dir + "/crash.cpp") << "#include <csignal>\n#include \"AIModule.h\"\n"
                                         "namespace BWAPI { class Game; }\n"
                                         "struct Crasher : BWAPI::AIModule {\n"
                                         "  int frames = 0;\n"
                                         "  void onFrame() override { if (++frames == 20) std::raise(SIGSEGV); }\n"
                                         "};\n"
                                         "extern \"C\" BWAPI::AIModule* newAIModule(BWAPI::Game*) "
                                         "{ return new Crasher(); }\n";
    std::string compile = "c++ -std=c++17 -shared -fPIC -I'" + std::string(QUORBITAL_MAPS_DIR) +
                          "/../src/platform' '" + dir + "/crash.cpp' -o '" + dir + "/crash.so'";
    ASSERT_EQ(std::system(compile.c_str()), 0);

    ProgramRun r = run("batch --bot idle --opponents idle,quorbital --module " + dir +
                       "/crash.so --seeds 2 --max-frames 60 --jobs 2 --json " + dir + "/batch.json");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("quorbital: crash (map twin-rivers, opponent quorbital, seed 1): the module crashed "
                         "(signal 11) at frame "),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("2 of them crashed or failed"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find('\r'), std::string::npos) << "a progress line, though stdout is not a terminal";

    Json batch = readJson("batch.json");
    ASSERT_EQ(batch["records"].size(), 4u);
    EXPECT_EQ(batch["records"][0]["result"], "draw");
    EXPECT_EQ(batch["records"][1]["result"], "draw");
    for (int i : {2, 3}) {
        EXPECT_EQ(batch["records"][i]["result"], "crash");
        EXPECT_EQ(batch["records"][i]["seed"], i - 1);
        EXPECT_EQ(batch["records"][i]["map"], "Twin Rivers");
    }
    const Json& crashed = batch["table"][1];
    EXPECT_EQ(crashed["crashes"], 2);
    EXPECT_EQ(crashed["games"], 0);
    EXPECT_TRUE(crashed["win_rate"].is_null());
}

TEST_F(BatchTest, MergeRefusesShardsThatDoNotMakeOneBatch) {
    const std::string quick = "batch --maps twin-rivers --opponents idle --bot idle --max-frames 10 --quiet";
    for (int k = 1; k <= 3; ++k)
        ASSERT_EQ(run(quick + " --seeds 3 --shard " + std::to_string(k) + "/3 --json " + dir + "/s" +
                      std::to_string(k) + ".json")
                      .exitCode,
                  0);
    ASSERT_EQ(run(quick + " --seeds 4 --shard 2/3 --json " + dir + "/other.json").exitCode, 0);
    ASSERT_EQ(run(quick + " --seeds 3 --shard 2/2 --json " + dir + "/halves.json").exitCode, 0);
    std::system(("cp '" + dir + "/s2.json' '" + dir + "/copy.json'").c_str());
    std::ofstream(dir + "/text.json") << "no json here\n";
    std::ofstream(dir + "/kind.json") << R"({"format": "quorbital batch", "version": "1"})";
    std::ofstream(dir + "/kept.json") << "an earlier record\n";
    const std::string s = dir + "/s";
    struct Case {
        std::string args;
        std::string expected;
    } cases[] = {
        {s + "1.json " + dir + "/other.json", "belong to different batches"},
        {s + "1.json " + dir + "/halves.json", "belong to different batches"},
        {s + "1.json " + s + "2.json " + dir + "/copy.json", "shard 2/3 is given twice: " + s + "2.json and " + dir + "/copy.json"},
        {s + "2.json", "shards 1, 3 of 3 missing (2 in all)"},
        {s + "1.json " + s + "3.json --json " + dir + "/kept.json", "shard 2 of 3 missing (1 in all)"},
        {dir + "/text.json", "text.json: not a batch record of quorbital"},
        {dir + "/kind.json", "kind.json: not a batch record of quorbital (a field of the wrong kind)"},
        {dir + "/absent.json", "absent.json: cannot read"},
        {s + "1.json " + s + "2.json " + s + "3.json --json " + s + "1.json", "is an input of the match"},
        {"", "files is required"},
    };
    for (const Case& c : cases) {
        ProgramRun r = run("merge " + c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    }
    EXPECT_EQ(readFile(dir + "/kept.json"), "an earlier record\n");
    EXPECT_EQ(Json::parse(readFile(s + "1.json"))["shard"]["index"], 1);
}

// Every wrong batch is refused before its first match, with one line, exit
// code 2, and an earlier record left as it was.
TEST_F(BatchTest, WrongBatchArgumentsGiveOneLineAndExitCodeTwo) {
    std::ofstream(dir + "/kept.json") << "an earlier record\n";
    // Should a wrong case get through, it plays a short match, not a long batch.
    auto withDefaults = [&](const std::string& args) {
        return args + (args.find("--json") == std::string::npos ? " --json " + dir + "/kept.json" : "") +
               (args.find("--max-frames") == std::string::npos ? " --max-frames 10" : "");
    };
    struct Case {
        std::string args;
        std::string expected;
    } cases[] = {
        {"--seeds 0", "--seeds wants N (seeds 1 to N) or A-B with A <= B, got '0'"},
        {"--seeds 5-2", "got '5-2'"},
        {"--seeds 1-x", "got '1-x'"},
        {"--seeds 1-99999999", "asks for more than 1000000 seeds"},
        {"--jobs 0", "--jobs wants a whole number from 1 to 4096, got '0'"},
        {"--jobs -1", "--jobs"},
        {"--shard 0/2", "--shard wants K/N with 1 <= K <= N, got '0/2'"},
        {"--shard 3/2", "got '3/2'"},
        {"--shard 1", "got '1'"},
        {"--max-frames 0", "--max-frames wants a positive whole number of frames, got '0'"},
        {"--maps nowhere", "unknown map 'nowhere'"},
        {"--maps twin-rivers,'Twin Rivers'", "--maps names 'Twin Rivers' twice"},
        {"--maps ''", "--maps wants map names or files"},
        {"--opponents nobody", "unknown opponent 'nobody'"},
        {"--opponents rush,rush", "--opponents names rush twice"},
        {"--bot nobody", "unknown opponent 'nobody'"},
        {"--module ''", "--module wants a module library file"},
        {"--module " + dir + "/none.so", "none.so: cannot open"},
        {"--json " + dir + "/no/such/dir/x.json", "cannot write"},
        {"--json /dev/full", "/dev/full: not a regular file"},
    };
    for (const Case& c : cases) {
        ProgramRun r = run("batch " + withDefaults(c.args));
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    }
    EXPECT_EQ(readFile(dir + "/kept.json"), "an earlier record\n");
    EXPECT_EQ(listing(), ".ls\nerr\nkept.json\nout\n");
}

// The 95% Wilson score interval at the corners and the middle of a small sample.
TEST(WinRateTableTest, WilsonIntervalOfSmallSamples) {
    struct Case {
        int wins, games;
        double low, high;
    } cases[] = {
        {0, 10, 0.0, 0.2775}, {10, 10, 0.7225, 1.0}, {5, 10, 0.2366, 0.7634}, {1, 1, 0.2065, 1.0}, {0, 0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        auto [low, high] = WinRateTable::wilsonInterval(c.wins, c.games);
        EXPECT_NEAR(low, c.low, 5e-5) << c.wins << "/" << c.games;
        EXPECT_NEAR(high, c.high, 5e-5) << c.wins << "/" << c.games;
    }
}

}  // namespace
