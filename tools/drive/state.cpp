#include "drive/state.h"

#include "core/locator.h"
#include "drive/tank_state.h"
#include "engine/routines/scheduler.h"
#include "ui/framework/ui_service.h"

namespace pellamora::drive {

Json DescribeState() {
    const IScreen* screen = Locator::UiService ? Locator::UiService->CurrentScreen() : nullptr;
    const IPopup* popup = Locator::UiService ? Locator::UiService->CurrentPopup() : nullptr;
    const std::string& scene = Scenes().Active().Name();

    Json state;
    state["scene"] = scene.empty() ? Json() : Json(scene);
    state["screen"] = screen ? Json(NameOf(screen->GetScreenType())) : Json();
    state["popup"] = popup ? Json(NameOf(popup->GetPopupType())) : Json();
    state["objects"] = Scenes().ObjectCount();
    state["routines"] = Scheduler::Current().RunningCount();

    state["room"] = nullptr;
    state["actor"] = nullptr;

    state["match"] = nullptr;

    state["tanks"] = DescribeTanks();
    return state;
}

}  // namespace pellamora::drive
