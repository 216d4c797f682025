#include "AnalyticsSetup.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DataDirectory.h"

namespace Kestrel::Cli {

namespace {

std::optional<std::filesystem::path> ChosenDataDirectory(const std::vector<std::string>& args) {
    auto option = std::find(args.begin(), args.end(), "--data-dir");
    if (option == args.end() || option + 1 == args.end()) return std::nullopt;
    return std::filesystem::path(*(option + 1));
}

}  // namespace

void SetUpAnalytics(std::vector<std::string>& args) {
    auto& service = Engine::AnalyticsService::Shared();
    const auto removed = std::erase(args, "--no-analytics");
    service.SetEnabled(removed == 0);
    service.SetDataDirectory(Engine::DataDirectory::Resolve(ChosenDataDirectory(args)));
}

}  // namespace Kestrel::Cli
