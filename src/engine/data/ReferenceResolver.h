#pragma once

// The two directions of a reference in scene data: JSON to object and object to JSON.

#include <string>
#include <typeindex>

#include "engine/data/FieldVisitor.h"
#include "engine/data/Json.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/JsonTree.h"

namespace Kestrel::Engine {

class Object;

// Turns the JSON of a reference (a local id, a path, or whatever the writer
// of the document used) into the object it names; throws DataError when it
// names nothing. null never reaches a resolver.
class ReferenceResolver {
public:
    virtual Object* Resolve(JsonTree::Value value, ReferenceAccess::Kind kind, const JsonPointer& where) = 0;

protected:
    ~ReferenceResolver() = default;
};

// The other direction, for writing: the JSON that names the object.
class ReferenceNamer {
public:
    virtual Json Name(Object& target, ReferenceAccess::Kind kind) = 0;

protected:
    ~ReferenceNamer() = default;
};

}  // namespace Kestrel::Engine
