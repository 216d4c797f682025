/*
 * Draws one model template at random, instantiates it in place of the initial model and paints it.
 * The returned node is the one to animate.
 */
#include "game/feedback/RandomModelSelector.h"

#include "engine/core/Log.h"
#include "engine/platform/RandomGenerator.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel {

void RandomModelSelector::Describe(Engine::TypeDescription<RandomModelSelector>& type) {
    type.Field("_models", &RandomModelSelector::_models);
    type.Field("_mainColor", &RandomModelSelector::_mainColor);
    type.Field("parent", &RandomModelSelector::parent);
    type.Field("InitModel", &RandomModelSelector::InitModel);
}

Engine::SceneNode* RandomModelSelector::SetRandomModel() {
    if (_models.empty()) {
        Engine::Log::Error("{0}: the random model selector has no models to choose from", GetNode().GetPath());
        return nullptr;
    }
    // The size as upper bound relies on Range excluding it: three models must give 0 to 2.
    const int index = Loop().Random().Range(0, static_cast<int>(_models.size()));
    const Engine::TemplateRef<Model>& chosen = _models[static_cast<std::size_t>(index)];
    // An unset entry still takes part in the draw; picking it fails instead of drawing again.
    if (!chosen) {
        Engine::Log::Error("{0}: model {1} of the random model selector is not set", GetNode().GetPath(), index);
        return nullptr;
    }
    // Hidden only after both checks, so a failed draw leaves the initial model visible.
    if (Engine::SceneNode* shown = InitModel.Get()) shown->SetActive(false);
    Engine::SceneNode& under = parent.IsAlive() ? *parent : GetNode();
    Model* model = chosen.Instantiate(under);
    _chosen = model;
    // The result is ignored: a copy without a renderer is still used, just unpainted.
    model->SetColor(_mainColor);
    return model->Body.IsAlive() ? model->Body.Get() : &model->GetNode();
}

}  // namespace Kestrel
