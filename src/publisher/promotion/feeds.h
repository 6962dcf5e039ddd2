#pragma once

// The publisher's two XML files and their records. A link in them may be relative to the file's own address,
// `base`, so that a site works on any host.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellamora {

/// An app that the popup promotes.
struct MorvexXmlContent {
    int id = 0;
    /// Also the name of its picture's file.
    std::string DisplayName;
    std::string ShortDesc;
    std::string LongDesc;
    std::string ButtonText;
    std::string IconLink;
    std::string BigBanner;
    std::string AppLink;
    std::string InstallButtonColor;
    std::string InstallTextColor;
};

namespace WendralPlugin {

/// An app on the more-apps button or, with only its two links, an icon.
struct XmlContent {
    int priority = 0;
    float scale = 0;
    std::string align;
    std::string buttonDownloadLink;
    std::string buttonClickLink;

    std::string ToString() const;
};

struct XmlContentBottom {
    std::string buttonDownloadLink;
    std::string buttonClickLink;

    std::string ToString() const;
};

}  // namespace WendralPlugin

namespace promotion {

/// The node right after the root's start tag.
struct FirstNode {
    /// Empty unless it is an element.
    std::string name;
    std::string text;
};

/// None when the file does not even start as XML.
std::optional<FirstNode> ReadFirstNode(std::string_view xml);
bool IsWellFormed(std::string_view xml);

// None, with a line in the log, when the file is malformed or one of its entries is unreadable.
std::optional<std::vector<MorvexXmlContent>> ReadPopupApps(std::string_view xml, const std::string& base);
std::optional<std::vector<WendralPlugin::XmlContent>> ReadIcons(std::string_view xml,
                                                                const std::string& base);
std::optional<std::vector<WendralPlugin::XmlContent>> ReadButtons(std::string_view xml,
                                                                  const std::string& base);

}  // namespace promotion
}  // namespace pellamora
