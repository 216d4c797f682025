/*
 * Joins the three parts into the what() line first; the base is initialised before the members
 * take the strings over.
 */
#include "game/board/LevelFileError.h"

#include "engine/data/DataError.h"

namespace Kestrel {

LevelFileError::LevelFileError(std::string file, std::string place, std::string reason)
    : std::runtime_error(Engine::DataError::Located(file, place, reason)),
      _file(std::move(file)),
      _place(std::move(place)),
      _reason(std::move(reason)) {}

}  // namespace Kestrel
