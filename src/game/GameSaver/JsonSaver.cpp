#include "game/GameSaver/JsonSaver.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

namespace Kestrel::GameSaver {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// No write takes this long: an older temporary file is stale even when its
// process id has been given to another process since.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

// A write of this process is never under way while another begins (writes
// are synchronous), so its own leftovers are stale too.
bool IsWriting(pid_t writer) {
    if (writer <= 0 || writer == ::getpid()) return false;
    return ::kill(writer, 0) == 0 || errno == EPERM;
}

// Keys whose low 16 bits are zero leave the text as it is.
bool IsPlain(int key) { return (static_cast<unsigned>(key) & 0xFFFFu) == 0; }

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Decodes UTF-8 into UTF-16 code units. A three-byte form of a surrogate is
// accepted as that unit, so that text whose scrambling produced a lone
// surrogate reads back unchanged; other malformed bytes become U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    std::size_t i = 0;
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    auto continuation = [&](std::size_t at) { return at < text.size() && (byte(at) & 0xC0) == 0x80; };
    while (i < text.size()) {
        unsigned char lead = byte(i);
        char32_t point = kReplacement;
        std::size_t length = 1;
        if (lead < 0x80) {
            point = lead;
        } else if ((lead & 0xE0) == 0xC0 && continuation(i + 1)) {
            point = ((lead & 0x1Fu) << 6) | (byte(i + 1) & 0x3Fu);
            length = 2;
            if (point < 0x80) point = kReplacement;
        } else if ((lead & 0xF0) == 0xE0 && continuation(i + 1) && continuation(i + 2)) {
            point = ((lead & 0x0Fu) << 12) | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
            length = 3;
            if (point < 0x800) point = kReplacement;
        } else if ((lead & 0xF8) == 0xF0 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
            point = ((lead & 0x07u) << 18) | ((byte(i + 1) & 0x3Fu) << 12) | ((byte(i + 2) & 0x3Fu) << 6) |
                    (byte(i + 3) & 0x3Fu);
            length = 4;
            if (point < 0x10000 || point > 0x10FFFF) point = kReplacement;
        }
        if (point >= 0x10000) {
            point -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(point));
        }
        i += length;
    }
    return units;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

// Encodes UTF-16 code units as UTF-8; a lone surrogate keeps its three-byte
// form instead of being lost (see ToUtf16).
std::string ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            char32_t point = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            AppendUtf8(out, point);
            ++i;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// A file edited by hand may start with a byte-order mark; it is no part of the text.
std::string WithoutByteOrderMark(std::string text) {
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    return text;
}

}  // namespace

std::filesystem::path JsonSaver::PathOf(const std::filesystem::path& directory, std::string_view fileName) {
    return directory / (std::string(fileName) + ".json");
}

bool JsonSaver::CheckOrCreateDirectory(const std::filesystem::path& directory, std::string* error) {
    std::error_code failure;
    if (std::filesystem::is_directory(directory, failure)) return true;
    std::filesystem::create_directories(directory, failure);
    if (!failure) return true;
    if (error) *error = "cannot create " + directory.string() + ": " + failure.message();
    return false;
}

std::string JsonSaver::EncryptOrDecrypt(std::string_view text, int encryptionKey) {
    auto key = static_cast<char16_t>(static_cast<unsigned>(encryptionKey) & 0xFFFFu);
    std::u16string units = ToUtf16(text);
    for (auto& unit : units) unit = static_cast<char16_t>(unit ^ key);
    return ToUtf8(units);
}

bool JsonSaver::WriteText(const std::filesystem::path& path, const std::string& text) {
    RemoveStaleTemporaryFiles(path);
    std::string error;
    bool written = EncryptionKey != 0 ? Engine::AtomicFile::Write(path, EncryptOrDecrypt(text, EncryptionKey), &error)
                                      : Engine::AtomicFile::Write(path, text, &error);
    if (!written) Engine::Log::Error("Cannot write save file {0}: {1}", path.string(), error);
    return written;
}

// Opened without blocking and checked before a byte is read: a FIFO or a
// device in place of the save file must neither hang the game nor fill its
// memory, nor may a file far larger than any record.
ReadOutcome JsonSaver::ReadText(const std::filesystem::path& path, std::string& text) {
    Engine::RegularFile::Result file = Engine::RegularFile::Read(path, kMaxFileBytes);
    if (file.outcome == Engine::RegularFile::Outcome::Missing) return ReadOutcome::NoRecord;
    if (!file.IsRead()) {
        // A directory is told in the system's words, as opening it for writing would.
        const std::string reason = file.kind == "a directory" ? std::strerror(EISDIR)
                                   : file.error != 0         ? std::strerror(file.error)
                                                             : file.reason;
        Engine::Log::Error("Cannot read save file {0}: {1}", path.string(), reason);
        return ReadOutcome::Unreadable;
    }
    // Only plain text can carry a byte-order mark: scrambled, the same bytes
    // are the first character of the record under some keys.
    if (IsPlain(EncryptionKey))
        text = WithoutByteOrderMark(std::move(file.text));
    else
        text = EncryptOrDecrypt(file.text, EncryptionKey);
    return ReadOutcome::Record;
}

void JsonSaver::RemoveStaleTemporaryFiles(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string prefix = path.filename().string() + std::string(Engine::AtomicFile::kTemporaryInfix);
    std::error_code failure;
    fs::directory_iterator it(path.parent_path(), failure), end;
    for (; !failure && it != end; it.increment(failure)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        const auto writer = static_cast<pid_t>(std::stol(digits));
        std::error_code ignored;
        const auto age = fs::file_time_type::clock::now() - fs::last_write_time(it->path(), ignored);
        if (IsWriting(writer) && age < kStaleTemporaryAge) continue;
        if (fs::remove(it->path(), ignored))
            Engine::Log::Info("Removed {0}, left behind by a write that never finished", it->path().string());
    }
}

void JsonSaver::ReportParseFailure(const std::filesystem::path& path, std::string_view reason) {
    Engine::Log::Error("Decryption of json save failed");
    Engine::Log::Info("Save file {0} does not hold a record ({1})", path.string(), reason);
}

}  // namespace Kestrel::GameSaver
