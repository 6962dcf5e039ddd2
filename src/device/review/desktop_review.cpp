#include "device/review/desktop_review.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace device {
namespace {

using namespace engine;

constexpr std::string_view kAcceptedKey = "ReviewAccepted";
/// Long enough for the winner to see the celebration first.
constexpr float kRequestSeconds = 2.5f;

std::shared_ptr<const ReviewOperation> Ended(ReviewErrorCode error) {
    return std::make_shared<ReviewOperation>(ReviewOperation{true, error});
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

class DesktopReview::Manager final : public IReviewManager, public Tracked {
public:
    explicit Manager(DesktopReview& store) : store_(store) {}

    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
        if (!Platform().IsReachable()) return Ended(ReviewErrorCode::ErrorRequestingFlow);
        const auto request = std::make_shared<ReviewOperation>();
        const auto answer = [this, request] {
            *request = {.isDone = true, .result = {openTicket_ = ++issued_}};
        };
        Tweens().Run(*this, {.seconds = kRequestSeconds, .realTime = true, .onEnd = answer});
        return request;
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
    if (Prefs().GetInt(kAcceptedKey) != 0 || std::exchange(prompted_, true))
        return Ended(ReviewErrorCode::NoError);

    const auto operation = std::make_shared<ReviewOperation>();
    Scenes().Active().AddObject("Review prompt", [&](GameObject& root) {
        auto& dialog = root.Add<ReviewDialog>();
        dialog.answered.Subscribe(*this, [this, operation](bool accepted) {
            if (accepted && links_.Open(storeLink_)) Prefs().SetInt(kAcceptedKey, 1);
            operation->isDone = true;
        });
        build_(root, dialog);
    });
    return operation;
}

}  // namespace device
