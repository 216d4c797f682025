/*
 * Lists the haptic kinds and gives each a name, so that a kind can be a field in scene data.
 */
#pragma once

// The haptics a phone can play, from a light selection tick to a heavy impact.

#include <array>
#include <string_view>
#include <utility>

#include "engine/data/EnumNames.h"

namespace Kestrel::Engine {

enum class HapticKind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

}  // namespace Kestrel::Engine

template <>
struct Kestrel::Engine::EnumNames<Kestrel::Engine::HapticKind> {
    // The size must follow the enum. With 11 and no new row, the last entry would be
    // value-initialized: Selection with an empty name. A kind without a row can't be chosen by
    // name.
    static constexpr std::array<std::pair<HapticKind, std::string_view>, 10> values{{
        {HapticKind::Selection, "Selection"},
        {HapticKind::Success, "Success"},
        {HapticKind::Warning, "Warning"},
        {HapticKind::Failure, "Failure"},
        {HapticKind::LightImpact, "LightImpact"},
        {HapticKind::MediumImpact, "MediumImpact"},
        {HapticKind::HeavyImpact, "HeavyImpact"},
        {HapticKind::RigidImpact, "RigidImpact"},
        {HapticKind::SoftImpact, "SoftImpact"},
        {HapticKind::None, "None"},
    }};
};
