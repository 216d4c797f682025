/*
 * Derives a clip's short name from its asset path.
 */
#include "engine/audio/AudioClip.h"

namespace Kestrel::Engine {

std::string AudioClip::ClipName() const {
    const std::string& path = GetPath();
    if (path.empty()) return GetName();
    const std::size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.find_last_of('.');
    // Only the last extension goes: "sfx/hit.v2.wav" gives "hit.v2". A name that starts with its
    // only dot is kept whole.
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

}  // namespace Kestrel::Engine
