/*
 * Builds the screens where players are set up: the match against the computer, pass and play, and
 * the dialog for name and colour. They put the shared pieces of setup_widgets together, keep the
 * parts in the fields of the screen's component, and bind the final button to that component. Seat
 * and SetupPage read the chosen map from GameSettings, so it must be set before a match screen is
 * built.
 */
#include "core/locator.h"
#include "ui/menus/customization.h"
#include "ui/menus/pass_and_play_ui.h"
#include "ui/menus/views/board_catalogue.h"
#include "ui/menus/views/menu_views.h"
#include "ui/menus/views/scenery.h"
#include "ui/menus/views/setup_widgets.h"
#include "ui/menus/vs_computer_ui.h"

namespace pellamora::menus {

using namespace kit;

namespace {

/// `number` counts from 1. A seat that is hidden leaves its faint outline behind.
GameObject& Seat(GameObject& panel, int number) {
    // Seats 1 to 4 are centred 515, 700, 885 and 1070 below the panel's top, with 25 between them.
    // The number also picks the colour, so it must not exceed the colours in kAvatarColors.
    const Transform place = At(kTop, {0, -330.0f - 185 * number}, {800, 160});
    const AvatarColor color = kAvatarColors[number - 1];
    // A sibling of the seat, not its child, so it stays when the seat is switched off. It is added
    // first and lies behind the seat.
    GameObject& vacant = Shape(panel, "Vacant", place, shapes::Ring(kCream.dark, 70, 5)).Object();
    Picture(vacant, fmt::format("menus/pawn@{}", PaletteOf(color)), Sized({66, 87}));
    vacant.opacity = 0.45f;

    GameObject& slot =
        Shape(panel, fmt::format("Seat{}", number), place, shapes::Plate(HueOf(color), 70)).Object();
    slot.tag = fmt::format("container{}", number);
    const std::string_view character = ThemeOf(Locator::GameSettings->MapToLoad).character;
    Picture(slot, fmt::format("portraits/{}@{}", character, PaletteOf(color)),
            At(kLeft, {76, 0}, {176, 176}));

    auto& seat = slot.Add<ContainerPnP>();
    seat.nameInputField = NameField(slot, fmt::format("Name:{}", number), At(kRight, {-328, 0}, {580, 120}));
    seat.nameInputField->valueChanged.Subscribe(seat,
                                                [&seat](const std::string&) { seat.UpdatePlayerName(); });
    return slot;
}

/// Returns the done button.
Button& ProfileDialog(CustomizationWindow& form, std::string title, Sorting sorting) {
    // The parts are stacked by their distance from the panel's top: the window ends at 510, the
    // name field covers 605 to 735 and the colours 855 to 1025. The done button is returned
    // without a handler, since the two callers bind different ones.
    GameObject& panel = Dialog(form.Object(), std::move(title), {940, 1200}, kPurple, sorting);
    form.costumizationwindow = Box(panel, "Window", At(kTop, {0, -320}, {820, 380}));
    form.costumizationwindow->Add<Image>();
    // Indexed by the colour's value, the same index that ColorPicker hands to the form.
    for (const AvatarColor color : kAvatarColors)
        form.bgimages[static_cast<int>(color)] = Sprite(fmt::format("menus/showcase@{}", PaletteOf(color)));
    for (int place = 0; const BoardTheme& theme : kThemes) {
        // Places 0 to 3 stand at x = -288, -96, 96 and 288. The outer two wave, the inner two
        // idle, and the right-hand pair is mirrored to face the middle.
        Character(*form.costumizationwindow, theme.character, AvatarColor::Red,
                  place % 3 == 0 ? "Wave" : "Idle_Front", {(place - 1.5f) * 192, -146}, 0.92f, place >= 2);
        ++place;
    }

    Caption(panel, Tr("Your name"), 565);
    NameField(panel, form, At(kTop, {0, -670}, {760, 130}));
    Caption(panel, Tr("Your colour"), 795);
    ColorPicker(panel, form, kTop, {0, -940});
    return TextButton(panel, "Done", Tr("Done"), "check", At(kBottom, {0, 14}, {540, 180}));
}

}  // namespace

void BuildVsComputer(GameObject& root) {
    auto& screen = root.Add<VsComputerUi>();
    // The component goes in twice, as the screen that handles the back button and as the form that
    // receives name, colour and figures.
    ComputerMatchPage(screen, screen, Tr("vs Computer"), kOrange)
        .OnClick(screen, &VsComputerUi::OnClick_StartGame);
    screen.loadingImg = LoadingVeil(root);
}

void BuildPassAndPlay(GameObject& root) {
    auto& screen = root.Add<PassAndPlayUi>();
    GameObject& panel = SetupPage(screen, Tr("Pass and Play"), kTeal, 1320);
    Caption(panel, Tr("Players"), 160);
    auto& picker = Box(panel, "Players", At(kTop, {0, -292}, {780, 170})).Add<PlayerCountUpdaterPnP>();
    const auto [two, three, four] = CountButtons(picker);
    // CountButtons has already bound OnClick_PlayerCount, so a tap on one of these runs a second
    // handler as well.
    two->OnClick(picker, &PlayerCountUpdaterPnP::OnClick_2P);
    three->OnClick(picker, &PlayerCountUpdaterPnP::OnClick_3P);
    four->OnClick(picker, &PlayerCountUpdaterPnP::OnClick_4P);

    Seat(panel, 1);
    Seat(panel, 2);
    picker.container3Obj = Seat(panel, 3);
    picker.container4Obj = Seat(panel, 4);
    // The list copies the handles, which still refer to the same two seats. These start switched
    // off to match the count of 2 that CountButtons sets.
    for (const auto& seat : {picker.container3Obj, picker.container4Obj}) {
        seat->Add<PopIn>();
        seat->SetActive(false);
    }
    StartButton(panel).OnClick(screen, &PassAndPlayUi::OnClick_StartGame);
    screen.loadingImg = LoadingVeil(root);
}

void BuildCustomizationScreen(GameObject& root) {
    auto& screen = root.Add<CustomizationScreen>();
    ProfileDialog(screen, Tr("Welcome!"), {layer::Screen, 1})
        .OnClick(screen, &CustomizationScreen::Onclick_done);
    screen.LoadingImage = LoadingVeil(root);
}

// The dialog of BuildCustomizationScreen without a loading veil. The form is returned so that the
// board selection can subscribe to its hidden event.
PlayerCostomization& BuildCustomizationPanel(GameObject& panel) {
    auto& form = panel.Add<PlayerCostomization>();
    ProfileDialog(form, Tr("Name and colour"), {layer::Screen, 1})
        .OnClick(form, &PlayerCostomization::Onclick_done);
    return form;
}

}  // namespace pellamora::menus
