/*
 * Drives the game one frame at a time, with Step fixing the order of time, touch, scene change,
 * systems, hooks, routines, delayed calls and destruction. LoadScene and Destroy only note a
 * request, which is carried out at its place in Step. Components pass through two lists: one for
 * those awaiting their first-frame hook, then a frame list sorted by creation order. Leaving the
 * frame list makes a hole that is closed after the pass, so positions hold while hooks run.
 */
#include "engine/runtime/FrameLoop.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildFlags.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RandomGenerator.h"
#include "engine/platform/ScreenInfo.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

FrameLoop::FrameLoop()
    : _input(std::make_unique<TouchInput>()),
      _screen(std::make_unique<ScreenInfo>()),
      _random(std::make_unique<RandomGenerator>()),
      _flags(std::make_unique<BuildFlags>(BuildFlags::ForProgram())),
      _prefs(std::make_unique<Preferences>()),
      _assets(std::make_unique<AssetRegistry>()) {
    // An empty scene with index -1 stands in until the first load, so _activeScene can be used
    // without a null test.
    _activeScene = std::make_unique<Scene>(*this, "", -1);
    _persistentScene = std::make_unique<Scene>(*this, "Persistent", -1);
}

FrameLoop::~FrameLoop() {
    // Hooks of the last nodes still see every service.
    _activeScene->DestroyAllNodes();
    _persistentScene->DestroyAllNodes();
}

// The order of one frame. Change it here and only here.
void FrameLoop::Step(float realDelta) {
    // While this is set, LoadSceneNow queues its request instead of replacing the scene at once.
    _stepping = true;
    _time.Advance(realDelta);
    _input->BeginFrame();
    // The scene changes before the systems and hook passes, so none of them works half on the old
    // scene and half on the new one.
    ApplyPendingLoad();
    RunSystems(_inputSystems);
    RunFirstFrameHooks();
    RunFrameHooks();
    _routines.Step();
    RunSystems(_frameSystems);
    RunDelayedCalls();
    RunDeferredDestruction();
    _stepping = false;
}

// --- scenes ---

void FrameLoop::LoadScene(std::string_view name) {
    int index = _scenes.IndexOf(name);
    if (index < 0) {
        Log::Error("Scene {0} is not in the list of scenes", std::string(name));
        return;
    }
    // Only one request is kept: a later one before the next frame replaces it.
    _pendingLoad = PendingLoad{index};
}

void FrameLoop::LoadScene(int buildIndex) {
    if (!_scenes.At(buildIndex)) {
        Log::Error("No scene has the build index {0}", buildIndex);
        return;
    }
    _pendingLoad = PendingLoad{buildIndex};
}

bool FrameLoop::LoadSceneNow(std::string_view name) {
    int index = _scenes.IndexOf(name);
    if (index < 0) {
        Log::Error("Scene {0} is not in the list of scenes", std::string(name));
        return false;
    }
    if (_stepping) {
        Log::Warning("Scene {0} is loaded at the next frame: a scene cannot be replaced while a frame runs",
                     std::string(name));
        _pendingLoad = PendingLoad{index};
        return false;
    }
    // An older queued request would otherwise replace this scene again at the next frame.
    _pendingLoad.reset();
    return ReplaceScene(index);
}

const std::string& FrameLoop::ActiveSceneName() const { return _activeScene->GetName(); }

int FrameLoop::ActiveSceneIndex() const { return _activeScene->GetBuildIndex(); }

void FrameLoop::ApplyPendingLoad() {
    if (!_pendingLoad) return;
    int index = _pendingLoad->buildIndex;
    // Cleared before the replacement, so that a load requested by a hook during it stays queued
    // for the next frame.
    _pendingLoad.reset();
    ReplaceScene(index);
}

// The new scene is built with its hooks held; only when it is complete does
// the old one go and the new one wake. A scene that fails to build is
// dropped whole and the old one keeps running.
bool FrameLoop::ReplaceScene(int buildIndex) {
    // The index has to be one the registry knows; the callers check that before they come here.
    const SceneRegistry::Entry* entry = _scenes.At(buildIndex);
    auto scene = std::make_unique<Scene>(*this, entry->name, buildIndex);
    scene->HoldHooks();
    if (!entry->build(*scene)) {
        Log::Error("Scene {0} could not be loaded", entry->name);
        return false;
    }
    // The old nodes go while their scene is still the active one, so their hooks do not yet see
    // the new scene.
    _activeScene->DestroyAllNodes();
    _activeScene = std::move(scene);
    _activeScene->ReleaseHooks();
    return true;
}

void FrameLoop::MakePersistent(SceneNode& root) {
    if (root.GetParent()) {
        Log::Warning("Only root nodes can outlive scene loads; {0} is not one", root.GetPath());
        return;
    }
    if (&root.GetScene() == _persistentScene.get()) return;
    // The detached owner has to be held until it joins the persistent roots, or the subtree would
    // be freed.
    auto owned = root.DetachFromParent();
    root.SetSceneRecursive(*_persistentScene);
    _persistentScene->_roots.push_back(std::move(owned));
}

// --- destruction ---

void FrameLoop::Destroy(SceneNode* node) {
    if (!node || node->IsBeingDestroyed()) return;
    // Marked at once, so a second Destroy is ignored and the hook passes skip the node, although
    // it is freed only at the end of the frame.
    node->MarkBeingDestroyed();
    _nodesToDestroy.emplace_back(node);
}

void FrameLoop::Destroy(Component* component) {
    if (!component || component->_removeRequested) return;
    component->_removeRequested = true;
    component->Refresh();
    _componentsToDestroy.emplace_back(component);
}

void FrameLoop::RunDeferredDestruction() {
    // Destruction hooks may destroy more; those go in the same pass.
    for (std::size_t i = 0; i < _componentsToDestroy.size(); ++i) {
        // The handle comes back empty if the component has already gone by another way.
        Component* component = _componentsToDestroy[i].Get();
        if (!component) continue;
        SceneNode& node = component->GetNode();
        component->Destroy();
        node.RemoveDeadComponents();
    }
    _componentsToDestroy.clear();
    for (std::size_t i = 0; i < _nodesToDestroy.size(); ++i) {
        SceneNode* node = _nodesToDestroy[i].Get();
        if (!node) continue;
        node->RunDestructionHooks();
        node->DetachFromParent();  // the returned owner frees the subtree here
    }
    _nodesToDestroy.clear();
}

// --- hooks ---

void FrameLoop::RegisterCreated(Component& component) {
    // The number only grows, and it is the sort key for both the first-frame batch and the frame
    // list.
    component._creationOrder = _nextCreationOrder++;
    ++_liveComponents;
    UpdateHookLists(component);
}

void FrameLoop::Unregister(Component& component) {
    if (component._inFrameList) RemoveFromFrameList(component);
    --_liveComponents;
}

void FrameLoop::UpdateHookLists(Component& component) {
    if (component._state != Component::State::Created) {
        if (component._inFrameList) RemoveFromFrameList(component);
        return;
    }
    const bool enabled = component._hookEnabled;
    // Leaving the first-frame list waits for its next pass, which drops
    // what is disabled; enabling again before then keeps the place.
    if (enabled && !component._firstFrameDone && !component._awaitsFirstFrame) {
        component._awaitsFirstFrame = true;
        _firstFramePending.emplace_back(&component);
    }
    // A component joins the frame list only after its first-frame hook has had its turn, so
    // OnFirstFrame is called before any OnFrame from this list.
    const bool runsEveryFrame = enabled && component._firstFrameDone && !component._hasNoFrameHook;
    if (runsEveryFrame && !component._inFrameList) AddToFrameList(component);
    if (!runsEveryFrame && component._inFrameList) RemoveFromFrameList(component);
}

void FrameLoop::AddToFrameList(Component& component) {
    // Holes keep their creation number, so the list stays sorted and the binary search still works
    // with them in it.
    auto place = std::lower_bound(_frameList.begin(), _frameList.end(), component._creationOrder,
                                  [](const FrameEntry& entry, std::uint64_t order) { return entry.creationOrder < order; });
    component._inFrameList = true;
    if (place != _frameList.end() && place->creationOrder == component._creationOrder) {
        place->component = &component;  // back in the hole it left this frame
        --_frameListHoles;
        return;
    }
    // Take orders 2, 5, 9 with the cursor on 5, at index 1. Adding order 3 puts it at index 1, so
    // the cursor moves to 2 and 5 does not run twice. Adding order 7 puts it at index 2, ahead of
    // the cursor, and it runs in this frame.
    const auto index = static_cast<std::size_t>(place - _frameList.begin());
    _frameList.insert(place, FrameEntry{component._creationOrder, &component});
    // Enabled during the pass: it runs in this frame only if its turn is
    // still to come, as if it had been in the list all along.
    if (_frameCursor && index <= *_frameCursor) ++*_frameCursor;
}

void FrameLoop::RemoveFromFrameList(Component& component) {
    auto place = std::lower_bound(_frameList.begin(), _frameList.end(), component._creationOrder,
                                  [](const FrameEntry& entry, std::uint64_t order) { return entry.creationOrder < order; });
    component._inFrameList = false;
    if (place == _frameList.end() || place->component != &component) return;
    // A hole rather than an erase: the pass may be walking the list.
    place->component = nullptr;
    // A hole made outside the pass stays until the next RunFrameHooks closes it, unless the same
    // component returns first.
    ++_frameListHoles;
}

void FrameLoop::RunFirstFrameHooks() {
    // Components created by these hooks wait for the next frame.
    std::vector<Handle<Component>> batch;
    batch.swap(_firstFramePending);
    // Creation order, also for those that were enabled late.
    auto byCreation = [](const Handle<Component>& a, const Handle<Component>& b) {
        return a.Raw()->_creationOrder < b.Raw()->_creationOrder;
    };
    // Dead handles have to go before the sort, because byCreation reads through the raw pointer.
    std::erase_if(batch, [](const Handle<Component>& handle) { return !handle.IsAlive(); });
    if (!std::is_sorted(batch.begin(), batch.end(), byCreation)) std::stable_sort(batch.begin(), batch.end(), byCreation);
    for (auto& handle : batch) {
        // Asked again for each entry, since an earlier hook in this batch may have freed the
        // component.
        Component* component = handle.Get();
        if (!component) continue;
        // Cleared before the checks below, so that a component skipped as disabled can be queued
        // again by UpdateHookLists.
        component->_awaitsFirstFrame = false;
        if (component->_firstFrameDone) continue;
        // A disabled component comes back when it is enabled; a node being
        // destroyed does not come back.
        if (!component->IsActiveAndEnabled() || component->GetNode().IsBeingDestroyed()) continue;
        // Set before the update, which then puts the component in the frame list; its OnFrame can
        // follow in this same frame.
        component->_firstFrameDone = true;
        UpdateHookLists(*component);
        component->OnFirstFrame();
    }
}

void FrameLoop::RunFrameHooks() {
    // The cursor is a member so that AddToFrameList can shift it, and the size is read each round
    // because hooks may add entries.
    for (_frameCursor = 0; *_frameCursor < _frameList.size(); ++*_frameCursor) {
        Component* component = _frameList[*_frameCursor].component;
        if (!component || component->GetNode().IsBeingDestroyed()) continue;
        component->OnFrame();
    }
    // Emptied before compacting, which moves entries and would leave the index pointing elsewhere.
    _frameCursor.reset();
    CompactFrameList();
}

void FrameLoop::CompactFrameList() {
    if (_frameListHoles == 0) return;
    std::erase_if(_frameList, [](const FrameEntry& entry) { return entry.component == nullptr; });
    _frameListHoles = 0;
}

// --- delayed calls ---

void FrameLoop::CallLater(const Component& owner, float seconds, std::function<void()> call) {
    // Due a millionth of a second early, so that a tiny rounding error in the time does not delay
    // the call by a whole frame.
    _delayedCalls.push_back({Handle<const Component>(&owner), _time.Time() + seconds - 1e-6, std::move(call)});
}

void FrameLoop::CancelCalls(const Component& owner) {
    // The entry is only emptied here; RunDelayedCalls skips it and erases it.
    for (auto& call : _delayedCalls)
        if (call.owner.Raw() == &owner) call.call = nullptr;
}

void FrameLoop::RunDelayedCalls() {
    const double now = _time.Time();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < _delayedCalls.size(); ++i)
        if (_delayedCalls[i].call && _delayedCalls[i].due <= now) due.push_back(i);
    // The earliest due time runs first, and equal times keep the order in which they were added:
    // calls due at 0.5 and 0.2 that both come up in one frame run as 0.2, then 0.5.
    std::stable_sort(due.begin(), due.end(),
                     [&](std::size_t a, std::size_t b) { return _delayedCalls[a].due < _delayedCalls[b].due; });
    // The due calls are moved out and the list is tidied before any of them runs, because a call
    // may itself use CallLater and grow the list. Such a new call waits for the next frame, even
    // with a delay of 0.
    std::vector<std::function<void()>> calls;
    for (std::size_t i : due) {
        // Calls whose owner has gone are dropped without running.
        if (_delayedCalls[i].owner.IsAlive()) calls.push_back(std::move(_delayedCalls[i].call));
        _delayedCalls[i].call = nullptr;
    }
    std::erase_if(_delayedCalls, [](const DelayedCall& c) { return !c.call; });
    for (auto& call : calls) call();
}

// --- frame systems ---

int FrameLoop::AddFrameSystem(FrameSystem system) {
    // Input systems draw from the same counter, so an id never stands for one system in each list.
    int id = _nextFrameSystemId++;
    _frameSystems.emplace_back(id, std::move(system));
    return id;
}

void FrameLoop::RemoveFrameSystem(int id) {
    std::erase_if(_frameSystems, [id](const auto& entry) { return entry.first == id; });
}

int FrameLoop::AddInputSystem(FrameSystem system) {
    int id = _nextFrameSystemId++;
    _inputSystems.emplace_back(id, std::move(system));
    return id;
}

void FrameLoop::RemoveInputSystem(int id) {
    std::erase_if(_inputSystems, [id](const auto& entry) { return entry.first == id; });
}

void FrameLoop::RunSystems(const std::vector<std::pair<int, FrameSystem>>& systems) {
    // The size is read each round, so a system added to this list during the pass still runs in
    // it.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        FrameSystem system = systems[i].second;  // a copy: a system may remove itself
        system();
    }
}

}  // namespace Kestrel::Engine
