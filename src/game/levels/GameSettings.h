#pragma once

// GameSettings: the player's settings (sound, vibration, the hint button), kept in the preferences file.

#include <string>
#include <string_view>

namespace Kestrel::Engine {
class Preferences;
}

namespace Kestrel {

// Each setting is on or off, stored in the preferences file under its key
// as 1 or 0; a missing (or edited, unknown) value reads as on. Every change
// is written at once.
class GameSettings {
public:
    static constexpr const char* kSound = "sound";
    static constexpr const char* kVibration = "vibration";
    static constexpr const char* kHintButton = "hintButton";

    static bool IsKnown(std::string_view key);
    static bool IsOn(const Engine::Preferences& preferences, std::string_view key);
    static void Set(Engine::Preferences& preferences, std::string_view key, bool on);
    // What the settings window says of it: "Sound: on".
    static std::string Text(const Engine::Preferences& preferences, std::string_view key);
};

}  // namespace Kestrel
