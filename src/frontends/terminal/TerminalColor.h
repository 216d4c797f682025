#pragma once

// The terminal's colours: the eight every colour terminal has, plus its own default.

namespace Kestrel::Frontends {

// The eight colours every colour terminal has, plus the terminal's own default.
enum class TerminalColor : int { Default = -1, Black = 0, Red, Green, Yellow, Blue, Magenta, Cyan, White };

}  // namespace Kestrel::Frontends
