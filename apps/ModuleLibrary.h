#pragma once
#include <memory>
#include <string>

#include "BWAPI.h"

// One loaded copy of the bot's module library, opened the way the real host
// opens it: through its exported newAIModule. Each load is a private copy of
// the file, so two seats played by the bot share no global state.
class ModuleLibrary {
public:
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // The library to load: $QUORBITAL_MODULE, else the one beside the
    // program, else the one the build produced.
    static std::string defaultPath();
    // Null, with the reason in error, when the file cannot be loaded or
    // lacks the export.
    static std::unique_ptr<ModuleLibrary> load(const std::string& path, std::string& error);

    // Hands the game to the library and keeps the module it returns (null
    // when the library returned none).
    BWAPI::AIModule* createModule(BWAPI::Game* game);
    BWAPI::AIModule* module() const { return created; }
    // Whether the library exports the optional task report.
    bool reportsTasks() const { return taskReport != nullptr; }
    // The module's tasks as the library's JSON text; false, leaving `text`
    // alone, when the library has no report or refuses it.
    bool tasks(std::string& text);

private:
    ModuleLibrary() = default;
    using Factory = BWAPI::AIModule* (*)(BWAPI::Game*);
    using TaskReport = int (*)(BWAPI::AIModule*, char*, int);

    void* handle = nullptr;
    std::string copy;  // the private copy, while the system keeps it in use
    Factory factory = nullptr;
    BWAPI::AIModule* created = nullptr;
    TaskReport taskReport = nullptr;
    // Kept between calls: a report rarely outgrows the last one.
    std::string reportBuffer;
};
