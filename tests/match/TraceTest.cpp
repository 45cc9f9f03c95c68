/*
 * Runs the program as a child process and checks the trace it writes, one JSON value a line: a
 * header, the traced frames, then the result. Rows of units, tasks, texts and drawings are bare
 * arrays, so the tests look cells up through the column names in the header. The first test reads
 * a normal match in full and repeats it to compare bytes; the others make runs fail and check that
 * earlier files survive and nothing new stays in the folder. Those folder checks are exact lists,
 * so a helper file added to a test must be added to its list too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "match/ProgramFolder.h"

namespace {

using nlohmann::json;

class TraceTest : public ProgramFolder {
protected:
    // A missing or empty file gives no lines rather than an error, so callers check the count
    // before they use front() or back(). A line that is not valid JSON throws and fails the test.
    std::vector<json> traceLines(const std::string& path) {
        std::vector<json> lines;
        std::istringstream in(readFile(path));
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
};

// Columns of a row, by the names the header gives them.
struct Row {
    // Holds references only: the header and the row must outlive it. The cell it returns belongs
    // to the row, so it stays valid after a temporary Row is gone.
    const json& columns;
    const json& row;
    const json& operator[](const std::string& name) const {
        // An unknown name leaves the index at columns.size(), and at() then throws for a row of
        // the header's length instead of reading past its end.
        auto at = std::find(columns.begin(), columns.end(), name);
        return row.at(size_t(at - columns.begin()));
    }
};

// A short match against the idle player, traced every 7 frames, with the
// tasks' screen display switched on by chat at frame 50.
TEST_F(TraceTest, AShortMatchIsTracedFrameByFrameWithTheBotsTasksAndScreen) {
    ProgramRun r = run("play --quiet --max-frames 300 --trace-every 7 --chat '50:/show tasks' --trace " + dir +
                       "/match.trace");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> lines = traceLines(dir + "/match.trace");
    // A header, at least one frame and the result; front(), back() and the loop below rely on it.
    ASSERT_GE(lines.size(), 3u);

    const json& header = lines.front();
    EXPECT_EQ(header["format"], "quorbital-trace");
    EXPECT_EQ(header["version"], 1);
    EXPECT_EQ(header["every"], 7);
    EXPECT_EQ(header["map"]["name"], "Twin Rivers");
    ASSERT_EQ(header["map"]["tiles"].size(), header["map"]["height"]);
    EXPECT_EQ(header["map"]["tiles"][0].get<std::string>().size(), header["map"]["width"]);
    EXPECT_EQ(header["map"]["starts"].size(), 2u);
    ASSERT_EQ(header["players"].size(), 2u);
    EXPECT_EQ(header["players"][0]["ai"], "quorbital");
    EXPECT_EQ(header["players"][1]["ai"], "idle");
    EXPECT_EQ(header["types"]["0"], "Terran Marine");

    // The whole object is compared, so an extra key in the result line fails as well.
    EXPECT_EQ(lines.back(), json({{"result", "draw"}, {"reason", "frame limit reached"}, {"frames", 300}}));

    std::vector<int> frames;
    std::set<std::string> screenText;
    bool tasksWithAgents = false;
    int drawnTexts = 0;
    // Skips the header at index 0 and the result at the end.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const json& line = lines[i];
        // The line is const, and operator[] on a const object must not be given a missing key, so
        // the keys are asserted before they are read.
        for (const char* key : {"frame", "res", "units", "tasks", "text", "chat", "draw"})
            ASSERT_TRUE(line.contains(key)) << key << " in " << line.dump().substr(0, 200);
        frames.push_back(line["frame"]);
        ASSERT_EQ(line["res"].size(), 2u);
        // A set, so that an id listed twice makes it smaller than the list of rows.
        std::set<int> units;
        for (const json& unit : line["units"]) {
            Row u{header["unitColumns"], unit};
            ASSERT_EQ(unit.size(), header["unitColumns"].size());
            units.insert(u["id"].get<int>());
            int owner = u["owner"];
            // "seen" is a bit mask by player: owner 0 needs bit 1, owner 1 needs bit 2. An owner
            // from 2 up has no seat here and is not checked.
            if (owner < 2) {
                EXPECT_TRUE(u["seen"].get<int>() & (1 << owner)) << unit;
            }
            // JSON object keys are strings, so the numeric type is looked up as its decimal text.
            EXPECT_TRUE(header["types"].contains(std::to_string(u["type"].get<int>()))) << unit;
        }
        EXPECT_EQ(units.size(), line["units"].size()) << "a unit twice at " << line["frame"];
        EXPECT_TRUE(line["tasks"][1].is_null());  // the idle player keeps no tasks
        for (const json& task : line["tasks"][0]) {
            Row t{header["taskColumns"], task};
            for (const json& agent : t["agents"]) {
                // A task may name only units listed in the same frame.
                EXPECT_TRUE(units.count(agent.get<int>())) << "agent " << agent << " at " << line["frame"];
                tasksWithAgents = true;
            }
        }
        for (const json& text : line["text"]) screenText.insert(Row{header["textColumns"], text}["text"]);
        for (const json& drawing : line["draw"])
            if (Row{header["drawColumns"], drawing}["shape"] == 0) ++drawnTexts;
    }
    // Every 7th frame, and the last one although 299 is off the interval.
    std::vector<int> expected;
    // Gives 0, 7, ... 294, which is 43 frames; 299 makes 44.
    for (int f = 0; f < 300; f += 7) expected.push_back(f);
    expected.push_back(299);
    EXPECT_EQ(frames, expected);
    EXPECT_TRUE(tasksWithAgents);
    EXPECT_TRUE(screenText.count("The map is Twin Rivers, a 2 player map"));
    EXPECT_GT(drawnTexts, 0);

    // The same match gives the same trace, byte for byte.
    ASSERT_EQ(run("play --quiet --max-frames 300 --trace-every 7 --chat '50:/show tasks' --trace " + dir +
                  "/again.trace")
                  .exitCode,
              0);
    // Compared inside EXPECT_TRUE so that a failure does not print both traces.
    EXPECT_TRUE(readFile(dir + "/again.trace") == readFile(dir + "/match.trace"));
}

// A trace that cannot be written whole is refused before the match, and a
// crash mid-match leaves no temporary file behind.
TEST_F(TraceTest, BadTraceOptionsAreRefusedAndLeaveNothing) {
    // A copy of the map, so that the case naming it as the trace's output puts only the copy at
    // risk.
    std::ofstream(dir + "/m.qmap") << readFile(std::string(QUORBITAL_MAPS_DIR) + "/twin-rivers.qmap");
    std::ofstream(dir + "/kept.trace") << "an earlier trace\n";
    // Starts with a space because it is appended straight to other arguments.
    const std::string trace = " --max-frames 10 --trace " + dir + "/kept.trace";
    struct Case {
        std::string args;
        std::string expected;
    } cases[] = {
        {"play --trace-every 0" + trace, "--trace-every wants a whole number of frames from 1 up, got '0'"},
        {"play --trace-every 1.5" + trace, "--trace-every wants a whole number of frames from 1 up, got '1.5'"},
        {"play --trace-every ''" + trace, "--trace-every wants a whole number of frames from 1 up, got ''"},
        {"play --trace ''", "--trace wants a file name"},
        {"play --trace-every 8", "--trace-every requires --trace"},
        {"play --trace " + dir + "/t.trace --json " + dir + "/./t.trace", "--trace and --json name the same file"},
        {"play" + trace + " --json " + dir + "/kept.trace", "--trace and --json name the same file"},
        {"play --map " + dir + "/m.qmap --trace " + dir + "/m.qmap", "is an input of the match"},
        {"play --trace " + dir + "/no/such/dir/t.trace", "cannot write"},
        {"play --trace /dev/full", "/dev/full: not a regular file"},
    };
    for (const Case& c : cases) expectRefused(c.args, c.expected);
    // Checked once after the whole table: the refused runs that named this file left its text
    // alone.
    EXPECT_EQ(readFile(dir + "/kept.trace"), "an earlier trace\n");

    // A module that crashes a few frames in, once the trace's temporary file is there.
    std::ofstream(dir + "/crash.cpp") << "#include <csignal>\n#include \"AIModule.h\"\n"
                                         "namespace BWAPI { class Game; }\n"
                                         "struct Crasher : BWAPI::AIModule {\n"
                                         "  int frames = 0;\n"
                                         "  void onFrame() override { if (++frames == 5) std::raise(SIGSEGV); }\n"
                                         "};\n"
                                         "extern \"C\" BWAPI::AIModule* newAIModule(BWAPI::Game*) "
                                         "{ return new Crasher(); }\n";
    // Asserted, because without the library the next run would fail for another reason than the
    // crash.
    ASSERT_EQ(std::system(("c++ -std=c++17 -shared -fPIC -I'" + std::string(QUORBITAL_MAPS_DIR) +
                           "/../src/platform' '" + dir + "/crash.cpp' -o '" + dir + "/crash.so'")
                              .c_str()),
              0);
    // The crash comes in the fifth onFrame, within the 10 frames that the shared options allow.
    ProgramRun crashed = run("play --module " + dir + "/crash.so --json " + dir + "/r.json" + trace);
    // run() gives -1 for a process ended by a signal, so 3 means that the program caught the crash
    // and exited by itself.
    EXPECT_EQ(crashed.exitCode, 3) << crashed.err;
    EXPECT_EQ(readFile(dir + "/kept.trace"), "an earlier trace\n");
    // out and err come from run(), ls from listing() itself. Hidden names would show here, so a
    // leftover temporary file fails the comparison, as would r.json.
    EXPECT_EQ(listing(), "crash.cpp\ncrash.so\nerr\nkept.trace\nls\nm.qmap\nout\n");

    // Killed while it plays (once its temporary file is there): nothing is left either.
    std::ofstream(dir + "/kill.sh") << QUORBITAL_PROGRAM_PATH << " play --opponent turtle --quiet --trace \"$1/killed.trace\" "
                                       ">/dev/null 2>&1 &\n"
                                       "pid=$!\n"
                                       "for i in $(seq 400); do\n"
                                       "  ls -A \"$1\" | grep -q '^[.]killed[.]trace[.]' && break\n"
                                       "  sleep 0.05\n"
                                       "done\n"
                                       "kill -TERM $pid\n"
                                       "wait $pid\n"
                                       "echo $? > \"$1/status\"\n";
    // The script gets the folder as $1 and polls up to 400 times, 0.05 seconds apart, for the
    // temporary file before it sends the signal. It waits for the program to end before writing
    // the status, so the listing below cannot run too early.
    std::system(("sh '" + dir + "/kill.sh' '" + dir + "' 2>/dev/null").c_str());
    // 128 + 15, the shell's status for a process ended by SIGTERM; a match that had finished first
    // would give its own exit code.
    EXPECT_EQ(readFile(dir + "/status"), "143\n");
    EXPECT_EQ(listing(), "crash.cpp\ncrash.so\nerr\nkept.trace\nkill.sh\nls\nm.qmap\nout\nstatus\n");
}

// A library's task report goes into the trace only as a JSON array: any
// other text fails the run, and neither the trace nor the record is left.
TEST_F(TraceTest, AModuleThatReportsItsTasksBadlyFailsTheRunAndLeavesNothing) {
    // The report is "[1,", an array left open: 3 characters are returned as its length, and the
    // copy of 4 includes the terminating zero, hence the check for room.
    std::ofstream(dir + "/bad.cpp") << "#include <cstring>\n#include \"AIModule.h\"\n"
                                       "struct Quiet : BWAPI::AIModule {};\n"
                                       "extern \"C\" BWAPI::AIModule* newAIModule(void*) { return new Quiet; }\n"
                                       "extern \"C\" int quorbitalTaskReport(BWAPI::AIModule*, char* out, int room) {\n"
                                       "    if (room > 3) std::memcpy(out, \"[1,\", 4);\n"
                                       "    return 3;\n"
                                       "}\n";
    std::string platform = std::string(QUORBITAL_MAPS_DIR) + "/../src/platform";
    ASSERT_EQ(std::system(("c++ -std=c++17 -shared -fPIC -I'" + platform + "' '" + dir + "/bad.cpp' -o '" + dir +
                           "/bad.so'")
                              .c_str()),
              0);
    expectRefused("play --max-frames 20 --module " + dir + "/bad.so --trace " + dir + "/t.trace --json " + dir +
                      "/r.json",
                  "--trace: the module of seat 0 reported its tasks at frame 0 as something other than a JSON array");
    // Only the test's own source and library and the helpers' files remain: no t.trace, no r.json
    // and no hidden temporary file.
    EXPECT_EQ(listing(), "bad.cpp\nbad.so\nerr\nls\nout\n");
}

}  // namespace
