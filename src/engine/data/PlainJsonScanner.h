#pragma once

// A quick reader of the plain JSON content files are made of, leaving everything else to nlohmann's parser.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Kestrel::Engine {

// Feeds a handler of nlohmann's SAX events the events of a text, as long as
// the text is plain JSON: strings of printable ASCII with at most the short
// escapes (\" \\ \/ \b \f \n \r \t), numbers their kind holds. That is what
// scene, template and level files are; this reads them without nlohmann's
// lexer, which keeps two copies of every character it reads (one for its
// messages; bench/README.md). Scan() answers false at the first thing it does
// not take on, a fault or merely something unusual (a \u escape, a byte past
// ASCII, a number too large): the caller then parses the whole text again
// with nlohmann's parser, which tells a fault the usual way. What it does
// take on, nlohmann reads to the same events. The handler's exceptions pass
// through. Without recursion: nesting depth costs heap, never stack.
template <class Handler>
class PlainJsonScanner {
public:
    PlainJsonScanner(std::string_view text, Handler& handler) : _text(text), _handler(handler) {}

    bool Scan() {
        std::vector<char> open;  // '{' or '[' of each container not yet closed
        bool keyNext = false;
        for (;;) {
            SkipSpace();
            if (keyNext) {
                if (!At('"') || !String(_key)) return false;
                SkipSpace();
                if (!At(':')) return false;
                ++_at;
                _handler.key(_key);
                SkipSpace();
                keyNext = false;
            }
            if (At('{') || At('[')) {
                const char bracket = _text[_at++];
                bracket == '{' ? _handler.start_object(kUnknownSize) : _handler.start_array(kUnknownSize);
                SkipSpace();
                if (!At(bracket == '{' ? '}' : ']')) {
                    open.push_back(bracket);
                    keyNext = bracket == '{';
                    continue;
                }
                ++_at;
                bracket == '{' ? _handler.end_object() : _handler.end_array();
            } else if (!Scalar()) {
                return false;
            }
            // After a value: the containers it ends, then the next member.
            for (;;) {
                SkipSpace();
                if (open.empty()) return _at == _text.size();
                if (At(',')) {
                    ++_at;
                    keyNext = open.back() == '{';
                    break;
                }
                if (!At(open.back() == '{' ? '}' : ']')) return false;
                ++_at;
                open.back() == '{' ? _handler.end_object() : _handler.end_array();
                open.pop_back();
            }
        }
    }

private:
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);

    bool At(char c) const { return _at < _text.size() && _text[_at] == c; }
    bool AtDigit() const { return _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9'; }
    void SkipDigits() {
        while (AtDigit()) ++_at;
    }

    void SkipSpace() {
        for (; _at < _text.size(); ++_at) {
            const char c = _text[_at];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        }
    }

    bool Scalar() {
        if (At('"')) {
            if (!String(_value)) return false;
            _handler.string(_value);
            return true;
        }
        for (const bool truth : {true, false}) {
            if (Word(truth ? "true" : "false")) {
                _handler.boolean(truth);
                return true;
            }
        }
        if (Word("null")) {
            _handler.null();
            return true;
        }
        return Number();
    }

    bool Word(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) return false;
        _at += word.size();
        return true;
    }

    // At the opening quote.
    bool String(std::string& out) {
        out.clear();
        std::size_t start = ++_at;
        for (; _at < _text.size(); ++_at) {
            const auto c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') {
                out.append(_text.substr(start, _at - start));
                ++_at;
                return true;
            }
            if (c < 0x20 || c >= 0x80) return false;
            if (c != '\\') continue;
            out.append(_text.substr(start, _at - start));
            if (++_at == _text.size()) return false;
            switch (_text[_at]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                default: return false;
            }
            start = _at + 1;
        }
        return false;
    }

    // Kinds as nlohmann gives them: a negative integer is a number_integer,
    // any other a number_unsigned, one its kind does not hold a number_float.
    bool Number() {
        const std::size_t start = _at;
        const bool negative = At('-');
        if (negative) ++_at;
        if (At('0')) {
            ++_at;
        } else {
            if (!AtDigit()) return false;
            SkipDigits();
        }
        bool integral = true;
        if (At('.')) {
            integral = false;
            ++_at;
            if (!AtDigit()) return false;
            SkipDigits();
        }
        if (At('e') || At('E')) {
            integral = false;
            ++_at;
            if (At('+') || At('-')) ++_at;
            if (!AtDigit()) return false;
            SkipDigits();
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        if (integral && negative) {
            std::int64_t value = 0;
            if (const auto read = std::from_chars(first, last, value); read.ec == std::errc() && read.ptr == last) {
                _handler.number_integer(value);
                return true;
            }
        } else if (integral) {
            std::uint64_t value = 0;
            if (const auto read = std::from_chars(first, last, value); read.ec == std::errc() && read.ptr == last) {
                _handler.number_unsigned(value);
                return true;
            }
        }
        double value = 0;
        const auto read = std::from_chars(first, last, value);
        if (read.ec != std::errc() || read.ptr != last || !std::isfinite(value)) return false;
        _value.assign(first, last);
        _handler.number_float(value, _value);
        return true;
    }

    std::string_view _text;
    Handler& _handler;
    std::size_t _at = 0;
    std::string _key;
    std::string _value;
};

}  // namespace Kestrel::Engine
