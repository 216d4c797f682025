#pragma once

// RapidJSON's quick reader, speaking the parser events nlohmann's SAX handlers take.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace Kestrel::Engine {

// Feeds a handler of nlohmann's SAX events (null, boolean, number_integer,
// number_unsigned, number_float, string, key, start/end_object,
// start/end_array) the events of a text as RapidJSON reads it. nlohmann's
// own lexer keeps two copies of every character it reads (one for its
// messages), which was a third of a large scene's load; RapidJSON reads the
// same text several times faster. Read() answers false where RapidJSON
// refuses the text or where the two libraries could read it differently (a
// number no double holds, a byte-order mark): the caller then parses the
// whole text again with nlohmann's parser, which tells a fault the usual
// way, so every message stays nlohmann's. What it does take, nlohmann reads
// to the same events (RapidJSON ends a text at a NUL byte and takes a lone
// low surrogate escape where nlohmann refuses both; those go back too). The handler's exceptions pass through. Iterative:
// nesting depth costs heap, never stack.
template <class Handler>
class RapidJsonEvents {
public:
    explicit RapidJsonEvents(Handler& handler) : _handler(handler) {}

    bool Read(std::string_view text) {
        if (text.starts_with("\xef\xbb\xbf")) return false;
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::Reader reader;
        // Numbers arrive as written and are read below, so that their kinds
        // and values are exactly nlohmann's.
        constexpr unsigned kFlags =
            rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseNumbersAsStringsFlag;
        return !reader.Parse<kFlags>(stream, *this).IsError() && stream.Tell() == text.size();
    }

    // RapidJSON's handler interface; false stops the reading.
    bool Null() { return _handler.null(); }
    bool Bool(bool value) { return _handler.boolean(value); }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        if (HoldsASurrogate(text, length)) return false;
        _text.assign(text, length);
        return _handler.string(_text);
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (HoldsASurrogate(text, length)) return false;
        _text.assign(text, length);
        return _handler.key(_text);
    }
    bool StartObject() { return _handler.start_object(kUnknownSize); }
    bool EndObject(rapidjson::SizeType) { return _handler.end_object(); }
    bool StartArray() { return _handler.start_array(kUnknownSize); }
    bool EndArray(rapidjson::SizeType) { return _handler.end_array(); }
    // Kinds as nlohmann gives them: a negative integer is a number_integer,
    // any other a number_unsigned, one its kind does not hold a number_float.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        const char* last = text + length;
        const std::string_view written(text, length);
        if (written.find_first_of(".eE") == std::string_view::npos) {
            if (written.starts_with('-')) {
                std::int64_t value = 0;
                if (Whole(text, last, value)) return _handler.number_integer(value);
            } else {
                std::uint64_t value = 0;
                if (Whole(text, last, value)) return _handler.number_unsigned(value);
            }
        }
        double value = 0;
        const auto read = std::from_chars(text, last, value);
        if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) return false;
        _text.assign(text, length);
        return _handler.number_float(value, _text);
    }
    // Never called with kParseNumbersAsStringsFlag; RapidJSON's interface asks for them.
    bool Int(int) { return false; }
    bool Uint(unsigned) { return false; }
    bool Int64(std::int64_t) { return false; }
    bool Uint64(std::uint64_t) { return false; }
    bool Double(double) { return false; }

private:
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

    // A surrogate's UTF-8 form (ED A0..BF ..) only an escape can have made:
    // the encoding check refuses it as written.
    static bool HoldsASurrogate(const char* text, std::size_t length) {
        const std::string_view decoded(text, length);
        for (std::size_t at = decoded.find('\xed'); at != std::string_view::npos; at = decoded.find('\xed', at + 1)) {
            if (at + 1 < length && static_cast<unsigned char>(decoded[at + 1]) >= 0xa0) return true;
        }
        return false;
    }

    template <class Integer>
    static bool Whole(const char* first, const char* last, Integer& value) {
        const auto read = std::from_chars(first, last, value);
        return read.ec == std::errc() && read.ptr == last;
    }

    Handler& _handler;
    std::string _text;  // the string, key or number handed on last
};

}  // namespace Kestrel::Engine
