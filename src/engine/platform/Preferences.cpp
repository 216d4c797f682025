#include "engine/platform/Preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace Kestrel::Engine {

void Preferences::SetFile(std::filesystem::path file) {
    _file = std::move(file);
    _values.clear();
    std::ifstream in(_file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        Log::Error("Preferences file {0} is damaged; starting with empty preferences", _file.string());
        return;
    }
    for (auto& [key, value] : json.items()) {
        if (value.is_number_integer())
            _values[key] = value.get<int>();
        else if (value.is_number())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
}

bool Preferences::Save() const {
    if (_file.empty()) return true;
    nlohmann::json json = nlohmann::json::object();
    for (auto& [key, value] : _values) std::visit([&, k = key](auto& v) { json[k] = v; }, value);
    std::string error;
    if (!AtomicFile::Write(_file, json.dump(2) + "\n", &error)) {
        Log::Error("Could not write preferences {0}: {1}", _file.string(), error);
        return false;
    }
    return true;
}

}  // namespace Kestrel::Engine
