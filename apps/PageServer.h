#pragma once
#include <csignal>
#include <string>

// Serves one page over HTTP on the loopback address only, one request at a
// time, until asked to stop. Requests name the page ("/" or "/index.html");
// anything else is not found. The Host header must name this machine, so a
// web site whose name was pointed at 127.0.0.1 cannot read the page.
class PageServer {
public:
    explicit PageServer(std::string page);
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Binds 127.0.0.1:port (0: any free port); false with one line in `error`.
    bool listen(int port, std::string& error);
    int boundPort() const { return port; }
    // Answers requests until `stop` is set (a signal handler sets it).
    void serve(const volatile std::sig_atomic_t& stop);

    // The answer to one request's head (exposed for tests).
    std::string answer(const std::string& request) const;

private:
    void handle(int client) const;
    bool hostIsLocal(const std::string& request) const;

    std::string page;
    int listener = -1;
    int port = 0;
};
