#pragma once

// One scene's single instances and the injection of its components' collaborators.

#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/data/InjectionSource.h"
#include "engine/data/Installer.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Kestrel::Engine {

class ContentLibrary;
class Scene;
class SceneNode;

// One scene's single instances and the injection of its components. Every
// component gets, once, its fields marked for injection filled and its
// initialise method called with the registered instances (see
// TypeDescription). A registered instance is injected before it is handed to
// anyone. A collaborator nobody registered, a type registered twice, or two
// instances that need each other are wiring errors: logged naming the scene
// and the component, and the scene is refused.
//
// A container may have a parent: the game's own container, made once at
// start-up for objects that outlive scene loads. A type this container does
// not register is asked of the parent; one it registers hides the parent's.
class DependencyContainer final : public InjectionSource {
public:
    enum class Resolution { Eager, OnRequest };

    // providesItself: whether components may ask for the container itself.
    DependencyContainer(ContentLibrary& library, Scene& scene, bool providesItself = true);

    Scene& GetScene() const { return _scene; }

    // The container asked for the types this one does not register; it must
    // outlive this one.
    void SetParent(DependencyContainer* parent) { _parent = parent; }
    DependencyContainer* Parent() const { return _parent; }
    // Whether this container or one of its parents registers the type.
    bool Provides(std::type_index type) const;

    // Registers an existing instance as the single instance of T. An eager
    // registration is injected as soon as all installers have run.
    template <class T>
    void Bind(T* instance, Resolution resolution = Resolution::Eager) {
        static_assert(std::is_base_of_v<Component, T>, "single instances are components");
        BindInstance(typeid(T), instance, instance, resolution);
    }
    // Registers an instance as the single instance of an interface it
    // implements, so that initialise methods can ask for the interface.
    template <class Interface, class T>
    void BindAs(T* instance, Resolution resolution = Resolution::Eager) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<Interface, T>);
        BindInstance(typeid(Interface), static_cast<Interface*>(instance), instance, resolution);
    }
    template <class T>
    T* Find() const {
        auto found = _bindings.find(typeid(T));
        return found == _bindings.end() ? nullptr : static_cast<T*>(found->second.instance);
    }

    // A copy of the template under parent (nullptr: a new root node of the
    // scene), injected, whose hooks then run at once where it is awake.
    SceneNode* Instantiate(const Template& source, SceneNode* parent = nullptr);
    template <class T>
    T* Instantiate(const TemplateRef<T>& source, SceneNode* parent = nullptr) {
        if (!source) return nullptr;
        SceneNode* copy = Instantiate(*source.Get(), parent);
        return copy->GetComponent<T>();
    }

    // Injects every component at and below root that has not been injected.
    void InjectTree(SceneNode& root);
    // Answers false when a collaborator was missing.
    bool Inject(Component& component);

    // --- the steps of a scene start, run by the content library ---
    void Install(const std::vector<Handle<Installer>>& installers);
    void InjectScene();
    void ResolveEager();
    bool HasWiringErrors() const { return _wiringErrors > 0; }

    void* Resolve(std::type_index type) override;

private:
    struct Binding {
        void* instance;  // the T* of the registered type
        Handle<Component> component;
        Resolution resolution;
    };
    enum class InjectionState { Running, Done };
    struct Injected {
        Handle<Component> component;
        InjectionState state;
    };

    void BindInstance(std::type_index type, void* instance, Component* component, Resolution resolution);
    std::string Describe(const Component& component) const;
    std::string TypeName(std::type_index type) const;

    ContentLibrary& _library;
    Scene& _scene;
    bool _providesItself;
    std::map<std::type_index, Binding> _bindings;
    std::unordered_map<const Component*, Injected> _injected;
    std::vector<const Component*> _injecting;  // innermost last, for messages
    const Installer* _installing = nullptr;
    int _wiringErrors = 0;
    DependencyContainer* _parent = nullptr;
};

}  // namespace Kestrel::Engine
