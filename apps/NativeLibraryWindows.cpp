/*
 * Loads libraries through the Win32 API and creates the temporary file a private copy is written
 * to. Failures are put into words by systemMessage, which needs the error code read before another
 * system call can change it. A copy's file can be removed only after close has freed the library,
 * so the caller has to remember its path until then.
 */
#if defined(_WIN32)
#include "NativeLibrary.h"

#include <windows.h>

namespace {

// The system's own sentence for an error code, without its line break.
std::string systemMessage(DWORD code) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the
    // pointer argument, hence the cast of &text and the LocalFree below. IGNORE_INSERTS leaves
    // marks such as %1 in the sentence, which open fills in.
    DWORD n = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = n && text ? std::string(text, n) : "error " + std::to_string(code);
    if (text) ::LocalFree(text);
    // Messages end in a full stop and a line break, so "not found.\r\n" becomes "not found" and
    // can stand inside a longer line.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.' ||
                                message.back() == ' '))
        message.pop_back();
    return message;
}

}  // namespace

const char* NativeLibrary::moduleFileName() { return "QuorbitalAIModule.dll"; }

std::string NativeLibrary::programDirectory() {
    char buffer[MAX_PATH * 4];
    DWORD n = ::GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    // A path that does not fit is cut and the returned length equals the buffer size, so that
    // value counts as a failure too.
    if (n == 0 || n >= sizeof buffer) return std::string();
    std::string path(buffer, n);
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool NativeLibrary::isReadable(const std::string& path) {
    // Really opens the file, sharing it fully so that another process's open handle for writing or
    // deleting need not make the test fail.
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(file);
    return true;
}

std::string NativeLibrary::temporaryFile(std::string& error) {
    char folder[MAX_PATH + 1];
    DWORD n = ::GetTempPathA(sizeof folder, folder);
    // Here a folder that is too long returns the size it would need, which is larger than the
    // buffer.
    if (n == 0 || n > sizeof folder) {
        error = "the temporary folder: cannot find: " + systemMessage(::GetLastError());
        return std::string();
    }
    // GetTempFileName creates the file, so no other process can take the name.
    char name[MAX_PATH + 1];
    if (::GetTempFileNameA(folder, "qrb", 0, name) == 0) {
        error = std::string(folder) + "qrb*.tmp: cannot create: " + systemMessage(::GetLastError());
        return std::string();
    }
    return name;
}

void NativeLibrary::removeFile(const std::string& path) { ::DeleteFileA(path.c_str()); }

// Windows keeps a loaded library's file open until it is freed.
bool NativeLibrary::removableWhileLoaded() { return false; }

void* NativeLibrary::open(const std::string& path, std::string& why) {
    // No dialog box for a broken file: the caller reports it.
    UINT previous = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE library = ::LoadLibraryA(path.c_str());
    // Read before SetErrorMode is called again, so that call cannot replace the loader's code.
    DWORD code = ::GetLastError();
    ::SetErrorMode(previous);
    if (!library) {
        // Some of the system's sentences leave a place for the file's name.
        why = systemMessage(code);
        size_t at = why.find("%1");
        if (at != std::string::npos) why.replace(at, 2, path);
    }
    return reinterpret_cast<void*>(library);
}

void* NativeLibrary::symbol(void* library, const char* name) {
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

bool NativeLibrary::isFunction(void* symbol) {
    MEMORY_BASIC_INFORMATION page;
    // The export's address alone does not tell code from data, so the protection of its memory
    // page decides. If the page cannot be queried, the symbol is accepted as a function.
    if (::VirtualQuery(symbol, &page, sizeof page) == 0) return true;
    const DWORD executable = PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return (page.Protect & executable) != 0;
}

void NativeLibrary::close(void* library) { ::FreeLibrary(static_cast<HMODULE>(library)); }
#endif
