#include "engine/data/JsonDocumentParser.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/JsonExcerpt.h"
#include "engine/data/JsonPointer.h"

namespace Kestrel::Engine {

namespace {

// Below this many keys an object is searched for a repeated key directly;
// past it a hash set keeps the search constant.
constexpr std::size_t kKeysSearchedDirectly = 16;

std::string LineAndColumn(std::string_view text, std::size_t position) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i + 1 < position && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string place = "line ";
    return place.append(std::to_string(line)).append(", column ").append(std::to_string(column));
}

// "[json.exception.parse_error.101] parse error at line 2, column 12: syntax
// error ..." without what the place already says; the token the parser
// stopped at (an unclosed string can be the rest of the file) is shortened.
std::string ParserReason(const std::string& what, const std::string& lastToken) {
    std::string reason = what;
    if (auto at = what.find("parse error"); at != std::string::npos)
        if (auto colon = what.find(": ", at); colon != std::string::npos) reason = what.substr(colon + 2);
    const std::string quoted = "'" + lastToken + "'";
    if (auto token = reason.find(quoted); token != std::string::npos)
        reason.replace(token, quoted.size(), "'" + ShortenedText(lastToken) + "'");
    return "bad JSON: " + reason;
}

// Builds the document from the parser's events with an explicit stack of
// open containers. nlohmann's own builders look up every key they insert
// (linear in an ordered object) and, with a callback, rescan the parent at
// the end of each object: both quadratic. The members of open containers
// wait on one shared stack and move into their container, sized once, when
// it closes: growing every array and object member by member was a good part
// of a large scene's load time.
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::string_view text) : _text(text) {}

    Json Take() { return std::move(_root); }

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(Json(value)); }
    bool string(Json::string_t& value) { return Add(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        if (IsRepeated(_open.back(), key)) throw DataError(PlaceOfNext(key), "key given twice");
        _key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& error) {
        // 406: a number the parser read but no double holds.
        if (dynamic_cast<const nlohmann::detail::out_of_range*>(&error) && error.id == 406)
            throw DataError(PlaceOfNext(_key), "the number " + ShortenedText(lastToken) + " is too large");
        throw DataError(LineAndColumn(_text, position), ParserReason(error.what(), lastToken));
    }

private:
    struct OpenContainer {
        Json::value_t kind;
        std::size_t firstMember;  // its members are _values[firstMember...]
        std::string keyInParent;  // when the parent is an object
        std::unique_ptr<std::unordered_set<std::string>> keys;  // once the object is large
    };

    std::size_t MemberCount(std::size_t open) const {
        const std::size_t end = open + 1 < _open.size() ? _open[open + 1].firstMember : _values.size();
        return end - _open[open].firstMember;
    }

    bool Add(Json&& value) {
        if (_open.empty()) {
            _root = std::move(value);
            return true;
        }
        OpenContainer& top = _open.back();
        if (top.kind == Json::value_t::object) {
            // The key was checked against the others on arrival.
            if (top.keys) top.keys->insert(_key);
            else if (MemberCount(_open.size() - 1) + 1 == kKeysSearchedDirectly) {
                top.keys = std::make_unique<std::unordered_set<std::string>>(_keys.begin() + top.firstMember,
                                                                             _keys.end());
                top.keys->insert(_key);
            }
            _keys.push_back(std::move(_key));
        } else {
            _keys.emplace_back();
        }
        _values.push_back(std::move(value));
        return true;
    }

    bool Open(Json::value_t kind) {
        std::string keyInParent = !_open.empty() && _open.back().kind == Json::value_t::object ? std::move(_key)
                                                                                               : std::string();
        _open.push_back({kind, _values.size(), std::move(keyInParent), nullptr});
        return true;
    }

    bool Close() {
        OpenContainer& top = _open.back();
        const std::size_t first = top.firstMember;
        const std::size_t count = _values.size() - first;
        Json made(top.kind);
        if (top.kind == Json::value_t::object) {
            // The object's own (searching) insert is not needed: the keys are known to differ.
            auto& object = made.get_ref<Json::object_t&>();
            object.reserve(count);
            for (std::size_t i = first; i < _values.size(); ++i)
                object.Container::emplace_back(std::move(_keys[i]), std::move(_values[i]));
        } else {
            auto& array = made.get_ref<Json::array_t&>();
            array.reserve(count);
            for (std::size_t i = first; i < _values.size(); ++i) array.push_back(std::move(_values[i]));
        }
        _values.resize(first);
        _keys.resize(first);
        _key = std::move(top.keyInParent);
        _open.pop_back();
        return Add(std::move(made));
    }

    bool IsRepeated(const OpenContainer& top, const std::string& key) const {
        if (top.keys) return top.keys->count(key) > 0;
        for (std::size_t i = top.firstMember; i < _keys.size(); ++i)
            if (_keys[i] == key) return true;
        return false;
    }

    // The pointer of the value about to be added: at key in the innermost
    // object, or at the next index of the innermost array. An outer
    // container's open member is the one after its finished ones.
    std::string PlaceOfNext(const std::string& key) const {
        std::string place;
        for (std::size_t i = 0; i < _open.size(); ++i) {
            const bool innermost = i + 1 == _open.size();
            place += '/';
            if (_open[i].kind == Json::value_t::array)
                place += std::to_string(MemberCount(i));
            else
                JsonPointer::AppendEscaped(place, innermost ? key : _open[i + 1].keyInParent);
        }
        return place;
    }

    std::string_view _text;
    Json _root;
    std::vector<OpenContainer> _open;
    std::vector<Json> _values;       // members of the open containers, outermost first
    std::vector<std::string> _keys;  // their keys (empty in arrays)
    std::string _key;                // of the value the innermost object receives next
};

}  // namespace

Json JsonDocumentParser::Parse(std::string_view text) {
    DocumentBuilder builder(text);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

}  // namespace Kestrel::Engine
