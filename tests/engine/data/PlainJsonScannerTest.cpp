/*
 * Compares the scanner with nlohmann's own SAX parser by the events each one reports. The same
 * recorder listens to both and writes every event into one string, so equal strings mean equal
 * events in equal order. For text outside the scanner's range only its false result counts.
 */
#include "engine/data/PlainJsonScanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/data/Json.h"

namespace Kestrel::Engine {
namespace {

// Writes down every event, with the kind of each number.
struct EventRecorder {
    std::string events;

    // SAX handlers return true to let the parse go on, so each event can return this directly.
    bool Noted(const std::string& event) {
        events.append(event).append(" ");
        return true;
    }
    bool null() { return Noted("null"); }
    bool boolean(bool value) { return Noted(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return Noted("i" + std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Noted("u" + std::to_string(value)); }
    // Seventeen significant digits tell any two different doubles apart, and the sign of -0.0 is
    // kept. The number's source text is not recorded.
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        char text[40];
        std::snprintf(text, sizeof text, "f%.17g", value);
        return Noted(text);
    }
    bool string(Json::string_t& value) { return Noted("s'" + value + "'"); }
    bool binary(Json::binary_t&) { return Noted("binary"); }
    bool start_object(std::size_t) { return Noted("{"); }
    bool end_object() { return Noted("}"); }
    bool start_array(std::size_t) { return Noted("["); }
    bool end_array() { return Noted("]"); }
    bool key(Json::string_t& key) { return Noted("k'" + key + "'"); }
    // Returns false, which tells the parser to stop after the fault.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return !Noted("fault"); }
};

std::string ScannedEvents(const std::string& text, bool& taken) {
    EventRecorder recorder;
    taken = PlainJsonScanner(text, recorder).Scan();
    return recorder.events;
}

std::string NlohmannEvents(const std::string& text) {
    EventRecorder recorder;
    Json::sax_parse(text.begin(), text.end(), &recorder);
    return recorder.events;
}

// The long numbers sit on the borders between kinds: 18446744073709551615 is still unsigned, and
// one more becomes a float. Likewise -9223372036854775808 is the last signed integer.
TEST(PlainJsonScannerTest, TakesPlainTextToTheEventsNlohmannReadsItTo) {
    const std::string texts[] = {
        R"({"format": 1, "nodes": [{"name": "Board", "position": [0, -0.5, 2e3], "children": []}]})",
        " \t\r\n[true, false, null, {}, [], [[{}]], \"\"] \n",
        R"(["a\"b", "\\", "\/", "\b\f\n\r\t", "tab\there", "~!@#$%^&*()_+`-={}|[]:;'<>?,./ "])",
        "[0, -0, 7, -7, 18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[0.0, -0.0, 1.5, 1e5, 1E+5, 1e-5, 2.5e-3, 1.7976931348623157e308, 4.9e-324, 123456789012345678901234567890]",
        R"({"": {"": ""}, "k": {"k": [1, {"k": 2}]}})",
        "42",
        "\"only a string\"",
    };
    for (const std::string& text : texts) {
        // Starts as the opposite of the expected answer, so the true must come from the scan.
        bool taken = false;
        EXPECT_EQ(ScannedEvents(text, taken), NlohmannEvents(text)) << text;
        EXPECT_TRUE(taken) << text;
    }
}

TEST(PlainJsonScannerTest, LeavesFaultsAndWhatIsNotPlainToNlohmann) {
    const std::string texts[] = {
        "", " ", "[1,]", "{\"a\" 1}", "{\"a\": 1,}", "{1: 2}", "[01]", "[-]", "[1.]", "[.5]", "[1e]", "[+1]", "1 2",
        "[1] x", "tru", "nul", "[true false]", "\"open", "\"a\\u00e9\"", "\"caf\xc3\xa9\"", "\"a\\x\"", "\"tab\there\"",
        "[1e999]", "[-1e999]", "\xef\xbb\xbf[]", "{\"a\": 1", "[[]", "]", "[1}",
        std::string("[]\0[]", 5), std::string("[\"a\0b\"]", 7),
    };
    for (const std::string& text : texts) {
        bool taken = true;
        ScannedEvents(text, taken);
        EXPECT_FALSE(taken) << text;
    }
}

}  // namespace
}  // namespace Kestrel::Engine
