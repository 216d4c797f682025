#include "engine/data/JsonTree.h"

#include <utility>

namespace Kestrel::Engine {

namespace {

// Pieces of scene files nest a few levels deep (fields, a list, its objects).
constexpr std::size_t kUsualDepth = 8;

// A member into an array, or into an object under key. The parser has
// refused repeated keys, so the object's own (searching) insert is not needed.
void Place(Json& container, std::string_view key, Json&& member) {
    if (container.is_object())
        container.get_ref<Json::object_t&>().Container::emplace_back(std::string(key), std::move(member));
    else
        container.get_ref<Json::array_t&>().push_back(std::move(member));
}

}  // namespace

std::optional<JsonTree::Value> JsonTree::Value::Find(std::string_view key) const {
    if (!IsObject()) return std::nullopt;
    for (Value member : *this)
        if (member.Key() == key) return member;
    return std::nullopt;
}

double JsonTree::Value::Number() const {
    switch (Kind()) {
        case Json::value_t::number_integer: return static_cast<double>(Integer());
        case Json::value_t::number_unsigned: return static_cast<double>(Unsigned());
        default: return Here().scalar.floating;
    }
}

// Without recursion, so nesting depth costs heap, never stack.
void JsonTree::Assign(const Json& json) {
    _entries.clear();
    _text.clear();
    _open.clear();
    // The containers being walked, innermost last, and the index of the next member of each.
    struct Walking {
        const Json* container;
        std::size_t next;
    };
    std::vector<Walking> open;
    open.reserve(kUsualDepth);
    const auto add = [&](std::string_view key, const Json& value) {
        switch (value.type()) {
            case Json::value_t::object:
            case Json::value_t::array:
                Open(key, value.type());
                open.push_back({&value, 0});
                break;
            case Json::value_t::boolean: AddBoolean(key, value.get<bool>()); break;
            case Json::value_t::number_integer: AddInteger(key, value.get<std::int64_t>()); break;
            case Json::value_t::number_unsigned: AddUnsigned(key, value.get<std::uint64_t>()); break;
            case Json::value_t::number_float: AddFloat(key, value.get<double>()); break;
            case Json::value_t::string: AddString(key, value.get_ref<const std::string&>()); break;
            default: AddNull(key); break;
        }
    };
    add({}, json);
    while (!open.empty()) {
        Walking& top = open.back();
        const Json& container = *top.container;
        if (top.next == container.size()) {
            Close();
            open.pop_back();
        } else if (container.is_object()) {
            const auto& member = *(container.get_ref<const Json::object_t&>().begin() +
                                   static_cast<std::ptrdiff_t>(top.next++));
            add(member.first, member.second);
        } else {
            add({}, container[top.next++]);
        }
    }
}

JsonTree::Span JsonTree::Store(std::string_view text) {
    const Span span{static_cast<std::uint32_t>(_text.size()), static_cast<std::uint32_t>(text.size())};
    _text.append(text);
    return span;
}

JsonTree::Entry& JsonTree::Add(std::string_view key, Json::value_t kind) {
    const Span keySpan = key.empty() ? Span{0, 0} : Store(key);
    if (!_open.empty()) ++_entries[_open.back()].members;
    const auto index = static_cast<std::uint32_t>(_entries.size());
    // Filled in place: an Entry built aside and copied in would go through
    // the stack (bench/README.md).
    Entry& entry = _entries.emplace_back();
    entry.kind = kind;
    entry.end = index + 1;
    entry.key = keySpan;
    return entry;
}

void JsonTree::Open(std::string_view key, Json::value_t kind) {
    Add(key, kind);
    _open.push_back(static_cast<std::uint32_t>(_entries.size() - 1));
}

void JsonTree::Close() {
    _entries[_open.back()].end = static_cast<std::uint32_t>(_entries.size());
    _open.pop_back();
}

Json JsonTree::Scalar(const Entry& entry) const {
    switch (entry.kind) {
        case Json::value_t::boolean: return Json(entry.scalar.boolean);
        case Json::value_t::number_integer: return Json(entry.scalar.integer);
        case Json::value_t::number_unsigned: return Json(entry.scalar.unsignedInteger);
        case Json::value_t::number_float: return Json(entry.scalar.floating);
        case Json::value_t::string: return Json(std::string(Text(entry.scalar.text)));
        default: return Json(nullptr);
    }
}

// Without recursion, so nesting depth costs heap, never stack.
Json JsonTree::ToJson(std::uint32_t index) const {
    if (_entries[index].kind != Json::value_t::object && _entries[index].kind != Json::value_t::array)
        return Scalar(_entries[index]);
    // The containers being filled, innermost last; one is done when the walk reaches its end.
    struct Filling {
        Json value;
        std::uint32_t end;
        std::string_view key;
    };
    std::vector<Filling> open;
    open.reserve(kUsualDepth);
    for (std::uint32_t i = index;; ++i) {
        while (!open.empty() && i == open.back().end) {
            Filling done = std::move(open.back());
            open.pop_back();
            if (open.empty()) return std::move(done.value);
            Place(open.back().value, done.key, std::move(done.value));
        }
        const Entry& entry = _entries[i];
        const std::string_view key = Text(entry.key);
        if (entry.kind == Json::value_t::object || entry.kind == Json::value_t::array) {
            Json made(entry.kind);
            if (made.is_object())
                made.get_ref<Json::object_t&>().reserve(entry.members);
            else
                made.get_ref<Json::array_t&>().reserve(entry.members);
            open.push_back({std::move(made), entry.end, key});
            continue;
        }
        Json scalar = Scalar(entry);
        if (open.empty()) return scalar;
        Place(open.back().value, key, std::move(scalar));
    }
}

}  // namespace Kestrel::Engine
