#pragma once

namespace Kestrel::Engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

}  // namespace Kestrel::Engine
