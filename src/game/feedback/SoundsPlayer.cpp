/*
 * Plays one-shot clips through a single audio source, found on the node in the first frame; until
 * then, or without a source, requests are silent. Start and hit sounds are drawn at random from
 * lists, the other two are fixed clips. Hits are also throttled: _count is raised by PlayHit and
 * cleared by the routine it starts.
 */
#include "game/feedback/SoundsPlayer.h"

#include "engine/core/Log.h"
#include "engine/platform/RandomGenerator.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel {

void SoundsPlayer::Describe(Engine::TypeDescription<SoundsPlayer>& type) {
    type.Field("_startClips", &SoundsPlayer::_startClips);
    type.Field("_enterTruckClip", &SoundsPlayer::_enterTruckClip);
    type.Field("_hitClips", &SoundsPlayer::_hitClips);
    type.Field("_endLevel", &SoundsPlayer::_endLevel);
    type.Field("HitClipDuration", &SoundsPlayer::HitClipDuration);
    type.Operation("PlayStart", &SoundsPlayer::PlayStart);
    type.Operation("PlayHit", &SoundsPlayer::PlayHit);
    type.Operation("PlayEnterTruckSound", &SoundsPlayer::PlayEnterTruckSound);
    type.Operation("PlayEnd", &SoundsPlayer::PlayEnd);
}

void SoundsPlayer::OnFirstFrame() {
    _audioSource = GetNode().GetComponent<Engine::AudioSource>();
    if (!_audioSource.IsAlive())
        Engine::Log::Error("{0}: the sounds player has no audio source on its node", GetNode().GetPath());
}

Engine::AudioClip* SoundsPlayer::Pick(const std::vector<Engine::AudioClip*>& clips) {
    if (clips.empty()) return nullptr;
    // With 3 clips the index must be 0, 1 or 2, so this relies on Range leaving out its upper
    // bound.
    return clips[static_cast<std::size_t>(Loop().Random().Range(0, static_cast<int>(clips.size())))];
}

void SoundsPlayer::PlayOnce(const Engine::AudioClip* clip) {
    if (clip && _audioSource.IsAlive()) _audioSource->PlayOneShot(*clip);
}

void SoundsPlayer::PlayStart() { PlayOnce(Pick(_startClips)); }

void SoundsPlayer::PlayHit() {
    // With an interval of 0.1, hits at 0, 0.05 and 0.2 seconds play, stay silent and play.
    if (_count > 0) return;
    PlayOnce(Pick(_hitClips));
    StartRoutine(EndHitInterval());
    ++_count;
}

Engine::Routine SoundsPlayer::EndHitInterval() {
    co_await Engine::WaitSeconds(HitClipDuration);
    _count = 0;
}

void SoundsPlayer::PlayEnterTruckSound() { PlayOnce(_enterTruckClip); }

void SoundsPlayer::PlayEnd() { PlayOnce(_endLevel); }

}  // namespace Kestrel
