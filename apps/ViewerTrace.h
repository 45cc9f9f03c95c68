#pragma once
#include <string>

// A trace file of `play --trace`, checked line by line before a page is
// made of it: a header of the version this viewer reads, frame lines, and
// the result line last.
class ViewerTrace {
public:
    static constexpr int ReadsVersion = 1;

    // The file's text in `text`; false with one line in `error` (naming the
    // file) when it cannot be read or is no whole trace.
    static bool read(const std::string& path, std::string& text, std::string& error);

    // The first problem of a trace's text, or nothing.
    static std::string problemOf(const std::string& text);
};
