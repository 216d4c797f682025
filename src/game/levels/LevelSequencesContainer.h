#pragma once

// Alternative level orders kept for designers.

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/data/TypeDescription.h"
#include "engine/scene/Handle.h"
#include "game/LevelManagement/LevelContainer.h"

namespace Kestrel {

// Alternative level orders kept for designers; the game does not read it.
class LevelSequencesContainer : public Engine::DataAsset {
public:
    const std::vector<Engine::Handle<LevelManagement::LevelContainer>>& Sequences() const { return sequences; }

    static void Describe(Engine::TypeDescription<LevelSequencesContainer>& type) {
        type.Field("sequences", &LevelSequencesContainer::sequences);
    }

private:
    std::vector<Engine::Handle<LevelManagement::LevelContainer>> sequences;
};

}  // namespace Kestrel
