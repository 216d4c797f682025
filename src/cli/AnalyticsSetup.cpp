#include "AnalyticsSetup.h"

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DataDirectory.h"

namespace Kestrel::Cli {

void SetUpAnalytics(std::vector<std::string>& args) {
    auto& service = Engine::AnalyticsService::Shared();
    const auto removed = std::erase(args, "--no-analytics");
    service.SetEnabled(removed == 0);
    // The same directory the save store resolves.
    service.SetDataDirectory(Engine::DataDirectory::Resolve());
}

}  // namespace Kestrel::Cli
