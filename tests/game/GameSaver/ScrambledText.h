#pragma once

#include <string>
#include <string_view>

namespace Kestrel::GameSaver::Testing {

// The scrambled file content for ASCII text: each character XOR the key's low
// 16 bits, written as UTF-8. Test-side only, to check the store's bytes.
inline std::string ScrambledAscii(std::string_view text, int key) {
    std::string out;
    for (unsigned char c : text) {
        unsigned unit = (c ^ static_cast<unsigned>(key)) & 0xFFFFu;
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | (unit >> 6));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (unit >> 12));
            out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

constexpr std::string_view kNewPlayerJson =
    R"({"DisplayLevel":1,"Attempts":1,"Tutorial":false,"Index":0,"LevelIndex":0,"CycleIndex":0,"Seed":123})";

}  // namespace Kestrel::GameSaver::Testing
