// The floating-point std::to_chars and std::from_chars that emscripten's
// libc++ 13 lacks, for the forms the engine uses: shortest and %g-style
// float output, and double input. Built on the C library, whose locale in a
// browser is always "C". Force-included in the web build only.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace std {

inline to_chars_result to_chars(char* first, char* last, float value, chars_format, int precision) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}

// The fewest significant digits that read back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[64];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    char text[128];
    const size_t length = static_cast<size_t>(last - first);
    // std::from_chars takes no leading white space or plus sign; strtod would.
    if (length == 0 || length >= sizeof text || first[0] == ' ' || first[0] == '+' || first[0] == '\t' ||
        first[0] == '\n')
        return {first, errc::invalid_argument};
    std::memcpy(text, first, length);
    text[length] = '\0';
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    if (end == text) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text), errc::result_out_of_range};
    value = parsed;
    return {first + (end - text), errc{}};
}

}  // namespace std

#endif
