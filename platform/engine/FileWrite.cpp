/*
 * Writes a file by way of a temporary and a rename, or directly when the target is not a regular
 * file. Both routes share WriteAndClose, which owns the descriptor from then on and closes it on
 * success and failure alike.
 */
#include "platform/engine/FileWrite.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads errno, so it must be called before any other system call can change it.
std::string Reason(const fs::path& path, const char* what) {
    return path.string() + ": " + what + " (" + std::strerror(errno) + ")";
}

// Every byte to an open descriptor, then its close; false with the reason at the first failure.
bool WriteAndClose(int descriptor, const fs::path& path, std::string_view bytes, std::string& error) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        // A signal arrived before anything was written; the same bytes are tried again.
        if (count < 0 && errno == EINTR) continue;
        // Zero counts as failure too, as retrying it could loop forever.
        if (count <= 0) {
            error = Reason(path, "cannot be written");
            ::close(descriptor);
            return false;
        }
        // A write may take only part: after 4096 of 10000 bytes, the next asks for the remaining
        // 5904.
        written += static_cast<std::size_t>(count);
    }
    if (::close(descriptor) != 0) {
        error = Reason(path, "cannot be written");
        return false;
    }
    return true;
}

bool WriteInPlace(const fs::path& path, std::string_view bytes, std::string& error) {
    // No O_CREAT, since the caller has just found the target to exist.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) {
        error = Reason(path, "cannot be opened for writing");
        return false;
    }
    return WriteAndClose(descriptor, path, bytes, error);
}

}  // namespace

bool WriteFileChecked(const fs::path& path, std::string_view bytes, std::string& error) {
    std::error_code status;
    if (fs::exists(path, status) && !fs::is_regular_file(path, status)) {
        if (fs::is_directory(path, status)) {
            error = path.string() + ": is a folder, not a file";
            return false;
        }
        return WriteInPlace(path, bytes, error);
    }
    // The same folder keeps the rename within one file system, and the process id keeps two
    // processes from sharing a temporary.
    const fs::path temporary = path.string() + ".part-" + std::to_string(::getpid());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = Reason(path, "cannot be written");
        return false;
    }
    // Passes the target's path, so the error names the file the caller asked for.
    if (!WriteAndClose(descriptor, path, bytes, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason(path, "cannot be written");
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
