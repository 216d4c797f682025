// The save file as a development build reads it: plain JSON (see support/FuzzSave.h).

#include "support/FuzzSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Kestrel::Fuzz::ReadSaveFile(data, size, /*releaseBuild=*/false);
}
