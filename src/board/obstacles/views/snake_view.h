#pragma once

#include "board/obstacles/views/curve.h"
#include "core/prelude.h"
#include "engine/animation/animator.h"

namespace pellamora {

/// Sends the bulge of a swallowed piece down the body, as the head's "meal" joint tells it.
class SnakeView final : public Component {
public:
    SnakeView(Curve spine, Animator& head, GameObject& bulge);

protected:
    void OnLateUpdate() override;

private:
    void PlaceBulge(float along);

    Curve spine_;
    Handle<Animator> head_;
    Handle<GameObject> bulge_;
};

}  // namespace pellamora
