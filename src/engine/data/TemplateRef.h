#pragma once

// TemplateRef<T>: a serialized reference to a template whose root node carries a T.

#include <typeindex>

#include "engine/data/Template.h"
#include "engine/data/ValueAccess.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"

namespace Kestrel::Engine {

// A serialized reference to a template file (by path) whose root node
// carries a T; copies answer that T.
//   Engine::TemplateRef<Model> model;  type.Field("model", &Vehicle::model);
template <class T>
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(const Template* source) : _template(source) {}

    const Template* Get() const { return _template; }
    explicit operator bool() const { return _template != nullptr; }
    // The template's own T (never woken; for reading its settings).
    const T* Prototype() const { return _template ? _template->Root().template GetComponent<T>() : nullptr; }

    T* Instantiate(SceneNode& parent) const {
        return _template ? _template->Instantiate(parent)->template GetComponent<T>() : nullptr;
    }
    T* Instantiate(Scene& scene) const {
        return _template ? _template->Instantiate(scene)->template GetComponent<T>() : nullptr;
    }

    friend bool operator==(const TemplateRef&, const TemplateRef&) = default;

private:
    const Template* _template = nullptr;
};

template <class T>
struct ValueAccess<TemplateRef<T>> {
    class Access final : public ReferenceAccess {
    public:
        explicit Access(TemplateRef<T>& ref) : _ref(ref) {}
        Kind GetKind() const override { return Kind::Asset; }
        std::type_index TargetType() const override { return typeid(T); }
        Object* Get() const override { return const_cast<Template*>(_ref.Get()); }
        bool Set(Object* target) override {
            if (!target) {
                _ref = TemplateRef<T>();
                return true;
            }
            auto* source = dynamic_cast<Template*>(target);
            if (!source || !source->Root().template GetComponent<T>()) return false;
            _ref = TemplateRef<T>(source);
            return true;
        }

    private:
        TemplateRef<T>& _ref;
    };

    static void Accept(TemplateRef<T>& ref, FieldVisitor& visitor) {
        Access access(ref);
        visitor.Reference(access);
    }
};

}  // namespace Kestrel::Engine
