#include "AnalyticsSetup.h"

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DataDirectory.h"

namespace Kestrel::Cli {

void SetUpAnalytics(bool enabled) {
    auto& service = Engine::AnalyticsService::Shared();
    service.SetEnabled(enabled);
    // The same directory the save store resolves.
    service.SetDataDirectory(Engine::DataDirectory::Resolve());
}

}  // namespace Kestrel::Cli
