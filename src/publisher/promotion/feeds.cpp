/*
 * Turns the publisher's XML into records, and gives up on the whole file when an entry it reads is
 * unusable. Each of the three list readers hands ReadAll an XPath and a function that converts one
 * entry. The helpers throw Unreadable for a missing or unusable value, and ReadAll catches it and
 * returns an empty optional. ReadFirstNode and IsWellFormed stand apart: they look at the document
 * without building records, and they log nothing. No state is kept between calls.
 */
#include "publisher/promotion/feeds.h"

#include <charconv>
#include <stdexcept>

#include <pugixml.hpp>

#include "device/links/address.h"
#include "engine/base/log.h"

namespace pellamora {
namespace WendralPlugin {

std::string XmlContent::ToString() const {
    return fmt::format("priority = {} scale = {} align = {} button = {} click = {}", priority, scale, align,
                       buttonDownloadLink, buttonClickLink);
}

std::string XmlContentBottom::ToString() const {
    return fmt::format("button = {} click = {}", buttonDownloadLink, buttonClickLink);
}

}  // namespace WendralPlugin

namespace promotion {
namespace {

using WendralPlugin::XmlContent;

/// A priority is a number of slots in a table, and every entry is a download.
constexpr int kMaxPriority = 1000;
constexpr std::size_t kMaxEntries = 100;

// Carries the reason from any helper up to ReadAll, which logs it. An exception of another type
// would pass through ReadAll to its caller.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins the text found at every depth below `node`, in document order: `<a>one<b>two</b></a>`
// gives "onetwo". The walk starts at the children, so a node that is itself text gives an empty
// string, as does a null node.
std::string InnerText(const pugi::xml_node& node) {
    struct Collector : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& each) override {
            if (each.type() == pugi::node_pcdata || each.type() == pugi::node_cdata) text += each.value();
            return true;
        }
        std::string text;
    } collector;
    // traverse is not const, so it runs on a copy; the copy is a mere handle to the same tree.
    pugi::xml_node(node).traverse(collector);
    return collector.text;
}

// A missing element is an error, an empty one is not: `<icon/>` gives an empty string.
std::string Child(const pugi::xml_node& entry, const char* name) {
    if (!entry.child(name)) throw Unreadable(fmt::format("an entry has no <{}>", name));
    return InnerText(entry.child(name));
}

std::string Attribute(const pugi::xml_node& entry, const char* name) {
    if (!entry.attribute(name)) throw Unreadable(fmt::format("an entry has no \"{}\"", name));
    return entry.attribute(name).value();
}

// For text that is all blanks, find_last_not_of gives npos, which plus 1 is 0, so the first erase
// clears everything and the second has nothing left to do.
std::string Trimmed(std::string text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    return text.erase(text.find_last_not_of(kBlanks) + 1).erase(0, text.find_first_not_of(kBlanks));
}

template <class Number>
Number NumberIn(const std::string& padded, Number least = std::numeric_limits<Number>::lowest(),
                Number most = std::numeric_limits<Number>::max()) {
    const std::string text = Trimmed(padded);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must take up the whole text: for "12px" `end` stops at the "p", and the text is
    // refused. from_chars also refuses a leading "+". The range test is written as a negation so
    // that a NaN, which fails every comparison, is refused too.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most))
        throw Unreadable(fmt::format("\"{:.20}\" is not a usable number", text));
    return number;
}

// A blank link stays blank, since by the usual rules for links an empty one would resolve to the
// base, the feed itself.
std::string Link(const std::string& text, const std::string& base) {
    const std::string link = Trimmed(text);
    return link.empty() ? "" : device::ResolveLink(base, link);
}

// Only the id and the two resolved links are trimmed; the other texts keep their padding. The
// fields are filled in the order written, so the log names the first one that is missing.
MorvexXmlContent AppOf(const pugi::xml_node& app, const std::string& base) {
    return {.id = NumberIn<int>(Child(app, "id")),
            .DisplayName = Child(app, "displayname"),
            .ShortDesc = Child(app, "shortdesc"),
            .LongDesc = Child(app, "longdesc"),
            .ButtonText = Child(app, "buttontext"),
            .IconLink = Link(Child(app, "icon"), base),
            .BigBanner = Child(app, "bigbanner1"),
            .AppLink = Link(Child(app, "applink"), base),
            .InstallButtonColor = Child(app, "installbtncolor"),
            .InstallTextColor = Child(app, "installtextcolor")};
}

XmlContent IconOf(const pugi::xml_node& entry, const std::string& base) {
    return {.buttonDownloadLink = Link(Attribute(entry, "Imagelink"), base),
            .buttonClickLink = Link(Attribute(entry, "ImageClicklink"), base)};
}

// Needs all that an icon needs, and three attributes more. A value out of range, such as a
// priority of 1001, rejects the whole file instead of being clamped.
XmlContent ButtonOf(const pugi::xml_node& entry, const std::string& base) {
    XmlContent button = IconOf(entry, base);
    button.priority = NumberIn(Attribute(entry, "priority"), 0, kMaxPriority);
    // At 1 it would all but fill the screen.
    button.scale = NumberIn(Attribute(entry, "scale"), 0.0f, 1.0f);
    button.align = Attribute(entry, "Align");
    return button;
}

template <class Entry>
std::optional<std::vector<Entry>> ReadAll(std::string_view xml, const std::string& base, const char* path,
                                          Entry (*entryOf)(const pugi::xml_node&, const std::string&)) try {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        throw Unreadable(result.description());
    pugi::xpath_node_set nodes = document.select_nodes(path);
    // An XPath result has no promised order; sorted, the entries follow the file, and the limit
    // below keeps the first ones.
    nodes.sort();
    std::vector<Entry> entries;
    for (const pugi::xpath_node& each : nodes) {
        // Entries past the limit are not even converted, so a fault in the 101st does not reject
        // the file.
        if (entries.size() < kMaxEntries) entries.push_back(entryOf(each.node(), base));
    }
    return entries;
} catch (const Unreadable& problem) {
    engine::LogWarning("Cannot read {}: {}", base, problem.what());
    return std::nullopt;
}

}  // namespace

std::optional<FirstNode> ReadFirstNode(std::string_view xml) {
    // Only the head counts, and what was read before an error stays in the document.
    pugi::xml_document document;
    // Blanks, comments and processing instructions are kept as nodes, so that first_child() is
    // truly what follows the start tag. In `<menu> <version>` that is the blank, and the name
    // comes out empty.
    document.load_buffer(xml.data(), xml.size(),
                         pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi);
    if (!document.document_element()) return std::nullopt;
    const pugi::xml_node node = document.document_element().first_child();
    return FirstNode{node.type() == pugi::node_element ? node.name() : "", InnerText(node)};
}

bool IsWellFormed(std::string_view xml) {
    return pugi::xml_document().load_buffer(xml.data(), xml.size());
}

// Matches at any depth, unlike the paths of the other two readers, which need LOAD as the root. A
// well-formed file without a match gives an empty list, not none.
std::optional<std::vector<MorvexXmlContent>> ReadPopupApps(std::string_view xml, const std::string& base) {
    return ReadAll(xml, base, "//menu/app", AppOf);
}

std::optional<std::vector<XmlContent>> ReadIcons(std::string_view xml, const std::string& base) {
    return ReadAll(xml, base, "LOAD/Icon/Bottom", IconOf);
}

std::optional<std::vector<XmlContent>> ReadButtons(std::string_view xml, const std::string& base) {
    return ReadAll(xml, base, "LOAD/Img", ButtonOf);
}

}  // namespace promotion
}  // namespace pellamora
