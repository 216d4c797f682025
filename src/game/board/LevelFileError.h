#pragma once

// LevelFileError: why a level file was refused (the file, the place in it, the reason).

#include <stdexcept>
#include <string>

namespace Kestrel {

// Why a level file was refused: the file, the place in it (a JSON pointer such
// as "/vehicles/1/cell", or a line and column for broken JSON; empty when the
// fault concerns the whole file) and the reason. what() joins the three into
// the one line that tools print, in the shape every data file's faults take
// (Engine::DataError::Located).
class LevelFileError : public std::runtime_error {
public:
    LevelFileError(std::string file, std::string place, std::string reason);

    const std::string& File() const { return _file; }
    const std::string& Place() const { return _place; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    std::string _place;
    std::string _reason;
};

}  // namespace Kestrel
