// What reading one save file found: the store decides from it whether the file may be written over.
#pragma once

namespace Kestrel::GameSaver {

enum class ReadOutcome {
    // No file, or an empty one: a new record may be written.
    NoRecord,
    // The file held a record.
    Record,
    // The file exists but could not be read (an I/O error, no permission, not
    // a regular file): whatever it holds must not be written over.
    Unreadable,
    // The file was read but does not decode with this build's key: it is
    // kept beside the new record before that replaces it.
    Undecodable,
};

}  // namespace Kestrel::GameSaver
