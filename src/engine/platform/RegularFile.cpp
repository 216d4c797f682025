/*
 * Reads a whole file into memory through one descriptor: open, check the kind, check the reported
 * size, then read in chunks up to the bound. Each failure becomes a Result with a reason, and a
 * refusal while reading drops the text gathered so far. The order matters, because nothing is read
 * before the kind and size have been checked.
 */
#include "engine/platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Kestrel::Engine {

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// Closes the descriptor on every way out of Read.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    ~OpenFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    // A copy would close the same descriptor twice, and by then the number could belong to another
    // file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

RegularFile::Result Refused(std::string reason, int error = 0) {
    RegularFile::Result result;
    result.outcome = RegularFile::Outcome::Refused;
    result.reason = std::move(reason);
    result.error = error;
    return result;
}

RegularFile::Result RefusedAsTooLarge(std::size_t bytes, std::size_t maxBytes) {
    RegularFile::Result result = Refused(RegularFile::TooLarge(bytes, maxBytes));
    result.tooLargeBytes = bytes;
    return result;
}

}  // namespace

std::string RegularFile::TooLarge(std::size_t bytes, std::size_t maxBytes) {
    std::string reason = "too large (";
    return reason.append(std::to_string(bytes))
        .append(" bytes); at most ")
        .append(std::to_string(maxBytes))
        .append(" bytes are read");
}

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer before its kind could
    // be checked.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Descriptor() < 0) {
        // Saved at once, since later library calls may change errno.
        const int error = errno;
        // A path through a plain file names no file either.
        if (error == ENOENT || error == ENOTDIR) {
            Result missing;
            missing.reason = "cannot be opened: " + SystemReason(error);
            missing.error = error;
            return missing;
        }
        return Refused("cannot be opened: " + SystemReason(error), error);
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(file.Descriptor(), &status) != 0) {
        const int error = errno;
        return Refused("cannot be read: " + SystemReason(error), error);
    }
    if (!S_ISREG(status.st_mode)) {
        Result result = Refused(std::string("not a regular file (") + KindOf(status.st_mode) + ")");
        result.kind = KindOf(status.st_mode);
        return result;
    }
    // A file of exactly maxBytes is accepted. A reported size of 0 proves nothing and goes on to
    // the read loop.
    if (status.st_size > 0 && static_cast<std::size_t>(status.st_size) > maxBytes)
        return RefusedAsTooLarge(static_cast<std::size_t>(status.st_size), maxBytes);

    // The size is only a hint (files under /proc say 0, a file may grow while
    // it is read), so the bound is kept while reading too.
    Result result;
    result.outcome = Outcome::Read;
    if (status.st_size > 0) result.text.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Descriptor(), buffer, sizeof buffer);
        if (count < 0) {
            const int error = errno;
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (error == EINTR) continue;
            return Refused("cannot be read: " + SystemReason(error), error);
        }
        if (count == 0) break;
        // Checked before appending, so text never exceeds the bound. With maxBytes 100000, a first
        // chunk of 65536 fits, and a second of 40000 makes 105536 and is refused; that sum is
        // reported, though the file may be larger still.
        if (result.text.size() + static_cast<std::size_t>(count) > maxBytes)
            return RefusedAsTooLarge(result.text.size() + static_cast<std::size_t>(count), maxBytes);
        result.text.append(buffer, static_cast<std::size_t>(count));
    }
    return result;
}

}  // namespace Kestrel::Engine
