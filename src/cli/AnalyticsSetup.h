#pragma once

namespace Kestrel::Cli {

// Points the shared analytics service at the data directory the run uses
// (--data-dir, else the usual places) and switches it off for
// --no-analytics. Called once the program's global options have been applied
// (DataDirectory::ProgramChoice is set).
void SetUpAnalytics(bool enabled);

}  // namespace Kestrel::Cli
