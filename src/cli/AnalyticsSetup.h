#pragma once

// Points the analytics service at the run's data directory, or switches it off.

namespace Kestrel::Cli {

// Points the shared analytics service at the data directory the run uses
// (--data-dir, else the usual places) and switches it off for
// --no-analytics. Called once the program's global options have been applied
// (DataDirectory::ProgramChoice is set).
void SetUpAnalytics(bool enabled);

}  // namespace Kestrel::Cli
