/*
 * Runs the built program's view command on traces and checks three things: the HTML page it
 * writes, the refusals it gives for damaged input or bad options, and the page it serves over
 * HTTP. One match is traced per suite, and the tests write that text, whole or altered, into their
 * own directory before passing its path to the program. The page's embedded replay is unpacked
 * again and compared with the trace line by line. The server is exercised twice: as an object on a
 * thread, stopped by a flag, and as a background process, stopped by SIGINT.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <nlohmann/json.hpp>
#include <thread>

#include "CompressedText.h"
#include "PageServer.h"
#include "ReplayPack.h"
#include "match/ProgramFolder.h"

namespace {

// One short match traced once for every test here; its chat carries text
// that would end a script element and start markup if it were pasted raw.
class ViewCommandTest : public ProgramFolder {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/quorbital-view-trace-XXXXXX";
        // mkdtemp replaces the X's in place, so pattern has to be a writable array and holds the
        // real name only after this call.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        traceDir = pattern;
        // The command passes through a shell, so the chat is single-quoted: bare, its < and >
        // would be taken as redirections.
        std::string command = std::string(QUORBITAL_PROGRAM_PATH) +
                              " play --opponent rush --max-frames 400 --quiet --chat '40:</script><img src=x "
                              "onerror=alert(1)>' --trace " + traceDir + "/t.jsonl >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        trace = readFile(traceDir + "/t.jsonl");
    }
    static void TearDownTestSuite() { std::system(("rm -rf '" + traceDir + "'").c_str()); }

    // The temporary stream is destroyed at the end of its statement, so the text is flushed and
    // closed before the path is handed to another process.
    std::string copyTrace(const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        return dir + "/" + name;
    }
    // The text of the script element with this id.
    static std::string scriptText(const std::string& page, const std::string& type, const std::string& id) {
        // The opening tag is matched exactly, type before id. A missing tag gives an empty string;
        // a missing end tag gives everything up to the end of the page, because substr clamps the
        // huge count.
        std::string open = "<script type=\"" + type + "\" id=\"" + id + "\">";
        std::size_t from = page.find(open);
        if (from == std::string::npos) return "";
        from += open.size();
        return page.substr(from, page.find("</script>", from) - from);
    }

    static std::string traceDir;
    static std::string trace;
};

std::string ViewCommandTest::traceDir;
std::string ViewCommandTest::trace;

TEST_F(ViewCommandTest, WritesOnePageHoldingEveryLineOfTheTrace) {
    std::string path = copyTrace("t.jsonl", trace);
    ProgramRun r = run("view " + path + " --out " + dir + "/m.html");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("m.html"), std::string::npos);
    std::string page = readFile(dir + "/m.html");
    // Only the page's own three script elements end: the chat's "</script>" went in escaped.
    size_t ends = 0;
    for (size_t at = page.find("</script"); at != std::string::npos; at = page.find("</script", at + 1)) ++ends;
    EXPECT_EQ(ends, 3u);
    EXPECT_EQ(page.find("<img src=x"), std::string::npos);
    // The trace goes in as the page's replay: its header, result, frames and
    // the charts' figures in an index ahead of the frames' streams.
    std::string unpacked;
    ASSERT_TRUE(CompressedText::unpack(scriptText(page, "application/octet-stream", "trace-data"), unpacked));
    const std::string magic = ReplayPack::Magic;
    ASSERT_EQ(unpacked.compare(0, magic.size(), magic), 0);
    uint32_t indexLength = 0;
    // The index length is four bytes, lowest first, so the loop starts at the highest. Bytes 10 27
    // 00 00 in hex give 0x2710, which is 10000. The cast keeps bytes from 0x80 up from being
    // sign-extended into the bits above.
    for (int k = 3; k >= 0; --k) indexLength = indexLength << 8 | static_cast<unsigned char>(unpacked[magic.size() + k]);
    nlohmann::json index = nlohmann::json::parse(unpacked.substr(magic.size() + 4, indexLength));
    std::vector<nlohmann::json> lines;
    // Each step goes to just after the next newline, so the trace must end in one: then the last
    // step lands on trace.size() and the loop stops. Without it, npos + 1 would wrap to 0 and
    // start over.
    for (std::size_t at = 0; at < trace.size(); at = trace.find('\n', at) + 1)
        lines.push_back(nlohmann::json::parse(trace.substr(at, trace.find('\n', at) - at)));
    EXPECT_EQ(index["header"], lines.front());
    EXPECT_EQ(index["result"], lines.back());
    // The first line is the header and the last the result, so the frames are all lines but two,
    // and frame i stands on line i + 1.
    ASSERT_EQ(index["frames"].size(), lines.size() - 2);
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const nlohmann::json& frame = lines[i + 1];
        EXPECT_EQ(index["frames"][i], frame["frame"]);
        EXPECT_EQ(index["series"][1]["minerals"][i], frame["res"][1][0]);
        // The trace's supply figure is twice the charted one: 9 there is 4.5 here. Reading it as a
        // double keeps the half.
        EXPECT_EQ(index["series"][0]["supply"][i], frame["res"][0][2].get<double>() / 2);
    }
    // The streams come after the magic, the four length bytes and the index. Their stated size
    // must fit in what was unpacked, or a reader would run past the end.
    EXPECT_LE(magic.size() + 4 + indexLength + index["unitBytes"].get<std::size_t>(), unpacked.size());
    nlohmann::json types = nlohmann::json::parse(scriptText(page, "application/json", "unit-types"));
    EXPECT_EQ(types["0"]["price"], 50);  // a Marine
    EXPECT_EQ(types["106"]["building"], 1);  // a Command Center

    // Without --out the page goes beside the trace.
    r = run("view " + path);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The default name swaps .jsonl for .html. The two pages must be equal byte for byte, so
    // nothing in a page may depend on where it was written.
    EXPECT_EQ(readFile(dir + "/t.html"), page);
}

TEST_F(ViewCommandTest, ATraceThatCannotBeReadGivesOneLineAndNoPage) {
    std::string header = trace.substr(0, trace.find('\n') + 1);
    // Searching back from size - 2 skips the final newline and finds the one before the last line.
    // For "a\nb\n" it starts at 2, finds 1, and the last line is "b\n".
    std::string lastLine = trace.substr(trace.rfind('\n', trace.size() - 2) + 1);
    std::string otherVersion = header;
    // 11 is the length of the text being replaced, so only the digit changes.
    otherVersion.replace(otherVersion.find("\"version\":1"), 11, "\"version\":2");
    std::string wideHeader = header;
    std::string manyColumns;
    // 40 more names on top of the 11 columns of a row make 51, over the limit of 48. Each ends in
    // a comma because they go in ahead of the first existing name, 15 characters past the start of
    // the match.
    for (int k = 0; k < 40; ++k) manyColumns += "\"more" + std::to_string(k) + "\",";
    wideHeader.insert(wideHeader.find("\"unitColumns\":[") + 15, manyColumns);
    ::mkdir((dir + "/folder").c_str(), 0755);
    // The first case leaves out the line number, since where half the text ends depends on the
    // length of the traced match.
    struct Case {
        std::string path;
        std::string expected;
    } cases[] = {
        {copyTrace("cut.jsonl", trace.substr(0, trace.size() / 2)), "truncated: line "},
        {copyTrace("noresult.jsonl", trace.substr(0, trace.size() - lastLine.size())),
         "truncated: the trace ends without its result line"},
        {copyTrace("v2.jsonl", otherVersion + trace.substr(header.size())),
         "a trace of version 2; this viewer reads version 1"},
        {copyTrace("text.jsonl", "hello\nworld\n"), "line 1: not JSON"},
        {copyTrace("record.json", "{\"map\": \"Twin Rivers\"}\n"), "not a quorbital trace"},
        {copyTrace("middle.jsonl", header + "[1,2]\n" + lastLine), "line 2: neither a frame nor the result"},
        {copyTrace("empty.jsonl", ""), "empty, not a trace"},
        {copyTrace("row.jsonl", header + "{\"frame\":0,\"units\":[[1,2]],\"res\":[]}\n" + lastLine),
         "line 2: a unit row is not 11 whole numbers"},
        {copyTrace("fraction.jsonl", header + "{\"frame\":0,\"units\":[[1,2,3,4,5,6,7,8,9,10,1.5]],\"res\":[]}\n" + lastLine),
         "line 2: a unit row is not 11 whole numbers"},
        {copyTrace("word.jsonl", header + "{\"frame\":0,\"units\":[[1,2,3,4,5,6,7,8,9,10,\"x\"]],\"res\":[]}\n" + lastLine),
         "line 2: a unit row is not 11 whole numbers"},
        {copyTrace("bare.jsonl", header + "{\"frame\":0,\"units\":[7],\"res\":[]}\n" + lastLine),
         "line 2: a unit row is not 11 whole numbers"},
        {copyTrace("wide.jsonl", wideHeader + trace.substr(header.size())),
         "the trace header's unitColumns name more than 48 columns"},
        {copyTrace("order.jsonl", header + "{\"frame\":8,\"units\":[],\"res\":[]}\n{\"frame\":8,\"units\":[],\"res\":[]}\n" + lastLine),
         "line 3: frame 8 does not come after frame 8"},
        {dir + "/folder", "not a regular file"},
        {dir + "/missing.jsonl", "cannot read"},
    };
    // All cases aim at the same m.html, so one look at the folder after the loop covers them all.
    for (const Case& c : cases) {
        expectRefused("view " + c.path + " --out " + dir + "/m.html", c.path + ": " + c.expected);
    }
    // Nothing written, no temporary file left.
    EXPECT_EQ(listing().find("m.html"), std::string::npos) << listing();
}

TEST_F(ViewCommandTest, RefusesBadOutputsAndPorts) {
    std::string path = copyTrace("t.jsonl", trace);
    // This is the default output for t.jsonl. A refused run that wrote its page anyway would
    // replace this text, which the last check would notice.
    copyTrace("t.html", "an earlier page\n");
    expectRefused("view " + path + " --out " + path, "is an input");
    expectRefused("view " + path + " --out " + dir + "/no/such/m.html", "cannot write");
    expectRefused("view " + path + " --out " + dir + " ", "not a regular file");
    // 0 and 65536 lie just outside the range; 80a starts as a valid number, so the whole word has
    // to be read.
    for (const char* port : {"0", "65536", "80a", "-1"})
        expectRefused("view " + path + " --serve " + port, "--serve wants a port from 1 to 65535");
    expectRefused("view " + path + " --out m.html --serve 8000", "excludes");
    expectRefused("view", "trace");
    EXPECT_EQ(readFile(path), trace);
    EXPECT_EQ(readFile(dir + "/t.html"), "an earlier page\n");
}

// A request to the server on the loopback address; the whole answer.
std::string fetch(int port, const std::string& request) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed connection gives an empty answer, which then fails the caller's checks on its
    // content.
    if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(s);
        return "";
    }
    ::send(s, request.data(), request.size(), 0);
    std::string answer;
    char buffer[4096];
    // recv gives 0 once the other side closes, so this relies on the server closing the connection
    // after its answer.
    for (ssize_t n; (n = ::recv(s, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, size_t(n));
    ::close(s);
    return answer;
}

TEST(PageServerTest, ServesThePageToLocalNamesOnly) {
    PageServer server("<p>the page</p>");
    std::string error;
    // Port 0 lets the system choose a free one. Listening comes before the thread starts, so an
    // early connection waits in the queue instead of being refused.
    ASSERT_TRUE(server.listen(0, error)) << error;
    int port = server.boundPort();
    static volatile std::sig_atomic_t stop = 0;
    // A static keeps its value when the tests are repeated in one process, so the 1 left by an
    // earlier run has to be cleared.
    stop = 0;
    std::thread serving([&] { server.serve(stop); });
    std::string host = "127.0.0.1:" + std::to_string(port);
    // The first two rows show that the Host name may be lower case and lack the space after its
    // colon. A foreign host and a missing one are both refused with 403.
    struct Case {
        std::string request;
        std::string status;
    } cases[] = {
        {"GET / HTTP/1.1\r\nHost: " + host + "\r\n\r\n", "HTTP/1.1 200 OK"},
        {"GET /index.html HTTP/1.1\r\nhost:localhost:" + std::to_string(port) + "\r\n\r\n", "HTTP/1.1 200 OK"},
        {"GET / HTTP/1.1\r\nHost: rebound.example:" + std::to_string(port) + "\r\n\r\n", "HTTP/1.1 403"},
        {"GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 403"},
        {"GET /../etc/passwd HTTP/1.1\r\nHost: " + host + "\r\n\r\n", "HTTP/1.1 404"},
        {"POST / HTTP/1.1\r\nHost: " + host + "\r\n\r\n", "HTTP/1.1 405"},
        {"nonsense\r\n\r\n", "HTTP/1.1 400"},
    };
    for (const Case& c : cases) {
        std::string answer = fetch(port, c.request);
        // rfind with position 0 can only match at the start, so this asks whether the answer
        // begins with the status.
        EXPECT_EQ(answer.rfind(c.status, 0), 0u) << c.request << "\n" << answer;
        EXPECT_EQ(answer.find("<p>the page</p>") != std::string::npos, c.status == "HTTP/1.1 200 OK") << c.request;
    }
    // No request follows the flag, so serve has to notice it unprompted for join to return.
    stop = 1;
    serving.join();
}

TEST_F(ViewCommandTest, ServeSaysWhereAndStopsOnInterrupt) {
    std::string path = copyTrace("t.jsonl", trace);
    // A port that is free now: the system picks it, then it is let go.
    int port = 0;
    {
        PageServer probe("");
        std::string error;
        ASSERT_TRUE(probe.listen(0, error)) << error;
        port = probe.boundPort();
    }
    // The & lets system return at once while the server runs on, and $! is its process id. Output
    // goes to files because the test reads it while the server is still running.
    std::string command = std::string(QUORBITAL_PROGRAM_PATH) + " view " + path + " --serve " + std::to_string(port) +
                          " >'" + dir + "/out' 2>'" + dir + "/err' </dev/null & echo $! >'" + dir + "/pid'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string said;
    // Waits up to 200 times 50 ms, ten seconds, for the server to announce itself; connecting
    // earlier could find nobody listening.
    for (int i = 0; i < 200 && said.find("Serving") == std::string::npos; ++i) {
        ::usleep(50 * 1000);
        said = readFile(dir + "/out");
    }
    EXPECT_NE(said.find("http://127.0.0.1:" + std::to_string(port) + "/"), std::string::npos) << said;
    std::string answer = fetch(port, "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n");
    EXPECT_NE(answer.find("id=\"trace-data\""), std::string::npos);
    int pid = std::stoi(readFile(dir + "/pid"));
    ::kill(pid, SIGINT);
    bool gone = false;
    for (int i = 0; i < 200 && !gone; ++i) {
        ::usleep(50 * 1000);
        // Signal 0 only asks whether the process exists. One that has ended but has not been
        // waited for still answers, so the printed "Stopped." counts as well.
        gone = ::kill(pid, 0) != 0 || readFile(dir + "/out").find("Stopped.") != std::string::npos;
    }
    EXPECT_TRUE(gone);
    EXPECT_EQ(readFile(dir + "/err"), "");
}

}  // namespace
