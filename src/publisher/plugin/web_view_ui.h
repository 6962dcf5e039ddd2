#pragma once

#include "core/prelude.h"

namespace pellamora::WendralPlugin {

/// A stand-by for the web view within the engine: a bare panel on the object "Canvas", hidden until it is
/// opened.
class WebViewUI final : public Component {
public:
    Event<bool> webViewClosed;

    void CreateButtonStrip();
    /// On the strip.
    void CreateCloseButton();
    void OpenWebView() { panel_->SetActive(true); }
    void CloseWebView() { webViewClose_ = true; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<GameObject> panel_;
    Handle<GameObject> strip_;
    bool webViewClose_ = false;
};

}  // namespace pellamora::WendralPlugin
