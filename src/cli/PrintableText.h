#pragma once

// Text from files made safe to print on a terminal.

#include <string>
#include <string_view>

namespace Kestrel::Cli {

// The text with every control character shown the way the play screen
// (curses) shows it, so that ids and file names cannot drive the terminal:
// C0 controls and DEL in caret notation (ESC is "^[", a newline "^J",
// DEL "^?"), C1 controls as "~@" to "~_"; a byte that is not part of a
// UTF-8 character becomes "\xHH". Everything else, UTF-8 included, is kept.
std::string PrintableText(std::string_view text);

}  // namespace Kestrel::Cli
