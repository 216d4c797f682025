#pragma once

// The serialized fields of one described type, in declaration order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrel::Engine {

class FieldVisitor;

// The serialized fields of one described type, in declaration order. Each
// field hands its value in an object of that type (passed as void*) to a
// visitor.
class FieldList {
public:
    using Accept = std::function<void(void* object, FieldVisitor& visitor)>;

    struct Field {
        std::string name;
        Accept accept;
        bool readOnly = false;  // marked CustomReadOnly: filled by code or tooling
    };

    void Add(std::string name, Accept accept, bool readOnly = false) {
        _fields.push_back({std::move(name), std::move(accept), readOnly});
    }
    const std::vector<Field>& Fields() const { return _fields; }
    const Field* Find(std::string_view name) const {
        for (const auto& field : _fields)
            if (field.name == name) return &field;
        return nullptr;
    }
    std::size_t Size() const { return _fields.size(); }
    bool Empty() const { return _fields.empty(); }

private:
    std::vector<Field> _fields;
};

}  // namespace Kestrel::Engine
