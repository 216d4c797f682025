/*
 * Passes a node's play and stop requests to the frame loop's AudioMixer and keeps no playback
 * state itself. Two owner keys separate the voices: the address of _clip for the source's own
 * clip, the object itself for one-shots. Restarting or stopping the clip therefore leaves
 * one-shots sounding, while disabling must stop both keys.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/runtime/FrameLoop.h"

namespace Kestrel::Engine {

void AudioSource::Describe(TypeDescription<AudioSource>& type) {
    type.Field("_clip", &AudioSource::_clip);
    type.Field("_loop", &AudioSource::_loop);
    type.Field("_volume", &AudioSource::_volume);
    type.Field("_playOnStart", &AudioSource::_playOnStart);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnabled() {
    if (_playOnStart) Play();
}

void AudioSource::OnDisabled() {
    AudioMixer& mixer = Loop().Service<AudioMixer>();
    mixer.StopOwner(MainVoice());
    mixer.StopOwner(this);
}

void AudioSource::Play() {
    AudioMixer& mixer = Loop().Service<AudioMixer>();
    // Dropping the old voice first makes a second Play restart the clip instead of overlapping it.
    mixer.StopOwner(MainVoice());
    if (_clip) mixer.Play(*_clip, _volume, _loop, MainVoice(), &GetNode());
}

void AudioSource::Stop() { Loop().Service<AudioMixer>().StopOwner(MainVoice()); }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    Loop().Service<AudioMixer>().Play(clip, _volume * volumeScale, false, this, &GetNode());
}

bool AudioSource::IsPlaying() const { return Loop().Service<AudioMixer>().IsPlaying(MainVoice()); }

}  // namespace Kestrel::Engine
