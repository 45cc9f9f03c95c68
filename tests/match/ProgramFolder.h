#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// What one run of the quorbital program printed and how it ended.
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

// A fresh temporary folder per test, where the program runs and leaves its
// output; removed afterwards.
class ProgramFolder : public ::testing::Test {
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
    // The run fails as bad usage: exit code 2 and one line on stderr that says `expected`.
    void expectRefused(const std::string& args, const std::string& expected) {
        ProgramRun r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.err.find(expected), std::string::npos) << args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
    // The folder's entries, one a line, sorted, hidden ones included.
    std::string listing() {
        std::system(("ls -A '" + dir + "' > '" + dir + "/ls'").c_str());
        return readFile(dir + "/ls");
    }

    std::string dir;
};
