#include "game/board/LevelFileError.h"

namespace Kestrel {

LevelFileError::LevelFileError(std::string file, std::string place, std::string reason)
    : std::runtime_error(Join(file, place, reason)),
      _file(std::move(file)),
      _place(std::move(place)),
      _reason(std::move(reason)) {}

std::string LevelFileError::Join(const std::string& file, const std::string& place, const std::string& reason) {
    return place.empty() ? file + ": " + reason : file + ": " + place + ": " + reason;
}

}  // namespace Kestrel
