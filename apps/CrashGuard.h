#pragma once
#include <string>

// Turns a fatal signal during a match into one line that says who crashed
// (the module or the host) and at which frame, and exit code 3, so that a
// crash is never mistaken for a result. Temporary files of records not yet
// in place are removed first, so a crash leaves no half-written file; so
// are they when the program is interrupted or killed.
class CrashGuard {
public:
    static void install();
    static void setFrame(int frame);
    // A file to remove if the program crashes; false when every slot is taken.
    static bool removeOnCrash(const std::string& path);
    static void forget(const std::string& path);
};
