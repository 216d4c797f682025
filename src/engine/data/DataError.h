#pragma once

// A fault in a data file, and the one line every reader tells it in.

#include <stdexcept>
#include <string>
#include <string_view>

namespace Kestrel::Engine {

// Which file, where in it and what is wrong. The place is a JSON pointer
// ("/nodes/0/name"), "line L, column C" for text that is not JSON, or empty
// when the fault concerns the whole file. what() is the reason alone;
// Message() is the line tools and logs print: "FILE: PLACE: REASON".
struct DataError : std::runtime_error {
    DataError(std::string where, const std::string& what) : std::runtime_error(what), where(std::move(where)) {}
    DataError(std::string file, std::string where, const std::string& what)
        : std::runtime_error(what), file(std::move(file)), where(std::move(where)) {}

    std::string Message() const { return Located(file, where, what()); }

    // Built by appending: GCC 12 misreads `a + ": " + b` at -O3 as an
    // overlapping copy.
    static std::string Located(std::string_view file, std::string_view place, std::string_view reason) {
        std::string line(file);
        if (!place.empty()) line.append(": ").append(place);
        return line.append(": ").append(reason);
    }

    std::string file;  // filled in by the loader of the file being read when the thrower does not know it
    std::string where;
};

}  // namespace Kestrel::Engine
