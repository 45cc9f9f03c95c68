/*
 * Checks the console's text output by rendering a small hand-built game into string streams and
 * searching them for the progress line and the chat lines.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Console.h"
#include "scenario/Scenario.h"

namespace {

using namespace BWAPI;

TEST(ConsoleTest, TheProgressLineShowsBothSidesAndGoesAwayForTheGamesLines) {
    sim::Scenario s;
    s.setResources(sim::Scenario::Self, 150, 0);
    s.setResources(sim::Scenario::Enemy, 75, 0);
    s.spawn(sim::Scenario::Self, UnitTypes::Terran_Marine, Position(100, 100));
    s.spawn(sim::Scenario::Self, UnitTypes::Terran_Siege_Tank_Tank_Mode, Position(200, 100));
    s.spawn(sim::Scenario::Self, UnitTypes::Terran_SCV, Position(300, 100));  // workers are no army
    s.spawn(sim::Scenario::Enemy, UnitTypes::Terran_Wraith, Position(900, 900));
    s.setFrame(479);
    // No building is spawned, so both supply limits read 0. Supply is shown in whole units: Marine
    // 1, tank 2 and SCV 1 make 4.
    s.advance();
    std::ostringstream out;
    Console console(out, out, true);
    console.progress(s.engine());
    const std::string shown = out.str();
    const int frame = s.engine().frame();
    EXPECT_NE(shown.find("frame " + std::to_string(frame) + "  " + Console::gameTime(frame)), std::string::npos)
        << shown;
    // A Marine (50) and a Siege Tank (150 and 100 gas); the SCV's supply counts, its price does not.
    EXPECT_NE(shown.find("Quorbital: supply 4/0, minerals 150, army 300"), std::string::npos) << shown;
    // A Wraith takes 2 supply and costs 150 minerals and 100 gas, hence army 250.
    EXPECT_NE(shown.find("Opponent: supply 2/0, minerals 75, army 250"), std::string::npos) << shown;

    // The carriage return and erase code must precede the text, or remains of the progress line
    // would show behind it. Frame 480 at 24 frames a second is 00:20.
    console.line(480, "gl hf");
    EXPECT_NE(out.str().find("\r\033[K[00:20] gl hf\n"), std::string::npos);
    // Typed text shows its control bytes, never obeys them.
    console.line(480, "red \033[31m\r\n%s");
    EXPECT_NE(out.str().find("[00:20] red \\x1b[31m\\x0d\\x0a%s\n"), std::string::npos) << out.str();

    std::ostringstream quiet;
    Console silent(quiet, quiet, false);
    silent.progress(s.engine());
    EXPECT_TRUE(quiet.str().empty());
}

}  // namespace
