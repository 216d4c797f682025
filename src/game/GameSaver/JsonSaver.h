#pragma once

// Turns one record into a save file and back (compact JSON, optionally scrambled).

#include <cstddef>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/GameSaver/ReadOutcome.h"

namespace Kestrel::GameSaver {

// Turns one record into a file and back: compact JSON with the members in
// declaration order, optionally scrambled per UTF-16 code unit, written as
// UTF-8 without a byte-order mark. A record type supplies to_json and
// from_json for nlohmann::ordered_json.
class JsonSaver {
public:
    // The key the next write or read applies; 0 means plain text. Only the
    // low 16 bits take part.
    static inline int EncryptionKey = 0;

    // A record is about a hundred bytes; a file far past it (a 2 GB file
    // would fill memory) is refused unread, like one that cannot be read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Writes the record (null: an empty file) to directory/fileName.json,
    // replacing the file atomically. A file-system error is logged with the
    // path and the reason and answers false; nothing is thrown.
    template <class T>
    static bool SaveToJson(const T* objectToSave, const std::filesystem::path& directory, std::string_view fileName) {
        std::string text;
        if (objectToSave) text = nlohmann::ordered_json(*objectToSave).dump(-1, ' ', false,
                                                                             nlohmann::json::error_handler_t::replace);
        return WriteText(PathOf(directory, fileName), text);
    }

    // Reads directory/fileName.json. Answers null for a missing or empty file,
    // for a file that cannot be read (logged; only regular files of at most
    // kMaxFileBytes are read)
    // and for text that does not parse (logged as "Decryption of json save
    // failed"); outcome, when given, tells these apart.
    template <class T>
    static std::shared_ptr<T> LoadJson(const std::filesystem::path& directory, std::string_view fileName,
                                       ReadOutcome* outcome = nullptr) {
        ReadOutcome ignored;
        ReadOutcome& found = outcome ? *outcome : ignored;
        auto path = PathOf(directory, fileName);
        std::string text;
        found = ReadText(path, text);
        if (found != ReadOutcome::Record) return nullptr;
        if (text.empty()) {
            found = ReadOutcome::NoRecord;
            return nullptr;
        }
        try {
            auto json = nlohmann::ordered_json::parse(text);
            auto record = std::make_shared<T>();
            json.get_to(*record);
            return record;
        } catch (const std::exception& failure) {
            ReportParseFailure(path, failure.what());
            found = ReadOutcome::Undecodable;
            return nullptr;
        }
    }

    // Creates the directory and its missing parents; false (and why) when it cannot.
    static bool CheckOrCreateDirectory(const std::filesystem::path& directory, std::string* error = nullptr);

    // The file name always gets ".json" appended, even when it has one.
    static std::filesystem::path PathOf(const std::filesystem::path& directory, std::string_view fileName);

private:
    static bool WriteText(const std::filesystem::path& path, const std::string& text);
    // Record with the unscrambled text, NoRecord when there is no file, or
    // Unreadable (logged).
    static ReadOutcome ReadText(const std::filesystem::path& path, std::string& text);
    // Temporary files of earlier writes of this file whose writer is gone
    // (killed in the middle of a write) are removed before the next write.
    static void RemoveStaleTemporaryFiles(const std::filesystem::path& path);
    static void ReportParseFailure(const std::filesystem::path& path, std::string_view reason);
    // The same call scrambles and unscrambles UTF-8 text.
    static std::string EncryptOrDecrypt(std::string_view text, int encryptionKey);
};

}  // namespace Kestrel::GameSaver
