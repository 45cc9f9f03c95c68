/*
 * Turns a trace file into a replay page and either writes it out or serves it. addTo binds the
 * options to the members, the command line is then parsed, and run works from what was bound. run
 * reads and checks the trace, packs it and builds the page, then passes it to writeFile or serve.
 * Every failure goes through fail, which gives the exit code.
 */
#include "ViewCommand.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "CompressedText.h"
#include "PageServer.h"
#include "RecordFile.h"
#include "ReplayPack.h"
#include "ViewerPage.h"
#include "ViewerTrace.h"
#include "engine/MessageText.h"

namespace {

constexpr int BadUsage = 2;

// A signal handler may do very little; setting a flag of this type is allowed, and the serving
// loop is given the flag to watch.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

// A port as a user writes it: decimal digits, 1 to 65535.
bool parsePort(const std::string& text, int& port) {
    // At most five digits, so the largest value stoi can meet is 99999, which fits an int.
    if (text.empty() || text.size() > 5) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // Digits alone are left, so stoi cannot throw. "0" and "70000" get this far and fail the range
    // test below.
    port = std::stoi(text);
    return port >= 1 && port <= 65535;
}

}  // namespace

CLI::App* ViewCommand::addTo(CLI::App& app) {
    CLI::App* command = app.add_subcommand("view", "Make the replay page of a trace of play --trace");
    command->add_option("trace", tracePath, "the trace file")->required();
    outOption = command->add_option("--out", outPath, "write the page to this file (default: the trace's name .html)");
    // The port may be left out: --serve alone counts as given but leaves portText empty, and run
    // then keeps the default.
    serveOption = command->add_option("--serve", portText, "serve the page on 127.0.0.1 (default port 8080) instead")
                      ->expected(0, 1);
    outOption->excludes(serveOption);
    return command;
}

// "games/a.trace" gives "games/a.html"; a name without an extension gains one.
std::string ViewCommand::defaultOutput(const std::string& tracePath) {
    std::filesystem::path path(tracePath);
    path.replace_extension(".html");
    return path.string();
}

int ViewCommand::fail(const std::string& problem) {
    err << "quorbital: " << problem << "\n";
    return BadUsage;
}

// Needs addTo to have run first, since serveOption is null until then.
int ViewCommand::run() {
    int port = DefaultPort;
    bool serving = serveOption->count() > 0;
    // A bad port is refused before any work on the trace.
    if (serving && !portText.empty() && !parsePort(portText, port))
        return fail("--serve wants a port from 1 to 65535, got " + sim::quotedText(portText));
    std::string text;
    std::string packed;
    std::string error;
    std::string replay;
    if (!ViewerTrace::read(tracePath, text, error)) return fail(error);
    if (!ReplayPack::pack(text, replay, error)) return fail(sim::escapedText(tracePath) + ": " + error);
    // Swapping with an empty string frees the trace's memory, which clear would not promise,
    // before the page is built.
    std::string().swap(text);
    if (!CompressedText::gzipBase64(replay, packed, error)) return fail(error);
    std::string page = ViewerPage::html(packed);
    return serving ? serve(page, port) : writeFile(page);
}

int ViewCommand::writeFile(const std::string& page) {
    std::string path = outOption->count() > 0 ? outPath : defaultOutput(tracePath);
    RecordFile file(path, "--out");
    std::string error;
    // The trace is an input: the page never takes its place.
    if (!file.prepare({tracePath}, error) || !file.commit(page, error)) return fail(error);
    out << "Wrote the replay page " << sim::escapedText(path) << ": open it in a browser.\n";
    return 0;
}

int ViewCommand::serve(const std::string& page, int port) {
    PageServer server(page);
    std::string error;
    if (!server.listen(port, error)) return fail(error);
    // Cleared before the handlers go in, so a stop asked for during serving is not lost.
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    // The earlier handlers are kept here and put back once serving ends.
    struct sigaction previousInt {}, previousTerm {};
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
    out << "Serving the replay page at http://127.0.0.1:" << port << "/ (Ctrl-C stops)" << std::endl;
    server.serve(stopRequested);
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    out << "Stopped." << std::endl;
    return 0;
}
