#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "match/ProgramFolder.h"

namespace {

class ProgramTest : public ProgramFolder {};

TEST_F(ProgramTest, PlayPrintsTheGameLinesAndWritesTheRecord) {
    ProgramRun r = run("play --max-frames 60 --chat '30:/show players' --json " + dir + "/match.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("[00:00] The map is Twin Rivers, a 2 player map\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[00:00] The match up is Terran v Terran\n"), std::string::npos);
    EXPECT_NE(r.out.find("[00:01] Player [0]: Quorbital is in force: Force 1\n"), std::string::npos);
    EXPECT_NE(r.out.find("Result: draw (frame limit reached)"), std::string::npos);
    // The summary names what each side made, lost and killed, and the frame-time figures.
    for (const char* line : {"    produced: ", "    lost: none\n", "    killed: none\n", "    research: none\n",
                             "p50 ", "frames over 55 ms: 0, over 1 s: 0, over 10 s: 0"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;

    nlohmann::json record = nlohmann::json::parse(readFile(dir + "/match.json"));
    EXPECT_EQ(record["map"], "Twin Rivers");
    EXPECT_EQ(record["seed"], 1);
    EXPECT_EQ(record["frames"], 60);
    EXPECT_EQ(record["result"], "draw");
    EXPECT_EQ(record["reason"], "frame limit reached");
    ASSERT_EQ(record["players"].size(), 2u);
    EXPECT_EQ(record["players"][0]["ai"], "quorbital");
    EXPECT_EQ(record["players"][0]["race"], "Terran");
    EXPECT_EQ(record["players"][1]["ai"], "idle");
    EXPECT_TRUE(record["players"][0]["produced"].is_object());
    for (const char* key : {"mean", "p50", "p99", "max", "frames_over_55ms", "frames_over_1s", "frames_over_10s", "on_start"})
        EXPECT_TRUE(record["bot_frame_ms"].contains(key)) << key;
    EXPECT_GT(record["sim_frames_per_second"].get<double>(), 0);
}

TEST_F(ProgramTest, TypedChatIsEchoedAndSent) {
    ProgramRun r = run("play --max-frames 30 --chat '5:gl hf %s%n' --quiet");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out.find("You typed"), std::string::npos);  // --quiet shows the summary only
    r = run("play --max-frames 30 --chat '5:gl hf %s%n'");
    EXPECT_NE(r.out.find("You typed 'gl hf %s%n'!"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Quorbital: gl hf %s%n"), std::string::npos);
}

// A hostile host still gives a match its result and its record, and the
// record names the chaos so that the match can be played again.
TEST_F(ProgramTest, AMatchWithChaosEndsWithAResultAndARecord) {
    ProgramRun r = run("play --opponent rush --max-frames 4000 --chaos 4294967295 --json " + dir + "/chaos.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(", seed 1, chaos 4294967295\n"), std::string::npos) << r.out;
    // What the chaos types reaches the screen escaped, never as terminal controls.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    nlohmann::json record = nlohmann::json::parse(readFile(dir + "/chaos.json"));
    EXPECT_EQ(record["chaos"], 4294967295u);
    EXPECT_TRUE(record["result"] == "draw" || record["result"] == "win" || record["result"] == "loss");
    EXPECT_LE(record["frames"], 4000);

    r = run("play --max-frames 30 --json " + dir + "/calm.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(nlohmann::json::parse(readFile(dir + "/calm.json")).contains("chaos"));
}

// Every wrong invocation gives exit code 2 and exactly one line on stderr.
TEST_F(ProgramTest, WrongArgumentsGiveOneLineAndExitCodeTwo) {
    std::string rows = "........\n...x....\n";  // an unknown tile character on line 5, column 4
    for (int i = 0; i < 6; ++i) rows += "........\n";
    std::ofstream(dir + "/broken.qmap") << "name Broken\nsize 8 8\ntiles\n" << rows << "end\n";
    struct Case {
        std::string args;
        std::string expected;
    } cases[] = {
        {"play --map nowhere", "unknown map 'nowhere'"},
        {"play --map " + dir + "/broken.qmap", dir + "/broken.qmap:5:4: "},
        {"play --map " + dir + "/missing.qmap", dir + "/missing.qmap: cannot open"},
        {"play --opponent nobody", "unknown opponent 'nobody'"},
        {"play --chat hello", "--chat wants FRAME:TEXT"},
        {"play --max-frames 0", "--max-frames"},
        {"play --json " + dir + "/no/such/dir/x.json", "cannot write"},
        {"play --bogus", "--bogus"},
        {"play --seed ''", "--seed wants a whole number, got ''"},
        {"play --seed 0x10", "--seed wants a whole number, got '0x10'"},
        {"play --seed +5", "--seed wants a whole number, got '+5'"},
        {"play --seed 99999999999", "--seed wants a whole number"},
        {"play --max-frames 0x10", "--max-frames wants a whole number of frames, got '0x10'"},
        {"play --chaos ''", "--chaos wants a whole number, got ''"},
        {"play --chaos -3", "--chaos wants a whole number, got '-3'"},
        {"play --chaos 1e3", "--chaos wants a whole number, got '1e3'"},
        {"play --chaos 4294967296", "--chaos wants a whole number"},
        {"play --map ''", "--map wants a map name or file"},
        {"play --module ''", "--module wants a module library file"},
        {"play --max-frames 100 --chat 100:hi", "--chat at frame 100 comes after the match's last frame (99)"},
        {"data planets", "planets"},
        {"", "subcommand"},
    };
    for (const Case& c : cases) expectRefused(c.args, c.expected);
}

// A run that fails loses nothing: an existing record survives, an input is
// never overwritten, a device is not a record, and a good run leaves the
// record alone in its folder.
TEST_F(ProgramTest, TheRecordIsWrittenWholeOrNotAtAll) {
    const std::string record = dir + "/kept.json";
    std::ofstream(record) << "an earlier record\n";
    std::ofstream(dir + "/m.qmap") << readFile(std::string(QUORBITAL_MAPS_DIR) + "/twin-rivers.qmap");
    struct Case {
        std::string args;
        std::string expected;
    } cases[] = {
        {"play --opponent nobody --json " + record, "unknown opponent 'nobody'"},
        {"play --map " + dir + "/m.qmap --json " + dir + "/m.qmap", "is an input of the match"},
        {"play --json ''", "--json wants a file name"},
        {"play --max-frames 10 --json /dev/full", "/dev/full: not a regular file"},
    };
    for (const Case& c : cases) expectRefused(c.args, c.expected);
    EXPECT_EQ(readFile(record), "an earlier record\n");
    EXPECT_EQ(readFile(dir + "/m.qmap"), readFile(std::string(QUORBITAL_MAPS_DIR) + "/twin-rivers.qmap"));

    ProgramRun ok = run("play --max-frames 10 --quiet --json " + record);
    ASSERT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_EQ(nlohmann::json::parse(readFile(record))["frames"], 10);
    // No temporary file is left beside it.
    std::system(("ls -A '" + dir + "' > '" + dir + "/ls'").c_str());
    EXPECT_EQ(readFile(dir + "/ls"), "err\nkept.json\nls\nm.qmap\nout\n");
}

// Names from the command line come back escaped and cut short, never raw:
// a terminal's escape sequence is shown, not obeyed.
TEST_F(ProgramTest, OutsideTextInMessagesIsEscapedAndShort) {
    ProgramRun r = run("play --opponent \"$(printf '\\033[31mred')\" --quiet");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("unknown opponent '\\x1b[31mred'"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);

    r = run("play --map " + std::string(300, 'm'));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("unknown map '" + std::string(40, 'm') + "...'"), std::string::npos) << r.err;
    EXPECT_LT(r.err.size(), 120u);

    // A size of a thousand digits is quoted short too.
    std::ofstream(dir + "/wide.qmap") << "name Wide\nsize " << std::string(1000, '9') << " 8\ntiles\nend\n";
    r = run("play --map " + dir + "/wide.qmap");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_LT(r.err.size(), 200u) << r.err;
}

// A library that cannot be the bot is named as the user gave it, and never
// called: a variable named newAIModule would crash the program.
TEST_F(ProgramTest, AModuleThatCannotBeTheBotIsRefusedByItsOwnName) {
    std::ofstream(dir + "/data.cpp") << "extern \"C\" { int newAIModule = 5; }\n";
    ASSERT_EQ(std::system(("c++ -shared -fPIC '" + dir + "/data.cpp' -o '" + dir + "/data.so'").c_str()), 0);
    std::ofstream(dir + "/empty.so");
    struct Case {
        std::string module;
        std::string expected;
    } cases[] = {
        {dir + "/data.so", dir + "/data.so: newAIModule is not a function"},
        {dir + "/empty.so", dir + "/empty.so: cannot load: an empty file"},
        {dir, dir + ": cannot open: not a regular file"},
    };
    for (const Case& c : cases) {
        ProgramRun r = run("play --max-frames 10 --module '" + c.module + "'");
        EXPECT_EQ(r.exitCode, 2) << c.module;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

TEST_F(ProgramTest, ListsMapsOpponentsAndTypeData) {
    ProgramRun maps = run("maps");
    EXPECT_EQ(maps.exitCode, 0);
    EXPECT_NE(maps.out.find("twin-rivers"), std::string::npos);
    EXPECT_NE(maps.out.find("(default)"), std::string::npos);

    ProgramRun opponents = run("opponents");
    EXPECT_NE(opponents.out.find("idle"), std::string::npos);

    ProgramRun units = run("data units");
    ASSERT_EQ(units.exitCode, 0);
    bool marineFound = false;
    for (const auto& unit : nlohmann::json::parse(units.out)) {
        if (unit["name"] != "Terran Marine") continue;
        marineFound = true;
        EXPECT_EQ(unit["mineralPrice"], 50);
        EXPECT_EQ(unit["maxHitPoints"], 40);
        EXPECT_EQ(unit["buildTime"], 360);
        EXPECT_EQ(unit["supplyRequired"], 2);
    }
    EXPECT_TRUE(marineFound);

    ProgramRun races = run("data races");
    ASSERT_EQ(races.exitCode, 0);
    const nlohmann::json terran = nlohmann::json::parse(races.out).at(1);
    EXPECT_EQ(terran["name"], "Terran");
    EXPECT_EQ(terran["worker"], "Terran SCV");

    // Without a name: every table, under the keys of the host's tables file.
    ProgramRun all = run("data");
    ASSERT_EQ(all.exitCode, 0);
    const nlohmann::json tables = nlohmann::json::parse(all.out);
    for (const char* key : {"units", "techs", "upgrades", "weapons", "races", "unitSizeTypes",
                            "damageTypes", "explosionTypes", "orders"}) {
        EXPECT_FALSE(tables.at(key).empty()) << key;
    }
}

}  // namespace
