#include "engine/data/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/data/DataError.h"

namespace Kestrel::Engine {

namespace {

std::string SystemReason(int error) { return std::generic_category().message(error); }

// Closes the descriptor on every way out of Read.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    ~OpenFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace

std::string DataFile::TooLarge(std::size_t bytes, std::size_t maxBytes) {
    std::string reason = "too large (";
    return reason.append(std::to_string(bytes))
        .append(" bytes); a data file has at most ")
        .append(std::to_string(maxBytes))
        .append(" bytes");
}

std::string DataFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    const std::string name = path.string();
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Descriptor() < 0) throw DataError(name, "", "cannot be opened: " + SystemReason(errno));
    struct stat status {};
    if (::fstat(file.Descriptor(), &status) != 0) throw DataError(name, "", "cannot be read: " + SystemReason(errno));
    if (!S_ISREG(status.st_mode)) throw DataError(name, "", "not a regular file");
    if (status.st_size > 0 && static_cast<std::size_t>(status.st_size) > maxBytes)
        throw DataError(name, "", TooLarge(static_cast<std::size_t>(status.st_size), maxBytes));

    // The size is only a hint (files under /proc say 0, a file may grow while
    // it is read), so the bound is kept while reading too.
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.Descriptor(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw DataError(name, "", "cannot be read: " + SystemReason(errno));
        }
        if (count == 0) break;
        if (text.size() + static_cast<std::size_t>(count) > maxBytes)
            throw DataError(name, "", TooLarge(text.size() + static_cast<std::size_t>(count), maxBytes));
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace Kestrel::Engine
