/*
 * Builds two panels over the game, one that offers a text for sharing and one that asks for a
 * rating. Each builder lays out a Dialog under the given root and binds its buttons to methods of
 * the device dialog passed in, so the views decide nothing themselves. The share texts are read
 * from the request while the panel is built, so the request has to be complete by then.
 */
#include "publisher/views/device_views.h"
#include "publisher/views/pieces.h"

namespace pellamora::publisher {

using namespace kit;

void BuildShareSheet(GameObject& root, device::ShareDialog& dialog) {
    using device::ShareDialog;
    GameObject& panel = Dialog(root, Tr("Share"), {960, 1180}, kTeal, {layer::Overlay, 1});
    Mascot(panel, "characters/valley", "blue", "Wave", At(kTopLeft, {150, -318}), 0.72f);
    Label(panel, dialog.Request().subject, At(kTop, {90, -216}, {620, 160}), Ink(52));

    // The insets leave room for the neighbours: the subject ends 216 + 80 = 296 below the top,
    // inside the 320 kept there, and the buttons reach 156 + 80 = 236 above the bottom, inside the
    // 270.
    GameObject& letter = Shape(panel, "Letter", Inset(60, 320, 60, 270), shapes::Well(kCream, 36)).Object();
    Label(letter, dialog.Request().text, Fill(32), Ink(34));

    TextButton(panel, "Share:Copy", Tr("Copy text"), "copy", At(kBottom, {-214, 156}, {408, 160}), kBlue)
        .OnClick(dialog, &ShareDialog::Copy);
    TextButton(panel, "Share:Mail", Tr("Send mail"), "mail", At(kBottom, {214, 156}, {408, 160}), kOrange)
        .OnClick(dialog, &ShareDialog::Mail);
    CloseButton(panel, "Back", At(kTopRight, {-26, -26})).OnClick(dialog, &ShareDialog::Dismiss);
}

void BuildReviewPrompt(GameObject& root, device::ReviewDialog& dialog) {
    using device::ReviewDialog;
    GameObject& panel = Dialog(root, Tr("Enjoying Pellamora?"), {940, 1060}, kPink, {layer::Overlay});
    // The stars form an arch that shrinks outwards: step 0 sits at y -210 and is 160 wide, while
    // step 2 sits at x 312, y -210 - 4 * 22 = -298 and is 160 - 2 * 14 = 132 wide.
    for (int index = -2; index <= 2; ++index) {
        const auto step = static_cast<float>(index);
        GameObject& spot = Box(panel, "Star", At(kTop, {step * 156, -210 - step * step * 22}));
        spot.Add<PopIn>(0.45f + step * 0.1f);
        Picture(spot, "publisher/star", Sized(Vec2(160 - std::abs(step) * 14)))
            .Object()
            .Add<Sway>(Sway::Reach{.degrees = 7}, 1.8f, step / 5);
    }
    // The parts arrive one after another, so that no single frame draws them all for the first time.
    Mascot(panel, "characters/jungle", "red", "Cheer", At(kTop, {-120, -610}), 1).Add<PopIn>(0.1f);
    Mascot(panel, "characters/egypt", "blue", "Wave", At(kTop, {120, -610}), -1).Add<PopIn>(0.2f);
    Label(panel, Tr("A few stars in the store help other families find the game."),
          At(kTop, {0, -715}, {800, 170}), Ink())
        .Object()
        .Add<PopIn>(0.3f);
    TextButton(panel, "No", Tr("Not now"), "clock", At(kBottom, {-210, 150}, {400, 150}), kOrange)
        .OnClick(dialog, &ReviewDialog::Answer, false);
    TextButton(panel, "Yes", Tr("Rate it"), "star", At(kBottom, {210, 150}, {400, 150}))
        .OnClick(dialog, &ReviewDialog::Answer, true);
}

}  // namespace pellamora::publisher
