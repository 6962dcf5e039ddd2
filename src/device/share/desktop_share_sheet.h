#pragma once

#include "device/links/link_opener.h"
#include "device/share/share_sheet.h"
#include "engine/scene/game_object.h"

namespace device {

/// The open sheet. Its view calls one of the three answers.
class ShareDialog final : public engine::Component {
public:
    ShareDialog(ShareRequest request, ILinkOpener& links) : request_(std::move(request)), links_(links) {}

    const ShareRequest& Request() const { return request_; }
    void Copy();
    void Mail();
    void Dismiss() { Finish(ShareResult::NotShared, ""); }

protected:
    void OnCreate() override;

private:
    void Finish(ShareResult result, const std::string& target);

    ShareRequest request_;
    ILinkOpener& links_;
};

/// A desktop has no apps to share with, so its sheet offers the clipboard and mail.
class DesktopShareSheet final : public IShareSheet {
public:
    using Builder = std::function<void(engine::GameObject& root, ShareDialog&)>;

    DesktopShareSheet(Builder build, ILinkOpener& links) : build_(std::move(build)), links_(links) {}

    /// A sheet that is still open counts as dismissed.
    void Share(ShareRequest request) override;
    bool TargetExists(std::string_view) const override { return false; }

private:
    Builder build_;
    ILinkOpener& links_;
    engine::Handle<ShareDialog> open_;
};

}  // namespace device
