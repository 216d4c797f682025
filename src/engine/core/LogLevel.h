#pragma once

// The levels of the engine log.

namespace Kestrel::Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

}  // namespace Kestrel::Engine
