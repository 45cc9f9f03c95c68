/*
 * Serves a fixed page to local browsers over plain sockets, one connection at a time. listen must
 * succeed before serve, because it opens the listening socket and records the real port, which the
 * Host check compares against. serve then accepts each client, handle reads the request head, and
 * answer turns that text into a complete response without touching a socket. Each connection is
 * closed after one response.
 */
#include "PageServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// A request head larger than this is no browser's.
constexpr std::size_t MaxRequestHead = 16 * 1024;

// Content-Length gives the body's size even when the body is left out, since a HEAD answer carries
// the same headers as the GET answer.
std::string response(const char* status, const char* type, const std::string& body, bool withBody) {
    std::string head = std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
                       "\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
    return withBody ? head + body : head;
}

std::string lowered(std::string text) {
    // tolower is undefined for negative values other than EOF, so bytes above 127 go through
    // unsigned char first.
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void sendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, so the loop continues from what was sent.
        // MSG_NOSIGNAL turns a closed connection into an error return; without it SIGPIPE could
        // end the program.
        ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the browser went away; nothing to keep
        sent += std::size_t(n);
    }
}

}  // namespace

PageServer::PageServer(std::string page) : page(std::move(page)) {}

PageServer::~PageServer() {
    if (listener >= 0) ::close(listener);
}

bool PageServer::listen(int wanted, std::string& error) {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0) {
        error = std::string("cannot open a socket: ") + std::strerror(errno);
        return false;
    }
    int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(wanted));
    // Binding to the loopback address keeps other machines from connecting.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 16) != 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(wanted) + ": " + std::strerror(errno);
        return false;
    }
    socklen_t size = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    // For port 0 the system picks the number, so it is read back from the socket; boundPort and
    // hostIsLocal need the real one.
    port = ntohs(address.sin_port);
    return true;
}

void PageServer::serve(const volatile std::sig_atomic_t& stop) {
    while (!stop) {
        pollfd waiting{listener, POLLIN, 0};
        // A short wait, so a stop request is seen even when nobody connects.
        if (::poll(&waiting, 1, 200) <= 0) continue;
        int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        handle(client);
        ::close(client);
    }
}

void PageServer::handle(int client) const {
    // A client that stalls holds the server for two seconds at most.
    timeval limit{2, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the head. The size is tested before each read, so the
    // text can pass the limit by less than one buffer. A head that is still incomplete after the
    // loop gets a 400 from answer.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < MaxRequestHead) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        request.append(buffer, std::size_t(n));
    }
    sendAll(client, answer(request));
}

bool PageServer::hostIsLocal(const std::string& request) const {
    // Header names and host names ignore case, so the whole head is compared in lower case.
    std::string head = lowered(request);
    std::size_t at = head.find("\r\nhost:");
    if (at == std::string::npos) return false;
    // The 7 skips "\r\nhost:". The leading line break makes the match start at a header line, not
    // inside another header's name.
    std::size_t from = at + 7;
    std::size_t end = head.find("\r\n", from);
    std::string host = head.substr(from, end == std::string::npos ? std::string::npos : end - from);
    while (!host.empty() && (host.front() == ' ' || host.front() == '\t')) host.erase(0, 1);
    while (!host.empty() && (host.back() == ' ' || host.back() == '\t')) host.pop_back();
    std::string suffix = ":" + std::to_string(port);
    return host == "127.0.0.1" + suffix || host == "localhost" + suffix;
}

std::string PageServer::answer(const std::string& request) const {
    const char* text = "text/plain; charset=utf-8";
    std::size_t lineEnd = request.find("\r\n");
    if (lineEnd == std::string::npos || request.find("\r\n\r\n") == std::string::npos)
        return response("400 Bad Request", text, "bad request\n", true);
    std::string line = request.substr(0, lineEnd);
    std::size_t space = line.find(' ');
    std::size_t second = space == std::string::npos ? std::string::npos : line.find(' ', space + 1);
    if (second == std::string::npos) return response("400 Bad Request", text, "bad request\n", true);
    std::string method = line.substr(0, space);
    // For "GET / HTTP/1.1" the spaces are at 3 and 5, so the target is the 5 - 3 - 1 = 1 character
    // from index 4, "/".
    std::string target = line.substr(space + 1, second - space - 1);
    if (method != "GET" && method != "HEAD") return response("405 Method Not Allowed", text, "GET only\n", true);
    // Checked before the target, so a foreign host name gets 403 for every path.
    if (!hostIsLocal(request)) return response("403 Forbidden", text, "open the page as 127.0.0.1 or localhost\n", true);
    bool head = method == "HEAD";
    if (target == "/" || target == "/index.html") return response("200 OK", "text/html; charset=utf-8", page, !head);
    return response("404 Not Found", text, "not found\n", !head);
}
