/*
 * Turns letters into moves for the sim command, from an argument or from a stream of bytes. Both
 * ways use SwipeOfLetter and the same limit, but only the stream skips whitespace and tracks line
 * and column for its messages. Moves are appended to the caller's vector as they are read, so
 * after a refusal it may hold those that came before the fault.
 */
#include "SwipeSequence.h"

#include <cerrno>
#include <cstring>

namespace Kestrel::Cli {

namespace {

constexpr const char* kStandardInput = "-";

std::optional<MoveDirection> SwipeOfLetter(char letter) {
    switch (letter) {
        case 'U': return MoveDirection::Up;
        case 'D': return MoveDirection::Down;
        case 'L': return MoveDirection::Left;
        case 'R': return MoveDirection::Right;
        default: return std::nullopt;
    }
}

// A fixed set of bytes, so the answer does not change with the locale as that of std::isspace can.
bool IsSpace(int byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\v' || byte == '\f';
}

// A byte as a reader can see it, even a control character or one that is not text.
std::string Shown(int byte) {
    // Printable ASCII is shown as it is, other bytes in hex: a tab becomes \x09. The mask keeps it
    // to two digits, so four characters and the terminator fit the buffer.
    if (byte >= 0x20 && byte < 0x7f) return std::string(1, static_cast<char>(byte));
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte & 0xff);
    return escaped;
}

std::string TooMany() { return "more than " + std::to_string(SwipeSequence::kMaxSwipes) + " swipes"; }

}  // namespace

std::optional<std::string> SwipeSequence::FromArgument(const std::string& letters,
                                                        std::vector<MoveDirection>& swipes) {
    if (letters.size() > kMaxSwipes) return "--swipes has " + TooMany();
    for (char letter : letters) {
        const std::optional<MoveDirection> swipe = SwipeOfLetter(letter);
        if (!swipe) return "--swipes takes the letters U, D, L and R, not '" + Shown(static_cast<unsigned char>(letter)) + "'";
        swipes.push_back(*swipe);
    }
    return std::nullopt;
}

std::optional<std::string> SwipeSequence::FromFile(const std::string& path, std::vector<MoveDirection>& swipes) {
    if (path == kStandardInput) return FromStream(stdin, "standard input", swipes);
    // Binary mode leaves line ends untranslated; the '\r' of a "\r\n" is skipped as whitespace.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return path + ": cannot be opened: " + std::strerror(errno);
    std::optional<std::string> refusal = FromStream(file, path, swipes);
    // The refusal is complete before the file is closed, so fclose cannot change the errno it
    // reports. Standard input, handled above, is left open.
    std::fclose(file);
    return refusal;
}

std::optional<std::string> SwipeSequence::FromStream(std::FILE* stream, const std::string& shownName,
                                                      std::vector<MoveDirection>& swipes) {
    int line = 1;
    int column = 0;
    // Cleared so that a value left by an earlier call is not named as the cause of a read error;
    // if the error sets none, EIO stands in below.
    errno = 0;
    for (int byte = std::getc(stream); byte != EOF; byte = std::getc(stream)) {
        ++column;
        const auto place = [&] {
            return shownName + ": line " + std::to_string(line) + ", column " + std::to_string(column);
        };
        if (byte == '\n') {
            ++line;
            column = 0;
            continue;
        }
        if (IsSpace(byte)) continue;
        const std::optional<MoveDirection> swipe = SwipeOfLetter(static_cast<char>(byte));
        if (!swipe) return place() + ": a swipe is one of the letters U, D, L and R, not '" + Shown(byte) + "'";
        // Tested only when another valid letter arrives, so exactly kMaxSwipes swipes pass, even
        // with whitespace after them.
        if (swipes.size() == kMaxSwipes) return place() + ": " + TooMany();
        swipes.push_back(*swipe);
    }
    // getc answers EOF for a read error as well as for the end of the data; only ferror tells them
    // apart.
    if (std::ferror(stream)) return shownName + ": cannot be read: " + std::strerror(errno ? errno : EIO);
    return std::nullopt;
}

}  // namespace Kestrel::Cli
