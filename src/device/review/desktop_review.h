#pragma once

#include <functional>
#include <string>

#include "device/links/link_opener.h"
#include "device/review/review_service.h"
#include "engine/base/event.h"
#include "engine/scene/game_object.h"

namespace device {

/// The prompt. It waits off stage while the store is asked, so that its pictures are ready when it comes on.
/// Its view calls Answer.
class ReviewDialog final : public engine::Component {
public:
    engine::Event<bool> answered;

    /// `stage` is the part of the prompt that waited off stage.
    void Show(engine::GameObject& stage);
    void Answer(bool accepted);

private:
    bool shown_ = false;
};

/// A prompt that leads to the store page. Like a store's, it shows rarely: at most once in a run, and never
/// again once it was accepted.
class DesktopReview final : public IReviewService, public engine::Tracked {
public:
    using Builder = std::function<void(engine::GameObject& root, ReviewDialog&)>;

    DesktopReview(Builder build, ILinkOpener& links, std::string storeLink)
        : build_(std::move(build)), links_(links), storeLink_(std::move(storeLink)) {}

    std::unique_ptr<IReviewManager> MakeManager() override;

private:
    class Manager;

    bool WillPrompt() const;
    void BuildOffStage();
    std::shared_ptr<const ReviewOperation> Prompt();

    Builder build_;
    ILinkOpener& links_;
    std::string storeLink_;
    bool prompted_ = false;
    engine::Handle<ReviewDialog> waiting_;
    engine::Handle<engine::GameObject> stage_;
};

}  // namespace device
