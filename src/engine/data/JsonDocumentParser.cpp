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
#include "engine/data/PlainJsonScanner.h"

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

// Assembles a Json from the parser's events. The members of open containers
// wait on one shared stack and move into their container, sized once, when
// it closes, instead of growing every array and object member by member
// (bench/README.md). Keys and strings are moved, not copied.
class JsonAssembler {
public:
    Json Take() { return std::move(_root); }
    // Each container is sized once, when it closes.
    void Reserve(std::size_t) {}

    void AddNull(std::string& key) { Add(key, Json(nullptr)); }
    void AddBoolean(std::string& key, bool value) { Add(key, Json(value)); }
    void AddInteger(std::string& key, Json::number_integer_t value) { Add(key, Json(value)); }
    void AddUnsigned(std::string& key, Json::number_unsigned_t value) { Add(key, Json(value)); }
    void AddFloat(std::string& key, Json::number_float_t value) { Add(key, Json(value)); }
    void AddString(std::string& key, std::string& value) { Add(key, Json(std::move(value))); }
    void Open(std::string& key, Json::value_t kind) { _open.push_back({kind, _values.size(), std::move(key)}); }
    void Close() {
        OpenContainer& top = _open.back();
        const std::size_t first = top.firstMember;
        Json made(top.kind);
        if (top.kind == Json::value_t::object) {
            // The object's own (searching) insert is not needed: the keys are known to differ.
            auto& object = made.get_ref<Json::object_t&>();
            object.reserve(_values.size() - first);
            for (std::size_t i = first; i < _values.size(); ++i)
                object.Container::emplace_back(std::move(_keys[i]), std::move(_values[i]));
        } else {
            auto& array = made.get_ref<Json::array_t&>();
            array.reserve(_values.size() - first);
            for (std::size_t i = first; i < _values.size(); ++i) array.push_back(std::move(_values[i]));
        }
        _values.resize(first);
        _keys.resize(first);
        std::string key = std::move(top.keyInParent);
        _open.pop_back();
        Add(key, std::move(made));
    }

    // Like JsonTree's: a container's members so far count its open one.
    std::size_t OpenDepth() const { return _open.size(); }
    std::size_t OpenMembers(std::size_t depth) const {
        const bool innermost = depth + 1 == _open.size();
        const std::size_t end = innermost ? _values.size() : _open[depth + 1].firstMember;
        return end - _open[depth].firstMember + (innermost ? 0 : 1);
    }
    Json::value_t OpenKind(std::size_t depth) const { return _open[depth].kind; }
    std::string_view OpenKey(std::size_t depth) const { return _open[depth].keyInParent; }
    template <class F>
    bool AnyOpenKey(F&& visit) const {
        for (std::size_t i = _open.back().firstMember; i < _keys.size(); ++i)
            if (visit(std::string_view(_keys[i]))) return true;
        return false;
    }

private:
    struct OpenContainer {
        Json::value_t kind;
        std::size_t firstMember;  // its members are _values[firstMember...]
        std::string keyInParent;  // when the parent is an object
    };

    void Add(std::string& key, Json&& value) {
        if (_open.empty()) {
            _root = std::move(value);
            return;
        }
        _keys.push_back(std::move(key));
        _values.push_back(std::move(value));
    }

    Json _root;
    std::vector<OpenContainer> _open;
    std::vector<Json> _values;       // members of the open containers, outermost first
    std::vector<std::string> _keys;  // their keys (empty in arrays)
};

// Turns the parser's events into a Document (a JsonTree or a JsonAssembler),
// refusing repeated keys and telling where a fault is. nlohmann's own
// builders look up every key they insert (linear in an ordered object) and,
// with a callback, rescan the parent at the end of each object: both
// quadratic. Here a key is checked once against its object's earlier keys,
// directly while they are few and through a hash set once they are many.
template <class Document>
class DocumentBuilder {
public:
    explicit DocumentBuilder(std::string_view text) : _text(text) { _document.Reserve(text.size()); }

    Document& Built() { return _document; }

    bool null() { return Added([&] { _document.AddNull(_key); }); }
    bool boolean(bool value) { return Added([&] { _document.AddBoolean(_key, value); }); }
    bool number_integer(Json::number_integer_t value) { return Added([&] { _document.AddInteger(_key, value); }); }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Added([&] { _document.AddUnsigned(_key, value); });
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Added([&] { _document.AddFloat(_key, value); });
    }
    bool string(Json::string_t& value) { return Added([&] { _document.AddString(_key, value); }); }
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
            if (auto& large = _largeObjectKeys.back()) large->insert(_key);
            else if (_document.OpenMembers(_document.OpenDepth() - 1) + 1 == kKeysSearchedDirectly)
                large = LargeObjectKeys();
        }
        add();
        _key.clear();
        return true;
    }

    bool Open(Json::value_t kind) {
        Added([&] { _document.Open(_key, kind); });
        _largeObjectKeys.emplace_back();
        return true;
    }

    bool Close() {
        _document.Close();
        _largeObjectKeys.pop_back();
        return true;
    }

    bool InObject() const {
        return _document.OpenDepth() > 0 && _document.OpenKind(_document.OpenDepth() - 1) == Json::value_t::object;
    }

    // The keys of the innermost object so far and _key, once it is large.
    std::unique_ptr<std::unordered_set<std::string>> LargeObjectKeys() const {
        auto keys = std::make_unique<std::unordered_set<std::string>>();
        _document.AnyOpenKey([&](std::string_view key) {
            keys->emplace(key);
            return false;
        });
        keys->insert(_key);
        return keys;
    }

    bool IsRepeated(const std::string& key) const {
        if (!InObject()) return false;
        if (const auto& large = _largeObjectKeys.back()) return large->count(key) > 0;
        return _document.AnyOpenKey([&](std::string_view earlier) { return earlier == key; });
    }

    // The pointer of the value about to be added: at key in the innermost
    // object, or at the next index of the innermost array. An outer
    // container's open member is its last.
    std::string PlaceOfNext(const std::string& key) const {
        std::string place;
        const std::size_t depth = _document.OpenDepth();
        for (std::size_t i = 0; i < depth; ++i) {
            const bool innermost = i + 1 == depth;
            place += '/';
            if (_document.OpenKind(i) == Json::value_t::array)
                place += std::to_string(_document.OpenMembers(i) - (innermost ? 0 : 1));
            else
                JsonPointer::AppendEscaped(place, innermost ? std::string_view(key) : _document.OpenKey(i + 1));
        }
        return place;
    }

    std::string_view _text;
    Document _document;
    // Per open container, outermost first: the hash set of an object's keys once it has many.
    std::vector<std::unique_ptr<std::unordered_set<std::string>>> _largeObjectKeys;
    std::string _key;  // of the value the innermost object receives next
};

// Plain text is read by the quick scanner; anything it leaves (a fault
// among them) by nlohmann's parser, from the start, into a fresh document.
template <class Document>
Document Parsed(std::string_view text) {
    {
        DocumentBuilder<Document> builder(text);
        if (PlainJsonScanner(text, builder).Scan()) return std::move(builder.Built());
    }
    DocumentBuilder<Document> builder(text);
    Json::sax_parse(text.begin(), text.end(), &builder);
    // nlohmann's parser takes a NUL byte for the end of the text, so a
    // value followed by "\0garbage" would pass; JSON allows no NUL at all.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw DataError(LineAndColumn(text, nul + 1), "bad JSON: a NUL byte, which JSON does not allow");
    return std::move(builder.Built());
}

}  // namespace

JsonTree JsonDocumentParser::ParseTree(std::string_view text) {
    if (text.size() > JsonTree::kMaxTextBytes)
        throw DataError("", DataFile::TooLarge(text.size(), JsonTree::kMaxTextBytes));
    return Parsed<JsonTree>(text);
}

Json JsonDocumentParser::Parse(std::string_view text) { return Parsed<JsonAssembler>(text).Take(); }

}  // namespace Kestrel::Engine
