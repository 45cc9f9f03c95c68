#include "ModuleLibrary.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/MessageText.h"

namespace {

bool isReadable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

std::string programDirectory() {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return std::string();
    std::string path(buffer, size_t(n));
    return path.substr(0, path.find_last_of('/'));
}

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
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorbital-module-XXXXXX.so";
    std::string name = pattern;
    int fd = ::mkstemps(name.data(), 3);
    if (fd < 0) {
        error = pattern + ": cannot create: " + std::strerror(errno);
        return std::string();
    }
    ::close(fd);
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    if (!out.flush()) {
        error = name + ": cannot write: " + std::strerror(errno);
        ::unlink(name.c_str());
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

// Whether the exported symbol is code: calling a variable of that name
// would crash the program.
bool isFunction(void* symbol) {
    Dl_info info;
    void* found = nullptr;
    if (!::dladdr1(symbol, &info, &found, RTLD_DL_SYMENT) || !found) return true;
    return (static_cast<const ElfW(Sym)*>(found)->st_info & 0xf) == STT_FUNC;
}

}  // namespace

std::string ModuleLibrary::defaultPath() {
    if (const char* env = std::getenv("QUORBITAL_MODULE"); env && *env) return env;
    std::string beside = programDirectory() + "/QuorbitalAIModule.so";
    if (isReadable(beside)) return beside;
    return QUORBITAL_MODULE_PATH;
}

std::unique_ptr<ModuleLibrary> ModuleLibrary::load(const std::string& path, std::string& error) {
    std::string copy = privateCopy(path, error);
    if (copy.empty()) return nullptr;
    void* handle = ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    ::unlink(copy.c_str());  // the mapping stays; the file is not needed any more
    if (!handle) {
        const char* why = ::dlerror();
        error = sim::escapedText(path) + ": cannot load: " + inUsersWords(why ? why : "unknown error", copy, path);
        return nullptr;
    }
    void* symbol = ::dlsym(handle, "newAIModule");
    if (!symbol || !isFunction(symbol)) {
        error = sim::escapedText(path) + (symbol ? ": newAIModule is not a function" : ": does not export newAIModule");
        ::dlclose(handle);
        return nullptr;
    }
    std::unique_ptr<ModuleLibrary> library(new ModuleLibrary());
    library->handle = handle;
    library->factory = reinterpret_cast<Factory>(symbol);
    // Optional: a library without it simply has no tasks to show.
    void* report = ::dlsym(handle, "quorbitalTaskReport");
    if (report && isFunction(report)) library->taskReport = reinterpret_cast<TaskReport>(report);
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
    if (handle) ::dlclose(handle);
}
