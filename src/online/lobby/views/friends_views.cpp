/*
 * Builds the widget trees of three screens for private matches: create or join, join by code, and
 * the waiting room. Each builder adds the screen component to the root, lays out a panel, stores
 * the widgets that the screen changes later in its handles, and binds clicks to its methods. The
 * helpers before them make the pieces. Parts that begin hidden, such as the join half and the wait
 * plates, are complete by then and only need switching on. Offsets from the top are negative, as y
 * grows upwards.
 */
#include "core/locator.h"
#include "online/lobby/create_or_join_ui.h"
#include "online/lobby/join_room_ui.h"
#include "online/lobby/play_with_friends_ui.h"
#include "online/lobby/views/lobby_views.h"
#include "ui/menus/views/scenery.h"
#include "ui/menus/views/setup_widgets.h"

namespace pellamora::lobby {
namespace {

using namespace kit;
using menus::Caption;

// The most characters that the field takes; a shorter code is not refused here.
constexpr int kCodeLength = 8;

/// As menus::SetupPage, for a screen that comes before any board is chosen.
GameObject& MeadowPage(SetupScreen& screen, std::string title, float panelHeight) {
    GameObject& root = screen.Object();
    menus::SkyPage(root);
    BackButton(root).OnClick(screen, &SetupScreen::OnClick_Back);
    GameObject& panel = Panel(root, "Panel", At(kCentre, {0, 10}, {940, panelHeight}), kPink);
    Ribbon(panel, std::move(title), At(kTop, {0, -18}, {860, 170}), kPink);
    panel.Add<PopIn>();
    return panel;
}

void Clubhouse(GameObject& parent, float y) {
    using enum AvatarColor;
    GameObject& yard = Box(parent, "Clubhouse", At(kTop, {0, -y}, {820, 340}));
    // Added first, so that the characters stand in front of it. The larger pair, at 0.86, comes
    // last and stands before the pair at 0.72.
    Picture(yard, "menus/clubhouse", Sized({400, 340}));
    menus::Character(yard, "snow", Yellow, "Idle_Front", {-320, -150}, 0.72f);
    menus::Character(yard, "valley", Red, "Idle_Front", {320, -150}, 0.72f, true);
    menus::Character(yard, "egypt", Green, "Wave", {-180, -166}, 0.86f);
    menus::Character(yard, "jungle", Blue, "Cheer", {180, -166}, 0.86f, true);
}

/// The caption stands `y` below the top of the parent.
void CodeField(GameObject& parent, RoomCodeForm& form, float y) {
    Caption(parent, Tr("Room code"), y);
    // With a `y` of 945 the caption is 945 below the top and the field 1057.
    TextField& field = Field(parent, "RoomCode", Tr("Type the code"), At(kTop, {0, -y - 112}, {760, 144}));
    field.characterLimit = kCodeLength;
    Icon(field.Object(), "key", At(kRight, {-56, 0}, {64, 64}), kCream);
    form.roomName = field;
}

void ErrorLine(GameObject& panel, RoomCodeForm& form) {
    form.codeInvalidText =
        Label(panel, "", At(kBottom, {0, 150}, {800, 76}), {.size = 44, .color = kRed.dark});
    // The text itself is switched off, not its object, because ShowCodeError enables and disables
    // the text.
    form.codeInvalidText->SetEnabled(false);
}

Button& MainButton(GameObject& parent, std::string id, std::string label, std::string_view icon) {
    // Only the sound is bound here; the caller chains the action onto the returned button.
    return Clicking(
        TextButton(parent, std::move(id), std::move(label), icon, At(kBottom, {0, 14}, {680, 180})));
}

/// Each half has its own pair of tabs, with itself marked. Returns it with its name field in `name`.
GameObject& Half(GameObject& panel, CreateOrJoinUi& screen, CreateOrJoinUi::Half which,
                 Handle<TextField>& name) {
    const bool joins = which == CreateOrJoinUi::kJoin;
    GameObject& half = Box(panel, joins ? "Join" : "Create", Fill());
    // As a half holds both tabs, switching halves swaps the marking too, and no tab needs a new
    // colour. In the join half, Create is cream and Join is blue.
    Clicking(TextButton(half, "CreateTab", Tr("Create"), "plus", At(kTop, {-200, -580}, {380, 140}),
                        joins ? kCream : kBlue))
        .OnClick(screen, &CreateOrJoinUi::createtojoinchangescreen, CreateOrJoinUi::kCreate);
    Clicking(TextButton(half, "JoinTab", Tr("Join"), "key", At(kTop, {200, -580}, {380, 140}),
                        joins ? kBlue : kCream))
        .OnClick(screen, &CreateOrJoinUi::createtojoinchangescreen, CreateOrJoinUi::kJoin);

    Caption(half, Tr("Your name"), 715);
    TextField& field = menus::NameField(half, "Name", At(kTop, {0, -820}, {760, 130}));
    // Capturing `field` by reference binds to the text field itself, not to this local name, so
    // the handler stays valid after the return for as long as the field lives.
    field.valueChanged.Subscribe(screen,
                                 [&screen, &field](const std::string&) { screen.UpdatePlayerName(field); });
    name = field;
    return half;
}

GameObject& UpdatePanel(CreateOrJoinUi& screen) {
    return screen.Object().AddChild("PanelNewUpdate", [&screen](GameObject& root) {
        // Below the screen's canvas it keeps its own rectangle, which must cover the screen to take its taps.
        root.transform = Fill();
        GameObject& panel = Notice(root, Tr("New version!"), kGreen, "online/update",
                                   Tr("Please update Pellamora to play with friends."), {layer::Screen, 1});
        // A width of 300 about -220 covers -370 to -70, and 416 about 162 covers -46 to 370. That
        // leaves 24 between the buttons and equal margins outside them.
        TextButton(panel, "No", Tr("Not now"), "", NoticeButton(-220, 300), kOrange)
            .OnClick(screen, &CreateOrJoinUi::OnClick_NewUpdatePopup_Close);
        TextButton(panel, "Yes", Tr("Update"), "down", NoticeButton(162, 416))
            .OnClick(screen, &CreateOrJoinUi::OnClick_NewUpdatePopup_Download);
        root.SetActive(false);
    });
}

void Slot(GameObject& panel, PlayWithFriendsUi& screen, int index) {
    const Vec2 size{800, 132};
    // Rows 158 apart and 132 high leave 26 between them. The last of the four lies at -670 - 474 =
    // -1144.
    GameObject& slot = Box(panel, "Slot", At(kTop, {0, -670.0f - 158 * index}, size));
    // ShowSlot does not switch this part off. The line added after it covers it while the seat is
    // taken.
    GameObject& vacant = Shape(slot, "Vacant", Fill(4), shapes::Ring(kCream.dark, 62, 5)).Object();
    Picture(vacant, fmt::format("menus/pawn@{}", PaletteOf(kAvatarColors[index])),
            At(kLeft, {70, 0}, {60, 79}));
    Label(vacant, Tr("Free seat"), Inset(150, 6, 130, 12), {.size = 38, .color = kCream.outline});
    vacant.opacity = 0.55f;
    // ShowSlot shows and hides the parent of this text, which is the seat's line. The 130 kept
    // free on the right clears the status picture, whose left edge is 68 + 44 = 112 from that
    // side.
    screen.textPlayerNames[index] = SeatLine(slot, index, Sized(size), 130);
    screen.imagePlayerStatus[index] = Box(slot, "Status", At(kRight, {-68, 2}, {88, 88})).Add<Image>();
}

/// Takes the place of the start button. It begins hidden.
GameObject& WaitPlate(GameObject& panel, std::string name, std::string text) {
    GameObject& plate =
        Shape(panel, std::move(name), At(kBottom, {0, 14}, {780, 132}), shapes::Plate(kPurple, 66)).Object();
    Icon(plate, "clock", At(kLeft, {78, 2}, {80, 80}), kPurple)
        .Object()
        .Add<Sway>(Sway::Reach{.degrees = 10}, 1.2f);
    // The clock reaches 78 + 40 = 118 from the left, so text that begins at 134 clears it by 16.
    Label(plate, std::move(text), Inset(134, 6, 44, 14), Outlined(44, kPurple));
    plate.SetActive(false);
    return plate;
}

}  // namespace

void BuildCreateOrJoin(GameObject& root) {
    auto& screen = root.Add<CreateOrJoinUi>();
    GameObject& panel = MeadowPage(screen, Tr("With Friends"), 1330);
    Clubhouse(panel, 305);

    GameObject& create = Half(panel, screen, CreateOrJoinUi::kCreate, screen.createNameInputField);
    Label(create, Tr("Open a room, pick a board, and send its code to up to three friends."),
          At(kTop, {0, -1030}, {760, 200}), Ink());
    screen.buttons[CreateOrJoinUi::kCreate] = MainButton(create, "CreateRoom", Tr("Create room"), "people")
                                                  .OnClick(screen, &CreateOrJoinUi::OnClick_Create);
    screen.subscreenCreate = create;

    GameObject& join = Half(panel, screen, CreateOrJoinUi::kJoin, screen.joinNameInputField);
    CodeField(join, screen, 945);
    screen.buttons[CreateOrJoinUi::kJoin] =
        MainButton(join, "JoinRoom", Tr("Join room"), "play").OnClick(screen, &CreateOrJoinUi::OnClick_Join);
    screen.subscreenJoin = join;
    // Both halves fill the same panel, so one has to be hidden; the create half is left showing.
    join.SetActive(false);

    // It belongs to the panel and not to a half, so hiding either half does not hide an error.
    ErrorLine(panel, screen);
    screen.panelNewUpdate = UpdatePanel(screen);
}

void BuildJoinRoom(GameObject& root) {
    auto& screen = root.Add<JoinRoomUi>();
    GameObject& panel = MeadowPage(screen, Tr("Join room"), 940);
    Clubhouse(panel, 305);
    // The clubhouse ends at 305 + 170 = 475 below the top, so a caption at 550 stands clear of it.
    CodeField(panel, screen, 550);
    ErrorLine(panel, screen);
    MainButton(panel, "JoinRoom", Tr("Join"), "play").OnClick(screen, &JoinRoomUi::OnClick_JoinRoom);
}

void BuildPlayWithFriends(GameObject& root) {
    auto& screen = root.Add<PlayWithFriendsUi>();
    GameObject& panel = menus::SetupPage(screen, Tr("Waiting room"), kPink, 1360);

    Caption(panel, Tr("Room code"), 160);
    GameObject& ticket =
        Shape(panel, "Code", At(kTop, {0, -290}, {800, 170}), shapes::Well(kNight, 44)).Object();
    // Empty until PlayWithFriendsUi::OpenScreen fills in the code.
    screen.codeText = Label(ticket, "", Inset(30, 6, 30, 10), {.size = 108, .color = kYellow.light});
    screen.shareButton =
        Clicking(TextButton(panel, "Share", Tr("Share"), "share", At(kTop, {-200, -478}, {390, 140}), kBlue))
            .OnClick(screen, &PlayWithFriendsUi::OnClick_Share);
    Clicking(
        TextButton(panel, "ShareMessage", Tr("Message"), "chat", At(kTop, {205, -478}, {390, 140}), kTeal))
        .OnClick(screen, &PlayWithFriendsUi::OnClick_WatsappShare);

    // The order matters: ShowSlot takes index 0 for a taken seat and index 1 for an empty one.
    screen.spriteStatus = {Sprite("online/seat#taken"), Sprite("online/seat#empty")};
    for (int index = 0; index < PlayWithFriendsUi::kSlots; ++index) Slot(panel, screen, index);

    // The two plates and the start button share one place. Until the start, UpdateLoadingStatus
    // shows exactly one of them: this plate to a master who is alone, the button to a master with
    // company, and the other plate to a guest.
    screen.panelLoading = WaitPlate(panel, "PanelLoading", Tr("Waiting for friends…"));
    screen.panelGuest = WaitPlate(panel, "PanelGuest", Tr("Waiting for the host…"));
    screen.playButton = menus::StartButton(panel).OnClick(screen, &PlayWithFriendsUi::OnClick_Play);
    screen.playButton->Object().Add<PopIn>();
}

}  // namespace pellamora::lobby
