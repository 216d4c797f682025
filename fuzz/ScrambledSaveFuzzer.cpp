// The save file as a release build reads it: scrambled per UTF-16 code unit
// (see support/FuzzSave.h); the bytes are unscrambled before they are parsed.

#include "support/FuzzSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Kestrel::Fuzz::ReadSaveFile(data, size, /*releaseBuild=*/true);
}
