#pragma once

// How the value types print themselves: "(1, 2.5, 3)". Six significant digits,
// independent of the stream's flags and of the locale, so log lines and test
// messages are stable. Internal to engine/math.

#include <charconv>
#include <ostream>

namespace Kestrel::Engine::MathFormat {

inline void WriteComponent(std::ostream& os, float value) {
    if (value == 0.0f) value = 0.0f;  // prints -0 as 0
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 6);
    os.write(buffer, result.ptr - buffer);
}

inline void WriteComponent(std::ostream& os, int value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    os.write(buffer, result.ptr - buffer);
}

template <class First, class... Rest>
std::ostream& WriteTuple(std::ostream& os, First first, Rest... rest) {
    os << '(';
    WriteComponent(os, first);
    ((os << ", ", WriteComponent(os, rest)), ...);
    return os << ')';
}

}  // namespace Kestrel::Engine::MathFormat
