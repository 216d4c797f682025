#include "game/board/LevelFileReader.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/EnumNames.h"
#include "game/board/LevelFileValidator.h"

namespace Kestrel {

namespace {

// Keeps the file's own key order, so the first fault reported is the first
// one a reader of the file meets.
using Json = nlohmann::ordered_json;

// A fault found while walking the JSON; Parse adds the file name.
struct Fault {
    std::string place;
    std::string reason;
};

[[noreturn]] void Fail(std::string place, std::string reason) { throw Fault{std::move(place), std::move(reason)}; }

std::string Child(const std::string& pointer, std::string_view key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return pointer + "/" + escaped;
}

std::string Child(const std::string& pointer, std::size_t index) { return pointer + "/" + std::to_string(index); }

// A value as the designer wrote it, cut short so that one line stays readable.
std::string Shown(const Json& value) {
    constexpr std::size_t longest = 40;
    std::string text = value.dump();
    if (text.size() > longest) text = text.substr(0, longest - 3) + "...";
    return text;
}

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string joined;
    for (auto name : names) {
        if (!joined.empty()) joined += ", ";
        joined += name;
    }
    return joined;
}

// nlohmann keeps the last of two equal keys without a word; a designer who
// wrote "rows" twice should hear about it instead.
class DuplicateKeyFinder {
public:
    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                CountElement();
                _frames.push_back({event == Event::object_start, {}, {}, 0});
                break;
            case Event::value:
                CountElement();
                break;
            case Event::key: {
                auto& frame = _frames.back();
                frame.key = parsed.get<std::string>();
                if (!frame.keys.insert(frame.key).second) Fail(Child(InnermostContainer(), frame.key), "key given twice");
                break;
            }
            case Event::object_end:
            case Event::array_end:
                _frames.pop_back();
                break;
        }
        return true;
    }

private:
    struct Frame {
        bool isObject;
        std::set<std::string> keys;
        std::string key;
        std::size_t elements;
    };

    void CountElement() {
        if (!_frames.empty() && !_frames.back().isObject) ++_frames.back().elements;
    }

    std::string InnermostContainer() const {
        std::string pointer;
        for (std::size_t i = 0; i + 1 < _frames.size(); ++i)
            pointer = _frames[i].isObject ? Child(pointer, _frames[i].key) : Child(pointer, _frames[i].elements - 1);
        return pointer;
    }

    std::vector<Frame> _frames;
};

// "[json.exception.parse_error.101] parse error at line 3, column 7: syntax
// error ..." becomes place "line 3, column 7" and the text after it.
Fault BadJson(const nlohmann::json::parse_error& error) {
    static const std::regex pattern(R"(at line (\d+), column (\d+): (.*))");
    std::cmatch match;
    std::string what = error.what();
    if (std::regex_search(what.c_str(), match, pattern))
        return {"line " + match[1].str() + ", column " + match[2].str(), "bad JSON: " + match[3].str()};
    return {"byte " + std::to_string(error.byte), "bad JSON: " + what};
}

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end(), DuplicateKeyFinder{});
    } catch (const nlohmann::json::parse_error& error) {
        throw BadJson(error);
    }
}

// --- typed reads ---

const Json& ExpectObject(const Json& value, const std::string& place) {
    if (!value.is_object()) Fail(place, "expected an object {...}, found " + Shown(value));
    return value;
}

const Json& ExpectList(const Json& value, const std::string& place) {
    if (!value.is_array()) Fail(place, "expected a list [...], found " + Shown(value));
    return value;
}

void RejectUnknownKeys(const Json& object, const std::string& place, std::initializer_list<std::string_view> known) {
    for (auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (auto name : known) isKnown = isKnown || key == name;
        if (!isKnown) Fail(Child(place, key), "unknown key; the keys here are " + JoinNames({known}));
    }
}

const Json& Required(const Json& object, const std::string& place, std::string_view key) {
    auto found = object.find(key);
    if (found == object.end()) Fail(Child(place, key), "required key missing");
    return *found;
}

const Json* Optional(const Json& object, std::string_view key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

int ReadInt(const Json& value, const std::string& place) {
    if (!value.is_number_integer()) Fail(place, "expected a whole number, found " + Shown(value));
    auto number = value.get<long long>();
    if (value.is_number_unsigned() && value.get<unsigned long long>() > std::numeric_limits<int>::max())
        Fail(place, "the number " + Shown(value) + " is too large");
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        Fail(place, "the number " + Shown(value) + " is too large");
    return static_cast<int>(number);
}

float ReadNumber(const Json& value, const std::string& place) {
    if (!value.is_number()) Fail(place, "expected a number, found " + Shown(value));
    auto number = value.get<double>();
    // Checked as a double: a value beyond the float range has no float.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
        Fail(place, "the number " + Shown(value) + " is too large");
    return static_cast<float>(number);
}

bool ReadBool(const Json& value, const std::string& place) {
    if (!value.is_boolean()) Fail(place, "expected true or false, found " + Shown(value));
    return value.get<bool>();
}

std::string ReadText(const Json& value, const std::string& place) {
    if (!value.is_string()) Fail(place, "expected a text in quotes, found " + Shown(value));
    return value.get<std::string>();
}

Engine::Vec2i ReadCell(const Json& value, const std::string& place) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() || !value[1].is_number_integer())
        Fail(place, "expected a cell [row, column], found " + Shown(value));
    return {ReadInt(value[0], place), ReadInt(value[1], place)};
}

// A name of one of the board's enumerations; None never makes sense in a
// level file (a fence on no side, an exit that takes no one, a vehicle facing
// nowhere), so it is not offered.
template <class E>
E ReadName(const Json& value, const std::string& place, std::string_view kind) {
    std::vector<std::string_view> names;
    std::optional<E> found;
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    for (auto& [enumValue, name] : Engine::EnumNames<E>::values) {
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
    const std::string place = Child("", key);
    int count = ReadInt(Required(level, "", key), place);
    if (count < fewest)
        Fail(place, "a board needs at least " + std::string(what) + ", found " + std::to_string(count));
    if (count > LevelFileReader::MaxBoardSide)
        Fail(place, "at most " + std::to_string(LevelFileReader::MaxBoardSide) + " " + std::string(key) + ", found " +
                        std::to_string(count));
    return count;
}

std::optional<float> ReadDuration(const Json& tuning, const std::string& place, std::string_view key, bool mayBeZero) {
    const Json* value = Optional(tuning, key);
    if (!value) return std::nullopt;
    const std::string at = Child(place, key);
    float seconds = ReadNumber(*value, at);
    if (mayBeZero && seconds < 0) Fail(at, "must not be negative, found " + Shown(*value));
    if (!mayBeZero && seconds <= 0) Fail(at, "must be greater than 0, found " + Shown(*value));
    return seconds;
}

std::string ReadId(const Json& value, const std::string& place) {
    std::string id = ReadText(value, place);
    if (id.empty()) Fail(place, "an id cannot be empty");
    // Node paths use '/', so such a name could never be found again.
    if (id.find('/') != std::string::npos) Fail(place, "an id cannot contain '/', found " + Shown(value));
    return id;
}

// --- sections ---

template <class Item, class ReadItem>
std::vector<Item> ReadList(const Json& level, std::string_view key, ReadItem readItem) {
    std::vector<Item> items;
    const Json* list = Optional(level, key);
    if (!list) return items;
    const std::string place = Child("", key);
    ExpectList(*list, place);
    for (std::size_t i = 0; i < list->size(); ++i) items.push_back(readItem((*list)[i], Child(place, i), i));
    return items;
}

Engine::Vec2i ReadHole(const Json& value, const std::string& place, std::size_t) { return ReadCell(value, place); }

LevelFile::Fence ReadFence(const Json& value, const std::string& place, std::size_t) {
    ExpectObject(value, place);
    RejectUnknownKeys(value, place, {"cell", "side"});
    LevelFile::Fence fence;
    fence.cell = ReadCell(Required(value, place, "cell"), Child(place, "cell"));
    fence.side = ReadName<Wall>(Required(value, place, "side"), Child(place, "side"), "side");
    return fence;
}

LevelFile::Exit ReadExit(const Json& value, const std::string& place, std::size_t) {
    ExpectObject(value, place);
    RejectUnknownKeys(value, place, {"cell", "color", "direction", "places"});
    LevelFile::Exit exit;
    exit.cell = ReadCell(Required(value, place, "cell"), Child(place, "cell"));
    exit.color = ReadName<ColorType>(Required(value, place, "color"), Child(place, "color"), "color");
    exit.direction =
        ReadName<MoveDirection>(Required(value, place, "direction"), Child(place, "direction"), "direction");
    if (const Json* places = Optional(value, "places")) {
        exit.places = ReadInt(*places, Child(place, "places"));
        if (exit.places < 1) Fail(Child(place, "places"), "must be at least 1, found " + Shown(*places));
    }
    return exit;
}

LevelFile::Vehicle ReadVehicle(const Json& value, const std::string& place, std::size_t index) {
    ExpectObject(value, place);
    RejectUnknownKeys(value, place, {"id", "cell", "color", "facing"});
    LevelFile::Vehicle vehicle;
    const Json* id = Optional(value, "id");
    vehicle.id = id ? ReadId(*id, Child(place, "id")) : "vehicle" + std::to_string(index);
    vehicle.cell = ReadCell(Required(value, place, "cell"), Child(place, "cell"));
    vehicle.color = ReadName<ColorType>(Required(value, place, "color"), Child(place, "color"), "color");
    if (const Json* facing = Optional(value, "facing"))
        vehicle.facing = ReadName<MoveDirection>(*facing, Child(place, "facing"), "direction");
    return vehicle;
}

LevelFile::Tuning ReadTuning(const Json& level) {
    LevelFile::Tuning tuning;
    const Json* value = Optional(level, "tuning");
    if (!value) return tuning;
    const std::string place = "/tuning";
    ExpectObject(*value, place);
    RejectUnknownKeys(*value, place, {"travelTime", "awaitTime", "waitSeconds"});
    tuning.travelTime = ReadDuration(*value, place, "travelTime", false);
    tuning.awaitTime = ReadDuration(*value, place, "awaitTime", true);
    tuning.waitSeconds = ReadDuration(*value, place, "waitSeconds", true);
    return tuning;
}

void ReadFormat(const Json& level) {
    int format = ReadInt(Required(level, "", "format"), "/format");
    if (format != LevelFile::Format)
        Fail("/format", "format " + std::to_string(format) + " is not supported; this game reads format " +
                            std::to_string(LevelFile::Format));
}

LevelFile ReadLevel(const Json& level, const std::string& fileName) {
    if (!level.is_object()) Fail("", "expected an object {...} at the top level, found " + Shown(level));
    RejectUnknownKeys(level, "",
                      {"format", "name", "rows", "columns", "rampExits", "holes", "fences", "exits", "vehicles",
                       "tuning"});
    ReadFormat(level);
    LevelFile file;
    const Json* name = Optional(level, "name");
    file.name = name ? ReadText(*name, "/name") : std::filesystem::path(fileName).stem().string();
    file.rows = ReadBoardSide(level, "rows", 2, "two rows");
    file.columns = ReadBoardSide(level, "columns", 1, "one column");
    if (const Json* ramp = Optional(level, "rampExits")) file.rampExits = ReadBool(*ramp, "/rampExits");
    file.holes = ReadList<Engine::Vec2i>(level, "holes", ReadHole);
    file.fences = ReadList<LevelFile::Fence>(level, "fences", ReadFence);
    file.exits = ReadList<LevelFile::Exit>(level, "exits", ReadExit);
    Required(level, "", "vehicles");
    file.vehicles = ReadList<LevelFile::Vehicle>(level, "vehicles", ReadVehicle);
    file.tuning = ReadTuning(level);
    return file;
}

}  // namespace

LevelFile LevelFileReader::Parse(std::string_view text, const std::string& fileName) {
    LevelFile level;
    try {
        level = ReadLevel(ParseJson(text), fileName);
    } catch (const Fault& fault) {
        throw LevelFileError(fileName, fault.place, fault.reason);
    }
    LevelFileValidator::Check(level, fileName);
    return level;
}

LevelFile LevelFileReader::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LevelFileError(path.string(), "", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw LevelFileError(path.string(), "", "cannot be read");
    return Parse(text.str(), path.string());
}

}  // namespace Kestrel
