#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Kestrel::Engine {

// The place in a document (a JSON pointer, RFC 6901) as the loader walks
// it, shown with a leading '#' so the document root reads "#". A child
// refers to its parent and is only spelt out when a message needs it, so
// walking costs no allocation; a child must not outlive its parent. Keep()
// makes a pointer that stands alone, for places remembered for later.
class JsonPointer {
public:
    JsonPointer() = default;

    JsonPointer operator/(std::string_view key) const { return JsonPointer(this, key, 0, Step::Key); }
    JsonPointer operator/(std::size_t index) const { return JsonPointer(this, {}, index, Step::Index); }

    std::string Text() const { return std::string(1, '#').append(Path()); }
    JsonPointer Keep() const {
        JsonPointer kept;
        kept._prefix = Path();
        return kept;
    }

private:
    enum class Step { Root, Key, Index };

    JsonPointer(const JsonPointer* parent, std::string_view key, std::size_t index, Step step)
        : _parent(parent), _key(key), _index(index), _step(step) {}

    std::string Path() const {
        if (_step == Step::Root) return _prefix;
        std::string path = _parent->Path();
        path += '/';
        if (_step == Step::Index) return path + std::to_string(_index);
        for (char c : _key) {
            if (c == '~')
                path += "~0";
            else if (c == '/')
                path += "~1";
            else
                path += c;
        }
        return path;
    }

    const JsonPointer* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    Step _step = Step::Root;
    std::string _prefix;  // the whole path of a kept pointer
};

}  // namespace Kestrel::Engine
