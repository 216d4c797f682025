#pragma once

// A sound held in memory: float samples in [-1, 1], interleaved when there
// are two channels. Loaded from a WAV file under content/ and shared by path
// like any data asset.

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Kestrel::Engine {

class AudioClip : public DataAsset {
public:
    AudioClip(int sampleRate, int channels, std::vector<float> samples)
        : _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {}

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    const std::vector<float>& Samples() const { return _samples; }
    std::size_t FrameCount() const { return _channels > 0 ? _samples.size() / static_cast<std::size_t>(_channels) : 0; }
    double Duration() const { return _sampleRate > 0 ? static_cast<double>(FrameCount()) / _sampleRate : 0; }
    // The file name without folder and extension ("hit-1"), or the object's
    // name for a clip made in memory.
    std::string ClipName() const;

private:
    int _sampleRate;
    int _channels;
    std::vector<float> _samples;
};

}  // namespace Kestrel::Engine
