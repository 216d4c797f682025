#pragma once

// Plays the end-of-level sound when the level ends. `_end` is the scene's
// end-of-level handler (any component that announces the end of a level).

#include "engine/data/TypeDescription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel {

class IEndGameEvents;
class SoundsPlayer;

class EndLevelSoundHandler : public Engine::Component {
public:
    static void Describe(Engine::TypeDescription<EndLevelSoundHandler>& type);

    void Init(SoundsPlayer* soundsPlayer);
    void Play();

    void SetEnd(Engine::Component* end) { _end = end; }

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    IEndGameEvents* End() const;

    Engine::Handle<Engine::Component> _end;
    Engine::Handle<SoundsPlayer> _soundsPlayer;
    bool _subscribed = false;
};

}  // namespace Kestrel
