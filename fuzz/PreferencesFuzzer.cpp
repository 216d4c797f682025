// Feeds arbitrary bytes to the preferences store as its file. Whatever the
// bytes, reading must give a store (a damaged file counts as empty) without a
// crash, a leak or undefined behaviour, and what the store then writes must
// read back to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Preferences.h"
#include "support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Kestrel::Engine::Preferences;
    const std::filesystem::path directory = Kestrel::Fuzz::ScratchDirectory() / "preferences";
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    const std::filesystem::path file = directory / "preferences.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Preferences read;
    read.SetFile(file);
    const std::string key = "isDevelopment";
    const int number = read.GetInt(key, -7);
    const float fraction = read.GetFloat(key, -7);
    const std::string text = read.GetString(key, "none");
    if (!read.Save()) std::abort();
    Preferences again;
    again.SetFile(file);
    if (again.GetInt(key, -7) != number || again.GetString(key, "none") != text) std::abort();
    const float back = again.GetFloat(key, -7);
    if (back != fraction && !(back != back && fraction != fraction)) std::abort();  // NaN stays NaN
    return 0;
}
