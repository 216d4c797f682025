#pragma once

// Plays sounds from a node. Play() plays the source's own clip (again from
// the start if it was playing, looping when _loop is set); PlayOneShot()
// adds a sound that overlaps whatever already plays. Everything it plays
// stops when the source is disabled or destroyed.

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"

namespace Kestrel::Engine {

class AudioClip;

class AudioSource : public Component {
public:
    static void Describe(TypeDescription<AudioSource>& type);

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Whether the source's own clip still plays.
    bool IsPlaying() const;

    const AudioClip* Clip() const { return _clip; }
    void SetClip(const AudioClip* clip) { _clip = clip; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    void SetPlayOnStart(bool play) { _playOnStart = play; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // The own clip's voices are told apart from the one-shots by owner.
    const void* MainVoice() const { return &_clip; }

    const AudioClip* _clip = nullptr;
    bool _loop = false;
    float _volume = 1;
    bool _playOnStart = false;
};

}  // namespace Kestrel::Engine
