/*
 * Shows a swallowed piece as a bulge that slides along the snake's spine while the head's clip
 * shows its meal.
 */
#include "board/obstacles/views/snake_view.h"

#include "board/obstacles/views/drawings.h"

namespace pellamora {
namespace {

/// The width, in world units, at which the bulge's picture joins the body.
constexpr float kBulgeNeck = 0.32f;
constexpr float kSmallestBulge = 0.6f;

}  // namespace

SnakeView::SnakeView(Curve spine, Animator& head, GameObject& bulge)
    : spine_(std::move(spine)), head_(head), bulge_(bulge) {}

void SnakeView::OnLateUpdate() {
    bulge_->SetActive(head_->ClipName() == "Swallow" && head_->IsPartShown("meal"));
    if (bulge_->IsActive()) PlaceBulge(head_->PartTransform("meal").origin.x / 100);
}

void SnakeView::PlaceBulge(float along) {
    // A width of 0.16 gives 0.5, which is raised to 0.6 so that the bulge still shows in a thin
    // tail.
    const float girth = std::max(SnakeWidthAt(along) / kBulgeNeck, kSmallestBulge);
    bulge_->transform.position = Vec3(spine_.At(along), 0);
    bulge_->transform.rotation = spine_.HeadingAt(along);
    bulge_->transform.scale = {0.8f, girth * 0.92f};
}

}  // namespace pellamora
