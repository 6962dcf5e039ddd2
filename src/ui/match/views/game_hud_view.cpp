#include "ui/audio/audio_manager.h"
#include "ui/kit/widgets.h"
#include "ui/match/game_hud.h"
#include "ui/match/stats_ui.h"
#include "ui/match/views/match_views.h"
#include "ui/match/views/tutorial_view.h"

namespace pellamora {
namespace {

using namespace kit;

/// A small round sign on the corner of a button.
GameObject& Badge(Button& button, std::string name, std::string_view icon, const Hue& hue) {
    GameObject& badge =
        Shape(*button.face, std::move(name), At(kTopRight, {-12, -8}, {58, 58}), shapes::Plate(hue, 29))
            .Object();
    Icon(badge, icon, At(kCentre, {0, 2}, {38, 38}), hue);
    return badge;
}

Button& RewardButton(GameHud& hud, std::string id, const Transform& place, const Hue& hue,
                     void (GameHud::*action)()) {
    return BlankButton(hud.Object(), std::move(id), place, hue, 36)
        .OnClick([] { PlayButtonSound(AudioManager::btnClick); })
        .OnClick(hud, action);
}

/// Where the glyph and the word lie on a button's face.
struct FaceLayout {
    Transform icon;
    Transform label;
    float textSize{};
};

const FaceLayout kWide{At(kLeft, {62, 2}, {72, 72}), Inset(104, 6, 26, 10), 38};
const FaceLayout kNarrow{At(kTop, {0, -44}, {68, 68}), Inset(10, 80, 10, 10), 27};

void Caption(GameObject& face, const FaceLayout& layout, const Hue& hue) {
    Icon(face, "fast", layout.icon, hue);
    Label(face, Tr("Speed"), layout.label, Outlined(layout.textSize, hue));
}

/// Returns the button, its unlocked mark and its fast mark.
std::array<GameObject*, 3> SpeedButton(GameHud& hud, const Transform& place, const FaceLayout& layout) {
    Button& button = RewardButton(hud, "Speed", place, kBlue, &GameHud::OnClick_Speed);
    Caption(*button.face, layout, kBlue);
    GameObject& fast = Shape(*button.face, "Fast", Fill(), shapes::ButtonFace(kYellow, 36)).Object();
    Caption(fast, layout, kYellow);
    fast.SetActive(false);
    Badge(button, "Locked", "video", kOrange);
    return {&button.Object(), &Badge(button, "Unlocked", "check", kGreen), &fast};
}

void BuildGameHud(GameObject& root) {
    root.Add<Canvas>(Sorting{layer::Hud, 1});
    auto& hud = root.Add<GameHud>();

    hud.sixButton =
        RewardButton(hud, "Six", At(kBottom, {0, 86}, {140, 146}), kPurple, &GameHud::OnClick_SixButton);
    Picture(*hud.sixButton->face, "match/six", At(kTop, {0, -48}, {80, 80}));
    Label(*hud.sixButton->face, Tr("Six!"), kNarrow.label, Outlined(kNarrow.textSize, kPurple));
    Badge(*hud.sixButton, "Video", "video", kOrange);

    const auto wide = SpeedButton(hud, At(kTopRight, {-178, -134}, {296, 130}), kWide);
    hud.speedButtonH = wide[0];
    hud.speedImageH1 = wide[1];
    hud.speedImageH2 = wide[2];
    const auto narrow = SpeedButton(hud, At(kBottom, {0, kBannerHeight + 256}, {140, 146}), kNarrow);
    hud.speedButtonV = narrow[0];
    hud.speedImageV1 = narrow[1];
    hud.speedImageV2 = narrow[2];

    AddTutorial(hud);
}

void BuildStats(GameObject& root) {
    root.Add<Canvas>(Sorting{layer::Banner, 1});
    auto& stats = root.Add<StatsUi>();
    stats.fpsText = Label(root, "", At(kTop, {0, -310}, {600, 40}), Outlined(28));
    stats.frameTimeText = Label(root, "", At(kTop, {0, -350}, {600, 40}), Outlined(28));
}

}  // namespace

void RegisterGameHudTemplates() {
    Templates().Register("GameHud", BuildGameHud);
    Templates().Register("StatsUi", BuildStats);
}

}  // namespace pellamora
