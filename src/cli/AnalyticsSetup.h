#pragma once

// Points the analytics service at the run's data directory, or switches it off.

#include <string>
#include <vector>

namespace Kestrel::Cli {

// Points the shared analytics service at the data directory the run uses
// (--data-dir, else the usual places) and switches it off for
// --no-analytics. That flag belongs to the program, not to one command, so
// it is taken out of args wherever it stands. --data-dir has already been
// taken by the program's global options (DataDirectory::ProgramChoice).
void SetUpAnalytics(std::vector<std::string>& args);

}  // namespace Kestrel::Cli
