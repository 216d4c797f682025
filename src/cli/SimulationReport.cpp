#include "SimulationReport.h"

#include <nlohmann/json.hpp>

#include "engine/data/EnumNames.h"

namespace Kestrel::Cli {

namespace {

// Strings go through the JSON library so that any id or name is escaped. A
// name taken from a file name may hold bytes that are not UTF-8: each such
// byte becomes U+FFFD, so the report is still valid JSON.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string VehicleJson(const SimulationReport::Vehicle& vehicle) {
    return "{\"id\": " + Quoted(vehicle.id) + ", \"color\": " + Quoted(std::string(Engine::EnumName(vehicle.color))) +
           ", \"cell\": [" + std::to_string(vehicle.cell.x) + ", " + std::to_string(vehicle.cell.y) +
           "], \"onBoard\": " + Bool(vehicle.onBoard) + "}";
}

}  // namespace

std::string SimulationReport::ToJson() const {
    std::string vehicleList;
    for (const auto& vehicle : vehicles) {
        if (!vehicleList.empty()) vehicleList += ", ";
        vehicleList += VehicleJson(vehicle);
    }
    return "{\"level\": " + Quoted(level) + ", \"turns\": " + std::to_string(turns) +
           ", \"complete\": " + Bool(complete) + ",\n \"vehicles\": [" + vehicleList + "]}\n";
}

}  // namespace Kestrel::Cli
