#include "CrashGuard.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

#include "TimedModule.h"

namespace {

volatile std::sig_atomic_t currentFrame = 0;

// Fixed slots, so the signal handler reads no memory that is being freed;
// an empty slot starts with a NUL.
constexpr int FileSlots = 4;
constexpr size_t PathLength = 4096;
char crashFiles[FileSlots][PathLength];

// Only async-signal-safe calls from here on: write, unlink, signal, raise
// and _exit.
void say(const char* text) { ssize_t ignored = ::write(2, text, std::strlen(text)); (void)ignored; }

void sayNumber(long n) {
    char digits[24];
    int i = sizeof digits;
    digits[--i] = '\0';
    if (n == 0) digits[--i] = '0';
    while (n > 0 && i > 0) {
        digits[--i] = char('0' + n % 10);
        n /= 10;
    }
    say(digits + i);
}

void removeCrashFiles() {
    for (auto& file : crashFiles)
        if (file[0] != '\0') ::unlink(file);
}

void onFatalSignal(int signal) {
    removeCrashFiles();
    say(TimedModule::insideModule() ? "quorbital: the module crashed" : "quorbital: the host crashed");
    say(" (signal ");
    sayNumber(signal);
    say(") at frame ");
    sayNumber(currentFrame);
    say("\n");
    ::_exit(3);
}

// Interrupted (Ctrl-C, kill): no half-written file either, then the
// signal's own ending, so the caller sees how the program stopped.
void onStopSignal(int signal) {
    removeCrashFiles();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void CrashGuard::install() {
    for (int s : {SIGSEGV, SIGFPE, SIGILL, SIGABRT}) std::signal(s, onFatalSignal);
#if defined(SIGBUS)
    // Windows has no SIGBUS: its runtime turns faults into the signals above.
    std::signal(SIGBUS, onFatalSignal);
#endif
    // A signal the program was started to ignore (nohup, a background job) stays ignored.
    for (int s : {SIGINT, SIGTERM})
        if (std::signal(s, onStopSignal) == SIG_IGN) std::signal(s, SIG_IGN);
#if defined(SIGHUP)
    if (std::signal(SIGHUP, onStopSignal) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
#endif
}

void CrashGuard::setFrame(int frame) { currentFrame = frame; }

bool CrashGuard::removeOnCrash(const std::string& path) {
    if (path.empty() || path.size() >= PathLength) return false;
    for (auto& file : crashFiles) {
        if (file[0] != '\0') continue;
        std::memcpy(file, path.c_str(), path.size() + 1);
        return true;
    }
    return false;
}

void CrashGuard::forget(const std::string& path) {
    for (auto& file : crashFiles)
        if (path == file) file[0] = '\0';
}
