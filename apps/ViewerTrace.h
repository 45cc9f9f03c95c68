#pragma once
#include <string>

// A trace file of `play --trace`, checked line by line before a page is
// made of it: a header of the version this viewer reads, frame lines, and
// the result line last. The lines become one JSON array that is safe to put
// inside a script element of the page.
class ViewerTrace {
public:
    static constexpr int ReadsVersion = 1;

    // False with one line in `error` (naming the file) when the file cannot
    // be read or is no whole trace; `data` is set only on success.
    static bool read(const std::string& path, std::string& data, std::string& error);

    // Checks the text of a trace file; `data` as above.
    static bool check(const std::string& text, std::string& data, std::string& error);

    // JSON text with '<', '>' and '&' written as \u escapes: the same JSON,
    // but it can never end a script element or start markup.
    static void appendForScript(std::string& out, const char* text, std::size_t size);
};
