#pragma once

// A registered type as the loader, the writer and the dependency container see it.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/data/FieldList.h"
#include "engine/data/InjectionSource.h"

namespace Kestrel::Engine {

class Component;
class DataAsset;
class Object;

// A registered component or data asset type as the loader, the writer and the
// container see it. Field and injection functions take the object as an
// Object* passed as void*.
struct DescribedType {
    enum class Kind { Component, Asset };
    using Injection = std::function<bool(void* object, InjectionSource& source)>;

    std::string name;
    std::type_index type;
    Kind kind;
    std::function<std::unique_ptr<Component>()> createComponent;  // components only
    std::function<std::unique_ptr<DataAsset>()> createAsset;      // data assets only
    FieldList fields;
    std::vector<std::string> operations;
    std::vector<Injection> injections;
};

}  // namespace Kestrel::Engine
