#pragma once

// SceneField: names a scene in scene data.

#include <string>

#include "engine/data/StructDescription.h"

namespace Kestrel::SceneFieldProperty {

// Names a scene in scene data. The authored name wins; a name given at run
// time (for a scene made in memory) is only a fallback for an empty one.
class SceneField {
public:
    SceneField() = default;
    explicit SceneField(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return m_SceneName; }
    void SetSceneName(std::string name) { m_SceneName = std::move(name); }

    const std::string& OtherSceneName() const { return HasValue() ? m_SceneName : _otherSceneName; }
    // Ignored once an authored name is set.
    void SetOtherSceneName(std::string name);

    bool HasValue() const { return !m_SceneName.empty(); }

    static void Describe(Engine::StructDescription<SceneField>& type) {
        type.Field("m_SceneAsset", &SceneField::m_SceneAsset);
        type.Field("m_SceneName", &SceneField::m_SceneName);
    }

    // The name a load asks for.
    operator const std::string&() const { return OtherSceneName(); }

private:
    // Editor-only: the scene asset picked in the editor; nothing at run time reads it.
    std::string m_SceneAsset;
    std::string m_SceneName;
    std::string _otherSceneName;  // not part of scene data
};

}  // namespace Kestrel::SceneFieldProperty
