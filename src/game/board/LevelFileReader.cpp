/*
 * Turns the JSON text of a level into a LevelFile, or throws a LevelFileError with the file, the
 * place and the reason. Read loads the text under a byte limit and passes it to Parse, which
 * parses the JSON, has ReadLevel walk it section by section, and then gives the result to
 * LevelFileValidator. The helpers in the unnamed namespace know only the place of a fault and
 * throw DataError; Parse adds the file name. Reading ends at the first fault, so the order of the
 * reads decides which one is reported. The functions share no state.
 */
#include "game/board/LevelFileReader.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Json.h"
#include "engine/data/JsonDocumentParser.h"
#include "engine/data/JsonExcerpt.h"
#include "engine/data/JsonPointer.h"
#include "engine/data/UnknownKeys.h"
#include "game/board/LevelFileValidator.h"

namespace Kestrel {

namespace {

using Engine::DataError;
using Engine::Json;
using Engine::JsonPointer;

// A fault found while walking the JSON; Parse adds the file name.
[[noreturn]] void Fail(const JsonPointer& place, const std::string& reason) { throw DataError(place.Text(), reason); }

// A value as the designer wrote it, cut short so that one line stays
// readable (and a value nested thousands deep stays cheap to show).
std::string Shown(const Json& value) { return Engine::JsonExcerpt(value); }

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string joined;
    for (auto name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

// --- typed reads ---

const Json& ExpectObject(const Json& value, const JsonPointer& place) {
    if (!value.is_object()) Fail(place, "expected an object {...}, found " + Shown(value));
    return value;
}

const Json& ExpectList(const Json& value, const JsonPointer& place) {
    if (!value.is_array()) Fail(place, "expected a list [...], found " + Shown(value));
    return value;
}

// The place of the fault is that of the missing key itself, such as /fences/2/cell, although
// nothing stands there. The reference points into the parsed document and is valid only as long as
// that is.
const Json& Required(const Json& object, const JsonPointer& place, std::string_view key) {
    auto found = object.find(key);
    if (found == object.end()) Fail(place / key, "required key missing");
    return *found;
}

// Only an absent key gives nullptr. A key written with the value null is returned like any other,
// and the typed read that follows refuses it.
const Json* Optional(const Json& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A whole number as written, or nothing when it is not one. Every whole
// number the parser accepts fits one of the two.
struct WholeNumber {
    // Sign and size are kept apart so that one type covers both signed and unsigned 64-bit
    // numbers: -5 is {true, 5}.
    bool negative;
    std::uint64_t magnitude;
};

WholeNumber ReadWhole(const Json& value, const JsonPointer& place) {
    if (!value.is_number_integer()) Fail(place, "expected a whole number, found " + Shown(value));
    // Unsigned values are taken first, because one above INT64_MAX would not survive the signed
    // read below.
    if (value.is_number_unsigned()) return {false, value.get<std::uint64_t>()};
    const std::int64_t number = value.get<std::int64_t>();
    // Negated in unsigned arithmetic, so INT64_MIN has its magnitude too.
    if (number < 0) return {true, 0 - static_cast<std::uint64_t>(number)};
    return {false, static_cast<std::uint64_t>(number)};
}

int ReadInt(const Json& value, const JsonPointer& place) {
    const WholeNumber number = ReadWhole(value, place);
    // An int reaches one further below zero than above it: -2147483648 has magnitude 2^31 and
    // passes, while 2147483648 is refused.
    const std::uint64_t limit = number.negative ? std::uint64_t{1} << 31 : std::numeric_limits<int>::max();
    if (number.magnitude > limit) Fail(place, "the number " + Shown(value) + " is too large");
    // The magnitude is known to fit an int by now, so neither the 64-bit read nor the cast can
    // change the value.
    return static_cast<int>(value.get<std::int64_t>());
}

// A count with its bounds: `fewest` is told as `tooFew` ("must be at least
// 1"), `most` as "at most <most> <unit>".
int ReadCount(const Json& value, const JsonPointer& place, int fewest, const std::string& tooFew, int most,
              std::string_view unit) {
    const WholeNumber number = ReadWhole(value, place);
    // The sign has to be tested on its own, since the magnitude has lost it: -5 has magnitude 5
    // and would pass a minimum of 1. The bounds are compared in 64 bits, before the value is
    // narrowed to int.
    if (number.negative || number.magnitude < static_cast<std::uint64_t>(fewest))
        Fail(place, tooFew + ", found " + Shown(value));
    if (number.magnitude > static_cast<std::uint64_t>(most))
        Fail(place, "at most " + std::to_string(most) + " " + std::string(unit) + ", found " + Shown(value));
    return static_cast<int>(number.magnitude);
}

bool ReadBool(const Json& value, const JsonPointer& place) {
    if (!value.is_boolean()) Fail(place, "expected true or false, found " + Shown(value));
    return value.get<bool>();
}

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. An "é" is
// stored as C3 A9: C3 counts, A9 does not, so the result is 1.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The limit is in characters, not bytes, so accented text gets the same length as plain text. An
// empty text is accepted here; ReadId refuses it for ids.
std::string ReadText(const Json& value, const JsonPointer& place) {
    if (!value.is_string()) Fail(place, "expected a text in quotes, found " + Shown(value));
    const std::string& text = value.get_ref<const std::string&>();
    if (const std::size_t count = Characters(text); count > LevelFileReader::kMaxTextCharacters)
        Fail(place, "at most " + std::to_string(LevelFileReader::kMaxTextCharacters) + " characters, found " +
                        std::to_string(count));
    return text;
}

Engine::Vec2i ReadCell(const Json& value, const JsonPointer& place) {
    // The shape is checked as a whole, so the message shows the full cell rather than one odd
    // element. After this, ReadInt can fail only on range. Whether the cell lies on the board is
    // not asked here: [-1, 0] is read as it stands.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer())
        Fail(place, "expected a cell [row, column], found " + Shown(value));
    return {ReadInt(value[0], place), ReadInt(value[1], place)};
}

// A name of one of the board's enumerations; None never makes sense in a
// level file (a fence on no side, an exit that takes no one, a vehicle facing
// nowhere), so it is not offered.
template <class E>
E ReadName(const Json& value, const JsonPointer& place, std::string_view kind) {
    // One pass both looks for the name and collects the accepted ones, so the message for an
    // unknown name can list them. The match is exact: "red" is refused with "one of Red, Green,
    // Blue, Yellow, Black, White, Pink".
    std::vector<std::string_view> names;
    std::optional<E> found;
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    for (auto& [enumValue, name] : Engine::EnumNames<E>::values) {
        // Skipped before the comparison, so "None" in a file is reported as unknown, like a
        // misspelt name.
        if (name == "None") continue;
        names.push_back(name);
        if (value.is_string() && name == text) found = enumValue;
    }
    if (!value.is_string()) Fail(place, "expected a " + std::string(kind) + " name in quotes, found " + Shown(value));
    if (!found) Fail(place, "unknown " + std::string(kind) + " " + Shown(value) + "; one of " + JoinNames(names));
    return *found;
}

// --- checked values ---

int ReadBoardSide(const Json& level, std::string_view key, int fewest, std::string_view what) {
    const JsonPointer root;
    // The key also serves as the unit in the upper-bound message, while the lower bound is told in
    // words: a file with "rows": 1 gets "a board needs at least two rows, found 1".
    return ReadCount(Required(level, root, key), root / key, fewest,
                     "a board needs at least " + std::string(what), LevelFileReader::kMaxBoardSide, key);
}

std::optional<float> ReadDuration(const Json& tuning, const JsonPointer& place, std::string_view key,
                                  bool mayBeZero) {
    const Json* value = Optional(tuning, key);
    // Unset stays distinct from 0, because 0 is a value a designer may write where mayBeZero is
    // true.
    if (!value) return std::nullopt;
    return LevelFileReader::ReadSeconds(*value, place / key, mayBeZero);
}

std::string ReadId(const Json& value, const JsonPointer& place) {
    std::string id = ReadText(value, place);
    if (id.empty()) Fail(place, "an id cannot be empty");
    // Node paths use '/', so such a name could never be found again.
    if (id.find('/') != std::string::npos) Fail(place, "an id cannot contain '/', found " + Shown(value));
    return id;
}

// --- sections ---

template <class Item, class ReadItem>
std::vector<Item> ReadList(const Json& level, std::string_view key, std::size_t most, ReadItem readItem) {
    std::vector<Item> items;
    const Json* list = Optional(level, key);
    // A list left out of the file counts as empty; a section that must be present needs its own
    // Required call.
    if (!list) return items;
    const JsonPointer root;
    const JsonPointer place = root / key;
    ExpectList(*list, place);
    // The length is checked before any item is read, so an overlong list is refused without
    // walking it.
    if (list->size() > most)
        Fail(place, "at most " + std::to_string(most) + " " + std::string(key) + ", found " +
                        std::to_string(list->size()));
    items.reserve(list->size());
    // Each reader gets the element, its place (such as /exits/0) and its index. Items are stored
    // in file order, one per element, which CheckDefaultIds relies on to match them with the JSON.
    for (std::size_t i = 0; i < list->size(); ++i) items.push_back(readItem((*list)[i], place / i, i));
    return items;
}

// Gives ReadCell the three-argument form that ReadList calls; a hole has no use for its index.
Engine::Vec2i ReadHole(const Json& value, const JsonPointer& place, std::size_t) { return ReadCell(value, place); }

LevelFile::Fence ReadFence(const Json& value, const JsonPointer& place, std::size_t) {
    // Must come before the key lookups below, which are meant for objects.
    ExpectObject(value, place);
    Engine::RejectUnknownKeys(value, place, {"cell", "side"});
    LevelFile::Fence fence;
    fence.cell = ReadCell(Required(value, place, "cell"), place / "cell");
    fence.side = ReadName<Wall>(Required(value, place, "side"), place / "side", "side");
    return fence;
}

LevelFile::Exit ReadExit(const Json& value, const JsonPointer& place, std::size_t) {
    ExpectObject(value, place);
    Engine::RejectUnknownKeys(value, place, {"cell", "color", "direction", "places"});
    LevelFile::Exit exit;
    exit.cell = ReadCell(Required(value, place, "cell"), place / "cell");
    exit.color = ReadName<ColorType>(Required(value, place, "color"), place / "color", "color");
    exit.direction = ReadName<MoveDirection>(Required(value, place, "direction"), place / "direction", "direction");
    // Without this key the exit keeps the default of LevelFile::Exit, 3 places.
    if (const Json* places = Optional(value, "places"))
        exit.places = ReadCount(*places, place / "places", 1, "must be at least 1", LevelFileReader::kMaxPlaces,
                                "places");
    return exit;
}

LevelFile::Vehicle ReadVehicle(const Json& value, const JsonPointer& place, std::size_t index) {
    ExpectObject(value, place);
    Engine::RejectUnknownKeys(value, place, {"id", "cell", "color", "facing"});
    LevelFile::Vehicle vehicle;
    const Json* id = Optional(value, "id");
    // The index counts from zero over all vehicles, with or without ids, so the third vehicle in
    // the list becomes "vehicle2" when it has no id.
    vehicle.id = id ? ReadId(*id, place / "id") : "vehicle" + std::to_string(index);
    vehicle.cell = ReadCell(Required(value, place, "cell"), place / "cell");
    vehicle.color = ReadName<ColorType>(Required(value, place, "color"), place / "color", "color");
    // Optional: a vehicle that gives no facing keeps the default, Up.
    if (const Json* facing = Optional(value, "facing"))
        vehicle.facing = ReadName<MoveDirection>(*facing, place / "facing", "direction");
    return vehicle;
}

// A vehicle without an id is named after its place in the list, and that
// name may already be the id of a vehicle before it: the fault is the
// missing id, at the vehicle that has none (it has no "id" to point at).
void CheckDefaultIds(const Json& level, const std::vector<LevelFile::Vehicle>& vehicles) {
    // Indexing a const object needs the key to exist; ReadLevel has made sure of that with
    // Required before calling this.
    const Json& list = level["vehicles"];
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
        if (list[i].contains("id")) continue;
        // Take a first vehicle with the id "vehicle1" and a second without one: the second would
        // be named "vehicle1" too, so the fault is placed at /vehicles/1 and its text names
        // /vehicles/0.
        for (std::size_t earlier = 0; earlier < i; ++earlier)
            if (vehicles[earlier].id == vehicles[i].id)
                Fail(JsonPointer() / "vehicles" / i, "has no id, and the one it would get, \"" + vehicles[i].id +
                                                         "\", is already the id of /vehicles/" +
                                                         std::to_string(earlier));
    }
}

LevelFile::Tuning ReadTuning(const Json& level) {
    LevelFile::Tuning tuning;
    const Json* value = Optional(level, "tuning");
    if (!value) return tuning;
    const JsonPointer root;
    const JsonPointer place = root / "tuning";
    ExpectObject(*value, place);
    Engine::RejectUnknownKeys(*value, place, {"travelTime", "awaitTime", "waitSeconds"});
    // The travel time must be above zero; the two waits below may be zero, which the last argument
    // allows.
    tuning.travelTime = ReadDuration(*value, place, "travelTime", false);
    tuning.awaitTime = ReadDuration(*value, place, "awaitTime", true);
    tuning.waitSeconds = ReadDuration(*value, place, "waitSeconds", true);
    return tuning;
}

void ReadFormat(const Json& level) {
    const JsonPointer root;
    const JsonPointer place = root / "format";
    int format = ReadInt(Required(level, root, "format"), place);
    if (format != LevelFile::kFormat)
        Fail(place, "format " + std::to_string(format) + " is not supported; this game reads format " +
                        std::to_string(LevelFile::kFormat));
}

LevelFile ReadLevel(const Json& level, const std::string& fileName) {
    const JsonPointer root;
    if (!level.is_object()) Fail(root, "expected an object {...} at the top level, found " + Shown(level));
    Engine::RejectUnknownKeys(level, root,
                              {"format", "name", "rows", "columns", "rampExits", "holes", "fences", "exits",
                               "vehicles", "tuning"});
    // Read ahead of the other values, so a file in another format is refused for its format number
    // and not for a value further down.
    ReadFormat(level);
    LevelFile file;
    const Json* name = Optional(level, "name");
    // A level without a name takes its file's name without folder and extension:
    // levels/harbour.json gives "harbour".
    file.name = name ? ReadText(*name, root / "name") : std::filesystem::path(fileName).stem().string();
    file.rows = ReadBoardSide(level, "rows", 2, "two rows");
    file.columns = ReadBoardSide(level, "columns", 1, "one column");
    if (const Json* ramp = Optional(level, "rampExits")) file.rampExits = ReadBool(*ramp, root / "rampExits");
    file.holes = ReadList<Engine::Vec2i>(level, "holes", LevelFileReader::kMaxHoles, ReadHole);
    file.fences = ReadList<LevelFile::Fence>(level, "fences", LevelFileReader::kMaxFences, ReadFence);
    file.exits = ReadList<LevelFile::Exit>(level, "exits", LevelFileReader::kMaxExits, ReadExit);
    // Called only for its check. ReadList would take a missing "vehicles" for an empty list, and
    // CheckDefaultIds indexes the key directly. An empty list written out passes this line.
    Required(level, root, "vehicles");
    file.vehicles = ReadList<LevelFile::Vehicle>(level, "vehicles", LevelFileReader::kMaxVehicles, ReadVehicle);
    CheckDefaultIds(level, file.vehicles);
    file.tuning = ReadTuning(level);
    return file;
}

}  // namespace

// Throws DataError, not LevelFileError, so a caller other than Parse has to add the file name
// itself. A NaN passes both sign tests, as its comparisons are false, and is stopped by the
// isfinite test.
float LevelFileReader::ReadSeconds(const Json& value, const JsonPointer& at, bool mayBeZero) {
    if (!value.is_number()) Fail(at, "expected a number, found " + Shown(value));
    const double seconds = value.get<double>();
    if (mayBeZero && seconds < 0) Fail(at, "must not be negative, found " + Shown(value));
    if (!mayBeZero && seconds <= 0) Fail(at, "must be greater than 0, found " + Shown(value));
    // Checked as a double: a value beyond the float range has no float.
    if (!std::isfinite(seconds) || seconds > std::numeric_limits<float>::max())
        Fail(at, "the number " + Shown(value) + " is too large");
    // Still compared as a double, so rounding to float cannot bring a value just over the limit
    // back under it.
    if (seconds > kMaxSeconds)
        Fail(at, "at most " + std::to_string(kMaxSeconds) + " seconds, found " + Shown(value));
    return static_cast<float>(seconds);
}

LevelFile LevelFileReader::Parse(std::string_view text, const std::string& fileName) {
    // Parse can be called with text that did not come through Read, so the size limit is applied
    // here as well, before any parsing.
    if (text.size() > kMaxFileBytes) throw LevelFileError(fileName, "", Engine::DataFile::TooLarge(text.size()));
    LevelFile level;
    try {
        // Faults in the JSON syntax and faults found by ReadLevel arrive as the same DataError, so
        // one handler turns both into a LevelFileError.
        level = ReadLevel(Engine::JsonDocumentParser::Parse(text), fileName);
    } catch (const DataError& fault) {
        throw LevelFileError(fileName, fault.where, fault.what());
    }
    // Runs on the completely read level and outside the try block: it is given the file name
    // itself, and what it throws reaches the caller unchanged.
    LevelFileValidator::Check(level, fileName);
    return level;
}

LevelFile LevelFileReader::Read(const std::filesystem::path& path) {
    std::string text;
    try {
        text = Engine::DataFile::Read(path, kMaxFileBytes);
    } catch (const DataError& fault) {
        throw LevelFileError(path.string(), fault.where, fault.what());
    }
    // Kept out of the try block above, since Parse does its own translation. The full path goes
    // along as the file name, for messages and for the default level name.
    return Parse(text, path.string());
}

}  // namespace Kestrel
