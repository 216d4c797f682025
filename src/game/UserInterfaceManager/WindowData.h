#pragma once

// The description of one window: its id and the template it is made from.

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/data/TemplateRef.h"
#include "engine/data/TypeDescription.h"
#include "game/UserInterfaceManager/Window.h"

namespace Kestrel::UserInterfaceManager {

class WindowData : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeDescription<WindowData>& type) {
        type.Field("id", &WindowData::id);
        type.Field("windowPrefab", &WindowData::windowPrefab);
    }

    const std::string& Id() const { return id; }
    const Engine::TemplateRef<Window>& WindowPrefab() const { return windowPrefab; }
    // The asset's name: its file name without folder and extension, or the
    // name it was given in code.
    std::string AssetName() const;

    // Setup from code.
    void Set(std::string newId, Engine::TemplateRef<Window> prefab) {
        id = std::move(newId);
        windowPrefab = prefab;
    }

private:
    std::string id;
    Engine::TemplateRef<Window> windowPrefab;
};

}  // namespace Kestrel::UserInterfaceManager
