/*
 * Lets the player answer a share request by clipboard, mail or dismissal, and reports the answer
 * through the request's callback. An answer that goes through ends in Finish, which closes the
 * dialog before the callback runs. Opening another sheet first dismisses the one still open.
 */
#include "device/share/desktop_share_sheet.h"

#include "device/links/address.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"

namespace device {

using namespace engine;

void ShareDialog::OnCreate() {
    Object().KeepAcrossScenes();
    Input().CaptureBack(*this, [this] { Dismiss(); });
}

void ShareDialog::Copy() {
    Platform().writeClipboard(request_.text);
    Finish(ShareResult::Shared, "Clipboard");
}

void ShareDialog::Mail() {
    const std::string link = fmt::format("mailto:?subject={}&body={}", PercentEncoded(request_.subject),
                                         PercentEncoded(request_.text));
    // Whether the mail is sent is not ours to know. With no mail program, the sheet stays for another choice.
    if (links_.Open(link)) Finish(ShareResult::Unknown, "Mail");
}

void ShareDialog::Finish(ShareResult result, const std::string& target) {
    // A second answer finds the object inactive and stops here, so the callback runs at most once
    // for a dialog.
    if (!Object().IsActive()) return;
    Input().ReleaseBack(*this);
    Object().SetActive(false);
    Object().Destroy();
    if (request_.callback) request_.callback(result, target);
}

void DesktopShareSheet::Share(ShareRequest request) {
    if (open_) open_->Dismiss();
    // Logged before the request is moved into the dialog, since the move leaves its strings
    // unspecified.
    Log("Sharing \"{}\": {}", request.subject, request.text);
    Scenes().Active().AddObject("Share sheet", [&](GameObject& root) {
        open_ = root.Add<ShareDialog>(std::move(request), links_);
        build_(root, *open_);
    });
}

}  // namespace device
