/*
 * Checks the rules by which the UI service shows screens and popups, using bare ones built from
 * registered templates. A screen can be replaced at any time, while a popup holds its place until
 * it has been closed and reset, or its scene has gone. The event log gives the order of a switch,
 * and the object count shows that the old screen was removed.
 */
#include "core/locator.h"
#include "support/engine/engine_test.h"
#include "ui/framework/menu_ui_service.h"

namespace pellamora {
namespace {

struct PlainScreen final : CustomScreen {
    explicit PlainScreen(ScreenType type) : CustomScreen(type) {}
};

struct Notice final : Popup {
    explicit Notice(PopupType type) : Popup(type) {}
    // The popup on screen is a separate object from the stored one, so text set on the stored one
    // is carried over here. The cast holds because the popups registered in this test are Notices.
    void TakeSettingsFrom(const Popup& stored) override { text = static_cast<const Notice&>(stored).text; }
    std::string text;
};

class UiServiceTest : public testing_support::EngineTest, public Tracked {
protected:
    UiServiceTest() {
        Templates().Register("UI/Screens/A",
                             [](GameObject& root) { root.Add<PlainScreen>(ScreenType::MainMenu); });
        Templates().Register("UI/Popups/B", [](GameObject& root) { root.Add<Notice>(PopupType::GameOver); });
        Templates().Register("UI/Popups/C", [](GameObject& root) { root.Add<Notice>(PopupType::QuitMatch); });
        ui = Locator::UiService = std::make_shared<MenuUiService>();
    }

    std::shared_ptr<IUiService> ui;
};

TEST_F(UiServiceTest, ASwitchClosesTheOldScreenAndLeavesThePopup) {
    ui->SwitchToScreen(ScreenType::MainMenu);
    const IPopup* popup = ui->ShowPopup(PopupType::GameOver);
    CustomScreen::OnOpen.Subscribe(*this, [](ScreenType) { Log("open"); });
    CustomScreen::OnClose.Subscribe(*this, [](ScreenType) { Log("close"); });
    // Drops what the first switch and the popup logged, so that the comparison covers the second
    // switch alone.
    log.clear();

    // The same type again still closes the old screen and opens a new one.
    ui->SwitchToScreen(ScreenType::MainMenu);
    Frames();
    EXPECT_THAT(log, testing::ElementsAre("close", "open", "SwitchToScreen MainMenu"));
    EXPECT_EQ(ui->CurrentPopup(), popup);
    // The new screen and the popup; a third object would be the old screen left behind.
    EXPECT_EQ(Scenes().ObjectCount(), 2);
}

TEST_F(UiServiceTest, OnePopupAtATimeUntilItIsResetOrItsSceneGoes) {
    static_cast<Notice*>(ui->Popups().at(PopupType::GameOver))->text = "Ana";
    auto* shown = static_cast<Notice*>(ui->ShowPopup(PopupType::GameOver));
    EXPECT_EQ(shown->text, "Ana");
    // While one popup is open, a request for another returns the open one and shows nothing new.
    EXPECT_EQ(ui->ShowPopup(PopupType::QuitMatch), shown);

    ui->ClosePopup();
    Frames();
    // Closing alone does not free the place: requests get null until ResetPopUp is called.
    EXPECT_EQ(ui->ShowPopup(PopupType::QuitMatch), nullptr);
    ui->ResetPopUp();
    EXPECT_NE(ui->ShowPopup(PopupType::QuitMatch), nullptr);

    Scenes().Register("Next", [](Scene&) {});
    Scenes().Load("Next");
    Frames();
    // No reset was made here. The change of scene took the popup with it and freed the place.
    EXPECT_NE(ui->ShowPopup(PopupType::GameOver), nullptr);
}

}  // namespace
}  // namespace pellamora
