/*
 * Builds the JSON text of a level piece by piece rather than dumping a JSON object, which keeps
 * line breaks and key order under its control. Write streams the members that every level has
 * first, and each later block brings its own leading comma, so optional blocks can drop out
 * without breaking the syntax. Small helpers turn cells, strings, enum values and floats into JSON
 * fragments.
 */
#include "tools/LevelFileWriter.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/EnumNames.h"

namespace Kestrel::Tools {

namespace {

// Built by appending: GCC 12's optimised builds misread `"[" + std::string` as an overlapping copy.
std::string Cell(const Engine::Vec2i& cell) {
    std::string text = "[";
    return text.append(std::to_string(cell.x)).append(", ").append(std::to_string(cell.y)).append("]");
}

// The JSON library adds the quotes and escapes; its dump throws when the text is not valid UTF-8.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

template <class E>
std::string Name(E value) {
    return Quoted(std::string(Engine::EnumName(value)));
}

std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Must follow an earlier member, since it opens with a comma. The comma after an element depends
// on its index, so the last has none; an empty list still gives a valid empty array.
template <class List, class Line>
void WriteList(std::ostringstream& out, const char* key, const List& list, Line line) {
    out << ",\n  \"" << key << "\": [\n";
    for (std::size_t i = 0; i < list.size(); ++i) out << "    " << line(list[i]) << (i + 1 < list.size() ? ",\n" : "\n");
    out << "  ]";
}

}  // namespace

std::string LevelFileWriter::Write(const LevelFile& level) {
    std::ostringstream out;
    out << "{\n  \"format\": " << LevelFile::kFormat << ",\n  \"name\": " << Quoted(level.name) << ",\n  \"rows\": "
        << level.rows << ", \"columns\": " << level.columns << ",\n  \"rampExits\": " << (level.rampExits ? "true" : "false");
    if (!level.holes.empty()) {
        out << ",\n  \"holes\": [";
        for (std::size_t i = 0; i < level.holes.size(); ++i) out << (i ? ", " : "") << Cell(level.holes[i]);
        out << "]";
    }
    if (!level.fences.empty())
        WriteList(out, "fences", level.fences, [](const LevelFile::Fence& f) {
            return "{\"cell\": " + Cell(f.cell) + ", \"side\": " + Name(f.side) + "}";
        });
    if (!level.exits.empty())
        WriteList(out, "exits", level.exits, [](const LevelFile::Exit& e) {
            return "{\"cell\": " + Cell(e.cell) + ", \"color\": " + Name(e.color) + ", \"direction\": " +
                   Name(e.direction) + ", \"places\": " + std::to_string(e.places) + "}";
        });
    // Written even when empty, unlike holes, fences and exits.
    WriteList(out, "vehicles", level.vehicles, [](const LevelFile::Vehicle& v) {
        return "{\"id\": " + Quoted(v.id) + ", \"cell\": " + Cell(v.cell) + ", \"color\": " + Name(v.color) +
               ", \"facing\": " + Name(v.facing) + "}";
    });
    const LevelFile::Tuning& t = level.tuning;
    if (t.travelTime || t.awaitTime || t.waitSeconds) {
        std::string parts;
        // Skips absent values and puts a comma only before a part that follows another: with
        // awaitTime and waitSeconds alone set, awaitTime comes first without one.
        auto add = [&](const char* key, const std::optional<float>& value) {
            if (!value) return;
            if (!parts.empty()) parts += ", ";
            parts += std::string("\"") + key + "\": " + Number(*value);
        };
        add("travelTime", t.travelTime);
        add("awaitTime", t.awaitTime);
        add("waitSeconds", t.waitSeconds);
        out << ",\n  \"tuning\": {" << parts << "}";
    }
    out << "\n}\n";
    return out.str();
}

}  // namespace Kestrel::Tools
