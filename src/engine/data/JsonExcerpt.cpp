#include "engine/data/JsonExcerpt.h"

#include <vector>

namespace Kestrel::Engine {

namespace {

constexpr const char* kEllipsis = "...";
constexpr std::size_t kEllipsisLength = 3;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A scalar as dump() writes it; a long string is dumped from a prefix only,
// which is all a shortened excerpt can show.
std::string ScalarText(const Json& value, std::size_t longest) {
    if (!value.is_string()) return value.dump();
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() <= longest) return value.dump();
    std::size_t cut = longest;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;
    return Json(text.substr(0, cut)).dump() + "...";  // longer than longest, so it is cut again below
}

}  // namespace

std::string ShortenedText(std::string text, std::size_t longest) {
    if (text.size() <= longest) return text;
    std::size_t cut = longest > kEllipsisLength ? longest - kEllipsisLength : 0;
    while (cut > 0 && IsContinuationByte(text[cut])) --cut;
    text.resize(cut);
    return text.append(kEllipsis);
}

std::string JsonExcerpt(const Json& value, std::size_t longest) {
    struct Open {
        const Json* container;
        Json::const_iterator next;
    };
    std::string text;
    std::vector<Open> open;
    auto begin = [&](const Json& item) {
        if (!item.is_structured()) {
            text += ScalarText(item, longest);
            return;
        }
        text += item.is_object() ? '{' : '[';
        open.push_back({&item, item.cbegin()});
    };
    begin(value);
    while (!open.empty() && text.size() <= longest) {
        Open& top = open.back();
        if (top.next == top.container->cend()) {
            text += top.container->is_object() ? '}' : ']';
            open.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) text += ',';
        const Json& item = *top.next;
        if (top.container->is_object()) text.append(ScalarText(Json(top.next.key()), longest)).append(1, ':');
        ++top.next;
        begin(item);  // may grow `open`: `top` is not used after this
    }
    return ShortenedText(std::move(text), longest);
}

}  // namespace Kestrel::Engine
