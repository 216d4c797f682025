#pragma once

// A template file: a node tree copied into scenes at run time.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"

namespace Kestrel::Engine {

class ComponentTypeRegistry;
class FrameLoop;
class Object;
class Scene;
class SceneNode;

// A template file, loaded once: a node tree with components that is never
// woken (its hooks never run) and from which copies are made. Shared by path
// like any data asset.
class Template : public DataAsset {
public:
    Template(FrameLoop& loop, const ComponentTypeRegistry& types);
    ~Template() override;

    // The tree copies are made from; never changed after loading.
    const SceneNode& Root() const { return *_root; }
    // The template's own local ids ("wheel", or "car/wheel" inside an
    // included template).
    const std::map<std::string, Object*, std::less<>>& Ids() const { return _ids; }
    // The nodes of the tree, and how many levels deep it goes (1: the root alone).
    std::size_t NodeCount() const { return _nodeCount; }
    int Height() const { return _height; }

    // A plain copy (no injection): its hooks run at once when the new
    // parent is awake. Keeps the template's local placement.
    SceneNode* Instantiate(SceneNode& parent) const;
    // As a new root node of the scene.
    SceneNode* Instantiate(Scene& scene) const;

private:
    friend class ContentLibrary;

    // The loader builds the root here.
    Scene& Prototypes() { return *_prototypes; }
    void SetRoot(SceneNode* root, std::map<std::string, Object*, std::less<>> ids);

    const ComponentTypeRegistry& _types;
    std::unique_ptr<Scene> _prototypes;
    SceneNode* _root = nullptr;
    std::map<std::string, Object*, std::less<>> _ids;
    std::size_t _nodeCount = 0;
    int _height = 0;
};

}  // namespace Kestrel::Engine
