#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Kestrel::Engine {

// Builds JSON pointers (RFC 6901) as the loader walks a document; shown with
// a leading '#' so the document root reads "#".
class JsonPointer {
public:
    JsonPointer() = default;

    JsonPointer operator/(std::string_view key) const {
        JsonPointer child = *this;
        child._text += '/';
        for (char c : key) {
            if (c == '~')
                child._text += "~0";
            else if (c == '/')
                child._text += "~1";
            else
                child._text += c;
        }
        return child;
    }
    JsonPointer operator/(std::size_t index) const { return *this / std::string_view(std::to_string(index)); }

    std::string Text() const { return "#" + _text; }

private:
    std::string _text;
};

}  // namespace Kestrel::Engine
