/*
 * Keeps one instance per type and runs each component's injection functions, which ask Resolve for
 * collaborators; Resolve injects the bound component first, so the two recurse depth-first.
 * Installers have to run before anything is injected, since a type asked for earlier counts as
 * missing. Faults are logged and counted in _wiringErrors instead of thrown, so one start can
 * report several.
 */
#include "engine/data/DependencyContainer.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentTypeRegistry.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/NodeCopier.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

DependencyContainer::DependencyContainer(ContentLibrary& library, Scene& scene, bool providesItself)
    : _library(library), _scene(scene), _providesItself(providesItself) {}

std::string DependencyContainer::TypeName(std::type_index type) const { return _library.Types().NameOf(type); }

std::string DependencyContainer::Describe(const Component& component) const {
    return component.GetNode().GetPath() + " (" + TypeName(typeid(component)) + ")";
}

void DependencyContainer::BindInstance(std::type_index type, void* instance, Component* component,
                                       Resolution resolution) {
    // While an installer runs, messages name it and not the component it registers.
    const Component* by = _installing ? static_cast<const Component*>(_installing) : component;
    if (!instance) {
        ++_wiringErrors;
        Log::Error("Wiring error in scene {0}: {1} registers no object as {2}", _scene.GetName(),
                   by ? Describe(*by) : std::string("code"), TypeName(type));
        return;
    }
    // The first registration stays. by cannot be null here, because Bind and BindAs pass one
    // object as both instance and component, and a null one has already returned.
    if (_bindings.contains(type)) {
        ++_wiringErrors;
        Log::Error("Wiring error in scene {0}: {1} registers {2}, which is already registered", _scene.GetName(),
                   Describe(*by), TypeName(type));
        return;
    }
    _bindings.emplace(type, Binding{instance, Handle<Component>(component), resolution});
}

SceneNode* DependencyContainer::Instantiate(const Template& source, SceneNode* parent) {
    NodeCopier copier(_library.Types());
    SceneNode* copy = copier.Copy(source.Root(), _scene, parent);
    // Injection comes before the hooks are released, so that hooks find their collaborators
    // filled.
    InjectTree(*copy);
    copy->ReleaseHooks();
    return copy;
}

void DependencyContainer::InjectTree(SceneNode& root) {
    for (std::size_t i = 0; i < root.GetComponentCount(); ++i) Inject(*root.GetComponentAt(i));
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) InjectTree(*root.GetChild(i));
}

bool DependencyContainer::Inject(Component& component) {
    // Most components (every tile of a board) take no collaborators: nothing
    // to run and nothing to remember, which keeps a large scene's start quick.
    const DescribedType* type = _library.Types().TypeOf(component);
    if (!type || type->injections.empty()) return true;
    auto found = _injected.find(&component);
    // An entry for a destroyed component at the same address does not count.
    if (found != _injected.end() && found->second.component.IsAlive()) {
        // Done means the injections have run, not that all succeeded; an earlier failure stays
        // counted in _wiringErrors.
        if (found->second.state == InjectionState::Done) return true;
        // Still Running means a cycle: A asks for B, B's injection asks for A, and Inject(A) is
        // entered again before it has finished.
        ++_wiringErrors;
        Log::Error("Wiring error in scene {0}: {1} is needed by its own collaborators", _scene.GetName(),
                   Describe(component));
        return false;
    }
    // Marked before any injection runs, so a cycle is noticed instead of recursing for ever; this
    // also overwrites a destroyed component's entry.
    _injected[&component] = {Handle<Component>(&component), InjectionState::Running};
    bool complete = true;
    _injecting.push_back(&component);
    // The injection stands left of &&, so the rest still run after one fails and each missing
    // collaborator is reported.
    for (const auto& injection : type->injections)
        complete = injection(static_cast<Object*>(&component), *this) && complete;
    _injecting.pop_back();
    _injected[&component].state = InjectionState::Done;
    return complete;
}

void DependencyContainer::Install(const std::vector<Handle<Installer>>& installers) {
    for (const auto& installer : installers) {
        if (!installer) continue;
        _installing = installer.Get();
        installer->Install(*this);
        _installing = nullptr;
    }
}

void DependencyContainer::InjectScene() {
    for (std::size_t i = 0; i < _scene.GetRootCount(); ++i) InjectTree(*_scene.GetRoot(i));
}

void DependencyContainer::ResolveEager() {
    // Components the scene walk has injected return at once; OnRequest ones wait until Resolve
    // hands them out.
    for (auto& [type, binding] : _bindings)
        if (binding.resolution == Resolution::Eager && binding.component) Inject(*binding.component);
}

bool DependencyContainer::Provides(std::type_index type) const {
    return _bindings.contains(type) || (_parent && _parent->Provides(type));
}

void* DependencyContainer::Resolve(std::type_index type) {
    if (_providesItself && type == std::type_index(typeid(DependencyContainer))) return this;
    auto found = _bindings.find(type);
    // The parent is asked only when it provides the type, so a missing one is logged and counted
    // against this scene.
    if (found == _bindings.end() && _parent && _parent->Provides(type)) return _parent->Resolve(type);
    if (found == _bindings.end()) {
        ++_wiringErrors;
        std::string who = _injecting.empty() ? std::string("code") : Describe(*_injecting.back());
        Log::Error("Wiring error in scene {0}: {1} needs a {2}, which no installer registered", _scene.GetName(),
                   who, TypeName(type));
        return nullptr;
    }
    Binding& binding = found->second;
    // A failed injection makes the instance unavailable too, which passes the failure up to
    // whoever asked.
    if (binding.component && !Inject(*binding.component)) return nullptr;
    return binding.instance;
}

}  // namespace Kestrel::Engine
