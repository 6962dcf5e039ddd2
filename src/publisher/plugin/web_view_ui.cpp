/*
 * Builds a hidden panel whose closing is carried out and reported at the next update. The strip
 * needs the panel and the close button needs the strip, so they must be created in that order.
 */
#include "publisher/plugin/web_view_ui.h"

#include "ui/kit/widgets.h"

namespace pellamora::WendralPlugin {
namespace {

using namespace kit;

constexpr float kStripHeight = 50;

}  // namespace

void WebViewUI::OnCreate() {
    GameObject* canvas = Scenes().Find("Canvas");
    if (!canvas) {
        LogError("WebViewUI needs an object named \"Canvas\"");
        // panel_ stays empty here, so the strip cannot be built nor the panel opened.
        return SetEnabled(false);
    }
    panel_ = Box(*canvas, "WebPanel", Fill());
    panel_->Add<Image>(Color{0, 1, 1, 1});
    panel_->SetActive(false);
}

void WebViewUI::CreateButtonStrip() {
    // A width of 0 adds nothing to the span between the anchors, so the strip is as wide as the
    // panel.
    strip_ = Box(*panel_, "ButtonStrip",
                 {.anchorMin = kTopLeft, .anchorMax = kTopRight, .pivot = kTop, .size = {0, kStripHeight}});
    strip_->Add<Image>(kBlack);
    panel_->SetActive(false);
}

void WebViewUI::CreateCloseButton() {
    GameObject& close =
        Box(*strip_, "CloseButton",
            {.anchorMin = kTopLeft, .anchorMax = kTopLeft, .pivot = kTopLeft, .size = {100, 100}});
    close.Add<Image>();
    close.Add<Button>().OnClick(*this, &WebViewUI::CloseWebView);
}

void WebViewUI::OnUpdate() {
    // Several close requests before an update raise one event.
    if (!std::exchange(webViewClose_, false)) return;
    panel_->SetActive(false);
    webViewClosed.Raise(true);
}

}  // namespace pellamora::WendralPlugin
