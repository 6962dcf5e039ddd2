/*
 * Turns HTML into a flat list of headings, text and pictures, without building a tree. Reader
 * walks the bytes once: text gathers in a buffer, and a tag that is not inline flushes it as a
 * block with the kind and link then in force. The helpers consume a string_view from its front, so
 * what is still unread is whatever the view holds. An unclosed quote, comment or script runs to
 * the end of the page.
 */
#include "device/webview/page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <utility>

#include "device/links/address.h"
#include "engine/base/utf8.h"

namespace device {
namespace {

using Kind = WebPage::Block::Kind;

constexpr std::size_t kMaxBlocks = 120;
constexpr std::size_t kMaxTextBytes = 1500;
constexpr std::string_view kBlanks = " \t\r\n\f";

/// Every other element begins and ends a block.
constexpr std::array kInlineElements{"b", "i", "em", "strong", "span", "small", "u", "code", "sub", "sup"};

/// Removes and returns the start of `text`, up to the first of `stops`.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void Skip(std::string_view& text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string Utf8Of(unsigned code) {
    if (code < ' ' || code > 0x10ffff) return " ";
    if (code < 0x80) return {static_cast<char>(code)};
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The lead byte. For U+20AC two bytes follow: 0xff80 >> 2 ends in 0xe0, and the code's top
    // bits, 2, make it 0xe2; the loop then adds 0x82 and 0xac.
    std::string bytes{static_cast<char>(0xff80 >> following | code >> 6 * following)};
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        bytes += static_cast<char>(0x80 | (code >> shift & 0x3f));
    return bytes;
}

/// What "&name;" stands for; empty when we do not know it.
std::string Entity(std::string_view name) {
    static const std::map<std::string_view, std::string> named{
        {"amp", "&"},  {"lt", "<"},   {"gt", ">"},    {"quot", "\""}, {"apos", "'"},
        {"nbsp", " "}, {"copy", "©"}, {"ndash", "–"}, {"mdash", "—"}, {"hellip", "…"}};
    if (!name.starts_with('#')) return named.contains(name) ? named.at(name) : "";
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(hex ? 2 : 1);
    unsigned code = 0;
    // Digits that are missing or overflow leave the code at 0, which Utf8Of turns into a blank.
    std::from_chars(name.data(), name.data() + name.size(), code, hex ? 16 : 10);
    return Utf8Of(code);
}

std::string Unescaped(std::string_view text) {
    constexpr std::size_t kLongestEntity = 12;
    std::string plain;
    while (plain += TakeUntil(text, "&"), !text.empty()) {
        // The semicolon must be among the first 12 bytes, the ampersand included. Otherwise, or
        // when the name is unknown, the ampersand stays as plain text and reading goes on right
        // after it. What was decoded is not read again, so "&amp;lt;" gives "&lt;".
        const std::size_t end = text.substr(0, kLongestEntity).find(';');
        const std::string meaning = end == text.npos ? "" : Entity(text.substr(1, end - 1));
        plain += meaning.empty() ? "&" : meaning;
        text.remove_prefix(meaning.empty() ? 1 : end + 1);
    }
    return plain;
}

/// With single blanks between its words, and fit to be drawn.
std::string Tidied(std::string_view text) {
    std::string words;
    // The size is checked before each word, and each word is cut as well, so that text without
    // blanks stays bounded too.
    while (Skip(text, kBlanks), !text.empty() && words.size() < kMaxTextBytes) {
        if (!words.empty()) words += ' ';
        words += TakeUntil(text, kBlanks).substr(0, kMaxTextBytes);
    }
    return engine::utf8::SingleLine(words);
}

struct Tag {
    std::string name;
    bool closes = false;
    std::map<std::string, std::string> attributes;
};

std::string_view TakeAttributeValue(std::string_view& html) {
    Skip(html, " \t\r\n\f=");
    if (!html.starts_with('"') && !html.starts_with('\'')) return TakeUntil(html, " \t\r\n\f>");
    const std::string_view quote = html.substr(0, 1);
    html.remove_prefix(1);
    const std::string_view value = TakeUntil(html, quote);
    if (!html.empty()) html.remove_prefix(1);
    return value;
}

/// `html` starts just after the "<".
Tag TakeTag(std::string_view& html) {
    Tag tag{.closes = html.starts_with('/')};
    Skip(html, "/");
    tag.name = Lowered(TakeUntil(html, " \t\r\n\f/>"));
    // Each round consumes something, even at a stray "=": the name is then empty, and
    // TakeAttributeValue skips the sign. Of a repeated attribute, the last value stays.
    while (Skip(html, " \t\r\n\f/"), !html.empty() && !html.starts_with('>')) {
        const std::string name = Lowered(TakeUntil(html, " \t\r\n\f/>="));
        Skip(html, kBlanks);
        if (html.starts_with('=')) tag.attributes[name] = Unescaped(TakeAttributeValue(html));
    }
    if (!html.empty()) html.remove_prefix(1);
    return tag;
}

class Reader {
public:
    Reader(std::string_view html, const std::string& address) : html_(html) {
        page_ = {.state = WebPage::State::Ready, .address = address};
    }

    WebPage Read() {
        // Text is taken before the conditions are checked, so what follows the last tag still
        // reaches EndBlock. A "<" before a blank, as in "a < b", is kept as text.
        while (text_ += Unescaped(TakeUntil(html_, "<")),
               !html_.empty() && page_.blocks.size() < kMaxBlocks) {
            html_.remove_prefix(1);
            if (html_.starts_with("!--"))
                SkipPast("-->");
            else if (html_.find_first_of(kBlanks) == 0)
                text_ += '<';
            else
                Apply(TakeTag(html_));
        }
        EndBlock();
        return std::move(page_);
    }

private:
    void SkipPast(std::string_view end) {
        // Only the page's side is lowered, so `end` must be given in lower case. When it is not
        // found, the search yields the end of the page and nothing is left to read.
        const auto found =
            std::ranges::search(html_, end, {}, [](unsigned char c) { return std::tolower(c); });
        html_ = {found.end(), html_.end()};
    }

    void Apply(Tag tag) {
        if (std::ranges::find(kInlineElements, tag.name) != kInlineElements.end()) return;
        if (tag.name == "title" && tag.closes) page_.title = Tidied(std::exchange(text_, ""));
        // Must come before the kind and link change: the closing tag of a heading stores the
        // gathered words as a heading, and only then turns what follows into plain text.
        EndBlock();

        const bool isHeading =
            tag.name.size() == 2 && tag.name[0] == 'h' && tag.name[1] >= '1' && tag.name[1] <= '6';
        if (isHeading) kind_ = tag.closes ? Kind::Text : Kind::Heading;
        // A closing tag has no href, so it clears the link.
        if (tag.name == "a") link_ = AddressIn(tag, "href");
        if (const std::string source = AddressIn(tag, "src"); tag.name == "img" && IsWebAddress(source))
            page_.blocks.push_back({Kind::Picture, source, link_});
        // The content is skipped unread, since a "<" in a script would otherwise pass for a tag.
        // The second skip allows for blanks before the closing ">".
        if ((tag.name == "script" || tag.name == "style") && !tag.closes) {
            SkipPast("</" + tag.name);
            SkipPast(">");
        }
    }

    std::string AddressIn(const Tag& tag, const std::string& attribute) const {
        const auto value = tag.attributes.find(attribute);
        return value == tag.attributes.end() ? "" : ResolveLink(page_.address, value->second);
    }

    void EndBlock() {
        const std::string words = Tidied(std::exchange(text_, ""));
        if (!words.empty()) page_.blocks.push_back({kind_, words, link_});
    }

    std::string_view html_;
    WebPage page_;
    std::string text_;
    Kind kind_ = Kind::Text;
    std::string link_;
};

}  // namespace

WebPage ParsePage(std::string_view html, const std::string& address) {
    return Reader(html, address).Read();
}

}  // namespace device
