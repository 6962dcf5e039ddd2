/*
 * Shows a downloaded web page with the game's own widgets, as a column of words, pictures and
 * buttons. BuildWebPanel must run first: it makes the fixed frame and leaves a WebPanel component
 * on the root with handles to the parts that change. ShowWebPage finds that component and can then
 * be called for each new page or state, replacing the old content as a whole. Taps on links and on
 * the close button go to the plugin, which decides what comes next.
 */
#include "device/links/address.h"
#include "engine/platform/platform.h"
#include "publisher/promotion/downloads.h"
#include "publisher/views/device_views.h"
#include "publisher/views/pieces.h"

namespace pellamora::publisher {
namespace {

using namespace kit;
using device::WebPage;
using Block = WebPage::Block;

constexpr float kColumnWidth = 860;
constexpr float kTallestPicture = 700;
constexpr float kSmallestFramed = 400;
/// Design pixels to a pixel of the page.
constexpr float kPageZoom = 1.3f;

/// The parts of the panel that change with the page.
class WebPanel final : public Component {
public:
    Handle<Text> title;
    Handle<Text> host;
    Handle<GameObject> paper;
    // Empty until the first page is shown; replaced with each page after that.
    Handle<GameObject> content;
};

void AddWords(GameObject& column, const std::string& words, TextStyle style) {
    style.wraps = true;
    // The label is made without a size, because its height is known only once its text can be
    // measured at the column's width. Wrapping has to be switched on before that.
    Text& label = Label(column, words, {}, style);
    label.Object().transform.size = {kColumnWidth, label.PreferredSize(kColumnWidth).y + 8};
}

/// Returns its button, if it is a link.
Button* AddPicture(GameObject& column, const Block& block, const std::string& id) {
    const Sprite picture = promotion::DecodePicture(block.bytes);
    // A picture that cannot be decoded adds nothing to the column, and its link, if any, goes with
    // it.
    if (!picture) return nullptr;
    const Vec2 room = Vec2(kColumnWidth, kTallestPicture) / picture.Size();
    // The smallest factor wins, so the picture keeps its proportions and fits both limits. One of
    // 1000 x 1000 gets min(0.86, 0.7, 1.3) and becomes 700 x 700; one of 200 x 100 is held to 1.3
    // and becomes 260 x 130, small enough to go unframed.
    const Transform place = Sized(picture.Size() * std::min({room.x, room.y, kPageZoom}));
    Button* button = block.link.empty() ? nullptr : &BareButton(column, id, place);
    GameObject& box = button ? *button->face : Box(column, "Picture", place);
    // A small one is an icon, with an edge of its own.
    if (std::min(place.size.x, place.size.y) < kSmallestFramed)
        box.Add<Image>(picture);
    else
        FramedPicture(box, picture, Fill(), kNight).fit = Image::Fit::Stretch;
    return button;
}

void AddBlocks(GameObject& column, const WebPage& page, device::WendralPlugin& plugin) {
    int links = 0;
    for (const Block& block : page.blocks) {
        // Counted for each block with a link, even if its picture then fails to decode, so the
        // numbers follow the page and not what is visible. The first is "WebLink:1".
        const std::string id = block.link.empty() ? "" : fmt::format("WebLink:{}", ++links);
        Button* button = nullptr;
        if (block.kind == Block::Kind::Picture) {
            button = AddPicture(column, block, id);
        } else if (!block.link.empty()) {
            // Any block with a link that is not a picture becomes a button, headings included. A
            // green star marks a link to another host, a blue arrow one within the same host.
            const bool leavesSite = device::HostOf(block.link) != device::HostOf(page.address);
            button = &TextButton(column, id, block.content, leavesSite ? "star" : "next", Sized({720, 130}),
                                 leavesSite ? kGreen : kBlue);
        } else {
            AddWords(column, block.content,
                     block.kind == Block::Kind::Heading ? Outlined(64, kPurple) : Ink(38));
        }
        if (button) button->OnClick(plugin, &device::WendralPlugin::FollowLink, block.link);
    }
}

void AddNotice(GameObject& content, std::string notice, std::string_view clip) {
    Mascot(content, "characters/snow", "blue", clip, At(kCentre, {0, -40}), 1.3f);
    Label(content, std::move(notice), At(kCentre, {0, -160}, {800, 160}), Ink(46));
}

}  // namespace

void BuildWebPanel(GameObject& root, int pixelShift, device::WendralPlugin& plugin) {
    Modal(root, {layer::Overlay});
    auto& panel = root.Add<WebPanel>();
    // The shift arrives in screen pixels and is converted to design units, in which the frame is
    // laid out.
    const float shift = static_cast<float>(pixelShift) / Platform().ScreenScale();
    // The frame loses `shift` in height and sinks by half of it, so its top edge drops by the full
    // shift while the bottom edge stays 50 above the screen's. A shift of 120 makes it 120 shorter
    // and moves its centre down by 60.
    GameObject& frame = Box(root, "Frame",
                            {.position = {0, -shift / 2, 0},
                             .anchorMin = kBottom,
                             .anchorMax = kTop,
                             .size = {1020, -100 - shift}});
    frame.Add<PopIn>();
    // The paper starts 110 below the frame's top but the bar is 172 high, so the bar overlaps it
    // by 62. The page's top inset of 64 in ShowWebPage keeps the content clear of that.
    panel.paper = Panel(frame, "Paper", Inset(0, 110, 0, 0), kBlue);

    GameObject& bar = Shape(frame, "Bar", At(kTop, {0, -86}, {1040, 172}), shapes::Plate(kBlue, 56)).Object();
    Icon(bar, "globe", At(kLeft, {86, 4}, {96, 96}), kBlue);
    panel.title = Label(bar, "", Inset(160, 14, 160, 72), Outlined(50, kBlue));
    panel.host = Label(bar, "", Inset(160, 98, 160, 26), {.size = 28, .color = kCream.light});
    CloseButton(bar, "ClosePromotion", At(kRight, {-88, 4})).OnClick(plugin, &device::WendralPlugin::Leave);
}

void ShowWebPage(GameObject& root, const WebPage& page, device::WendralPlugin& plugin) {
    WebPanel& panel = *root.Get<WebPanel>();
    // Title and host are set before the state is looked at, so they also stand above the loading
    // and failure notices.
    panel.title->text = page.title;
    panel.host->text = device::HostOf(page.address);
    // There is no old page on the first call, hence the check; later the old one must go before
    // its successor takes the same place.
    if (panel.content) panel.content->Destroy();

    panel.content = panel.paper->AddChild("Page", [&](GameObject& content) {
        content.transform = Inset(36, 64, 36, 44);
        if (page.state == WebPage::State::Loading) return AddNotice(content, Tr("Loading…"), "Walk_Front");
        if (page.state == WebPage::State::Failed)
            return AddNotice(content, Tr("This page cannot be shown."), "Idle_Front");
        AddBlocks(*List(content, "Blocks", Fill(), 28).content, page, plugin);
    });
}

}  // namespace pellamora::publisher
