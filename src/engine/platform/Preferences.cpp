/*
 * Loads preferences from JSON into a typed map and writes that map back on request. SetFile drops
 * the old values first and ends in one of three states: values loaded, an empty store that Save
 * may write, or, when the file exists but cannot be read, an empty store that Save refuses to
 * write. The getters and DeleteKey touch only the map, so changes reach the disk through Save
 * alone.
 */
#include "engine/platform/Preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RegularFile.h"

namespace Kestrel::Engine {

namespace {

// "[json.exception.parse_error.101] parse error at line 1, column 5: ..." without the bracketed tag.
std::string WithoutTag(const std::string& what) {
    // Text with no leading tag, or with no "] " to end it, comes back whole; "[x] bad" gives
    // "bad".
    if (what.empty() || what[0] != '[') return what;
    const auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

// A damaged file is copied aside before the next Save() replaces it, so
// nothing the player had is lost to a bad byte.
std::string KeepAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    // The suffix joins the full file name, so prefs.json is kept as prefs.json.damaged.
    aside += ".damaged";
    std::error_code error;
    // An earlier copy is overwritten. With the error code argument a failed copy does not throw
    // but ends up in the returned phrase, which the caller puts into its log message.
    std::filesystem::copy_file(file, aside, std::filesystem::copy_options::overwrite_existing, error);
    return error ? "it could not be kept (" + error.message() + ")" : "it was kept as " + aside.string();
}

}  // namespace

void Preferences::SetFile(std::filesystem::path file) {
    _file = std::move(file);
    _values.clear();
    _heldBack = false;
    RegularFile::Result read = RegularFile::Read(_file, kMaxFileBytes);
    // Not an error: the store starts empty and, as _heldBack stays false, Save may create the
    // file.
    if (read.outcome == RegularFile::Outcome::Missing) return;
    if (!read.IsRead()) {
        // It may hold what the player chose: left as it is, never written over in this run.
        _heldBack = true;
        Log::Error("Preferences file {0} cannot be read: {1}; it is left as it is, and preferences start empty and "
                   "are not saved in this run",
                   _file.string(), read.reason);
        return;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(read.text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number no double holds
        // KeepAside makes its copy while the arguments of this call are built, so dropping the
        // message would drop the copy too.
        Log::Error("Preferences file {0} is damaged: {1}; {2}, and preferences start empty", _file.string(),
                   WithoutTag(e.what()), KeepAside(_file));
        return;
    }
    if (!json.is_object()) {
        Log::Error("Preferences file {0} is damaged: it holds a {1}, not an object of keys; {2}, and preferences "
                   "start empty",
                   _file.string(), json.type_name(), KeepAside(_file));
        return;
    }
    for (auto& [key, value] : json.items()) {
        // An integer such as 3000000000 does not fit an int and is kept as a float by the next
        // branch, so GetInt then answers its fallback for that key.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            _values[key] = value.get<int>();
        else if (value.is_number())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
        else
            Log::Warning("Preferences file {0}: key {1} holds a {2}, which preferences cannot keep; it is ignored",
                         _file.string(), key, value.type_name());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    // The stored type must match exactly: a key set with SetFloat gives the fallback here, with no
    // conversion.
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
    if (_heldBack) {
        Log::Warning("Preferences are not saved: {0} could not be read and is left as it is", _file.string());
        return false;
    }
    nlohmann::json json = nlohmann::json::object();
    // The file is rebuilt from the map alone, so keys that SetFile ignored are gone after a
    // successful save.
    for (auto& [key, value] : _values) std::visit([&, k = key](auto& v) { json[k] = v; }, value);
    std::string error;
    if (!AtomicFile::Write(_file, json.dump(2) + "\n", &error)) {
        Log::Error("Could not write preferences {0}: {1}", _file.string(), error);
        return false;
    }
    return true;
}

}  // namespace Kestrel::Engine
