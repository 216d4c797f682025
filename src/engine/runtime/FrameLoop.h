#pragma once

// The frame loop: owns the scene and the services, and writes down the order of one frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/runtime/GameTime.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneRegistry.h"

namespace Kestrel::Engine {

class AssetRegistry;
struct BuildFlags;
class Component;
class Preferences;
class RandomGenerator;
class Scene;
class SceneNode;
class ScreenInfo;
class TouchInput;

// Owns the current scene and the services every component reaches through
// it, and steps one frame at a time. The order of one frame, written once in
// Step():
//   1. a scene load requested during the previous frame replaces the scene
//   2. input systems (the interface routes the frame's touch to its buttons)
//   3. first-frame hooks of components created (or first enabled) since the
//      last step, in creation order
//   4. per-frame hooks, in creation order
//   5. waiting routines whose wait is over
//   6. frame systems (the tween library's update)
//   7. delayed calls that are due
//   8. deferred destruction of the nodes and components destroyed this frame
class FrameLoop {
public:
    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One frame that lasted realDelta seconds of real time.
    void Step(float realDelta);
    // A deterministic clock for tests and headless runs.
    void SetFixedStep(float seconds) { _fixedStep = seconds; }
    float FixedStep() const { return _fixedStep; }
    void StepFixed() { Step(_fixedStep); }
    void StepFixed(int frames) {
        for (int i = 0; i < frames; ++i) StepFixed();
    }

    GameTime& Time() { return _time; }
    // While quiet, what reaches the player's senses starts nothing: no sound,
    // haptic, camera shake or particle (steps that catch a scene up on moves
    // the player has already seen).
    void SetQuiet(bool quiet) { _quiet = quiet; }
    bool IsQuiet() const { return _quiet; }
    const GameTime& Time() const { return _time; }
    RoutineScheduler& Routines() { return _routines; }

    // --- scenes ---
    SceneRegistry& Scenes() { return _scenes; }
    // Requests a load; the current scene is replaced at the next frame. A
    // name or index that is not registered is logged and ignored.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    // Replaces the scene at once (start-up and tools). Asked for while a frame
    // runs (from a hook), it is a request for the next frame instead: tearing
    // the scene down under the running hook would pull it from under its feet.
    // Answers whether the scene was replaced now.
    bool LoadSceneNow(std::string_view name);
    bool HasPendingLoad() const { return _pendingLoad.has_value(); }
    Scene& ActiveScene() { return *_activeScene; }
    const std::string& ActiveSceneName() const;
    int ActiveSceneIndex() const;
    // Nodes that survive scene loads live in this scene.
    Scene& PersistentScene() { return *_persistentScene; }
    void MakePersistent(SceneNode& root);

    // --- destruction ---
    // Deferred to the end of the frame; the object still exists until then.
    void Destroy(SceneNode* node);
    void Destroy(Component* component);

    // --- delayed calls ---
    void CallLater(const Component& owner, float seconds, std::function<void()> call);
    void CancelCalls(const Component& owner);

    // --- frame systems (step 6) and input systems (step 2) ---
    using FrameSystem = std::function<void()>;
    int AddFrameSystem(FrameSystem system);
    void RemoveFrameSystem(int id);
    int AddInputSystem(FrameSystem system);
    void RemoveInputSystem(int id);

    // --- services ---
    // One T per loop for layers above the engine (the tween library): made
    // on first use as T(*this), destroyed with the loop after the last hooks
    // have run.
    template <class T>
    T& Service() {
        const std::type_index key(typeid(T));
        if (auto found = _services.find(key); found != _services.end())
            return *static_cast<T*>(found->second.get());
        auto made = std::make_shared<T>(*this);  // may itself ask for services
        T& service = *made;
        _services[key] = std::move(made);
        return service;
    }
    TouchInput& Input() { return *_input; }
    ScreenInfo& Screen() { return *_screen; }
    RandomGenerator& Random() { return *_random; }
    BuildFlags& Flags() { return *_flags; }
    Preferences& Prefs() { return *_prefs; }
    AssetRegistry& Assets() { return *_assets; }

    // --- used by nodes and components ---
    void RegisterCreated(Component& component);
    void Unregister(Component& component);
    // The component's enabled state, first frame or lack of a per-frame hook
    // changed: it joins or leaves the lists of hooks to run.
    void UpdateHookLists(Component& component);
    std::size_t LiveComponentCount() const { return _liveComponents; }
    // Components whose per-frame hook runs (or may, until it is first run).
    std::size_t FrameHookCount() const { return _frameList.size() - _frameListHoles; }

private:
    struct DelayedCall {
        Handle<const Component> owner;
        double due;
        std::function<void()> call;
    };
    struct PendingLoad {
        int buildIndex;
    };
    // A per-frame hook to run; the component is null once it has left.
    struct FrameEntry {
        std::uint64_t creationOrder;
        Component* component;
    };

    void ApplyPendingLoad();
    bool ReplaceScene(int buildIndex);
    void RunFirstFrameHooks();
    void RunFrameHooks();
    void RunDelayedCalls();
    static void RunSystems(const std::vector<std::pair<int, FrameSystem>>& systems);
    void RunDeferredDestruction();
    void AddToFrameList(Component& component);
    void RemoveFromFrameList(Component& component);
    void CompactFrameList();

    GameTime _time;
    RoutineScheduler _routines{_time};
    SceneRegistry _scenes;
    std::unique_ptr<Scene> _activeScene;
    std::unique_ptr<Scene> _persistentScene;
    std::optional<PendingLoad> _pendingLoad;
    float _fixedStep = 1.0f / 60.0f;
    bool _quiet = false;

    // Only components that are enabled, past their first frame and not known
    // to lack a per-frame hook, sorted by creation order: an idle board's
    // ground tiles cost nothing per frame.
    std::vector<FrameEntry> _frameList;
    std::size_t _frameListHoles = 0;
    // The entry whose hook runs, while the per-frame pass runs; entries
    // inserted before it move it on.
    std::optional<std::size_t> _frameCursor;
    std::uint64_t _nextCreationOrder = 0;
    std::size_t _liveComponents = 0;
    std::vector<Handle<Component>> _firstFramePending;  // enabled, first frame not run yet
    std::vector<Handle<SceneNode>> _nodesToDestroy;
    std::vector<Handle<Component>> _componentsToDestroy;
    std::vector<DelayedCall> _delayedCalls;
    std::vector<std::pair<int, FrameSystem>> _frameSystems;
    std::vector<std::pair<int, FrameSystem>> _inputSystems;
    int _nextFrameSystemId = 1;
    bool _stepping = false;

    std::unique_ptr<TouchInput> _input;
    std::unique_ptr<ScreenInfo> _screen;
    std::unique_ptr<RandomGenerator> _random;
    std::unique_ptr<BuildFlags> _flags;
    std::unique_ptr<Preferences> _prefs;
    std::unique_ptr<AssetRegistry> _assets;
    // Last, so services go first and can still remove their frame systems.
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
};

}  // namespace Kestrel::Engine
