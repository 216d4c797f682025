#pragma once

// Names of an enumeration's values in scene data. Each enum that appears in a
// serialized field declares its names once, next to the enum:
//
//   template <> struct Kestrel::Engine::EnumNames<MoveDirection> {
//       static constexpr std::array<std::pair<MoveDirection, std::string_view>, 4> values{{
//           {MoveDirection::Up, "Up"}, {MoveDirection::Down, "Down"}, ...}};
//   };

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Kestrel::Engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::values.size() } -> std::convertible_to<std::size_t>;
    { EnumNames<E>::values[0].first } -> std::convertible_to<E>;
    { EnumNames<E>::values[0].second } -> std::convertible_to<std::string_view>;
};

// The value's name; empty for a value that has none.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [v, n] : EnumNames<E>::values)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace Kestrel::Engine
