#include <gtest/gtest.h>

#include <dlfcn.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BWAPI.h"
#include "scenario/Scenario.h"

namespace {

// The module library as the host loads it: by file, through its one export.
TEST(ExportTest, TheLibraryHandsOutAModuleBoundToTheGivenGame) {
    void* library = dlopen(QUORBITAL_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Factory = BWAPI::AIModule* (*)(BWAPI::Game*);
    auto newAIModule = reinterpret_cast<Factory>(dlsym(library, "newAIModule"));
    ASSERT_NE(newAIModule, nullptr);
    EXPECT_EQ(dlsym(library, "_ZN17QuorbitalAIModule7onStartEv"), nullptr);

    {
        sim::Scenario s;
        BWAPI::AIModule* module = newAIModule(&s.game(0));
        ASSERT_NE(module, nullptr);
        s.engine().attachModule(0, module);
        s.advance(3);
        EXPECT_EQ(s.printed(0).at(0), "The map is Scenario, a 2 player map");
        EXPECT_EQ(s.printed(0).at(1), "The match up is Terran v Terran");

        // The optional task report: the length first when the buffer is short, then the text.
        using Report = int (*)(BWAPI::AIModule*, char*, int);
        auto report = reinterpret_cast<Report>(dlsym(library, "quorbitalTaskReport"));
        ASSERT_NE(report, nullptr);
        char tiny[1] = {'x'};
        int length = report(module, tiny, 1);
        ASSERT_GE(length, 2);
        EXPECT_EQ(tiny[0], 'x');
        std::string text(size_t(length) + 1, '\0');
        EXPECT_EQ(report(module, text.data(), length + 1), length);
        text.pop_back();
        EXPECT_TRUE(nlohmann::json::parse(text).is_array());
        BWAPI::AIModule foreign;
        EXPECT_EQ(report(&foreign, text.data(), length + 1), -1);
        s.engine().end();
        delete module;
    }
    dlclose(library);
}

}  // namespace
