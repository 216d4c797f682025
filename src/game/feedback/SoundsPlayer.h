#pragma once

// The level's one-shot sounds, all through the audio source on the same
// node: a start sound when the vehicles begin to move, a hit sound when a
// vehicle is pushed or shaken (at most one per HitClipDuration seconds of
// game time), a sound when a vehicle drives into its truck and the
// end-of-level sound. The hit interval's routine belongs to this node: if
// the node is deactivated first, no further hit sound plays.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/TypeDescription.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class SoundsPlayer : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<SoundsPlayer>& type);

    void PlayStart();
    void PlayHit();
    void PlayEnterTruckSound();
    void PlayEnd();

    float HitClipDuration = 0.1f;
    int HitCount() const { return _count; }

    // Setup from code.
    void SetStartClips(std::vector<Engine::AudioClip*> clips) { _startClips = std::move(clips); }
    void SetHitClips(std::vector<Engine::AudioClip*> clips) { _hitClips = std::move(clips); }
    void SetEnterTruckClip(Engine::AudioClip* clip) { _enterTruckClip = clip; }
    void SetEndLevelClip(Engine::AudioClip* clip) { _endLevel = clip; }

protected:
    void OnFirstFrame() override;

private:
    // One of the clips, uniformly; nullptr for none.
    Engine::AudioClip* Pick(const std::vector<Engine::AudioClip*>& clips);
    void PlayOnce(const Engine::AudioClip* clip);
    Engine::Routine EndHitInterval();

    std::vector<Engine::AudioClip*> _startClips;
    Engine::AudioClip* _enterTruckClip = nullptr;
    std::vector<Engine::AudioClip*> _hitClips;
    Engine::AudioClip* _endLevel = nullptr;
    int _count = 0;
    Engine::Handle<Engine::AudioSource> _audioSource;
};

}  // namespace Kestrel
