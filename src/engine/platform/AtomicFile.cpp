/*
 * Writes the content to a temporary file in the same directory, syncs and closes it, then renames
 * it over the target. The order matters: the data must be on disk before the rename makes it
 * visible under the real name. Failures before the rename succeeds remove the temporary file and
 * leave the target untouched.
 */
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Kestrel::Engine {

namespace {

// Reads errno, so it must run before clean-up calls such as close and unlink, which can change it.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    std::size_t left = content.size();
    // One write may take fewer bytes than asked, so the loop moves on by what was taken: 100 bytes
    // of which 60 are written leave 40. A call interrupted by a signal is simply repeated.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content, std::string* error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        if (error) *error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // For prefs.json and process 42 this is prefs.json.tmp-42.
    std::string temporary = file.string() + std::string(kTemporaryInfix) + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temporary);
    if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
        Fail(error, "cannot write " + temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    // Some file systems report a failed write only on close, so this is checked before the old
    // file is replaced.
    if (::close(fd) != 0) {
        Fail(error, "cannot close " + temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        Fail(error, "cannot rename " + temporary + " to " + file.string());
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string directory = file.has_parent_path() ? file.parent_path().string() : ".";
    int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here does not fail the write, since the new content is already in place under its
    // name.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    OnWritten().Raise(file);
    return true;
}

CallbackList<const std::filesystem::path&>& AtomicFile::OnWritten() {
    static CallbackList<const std::filesystem::path&> written;
    return written;
}

}  // namespace Kestrel::Engine
