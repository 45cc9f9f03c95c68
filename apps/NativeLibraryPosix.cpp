/*
 * Loads libraries through the dynamic loader on systems other than Windows, and creates the
 * temporary file a private copy is written to. No state is kept between calls: the handle from
 * open is what symbol and close work on.
 */
#if !defined(_WIN32)
#include "NativeLibrary.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

const char* NativeLibrary::moduleFileName() { return "QuorbitalAIModule.so"; }

std::string NativeLibrary::programDirectory() {
    char buffer[4096];
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink adds no terminating zero, so the string is built from the returned length.
    if (n <= 0) return std::string();
    std::string path(buffer, size_t(n));
    return path.substr(0, path.find_last_of('/'));
}

bool NativeLibrary::isReadable(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

std::string NativeLibrary::temporaryFile(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorbital-module-XXXXXX.so";
    std::string name = pattern;
    // The 3 is the length of ".so", which mkstemps keeps while it overwrites the X's in name;
    // pattern stays unchanged for the error text.
    int fd = ::mkstemps(name.data(), 3);
    if (fd < 0) {
        error = pattern + ": cannot create: " + std::strerror(errno);
        return std::string();
    }
    ::close(fd);
    return name;
}

void NativeLibrary::removeFile(const std::string& path) { ::unlink(path.c_str()); }

// The mapping outlives the file's name.
bool NativeLibrary::removableWhileLoaded() { return true; }

void* NativeLibrary::open(const std::string& path, std::string& why) {
    // RTLD_NOW makes an unresolved function fail here and not at its first call.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        why = reason ? reason : "unknown error";
    }
    return library;
}

void* NativeLibrary::symbol(void* library, const char* name) { return ::dlsym(library, name); }

bool NativeLibrary::isFunction(void* symbol) {
    Dl_info info;
    void* found = nullptr;
    if (!::dladdr1(symbol, &info, &found, RTLD_DL_SYMENT) || !found) return true;
    // The low four bits hold the symbol's type: 0x12, a global function, gives 2 (STT_FUNC), while
    // 0x11, a global object, gives 1.
    return (static_cast<const ElfW(Sym)*>(found)->st_info & 0xf) == STT_FUNC;
}

void NativeLibrary::close(void* library) { ::dlclose(library); }
#endif
