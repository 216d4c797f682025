#pragma once

// The place in a JSON document that a reader's message names.

#include <cstddef>
#include <string>
#include <string_view>

namespace Kestrel::Engine {

// A JSON pointer (RFC 6901: "/nodes/0/name"; the whole document is "") as a
// reader walks the document. A child refers to its parent and is only spelt
// out when a message needs it, so walking costs no allocation; a child must
// not outlive its parent. Keep() makes a pointer that stands alone, for
// places remembered for later.
class JsonPointer {
public:
    JsonPointer() = default;

    JsonPointer operator/(std::string_view key) const { return JsonPointer(this, key, 0, Step::Key); }
    JsonPointer operator/(std::size_t index) const { return JsonPointer(this, {}, index, Step::Index); }

    // Spelt out in one string from the root down (one allocation, however deep).
    std::string Text() const {
        const JsonPointer* steps[kStepsSpeltAtOnce];
        std::size_t count = 0;
        const JsonPointer* root = this;
        for (; root->_step != Step::Root && count < kStepsSpeltAtOnce; root = root->_parent) steps[count++] = root;
        std::string path = root->_step == Step::Root ? root->_prefix : root->Text();
        path.reserve(path.size() + count * 8);
        while (count > 0) {
            const JsonPointer& step = *steps[--count];
            path += '/';
            if (step._step == Step::Index)
                path.append(std::to_string(step._index));
            else
                AppendEscaped(path, step._key);
        }
        return path;
    }
    JsonPointer Keep() const {
        JsonPointer kept;
        kept._prefix = Text();
        return kept;
    }

    // A key as a pointer step: '~' and '/' are the two characters that
    // would otherwise change the path.
    static void AppendEscaped(std::string& path, std::string_view key) {
        for (char c : key) {
            if (c == '~')
                path += "~0";
            else if (c == '/')
                path += "~1";
            else
                path += c;
        }
    }

private:
    enum class Step { Root, Key, Index };
    // Deeper pointers spell their upper part in a nested call.
    static constexpr std::size_t kStepsSpeltAtOnce = 64;

    JsonPointer(const JsonPointer* parent, std::string_view key, std::size_t index, Step step)
        : _parent(parent), _key(key), _index(index), _step(step) {}

    const JsonPointer* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    Step _step = Step::Root;
    std::string _prefix;  // the whole path of a kept pointer
};

}  // namespace Kestrel::Engine
