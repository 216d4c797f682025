#pragma once

// Reads a WAV file of 16-bit PCM, mono or stereo, at any sample rate.
// Faults throw a DataError whose place is the byte offset of the fault.

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Kestrel::Engine::WavReader {

std::unique_ptr<AudioClip> Read(std::string_view bytes);

}  // namespace Kestrel::Engine::WavReader
