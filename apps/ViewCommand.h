#pragma once
#include <ostream>
#include <string>

namespace CLI {
class App;
class Option;
}

// `quorbital view TRACE [--out FILE.html | --serve [PORT]]`: makes the
// replay page of a trace and writes it to a file (by default the trace's
// name with .html) or serves it on 127.0.0.1 until Ctrl-C. A trace that
// cannot be read, a bad port or output path give one line and exit code 2.
class ViewCommand {
public:
    static constexpr int DefaultPort = 8080;

    ViewCommand(std::ostream& out, std::ostream& err) : out(out), err(err) {}
    // Adds the subcommand and its options to the program's command line.
    CLI::App* addTo(CLI::App& app);
    int run();

    // Where the page goes without --out: the trace's name with .html for its extension.
    static std::string defaultOutput(const std::string& tracePath);

private:
    int writeFile(const std::string& page);
    int serve(const std::string& page, int port);
    int fail(const std::string& problem);

    std::ostream& out;
    std::ostream& err;
    std::string tracePath;
    std::string outPath;
    std::string portText;
    CLI::Option* outOption = nullptr;
    CLI::Option* serveOption = nullptr;
};
