#include "board/obstacles/views/snake_view.h"

#include "board/obstacles/views/drawings.h"

namespace pellamora {
namespace {

/// Over the cell numbers, and still behind the pieces.
constexpr int kBitingOrder = -60;
/// The width, in world units, at which the bulge's picture joins the body.
constexpr float kBulgeNeck = 0.32f;
constexpr float kSmallestBulge = 0.6f;

}  // namespace

SnakeView::SnakeView(Curve spine, Animator& head, GameObject& bulge)
    : spine_(std::move(spine)), head_(head), bulge_(bulge), restingOrder_(head.sorting.order) {}

void SnakeView::OnLateUpdate() {
    const bool resting = head_->ClipName() == "Idle";
    head_->sorting.order = resting ? restingOrder_ : kBitingOrder;
    bulge_->SetActive(!resting && head_->IsPartShown("meal"));
    if (bulge_->IsActive()) PlaceBulge(head_->PartTransform("meal").origin.x / 100);
}

void SnakeView::PlaceBulge(float along) {
    const float girth = std::max(SnakeWidthAt(along) / kBulgeNeck, kSmallestBulge);
    bulge_->transform.position = Vec3(spine_.At(along), 0);
    bulge_->transform.rotation = spine_.HeadingAt(along);
    bulge_->transform.scale = {0.8f, girth * 0.92f};
}

}  // namespace pellamora
