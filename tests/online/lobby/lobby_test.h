#pragma once

#include "core/locator.h"
#include "engine/ui/text.h"
#include "online/service/board_rooms.h"
#include "online/service/room_client.h"
#include "support/app/road.h"
#include "support/app/room_servers.h"
#include "ui/framework/ui_service.h"

namespace testing_support {

/// The app on its main menu, with a room service whose clock moves with the app's frames.
class LobbyTest : public testing::Test {
protected:
    LobbyTest() {
        app.Do("pref string PLAYERNAME Ann");
        ReachMainMenu(app);
    }

    void Settle() { app.Step(0.5); }
    const Json& Screen() const { return app.State()["screen"]; }
    const Json& Popup() const { return app.State()["popup"]; }

    /// Whether the current screen draws this text.
    static bool Shows(std::string_view text) {
        const auto* screen = dynamic_cast<engine::Component*>(pellamora::Locator::UiService->CurrentScreen());
        return std::ranges::any_of(
            screen->Object().GetAllInChildren<engine::Text>(),
            [&](engine::Text* label) { return label->IsActiveAndEnabled() && label->text == text; });
    }

    InProcessRooms world;
    App app;
};

}  // namespace testing_support
