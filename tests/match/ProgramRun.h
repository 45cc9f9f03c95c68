#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Runs the quorbital program through the shell with fixed test arguments and
// keeps what it printed; each test gets a fresh folder of its own.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quorbital-program-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    ProgramRun run(const std::string& args) {
        std::string command = std::string(QUORBITAL_PROGRAM_PATH) + " " + args + " >'" + dir + "/out' 2>'" + dir +
                              "/err' </dev/null";
        int status = std::system(command.c_str());
        ProgramRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = readFile(dir + "/out");
        r.err = readFile(dir + "/err");
        return r;
    }

    std::string dir;
};
