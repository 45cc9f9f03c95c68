#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "match/ProgramFolder.h"

namespace {

using Json = nlohmann::json;

// The example bot of examples/gatherer, written the way bots for the real
// host are written, played by the program from its library file.
class ExampleBotTest : public ProgramFolder {
protected:
    static std::string gatherer() { return std::string(QUORBITAL_EXAMPLES_DIR) + "/gatherer.so"; }
};

// Minerals a game minute that the game gives a main of eight fields mined by
// so many SCVs (Liquipedia, "Mining": 65 an SCV up to one per field, then
// about 39 for each further one up to three per field, 143 a field).
double gameIncomePerMinute(int scvs) {
    const int fields = 8;
    if (scvs <= fields) return 65.0 * scvs;
    return 65.0 * fields + 39.0 * (std::min(scvs, 3 * fields) - fields);
}

// What the game would have given the seat over the traced match: its SCVs
// at work on minerals at each traced frame, at the game's rates.
double gameIncome(const std::string& trace, int seat) {
    std::istringstream in(trace);
    std::string line;
    std::getline(in, line);
    Json header = Json::parse(line);
    const Json& columns = header["unitColumns"];
    auto column = [&](const std::string& name) {
        return size_t(std::find(columns.begin(), columns.end(), name) - columns.begin());
    };
    const size_t type = column("type"), owner = column("owner"), order = column("order");
    const std::set<std::string> mining = {"MoveToMinerals", "WaitForMinerals", "MiningMinerals", "ReturnMinerals"};
    const int every = header["every"].get<int>();
    double income = 0;
    while (std::getline(in, line)) {
        Json frame = Json::parse(line);
        if (!frame.contains("units")) continue;
        int scvs = 0;
        for (const Json& unit : frame["units"]) {
            if (unit[owner].get<int>() != seat) continue;
            if (header["types"][std::to_string(unit[type].get<int>())] != "Terran SCV") continue;
            if (mining.count(header["orders"][std::to_string(unit[order].get<int>())].get<std::string>())) ++scvs;
        }
        income += gameIncomePerMinute(scvs) * every / (24.0 * 60);
    }
    return income;
}

TEST_F(ExampleBotTest, TheGathererMinesTrainsAndKeepsSupplyAhead) {
    ProgramRun r = run("play --bot '" + gatherer() + "' --opponent rush --max-frames 7000 --json " + dir +
                       "/g.json --trace " + dir + "/g.trace");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Gatherer plays Terran on "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("cannot "), std::string::npos) << r.out;
    Json record = Json::parse(readFile(dir + "/g.json"));
    const Json& seat = record["players"][0];
    EXPECT_EQ(seat["name"], "gatherer");
    EXPECT_EQ(seat["ai"], gatherer());
    EXPECT_GE(seat["produced"].value("Terran SCV", 0), 10) << seat.dump();
    EXPECT_GE(seat["produced"].value("Terran Supply Depot", 0), 1) << seat.dump();
    // The gatherer spreads its SCVs over the fields: it earns about what the
    // game's rates give for the SCVs it had at work. A little less: it puts
    // a Supply Depot between its Command Center and two of its fields, which
    // lengthens their trips, and its new SCVs walk out from the Command Center.
    double game = gameIncome(readFile(dir + "/g.trace"), 0);
    int gathered = seat["minerals_gathered"].get<int>();
    EXPECT_GT(game, 2000);
    EXPECT_GE(gathered, game * 0.8) << "the game would give about " << game;
    EXPECT_LE(gathered, game * 1.05) << "the game would give about " << game;
    std::printf("the gatherer: %d minerals in %d frames; the game's rates give %.0f\n", gathered,
                record["frames"].get<int>(), game);
}

// The same seed gives the same match, though the host's sets reach the bot as
// plain pointer-ordered std::set copies.
TEST_F(ExampleBotTest, TheSameSeedGivesTheSameMatch) {
    Json records[2];
    for (int i = 0; i < 2; ++i) {
        std::string file = dir + "/same" + std::to_string(i) + ".json";
        ProgramRun r = run("play --bot '" + gatherer() + "' --opponent rush --seed 3 --max-frames 5000 --quiet --json " + file);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        records[i] = Json::parse(readFile(file));
        records[i].erase("bot_frame_ms");
        records[i].erase("sim_frames_per_second");
    }
    EXPECT_EQ(records[0], records[1]);
}

// A library may take either seat, and two seats may load the same file.
TEST_F(ExampleBotTest, ALibraryPlaysEitherSeatAndAgainstItself) {
    ProgramRun r = run("play --bot '" + gatherer() + "' --opponent '" + gatherer() + "' --max-frames 600 --json " +
                       dir + "/self.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Json record = Json::parse(readFile(dir + "/self.json"));
    EXPECT_EQ(record["players"][0]["name"], "gatherer");
    EXPECT_EQ(record["players"][1]["name"], "gatherer 2");
    EXPECT_GT(record["players"][1]["minerals_gathered"].get<int>(), 0);
}

TEST_F(ExampleBotTest, ABatchPlaysALibraryAgainstBuiltInOpponents) {
    ProgramRun r = run("batch --bot '" + gatherer() + "' --opponents idle,'" + gatherer() +
                       "' --seeds 2 --max-frames 300 --jobs 2 --quiet --json " + dir + "/batch.json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Json batch = Json::parse(readFile(dir + "/batch.json"));
    ASSERT_EQ(batch["records"].size(), 4u);
    for (const Json& record : batch["records"]) {
        EXPECT_EQ(record["players"][0]["ai"], gatherer());
        EXPECT_NE(record["result"], "crash") << record.dump();
    }
}

// The interface's library only declares Broodwar: the gatherer gets it from
// the Linux entry, and a bot that defines it in a file of its own keeps that
// definition (both libraries link with nothing undefined).
TEST_F(ExampleBotTest, BroodwarComesFromTheEntryOrFromTheBotsOwnFile) {
    // The program shows the lines of the first seat.
    ProgramRun own = run("play --bot '" + std::string(QUORBITAL_OWN_BROODWAR_BOT) + "' --opponent '" + gatherer() +
                         "' --max-frames 30");
    ASSERT_EQ(own.exitCode, 0) << own.err;
    EXPECT_NE(own.out.find("own Broodwar on Twin Rivers"), std::string::npos) << own.out;
    ProgramRun entry = run("play --bot '" + gatherer() + "' --opponent '" + std::string(QUORBITAL_OWN_BROODWAR_BOT) +
                           "' --max-frames 30");
    ASSERT_EQ(entry.exitCode, 0) << entry.err;
    EXPECT_NE(entry.out.find("Gatherer plays Terran on Twin Rivers"), std::string::npos) << entry.out;
}

TEST_F(ExampleBotTest, ASeatThatIsNeitherANameNorALibraryIsRefused) {
    expectRefused("play --opponent nobody", "unknown opponent 'nobody' (see 'quorbital opponents', or give the path");
    expectRefused("play --bot " + dir + "/missing.so", "missing.so");
    expectRefused("batch --opponents ./missing.so --seeds 1", "missing.so");
    // A file that is no library at all.
    std::system(("echo text > '" + dir + "/bot.so'").c_str());
    expectRefused("play --opponent " + dir + "/bot.so", "bot.so");
}

}  // namespace
