#pragma once

// A sound the mixer started, as it records it.

#include <string>

namespace Kestrel::Engine {

struct SoundStart {
    double time = 0;  // game seconds
    std::string clip;  // AudioClip::ClipName
    std::string origin;  // path of the audio source's node; empty when none
    bool loop = false;
};

}  // namespace Kestrel::Engine
