#include "device/review/desktop_review.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/visual.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace device {
namespace {

using namespace engine;

constexpr std::string_view kAcceptedKey = "ReviewAccepted";
/// Long enough for the winner to see the celebration first.
constexpr float kRequestSeconds = 2.5f;
/// Far enough to the side that nothing of the prompt is on screen.
constexpr float kOffStage = 4000;

std::shared_ptr<const ReviewOperation> Ended(ReviewErrorCode error) {
    return std::make_shared<ReviewOperation>(ReviewOperation{true, error});
}

}  // namespace

void ReviewDialog::Show(GameObject& stage) {
    shown_ = true;
    Object().KeepAcrossScenes();
    Input().CaptureBack(*this, [this] { Answer(false); });
    stage.transform.position = {};
    // Again, so that it arrives as it did off stage.
    stage.SetActive(false);
    stage.SetActive(true);
}

void ReviewDialog::Answer(bool accepted) {
    if (!shown_ || !Object().IsActive()) return;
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
        store_.BuildOffStage();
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

bool DesktopReview::WillPrompt() const {
    return Prefs().GetInt(kAcceptedKey) == 0 && !prompted_;
}

// Off to the side of the screen, where the prompt's pictures are readied in the frames' spare time.
void DesktopReview::BuildOffStage() {
    if (!WillPrompt() || waiting_) return;
    Scenes().Active().AddObject("Review prompt", [this](GameObject& root) {
        root.Add<Canvas>();
        GameObject& stage = root.AddChild("Stage");
        stage.transform = {.position = {kOffStage, 0, 0}, .size = Platform().CanvasSize()};
        waiting_ = root.Add<ReviewDialog>();
        stage_ = stage;
        build_(stage, *waiting_);
    });
}

std::shared_ptr<const ReviewOperation> DesktopReview::Prompt() {
    if (!WillPrompt()) return Ended(ReviewErrorCode::NoError);
    // Unless it is still waiting: the scene it was readied in may have gone.
    BuildOffStage();
    prompted_ = true;
    ReviewDialog& dialog = *std::exchange(waiting_, nullptr);
    const auto operation = std::make_shared<ReviewOperation>();
    dialog.answered.Subscribe(*this, [this, operation](bool accepted) {
        if (accepted && links_.Open(storeLink_)) Prefs().SetInt(kAcceptedKey, 1);
        operation->isDone = true;
    });
    dialog.Show(*stage_);
    return operation;
}

}  // namespace device
