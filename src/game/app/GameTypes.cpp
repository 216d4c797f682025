/*
 * Fills one component registry by passing the same reference to each subsystem's own register
 * function, the game's and the engine's alike. Nothing is returned or kept here, so the caller's
 * registry holds the whole result. LevelSceneBuilder calls it in its constructor, before it makes
 * the content library that is handed the same registry.
 */
#include "game/app/GameTypes.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/camera/CameraComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"
#include "game/GameSaver/GameSaverTypes.h"
#include "game/UserInterfaceManager/UserInterfaceComponents.h"
#include "game/app/AppComponents.h"
#include "game/app/InstallerComponents.h"
#include "game/board/BoardComponents.h"
#include "game/exits/ExitsComponents.h"
#include "game/feedback/FeedbackComponents.h"
#include "game/levels/LevelsComponents.h"
#include "game/movement/MovementComponents.h"
#include "game/tweens/TweensComponents.h"

namespace Kestrel {

// A subsystem added to the game needs its include above and its call here before scene data can
// name its types.
void RegisterGameTypes(Engine::ComponentTypeRegistry& registry) {
    GameSaver::RegisterGameSaverTypes(registry);
    RegisterBoardComponents(registry);
    RegisterMovementComponents(registry);
    RegisterExitsComponents(registry);
    RegisterAppComponents(registry);
    RegisterLevelsComponents(registry);
    RegisterInstallerComponents(registry);
    RegisterFeedbackComponents(registry);
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterUiComponents(registry);
    RegisterTweensComponents(registry);
    UserInterfaceManager::RegisterUserInterfaceComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterParticleComponents(registry);
    Engine::RegisterCameraComponents(registry);
    Engine::RegisterAudioComponents(registry);
}

}  // namespace Kestrel
