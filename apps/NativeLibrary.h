#pragma once
#include <string>

// What loading a module library asks of the operating system, and nothing
// more: the rest of the loader is the same on Linux and on Windows.
class NativeLibrary {
public:
    // The module library's file name when it sits beside the program.
    static const char* moduleFileName();
    // The running program's folder, or "" when the system does not say.
    static std::string programDirectory();
    static bool isReadable(const std::string& path);

    // A new empty file for a private copy of a library, or "" with the
    // reason in error.
    static std::string temporaryFile(std::string& error);
    static void removeFile(const std::string& path);
    // Whether a loaded library's file may be removed before it is closed.
    static bool removableWhileLoaded();

    // The loaded library, or null with the loader's own words in why.
    static void* open(const std::string& path, std::string& why);
    // The exported symbol of that name, or null.
    static void* symbol(void* library, const char* name);
    // Whether an exported symbol is code rather than data.
    static bool isFunction(void* symbol);
    static void close(void* library);
};
