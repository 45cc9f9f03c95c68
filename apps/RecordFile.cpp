/*
 * Writes a file by filling a hidden temporary one beside it and moving that over the target at the
 * end. The calls go in order: prepare checks the path and opens the temporary file, append adds
 * text as often as needed, and commit closes and moves it. The descriptor and the temporary name
 * record how far this has come, and the destructor removes whatever commit did not move.
 */
#include "RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "CrashGuard.h"
#include "engine/MessageText.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// Puts the finished record in the place of any earlier one. Windows' rename
// refuses an existing target, so there the system's replacing move does it.
bool replaceWith(const std::string& from, const std::string& to) {
#if defined(_WIN32)
    if (::MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    // MoveFileEx does not report through errno, which commit reads for its message, so a general
    // value is set here.
    errno = EACCES;
    return false;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

RecordFile::RecordFile(std::string path, std::string option) : path(std::move(path)), option(std::move(option)) {}

RecordFile::~RecordFile() { dropTemporary(); }

void RecordFile::dropTemporary() {
    // Closed before the removal, because Windows does not delete a file that is still open this
    // way.
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
    if (temporary.empty()) return;
    ::unlink(temporary.c_str());
    // Forgotten only after the removal, so the name stays registered with CrashGuard while the
    // file may still exist.
    CrashGuard::forget(temporary);
    temporary.clear();
}

bool RecordFile::samePlace(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Compares the files themselves, so two links to one file count as the same place.
    if (fs::equivalent(a, b, ec)) return true;
    // Neither need exist yet: compare where they would be, links resolved.
    fs::path first = fs::weakly_canonical(fs::absolute(a, ec), ec);
    fs::path second = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && first == second;
}

std::string RecordFile::cannotWrite(int errorNumber) const {
    return sim::escapedText(path) + ": cannot write: " + std::strerror(errorNumber);
}

bool RecordFile::prepare(const std::vector<std::string>& inputs, std::string& error) {
    if (path.empty()) {
        error = option + " wants a file name";
        return false;
    }
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) {
            error = sim::escapedText(path) + ": not a regular file";
            return false;
        }
        // Only an existing target can be one of the inputs; comparing files and not names also
        // catches an input reached through a link.
        for (const std::string& input : inputs) {
            if (!input.empty() && fs::equivalent(path, input, ec)) {
                error = sim::escapedText(path) + ": is an input of the match, not overwritten";
                return false;
            }
        }
    }
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // For "out/match.json" this gives "out/.match.json.XXXXXX". Staying in the target's folder
    // lets the final rename work within one file system, and shows now whether the folder takes a
    // new file.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) {
        error = cannotWrite(errno);
        return false;
    }
    // Set only once mkstemp has filled in the name and created the file, so after a failure there
    // is nothing for dropTemporary to unlink.
    temporary = pattern;
    CrashGuard::removeOnCrash(temporary);
#if defined(_WIN32)
    // The record's bytes are the same on every system: no CR before LF.
    ::_setmode(descriptor, _O_BINARY);
#else
    // The record gets the permissions of any new file, not mkstemp's 0600.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
#endif
    return true;
}

bool RecordFile::append(const std::string& text, std::string& error) {
    if (descriptor < 0) {
        error = cannotWrite(EBADF);
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(descriptor, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            error = cannotWrite(n < 0 ? errno : ENOSPC);
            return false;
        }
        written += size_t(n);
    }
    return true;
}

bool RecordFile::commit(std::string& error) {
    if (descriptor < 0) {
        error = cannotWrite(EBADF);
        return false;
    }
    // The result counts because close can report a write error that came late. The descriptor is
    // reset at once, so the destructor cannot close the same number again.
    int closed = ::close(descriptor);
    descriptor = -1;
    // On failure the temporary name is kept, so the destructor still removes the file. commit does
    // not know of an earlier failed append, so the caller must not go on to it after one.
    if (closed != 0 || !replaceWith(temporary, path)) {
        error = cannotWrite(errno);
        return false;
    }
    CrashGuard::forget(temporary);
    temporary.clear();
    return true;
}
