#pragma once

// Gives a vehicle one of its models at its first frame, drawn with the
// engine's shared random generator, placed under `parent` and painted in
// the vehicle's colour.

#include <vector>

#include "engine/data/TemplateRef.h"
#include "engine/data/TypeDescription.h"
#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/feedback/Model.h"
#include "game/movement/IRandomModelSelector.h"

namespace Kestrel {

class RandomModelSelector : public Engine::Component, public IRandomModelSelector {
public:
    static void Describe(Engine::TypeDescription<RandomModelSelector>& type);

    // The body of the copy (its root when the template names no body).
    // With no models it logs an error, keeps InitModel and answers nullptr.
    Engine::SceneNode* SetRandomModel() override;

    Model* Chosen() const { return _chosen.Get(); }

    void SetModels(std::vector<Engine::TemplateRef<Model>> models) { _models = std::move(models); }
    void SetMainColor(Engine::Rgba color) { _mainColor = color; }
    void SetParent(Engine::SceneNode* node) { parent = node; }
    void SetInitModel(Engine::SceneNode* node) { InitModel = node; }

private:
    std::vector<Engine::TemplateRef<Model>> _models;
    Engine::Rgba _mainColor = Engine::Rgba::White();
    Engine::Handle<Engine::SceneNode> parent;
    Engine::Handle<Engine::SceneNode> InitModel;
    Engine::Handle<Model> _chosen;
};

}  // namespace Kestrel
