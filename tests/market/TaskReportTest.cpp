#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "market/MarketWorld.h"
#include "market/TaskReport.h"

namespace {

using nlohmann::json;

class TaskReportTest : public ::testing::Test, public MarketWorld {};

// Most urgent first with ties in id order, priorities rounded, agents by unit
// id, and outside text (quotes, backslashes, control bytes) kept valid JSON.
TEST_F(TaskReportTest, TasksComeRankedWithTheirAgentsAsValidJson) {
    ScriptedTask* low = task(10.4);
    ScriptedTask* high = task(80.6);
    ScriptedTask* tie = task(10.4);
    for (ScriptedTask* t : {low, high, tie}) t->updatePriority();
    high->name = "Say \"hi\"\\";
    high->message = "line\nbreak \x06red";
    high->status = TaskStatus::Blocked;
    Agent* later = marine(300, 300);
    Agent* earlier = marine(100, 100);
    give(earlier, high);
    give(later, high);

    json report = json::parse(TaskReport::json(env().tasks));
    json agents = {later->unit->getID(), earlier->unit->getID()};
    std::sort(agents.begin(), agents.end());
    EXPECT_EQ(report, json::parse(R"([[1, "Say \"hi\"\\", 81, 3, "line\nbreak \u0006red", )" + agents.dump() +
                                  R"(], [0, "Scripted", 10, 0, "None specified.", []],)"
                                  R"( [2, "Scripted", 10, 0, "None specified.", []]])"));
    EXPECT_EQ(TaskReport::json(Taskset()), "[]");
}

}  // namespace
