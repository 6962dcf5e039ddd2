/*
 * Holds the building blocks of the setup screens: the page, the captions, and the controls for
 * name, colour and number of players. A control makes its widgets, stores them in the form or
 * picker it is given, and binds their events to that same object, so the form must live as long as
 * its widgets. ComputerMatchPage stacks them into a whole page and leaves the start button to its
 * caller.
 */
#include "ui/menus/views/setup_widgets.h"

#include "core/locator.h"
#include "ui/audio/audio_manager.h"
#include "ui/menus/views/board_catalogue.h"
#include "ui/menus/views/scenery.h"

namespace pellamora::menus {

using namespace kit;

namespace {

PerColor<Sprite> FiguresOf(std::string_view character) {
    PerColor<Sprite> figures;
    // The colour's value is the index, so the order of kAvatarColors does not matter here.
    for (const AvatarColor color : kAvatarColors)
        figures[static_cast<int>(color)] =
            Sprite(fmt::format("characters/{}@{}", character, PaletteOf(color)));
    return figures;
}

// A board without a suffix is called by its theme's word; a variant goes by its own title.
std::string TitleOf(std::string_view mapName) {
    const BoardVariant& variant = VariantOf(mapName);
    return Tr(variant.suffix.empty() ? ThemeOf(mapName).word : variant.title);
}

Button& CountButton(GameObject& row, int count, Handle<Image>& highlight, Handle<Text>& text) {
    // Counts 2, 3 and 4 give x = -265, 0 and 265; buttons 245 wide leave 20 between them.
    Button& button = BlankButton(row, fmt::format("Players:{}", count),
                                 At(kCentre, {(count - 3) * 265.0f, 0}, {245, 170}), kCream);
    // The highlight is made first, so it lies under the number and the pawns. Both references are
    // filled here for the picker, which needs them before its SetOutline is called.
    highlight = Shape(*button.face, "Highlight", Fill(), shapes::ButtonFace(kBlue, 40));
    text = Label(*button.face, std::to_string(count), At(kCentre, {0, 32}, {200, 100}), {.size = 76});
    // A light tray, so that the blue pawn stands out on the blue of the chosen button too.
    Shape(*button.face, "Tray", At(kCentre, {0, -36}, {count * 46.0f + 18, 72}), shapes::Plate(kCream, 32));
    for (int seat = 0; seat < count; ++seat) {
        // Centres the pawns 46 apart: three stand at -46, 0 and 46, four at -69, -23, 23 and 69.
        // The tray grows by the same 46 a pawn, so it keeps 10 free at either end.
        Picture(*button.face, fmt::format("menus/pawn@{}", PaletteOf(kAvatarColors[seat])),
                At(kCentre, {(seat - (count - 1) / 2.0f) * 46, -36}, {44, 58}));
    }
    return button;
}

}  // namespace

// Widgets hang from the panel's top, so a new height leaves the distances between them as they are
// and moves the start button at the bottom.
GameObject& SetupPage(SetupScreen& screen, std::string title, const Hue& hue, float panelHeight) {
    GameObject& root = screen.Object();
    Page(root, fmt::format("backgrounds/{}", ThemeOf(Locator::GameSettings->MapToLoad).background));
    BackButton(root).OnClick(screen, &SetupScreen::OnClick_Back);
    GameObject& panel = Panel(root, "Panel", At(kCentre, {0, 10}, {940, panelHeight}), hue);
    Ribbon(panel, std::move(title), At(kTop, {0, -18}, {860, 170}), hue);
    panel.Add<PopIn>();
    return panel;
}

Button& StartButton(GameObject& panel) {
    // The centre is 14 above the panel's lower edge and the button is 180 high, so 76 of it hang
    // out below.
    return TextButton(panel, "Start", Tr("Start"), "play", At(kBottom, {0, 14}, {540, 180}));
}

// Here y is a positive distance down from the panel's top, unlike the offsets of the other
// helpers.
void Caption(GameObject& panel, std::string text, float y) {
    Label(panel, std::move(text), At(kTop, {0, -y}, {760, 76}), {.size = 40, .color = kCream.outline});
}

TextField& NameField(GameObject& parent, std::string id, const Transform& place) {
    TextField& field = Field(parent, std::move(id), Tr("Your name"), place);
    field.characterLimit = kNameLimit;
    field.selectsOnFocus = true;
    // The 84 on the right keeps the text off the pencil, which reaches 80 in from that edge.
    field.label->Object().transform = Inset(30, 12, 84, 8);
    Icon(field.Object(), "pencil", At(kRight, {-52, 0}, {56, 56}), kCream);
    return field;
}

TextField& NameField(GameObject& parent, ProfileForm& form, const Transform& place) {
    TextField& field = NameField(parent, "Name", place);
    // The new text is ignored here; the form has the field itself in nameInputField.
    field.valueChanged.Subscribe(field, [&form](const std::string&) { form.UpdatePlayerName(); });
    form.nameInputField = field;
    return field;
}

void ColorPicker(GameObject& parent, ProfileForm& form, Vec2 anchor, Vec2 offset) {
    GameObject& row = Box(parent, "Colours", At(anchor, offset, {760, 170}));
    for (const AvatarColor color : kAvatarColors) {
        const int index = static_cast<int>(color);
        Button& button = BlankButton(row, fmt::format("Colour:{}", NameOf(color)),
                                     At(kCentre, {(index - 1.5f) * 200, 0}, {146, 156}), HueOf(color), 44);
        Picture(*button.face, fmt::format("menus/badges#{}", PaletteOf(color)), Sized({80, 80}));
        // The index is captured by value, as the loop moves on, and the form by reference.
        button.OnClick([&form, index] {
            PlayButtonSound(AudioManager::btnColor);
            form.UpdatePlayerAvatarColor(index);
        });
        form.colorObjects[index] = button.Object();
    }
    // Starts around the button of index 0, at x = -300. It is added after the buttons, so that its
    // ring and tick lie over them.
    form.outline = Box(row, "Outline", At(kCentre, {-300, 0}, {184, 200}));
    Shape(*form.outline, "Ring", Inset(0, 2, 0, -2), shapes::Ring(kPurple.dark, 56, 10));
    Picture(*form.outline, "menus/badges#chosen", At(kTopRight, {-16, -16}, {70, 70}));
}

void AvatarPreview(GameObject& parent, AvatarForm& form, Vec2 anchor, Vec2 offset) {
    const std::string& mapName = Locator::GameSettings->MapToLoad;
    const Hue& hue = ThemeOf(mapName).hue;
    GameObject& box = Box(parent, "Preview", At(anchor, offset, {820, 380}));
    GameObject& board = BoardPicture(box, mapName, At(kRight, {-226, 20}, {432, 328}), hue);
    GameObject& plate =
        Shape(board, "Title", At(kBottom, {0, -4}, {360, 76}), shapes::Plate(hue, 38)).Object();
    Label(plate, TitleOf(mapName), Inset(20, 0, 20, 4), Outlined(36, hue));

    Picture(box, "menus/pedestal", At(kLeft, {185, 0}, {360, 380}));
    form.characterImage = Box(box, "Character", At(kBottomLeft, {185, 42}, {272, 340})).Add<Image>();
    // Puts the feet 42 above the box's lower edge, and makes them the fixed point when the sway
    // changes the scale.
    form.characterImage->Object().transform.pivot = kBottom;
    form.characterImage->Object().Add<Sway>(Sway::Reach{.scale = 0.015f}, 2.4f);
    // The sets for four characters are loaded at once, so the form can change figure without
    // building the preview again.
    form.avatarImagesjungle = FiguresOf("jungle");
    form.avatarImagessnow = FiguresOf("snow");
    form.avatarImagesegypt = FiguresOf("egypt");
    form.avatarImagesvalley = FiguresOf("valley");
    // The boards without a theme are played with the valley's character.
    form.whichtheme = 3;
}

std::array<Button*, 3> CountButtons(PlayerCountUpdater& picker) {
    GameObject& row = picker.Object();
    // A braced list is evaluated from left to right, so the buttons are created in the order 2, 3,
    // 4, which callers rely on when they unpack the array.
    const std::array buttons{&CountButton(row, 2, picker.blueButton2P, picker.text2P),
                             &CountButton(row, 3, picker.blueButton3P, picker.text3P),
                             &CountButton(row, 4, picker.blueButton4P, picker.text4P)};
    for (int count = 2; Button * button : buttons)
        button->OnClick(picker, &PlayerCountUpdater::OnClick_PlayerCount, count++);
    picker.selectedColor = kWhite;
    picker.notSelectedColor = kInk;
    // Comes last, because the highlights, texts and colours must be in place by then. The row
    // starts at two players.
    picker.SetOutline(2);
    return buttons;
}

// For pages without seats to show or hide: the handlers from CountButtons are enough, so the
// buttons are not passed on.
PlayerCountUpdater& CountPicker(GameObject& parent, Vec2 anchor, Vec2 offset) {
    auto& picker = Box(parent, "Players", At(anchor, offset, {780, 170})).Add<PlayerCountUpdater>();
    CountButtons(picker);
    return picker;
}

Button& ComputerMatchPage(SetupScreen& screen, AvatarForm& form, std::string title, const Hue& hue) {
    // The last row, the player count, ends 1225 below the top, and the start button begins at 1296
    // in a panel of 1400. That leaves 71 free; a further row needs a taller panel.
    GameObject& panel = SetupPage(screen, std::move(title), hue, 1400);
    AvatarPreview(panel, form, kTop, {0, -310});
    NameField(panel, form, At(kTop, {0, -600}, {760, 130}));
    Caption(panel, Tr("Your colour"), 715);
    ColorPicker(panel, form, kTop, {0, -856});
    Caption(panel, Tr("Players"), 1010);
    CountPicker(panel, kTop, {0, -1140});
    return StartButton(panel);
}

}  // namespace pellamora::menus
