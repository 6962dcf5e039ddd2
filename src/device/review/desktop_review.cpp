#include "device/review/desktop_review.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace device {
namespace {

using namespace engine;

constexpr std::string_view kAcceptedKey = "ReviewAccepted";

std::shared_ptr<const ReviewOperation> Ended(ReviewErrorCode error, ReviewInfo info = {}) {
    return std::make_shared<ReviewOperation>(ReviewOperation{true, error, info});
}

}  // namespace

void ReviewDialog::OnCreate() {
    Object().KeepAcrossScenes();
    Input().CaptureBack(*this, [this] { Answer(false); });
}

void ReviewDialog::Answer(bool accepted) {
    if (!Object().IsActive()) return;
    Input().ReleaseBack(*this);
    Object().SetActive(false);
    Object().Destroy();
    answered.Raise(accepted);
}

class DesktopReview::Manager final : public IReviewManager {
public:
    explicit Manager(DesktopReview& store) : store_(store) {}

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
        if (!Platform().IsReachable()) return Ended(ReviewErrorCode::ErrorRequestingFlow);
        openTicket_ = ++issued_;
        return Ended(ReviewErrorCode::NoError, {openTicket_});
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewInfo info) override {
        if (info.ticket == 0 || info.ticket != openTicket_) return Ended(ReviewErrorCode::ErrorLaunchingFlow);
        openTicket_ = 0;
        return store_.Prompt();
    }

private:
    DesktopReview& store_;
    int issued_ = 0;
    int openTicket_ = 0;
};

std::unique_ptr<IReviewManager> DesktopReview::MakeManager() {
    return std::make_unique<Manager>(*this);
}

std::shared_ptr<const ReviewOperation> DesktopReview::Prompt() {
    if (std::exchange(prompted_, true) || Prefs().GetInt(kAcceptedKey) != 0)
        return Ended(ReviewErrorCode::NoError);

    const auto operation = std::make_shared<ReviewOperation>();
    Scenes().Active().AddObject("Review prompt", [&](GameObject& root) {
        ReviewDialog& dialog = root.Add<ReviewDialog>();
        dialog.answered.Subscribe(*this, [this, operation](bool accepted) {
            if (accepted && links_.Open(storeLink_)) Prefs().SetInt(kAcceptedKey, 1);
            operation->isDone = true;
        });
        build_(root, dialog);
    });
    return operation;
}

}  // namespace device
