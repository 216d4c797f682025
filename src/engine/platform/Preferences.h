#pragma once

// The key-value preferences store, kept in a JSON file.

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Kestrel::Engine {

// A key-value store of ints, floats and strings kept in a JSON file. Changes
// stay in memory until Save(), which replaces the file atomically. Without a
// file it is a store in memory only.
class Preferences {
public:
    // No one keeps this many preferences; a larger file is refused unread.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Uses this file from now on and reads what it holds (a damaged file is
    // logged and treated as empty). Only a regular file of at most
    // kMaxFileBytes is read, without blocking; one that cannot be read (a
    // FIFO, /dev/zero, a huge file, no permission) is logged, left as it is
    // and never written over while it is the file.
    void SetFile(std::filesystem::path file);
    const std::filesystem::path& File() const { return _file; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value) { _values[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) { _values[std::string(key)] = value; }
    void SetString(std::string_view key, std::string value) { _values[std::string(key)] = std::move(value); }
    bool HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }
    void DeleteKey(std::string_view key);
    void DeleteAll() { _values.clear(); }

    // Writes the file; false (and an error in the log) when it cannot.
    bool Save() const;

private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value, std::less<>> _values;
    std::filesystem::path _file;
    bool _heldBack = false;  // the file could not be read: Save() leaves it alone
};

}  // namespace Kestrel::Engine
