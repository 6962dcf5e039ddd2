/*
 * Feeds HTML text to ParsePage and compares the title and blocks that come out. Outline flattens
 * each block to one line, with a prefix for its kind and its link behind an arrow, so that a whole
 * page can be compared as a list.
 */
#include "device/webview/page.h"

#include <gmock/gmock.h>

namespace device {
namespace {

std::vector<std::string> Outline(const WebPage& page) {
    std::vector<std::string> lines;
    lines.reserve(page.blocks.size());
    for (const WebPage::Block& block : page.blocks) {
        // The array is indexed by the value of kind, so its order must match the enumerators:
        // heading, text, picture.
        lines.push_back(std::array{"# ", "", "picture "}[static_cast<int>(block.kind)] + block.content +
                        (block.link.empty() ? "" : " -> " + block.link));
    }
    return lines;
}

TEST(WebPage, KeepsHeadingsTextPicturesAndLinksAndNothingElse) {
    const WebPage page = ParsePage(R"(<!DOCTYPE html><title>Fish &amp; chips</title>
        <style>p { color: red }</style><SCRIPT>if (1 < 2) write("<p>no</p>")</ScRiPt>
        <H1>One <b>two</b></H1><!-- <p>no</p> --><p>1 < 2 &#233;&#x1F3B2; &unknown;
          next</p><img src="file:///etc/passwd"><a href='../b?x=1&amp;y=">'><img src=pic.png>Go</a>end)",
                                   "http://site.test/dir/a.html");
    EXPECT_EQ(page.title, "Fish & chips");
    // The quoted href runs on past its double quote and angle bracket, so only the start of each
    // link is compared. The picture with a file address yields no block.
    EXPECT_THAT(Outline(page),
                testing::ElementsAre(
                    "# One two", "1 < 2 é🎲 &unknown; next",
                    testing::StartsWith("picture http://site.test/dir/pic.png -> http://site.test/b?x=1&y="),
                    testing::StartsWith("Go -> http://site.test/b?x=1&y="), "end"));
}

TEST(WebPage, ABrokenOrHugePageIsCutDownToSize) {
    const std::string sample =
        "<a href=\"x\" = b='&#xd800;'>&#99999999999;\xff</a><!--x--><script>y</script>";
    // Cutting the sample at every length ends the input inside each tag, entity, comment and
    // script in turn.
    for (std::size_t length = 0; length <= sample.size(); ++length)
        EXPECT_LE(ParsePage(sample.substr(0, length), "http://site.test/").blocks.size(), 2);

    std::string huge;
    // The paragraphs are never closed and hold 800,000 letters in all, so both the number of
    // blocks and the text in each have to be limited.
    for (int count = 0; count < 200; ++count) huge += "<p>" + std::string(4000, 'x');
    const WebPage page = ParsePage(huge, "http://site.test/");
    EXPECT_LT(page.blocks.size(), 130);
    EXPECT_LE(page.blocks[0].content.size(), 3000);
}

}  // namespace
}  // namespace device
