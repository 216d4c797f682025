#pragma once

#include <stdexcept>
#include <string>

namespace Kestrel::Engine {

// A fault in a content file: which file, where in it (a JSON pointer, or a
// line and column for text that is not JSON) and what is wrong. Thrown
// inside the loader only; the loader turns it into one log message.
struct DataError : std::runtime_error {
    DataError(std::string where, std::string what) : std::runtime_error(what), where(std::move(where)) {}

    std::string file;  // filled in by the loader of the file being read
    std::string where;
};

}  // namespace Kestrel::Engine
