// Feeds arbitrary bytes to the level file reader. Whatever the bytes, it must
// answer a level or refuse the file with a LevelFileError, without a crash, a
// leak or undefined behaviour; an accepted level must name a board it fits.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/board/LevelFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Kestrel::LevelFile level = Kestrel::LevelFileReader::Parse(text, "fuzz.json");
        for (const auto& vehicle : level.vehicles)
            if (!level.IsOnBoard(vehicle.cell) || level.IsHole(vehicle.cell)) std::abort();
        if (level.vehicles.empty() || level.rows < 2) std::abort();
    } catch (const Kestrel::LevelFileError&) {
    }
    return 0;
}
