#include "ModuleLibrary.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "NativeLibrary.h"
#include "engine/MessageText.h"

namespace {

// Copies the library to a fresh temporary file; the dynamic loader opens a
// path only once per process, so each seat needs a file of its own.
std::string privateCopy(const std::string& path, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = sim::escapedText(path) + ": cannot open: not a regular file";
        return std::string();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = sim::escapedText(path) + ": cannot open: " + std::strerror(errno);
        return std::string();
    }
    if (std::filesystem::file_size(path, ec) == 0) {
        error = sim::escapedText(path) + ": cannot load: an empty file";
        return std::string();
    }
    std::string name = NativeLibrary::temporaryFile(error);
    if (name.empty()) return std::string();
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    if (!out.flush()) {
        error = name + ": cannot write: " + std::strerror(errno);
        out.close();
        NativeLibrary::removeFile(name);
        return std::string();
    }
    return name;
}

// The loader names the private copy; the user knows the library by its own path.
std::string inUsersWords(std::string why, const std::string& copy, const std::string& path) {
    for (size_t at = why.find(copy); at != std::string::npos; at = why.find(copy, at + path.size()))
        why.replace(at, copy.size(), path);
    return sim::escapedText(why);
}

}  // namespace

std::string ModuleLibrary::defaultPath() {
    if (const char* env = std::getenv("QUORBITAL_MODULE"); env && *env) return env;
    std::string beside = NativeLibrary::programDirectory() + "/" + NativeLibrary::moduleFileName();
    if (NativeLibrary::isReadable(beside)) return beside;
    return QUORBITAL_MODULE_PATH;
}

std::unique_ptr<ModuleLibrary> ModuleLibrary::load(const std::string& path, std::string& error) {
    std::string copy = privateCopy(path, error);
    if (copy.empty()) return nullptr;
    std::string why;
    void* handle = NativeLibrary::open(copy, why);
    // Where the system allows it the copy goes now, else once it is closed.
    bool removed = !handle || NativeLibrary::removableWhileLoaded();
    if (removed) NativeLibrary::removeFile(copy);
    if (!handle) {
        error = sim::escapedText(path) + ": cannot load: " + inUsersWords(why, copy, path);
        return nullptr;
    }
    void* symbol = NativeLibrary::symbol(handle, "newAIModule");
    if (!symbol || !NativeLibrary::isFunction(symbol)) {
        error = sim::escapedText(path) + (symbol ? ": newAIModule is not a function" : ": does not export newAIModule");
        NativeLibrary::close(handle);
        if (!removed) NativeLibrary::removeFile(copy);
        return nullptr;
    }
    std::unique_ptr<ModuleLibrary> library(new ModuleLibrary());
    library->handle = handle;
    if (!removed) library->copy = copy;
    library->factory = reinterpret_cast<Factory>(symbol);
    // Optional: a library without it simply has no tasks to show.
    void* report = NativeLibrary::symbol(handle, "quorbitalTaskReport");
    if (report && NativeLibrary::isFunction(report)) library->taskReport = reinterpret_cast<TaskReport>(report);
    return library;
}

BWAPI::AIModule* ModuleLibrary::createModule(BWAPI::Game* game) {
    created = factory(game);
    return created;
}

bool ModuleLibrary::tasks(std::string& text) {
    if (!taskReport || !created) return false;
    if (reportBuffer.empty()) reportBuffer.resize(1 << 16);
    int length = taskReport(created, reportBuffer.data(), int(reportBuffer.size()));
    if (length >= 0 && size_t(length) >= reportBuffer.size()) {
        reportBuffer.resize(size_t(length) + 1);
        length = taskReport(created, reportBuffer.data(), int(reportBuffer.size()));
    }
    // A report that grew again between the two calls is refused, not cut.
    if (length < 0 || size_t(length) >= reportBuffer.size()) return false;
    text.assign(reportBuffer.data(), size_t(length));
    return true;
}

ModuleLibrary::~ModuleLibrary() {
    delete created;  // the module's code lives in the library: delete before closing it
    if (handle) NativeLibrary::close(handle);
    if (!copy.empty()) NativeLibrary::removeFile(copy);
}
