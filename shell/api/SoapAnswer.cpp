/*
 * Turns the raw bytes of a reply into a document, or throws, and lets callers walk it by position.
 * The constructor settles the encoding, parses, then refuses a DTD or deep nesting, so a
 * `SoapAnswer` that exists has passed these checks. `SoapValue` is a handle on a node of that
 * document; `children` decides what counts as a child, and `operator[]` and `value` build on it.
 */
#include "shell/api/SoapAnswer.h"

#include "stage/Utf8.h"

#include <algorithm>
#include <sstream>

namespace shell {
namespace {

constexpr int kDeepest = 32;

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

bool hasLocalName(pugi::xml_node node, std::string_view wanted) {
    const std::string_view name = node.name();
    return name.substr(name.find(':') + 1) == wanted;
}

bool nestsWithin(pugi::xml_node node, int levels) {
    // The node itself uses up one level and the recursion ends at 0, so it goes no deeper than the
    // limit, however deep the answer is.
    return levels > 0 &&
           std::ranges::all_of(node, [levels](pugi::xml_node child) { return nestsWithin(child, levels - 1); });
}

bool isUtf16(std::string_view body) {
    // Without a byte order mark, the zero byte beside an ASCII character such as `<` gives UTF-16
    // away.
    return body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF") ||
           body.substr(0, 2).find('\0') != std::string::npos;
}

// What is neither UTF-16 nor UTF-8 is in one of the two western single-byte encodings, which this covers both.
std::string asUtf8(std::string body) {
    if (stage::utf8::encode(stage::utf8::decode(body)) == body)
        return body;
    constexpr std::u32string_view kFrom0x80 = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
    std::u32string points;
    for (const char letter : body) {
        const auto byte = static_cast<unsigned char>(letter);
        // Byte 0x93 takes entry 19, a left quote; 0xE9 lies outside the table and is already the
        // code point of é.
        points += byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : byte;
    }
    return stage::utf8::encode(points);
}

} // namespace

std::vector<SoapValue> SoapValue::children() const {
    std::vector<SoapValue> all;
    // Text that CDATA sections cut into pieces is one child, the same as its element's text.
    if (!node_.find_child(isElement))
        return text().empty() ? all : std::vector{*this};
    for (const pugi::xml_node child : node_) {
        if (isElement(child) || std::string_view(child.value()).find_first_not_of(" \t\r\n") != std::string::npos)
            all.emplace_back(child);
    }
    return all;
}

SoapValue SoapValue::operator[](std::size_t position) const {
    const std::vector<SoapValue> all = children();
    // An element with text only lists itself as its one child. Stepping into that would lead
    // nowhere, so it throws as for a missing child, while `value(0)` gives the text.
    if (position >= all.size() || all[position].node_ == node_)
        throw UnreadableAnswer();
    return all[position];
}

PlatformValue SoapValue::value(std::size_t position) const {
    const std::vector<SoapValue> all = children();
    return position < all.size() ? PlatformValue(all[position].text()) : std::nullopt;
}

std::string SoapValue::text() const {
    std::ostringstream text;
    text << node_.value();
    const bool markup = !node_.find_child(isElement).empty();
    for (const pugi::xml_node child : node_) {
        if (markup)
            child.print(text, "", pugi::format_raw);
        else
            text << child.value();
    }
    return text.str();
}

SoapAnswer::SoapAnswer(std::string body) {
    const bool wide = isUtf16(body);
    if (!wide)
        body = asUtf8(std::move(body));
    // pugixml drops a DTD unless told to keep it, and `isDtd` can only find what was kept.
    const auto options = pugi::parse_default | pugi::parse_doctype;
    const auto isDtd = [](pugi::xml_node node) { return node.type() == pugi::node_doctype; };
    // After `asUtf8` an encoding named in the XML declaration may no longer hold, so UTF-8 is
    // forced, not detected.
    if (!document_.load_buffer(body.data(), body.size(), options, wide ? pugi::encoding_auto : pugi::encoding_utf8) ||
        document_.find_child(isDtd) || !nestsWithin(document_, kDeepest))
        throw UnreadableAnswer();
}

bool SoapAnswer::isFault() const {
    const auto isBody = [](pugi::xml_node node) { return hasLocalName(node, "Body"); };
    return hasLocalName(document_.document_element().find_child(isBody).find_child(isElement), "Fault");
}

} // namespace shell
