#pragma once

// The swipes `kestrel sim` plays, read from the command line (--swipes SEQ)
// or from a file or standard input (--swipes-file FILE, - for standard input).

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/board/MoveDirection.h"

namespace Kestrel::Cli {

class SwipeSequence {
public:
    // More than this many swipes is refused: each is a turn of the simulated
    // level, and an endless stream of letters must not grow without bound.
    static constexpr std::size_t kMaxSwipes = 1'000'000;

    // Letters U, D, L and R and nothing else. Answers the refusal, or nothing.
    static std::optional<std::string> FromArgument(const std::string& letters, std::vector<MoveDirection>& swipes);
    // Letters U, D, L and R; whitespace and line breaks between them are
    // ignored. The refusal names the file ("standard input" for -), the line
    // and the column. Answers the refusal, or nothing.
    static std::optional<std::string> FromFile(const std::string& path, std::vector<MoveDirection>& swipes);

private:
    static std::optional<std::string> FromStream(std::FILE* stream, const std::string& shownName,
                                                 std::vector<MoveDirection>& swipes);
};

}  // namespace Kestrel::Cli
