/*
 * Sizes a canvas to the screen, unless an object above it holds one already.
 */
#include "engine/render/visual.h"

#include "engine/platform/platform.h"

namespace engine {

void Canvas::FitToScreen() {
    const GameObject* parent = Object().Parent();
    if (!parent || !parent->GetInParent<Canvas>()) Object().transform.size = Platform().CanvasSize();
}

}  // namespace engine
