/*
 * Gathers one JSON snapshot of the running app from the UI, the scenes, the scheduler, the room
 * client and the mixer, and leaves the two games to their own describers.
 */
#include "drive/state.h"

#include "core/locator.h"
#include "drive/match_state.h"
#include "drive/tank_state.h"
#include "engine/audio/mixer.h"
#include "engine/routines/scheduler.h"
#include "online/service/room_client.h"
#include "ui/framework/ui_service.h"

namespace pellamora::drive {

Json DescribeState() {
    // The locator may hold no UI service; screen and popup then both come out as null.
    const IScreen* screen = Locator::UiService ? Locator::UiService->CurrentScreen() : nullptr;
    const IPopup* popup = Locator::UiService ? Locator::UiService->CurrentPopup() : nullptr;
    const std::string& scene = Scenes().Active().Name();

    Json state;
    state["scene"] = scene.empty() ? Json() : Json(scene);
    state["screen"] = screen ? Json(NameOf(screen->GetScreenType())) : Json();
    state["popup"] = popup ? Json(NameOf(popup->GetPopupType())) : Json();
    state["objects"] = Scenes().ObjectCount();
    state["routines"] = Scheduler::Current().RunningCount();

    // One lookup decides both fields, so outside a room the name and the actor number are null
    // together.
    const auto room = RoomClient().CurrentRoom();
    state["room"] = room ? Json(room->name) : Json();
    state["actor"] = room ? Json(RoomClient().LocalActorNumber()) : Json();

    state["match"] = DescribeMatch();
    state["chat"] = DescribeChat();
    state["tanks"] = DescribeTanks();
    state["sounds"] = engine::Mixer::Current().TakeStarted();
    return state;
}

}  // namespace pellamora::drive
