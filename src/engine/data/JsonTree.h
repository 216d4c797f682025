#pragma once

// A parsed JSON document held in one flat block, for readers that walk it once.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace Kestrel::Engine {

// A parsed JSON document as one list of values in document order (a
// container is followed by its members) and one buffer of the text of its
// keys and strings: a handful of allocations per document, where Json
// makes one per string, array and object (bench/README.md tells what that
// cost a scene's load). Read-only once built: Value views
// it, and ToJson() makes a Json of a piece where one is wanted (a message
// quoting a value). Built by JsonDocumentParser (texts up to 4 GiB), or by
// Assign from a Json made in memory.
class JsonTree {
    struct Entry;

public:
    // Places in the tree are 32-bit.
    static constexpr std::size_t kMaxTextBytes = UINT32_MAX;

    // One value of the tree: a small view that is valid while the tree lives.
    class Value {
    public:
        Json::value_t Kind() const { return Here().kind; }
        bool IsObject() const { return Kind() == Json::value_t::object; }
        bool IsArray() const { return Kind() == Json::value_t::array; }
        bool IsString() const { return Kind() == Json::value_t::string; }
        bool IsBoolean() const { return Kind() == Json::value_t::boolean; }
        bool IsNull() const { return Kind() == Json::value_t::null; }
        bool IsNumber() const {
            return Kind() == Json::value_t::number_integer || Kind() == Json::value_t::number_unsigned ||
                   Kind() == Json::value_t::number_float;
        }

        // The members of an array or object, in document order; none for others.
        std::size_t Size() const { return IsObject() || IsArray() ? Here().members : 0; }
        class Iterator;
        Iterator begin() const;
        Iterator end() const;
        // The member of an object at key; nothing when it has none (or is no object).
        std::optional<Value> Find(std::string_view key) const;
        bool Contains(std::string_view key) const { return Find(key).has_value(); }

        // Its key in the object that holds it (empty in an array).
        std::string_view Key() const { return _tree->Text(Here().key); }
        // The text of a string, the truth of a boolean, the number of a
        // number_integer or number_unsigned, and any number as a double.
        std::string_view String() const { return _tree->Text(Here().scalar.text); }
        bool Boolean() const { return Here().scalar.boolean; }
        std::int64_t Integer() const { return Here().scalar.integer; }
        std::uint64_t Unsigned() const { return Here().scalar.unsignedInteger; }
        double Number() const;

        // The value and everything in it as a Json.
        Json ToJson() const { return _tree->ToJson(_index); }

    private:
        friend class JsonTree;
        Value(const JsonTree* tree, std::uint32_t index) : _tree(tree), _index(index) {}
        const Entry& Here() const { return _tree->_entries[_index]; }

        const JsonTree* _tree;
        std::uint32_t _index;
    };

    // The document's value; the tree must hold one.
    Value Root() const { return Value(this, 0); }

    // Makes this the tree of json (made in memory rather than read),
    // reusing the room it has.
    void Assign(const Json& json);

    // --- for the parser: values in document order ---
    // Room for the values of a text of so many bytes, so the tree grows in
    // one step; scene files spend about ten bytes on a value.
    void Reserve(std::size_t textBytes) {
        _entries.reserve(textBytes / 8);
        _text.reserve(textBytes / 2);
    }
    // A scalar (null, boolean, number or string), the next member of the
    // open container (under key when that is an object).
    void AddNull(std::string_view key) { Add(key, Json::value_t::null); }
    void AddBoolean(std::string_view key, bool value) { Add(key, Json::value_t::boolean).scalar.boolean = value; }
    void AddInteger(std::string_view key, std::int64_t value) {
        Add(key, Json::value_t::number_integer).scalar.integer = value;
    }
    void AddUnsigned(std::string_view key, std::uint64_t value) {
        Add(key, Json::value_t::number_unsigned).scalar.unsignedInteger = value;
    }
    void AddFloat(std::string_view key, double value) { Add(key, Json::value_t::number_float).scalar.floating = value; }
    void AddString(std::string_view key, std::string_view value) {
        const Span text = Store(value);
        Add(key, Json::value_t::string).scalar.text = text;
    }
    // An array or object whose members follow until Close().
    void Open(std::string_view key, Json::value_t kind);
    void Close();
    // The containers not yet closed, outermost at depth 0: their members so
    // far (an open one included), their kind and their key in their parent.
    std::size_t OpenMembers(std::size_t depth) const { return _entries[_open[depth]].members; }
    std::size_t OpenDepth() const { return _open.size(); }
    Json::value_t OpenKind(std::size_t depth) const { return _entries[_open[depth]].kind; }
    std::string_view OpenKey(std::size_t depth) const { return Text(_entries[_open[depth]].key); }
    // Calls visit(key) for each member of the innermost open container so
    // far, until it answers true.
    template <class F>
    bool AnyOpenKey(F&& visit) const {
        const std::uint32_t container = _open.back();
        for (std::uint32_t i = container + 1; i < _entries.size(); i = _entries[i].end)
            if (visit(Text(_entries[i].key))) return true;
        return false;
    }

private:
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Entry {
        Json::value_t kind;
        std::uint32_t members;  // of a container
        std::uint32_t end;      // one past the last entry of this value (its members included)
        Span key;
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double floating;
            Span text;  // of a string
        } scalar;
    };

    Entry& Add(std::string_view key, Json::value_t kind);
    Span Store(std::string_view text);
    std::string_view Text(Span span) const { return std::string_view(_text.data() + span.offset, span.length); }
    Json Scalar(const Entry& entry) const;
    Json ToJson(std::uint32_t index) const;

    std::vector<Entry> _entries;
    std::string _text;                 // keys and strings, one after the other
    std::vector<std::uint32_t> _open;  // entries of the containers not yet closed, outermost first
};

// Steps through the members of a container.
class JsonTree::Value::Iterator {
public:
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    Value operator*() const { return Value(_tree, _index); }
    Iterator& operator++() {
        _index = _tree->_entries[_index].end;
        return *this;
    }
    bool operator==(const Iterator& other) const { return _index == other._index; }

private:
    friend class Value;
    Iterator(const JsonTree* tree, std::uint32_t index) : _tree(tree), _index(index) {}
    const JsonTree* _tree;
    std::uint32_t _index;
};

inline JsonTree::Value::Iterator JsonTree::Value::begin() const {
    return Iterator(_tree, Size() > 0 ? _index + 1 : Here().end);
}
inline JsonTree::Value::Iterator JsonTree::Value::end() const { return Iterator(_tree, Here().end); }

}  // namespace Kestrel::Engine
