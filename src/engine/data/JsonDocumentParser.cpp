#include "engine/data/JsonDocumentParser.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/data/DataError.h"
#include "engine/data/DataFile.h"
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

// Builds the tree from the parser's events. nlohmann's own builders look up
// every key they insert (linear in an ordered object) and, with a callback,
// rescan the parent at the end of each object: both quadratic. Here a key is
// checked once against its object's earlier keys, directly while they are
// few and through a hash set once they are many.
class TreeBuilder {
public:
    explicit TreeBuilder(std::string_view text) : _text(text) { _tree.Reserve(text.size()); }

    JsonTree Take() { return std::move(_tree); }

    bool null() { return Added([&] { _tree.AddNull(_key); }); }
    bool boolean(bool value) { return Added([&] { _tree.AddBoolean(_key, value); }); }
    bool number_integer(Json::number_integer_t value) { return Added([&] { _tree.AddInteger(_key, value); }); }
    bool number_unsigned(Json::number_unsigned_t value) { return Added([&] { _tree.AddUnsigned(_key, value); }); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Added([&] { _tree.AddFloat(_key, value); });
    }
    bool string(Json::string_t& value) { return Added([&] { _tree.AddString(_key, value); }); }
    // Only binary formats (CBOR and the like) have these; a JSON text never does.
    bool binary(Json::binary_t&) { throw DataError(PlaceOfNext(_key), "binary data is not JSON"); }

    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& key) {
        if (IsRepeated(key)) throw DataError(PlaceOfNext(key), "key given twice");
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
    // A member of the innermost open container, under _key when that is an object.
    template <class F>
    bool Added(F&& add) {
        if (InObject()) {
            // The key was checked against the others on arrival.
            if (auto& large = _keys.back()) large->insert(_key);
            else if (_tree.OpenMembers(_tree.OpenDepth() - 1) + 1 == kKeysSearchedDirectly)
                large = LargeObjectKeys();
        }
        add();
        _key.clear();
        return true;
    }

    bool Open(Json::value_t kind) {
        Added([&] { _tree.Open(_key, kind); });
        _keys.emplace_back();
        return true;
    }

    bool Close() {
        _tree.Close();
        _keys.pop_back();
        return true;
    }

    bool InObject() const {
        return _tree.OpenDepth() > 0 && _tree.OpenKind(_tree.OpenDepth() - 1) == Json::value_t::object;
    }

    // The keys of the innermost object so far and _key, once it is large.
    std::unique_ptr<std::unordered_set<std::string>> LargeObjectKeys() const {
        auto keys = std::make_unique<std::unordered_set<std::string>>();
        _tree.AnyOpenKey([&](std::string_view key) {
            keys->emplace(key);
            return false;
        });
        keys->insert(_key);
        return keys;
    }

    bool IsRepeated(const std::string& key) const {
        if (!InObject()) return false;
        if (const auto& large = _keys.back()) return large->count(key) > 0;
        return _tree.AnyOpenKey([&](std::string_view earlier) { return earlier == key; });
    }

    // The pointer of the value about to be added: at key in the innermost
    // object, or at the next index of the innermost array. An outer
    // container's open member is the one after its finished ones.
    std::string PlaceOfNext(const std::string& key) const {
        std::string place;
        const std::size_t depth = _tree.OpenDepth();
        for (std::size_t i = 0; i < depth; ++i) {
            const bool innermost = i + 1 == depth;
            place += '/';
            if (_tree.OpenKind(i) == Json::value_t::array)
                place += std::to_string(_tree.OpenMembers(i) - (innermost ? 0 : 1));
            else
                JsonPointer::AppendEscaped(place, innermost ? std::string_view(key) : _tree.OpenKey(i + 1));
        }
        return place;
    }

    std::string_view _text;
    JsonTree _tree;
    // Per open container, outermost first: the hash set of an object's keys once it has many.
    std::vector<std::unique_ptr<std::unordered_set<std::string>>> _keys;
    std::string _key;  // of the value the innermost object receives next
};

}  // namespace

JsonTree JsonDocumentParser::ParseTree(std::string_view text) {
    if (text.size() > JsonTree::kMaxTextBytes)
        throw DataError("", DataFile::TooLarge(text.size(), JsonTree::kMaxTextBytes));
    TreeBuilder builder(text);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

Json JsonDocumentParser::Parse(std::string_view text) { return ParseTree(text).Root().ToJson(); }

}  // namespace Kestrel::Engine
