/*
 * Builds the board selection: a grid of theme cards, a foldable group of single boards, and the
 * pages that open over both. A theme card opens its page of variants through DisableScreen, while
 * a board's card, and its lock where it has one, hands the board's map name to LevelSelectionUi.
 * The locks are gathered by map name in RewardAdCheck. The order of building matters: the covering
 * pages take over the screen's back and avatar buttons, so those must be set first, and a page is
 * added after whatever it has to cover.
 */
#include "publisher/unlocks/reward_ad_check.h"
#include "ui/menus/customization.h"
#include "ui/menus/level_selection_ui.h"
#include "ui/menus/views/board_catalogue.h"
#include "ui/menus/views/menu_views.h"
#include "ui/menus/views/scenery.h"

namespace pellamora::menus {

using namespace kit;

namespace {

// Two of these and a gap of 30 take 990 of the 1000 that the grids are wide.
constexpr Vec2 kLargeCard{480, 470};
// Three of these and two gaps of 22 take 932 of the 960 in the tray's row.
constexpr Vec2 kSmallCard{296, 280};
/// Unlocked by sharing the app, where the variants take an ad.
constexpr std::string_view kSharedBoard = "MegaTheme";

/// Glides a group to the height that its layout element asks for: the tray slides out from under the header.
class FoldMotion final : public Component {
public:
    // Takes the tray's full height as it is now, so build this before anything shortens the tray.
    FoldMotion(GameObject& tray, GameObject& arrow)
        : tray_(tray), arrow_(arrow), trayHeight_(tray.transform.size.y) {}

protected:
    // Steps towards preferredLength by at most 1000 a second, so by at most 16 at a delta of
    // 0.016. The clamp passes a smaller remainder unchanged, which lets the height land exactly on
    // its goal. The layout element must sit on the same object as this component.
    void OnUpdate() override {
        constexpr float kFolded = FoldoutLevelSelection::kFoldedHeight;
        constexpr float kUnfolded = FoldoutLevelSelection::kUnfoldedHeight;
        constexpr float kPixelsPerSecond = 1000;
        float& height = Object().transform.size.y;
        const float reach = kPixelsPerSecond * Time().RealDelta();
        height += std::clamp(Object().Get<LayoutElement>()->preferredLength - height, -reach, reach);

        // The unfolded share drives the rest: at 0.5 the tray has half of its full height and the
        // arrow stands at 90 degrees. Up to 0.2 the tray is switched off; this component sits on
        // the group, not on the tray, so it goes on running then.
        const float out = (height - kFolded) / (kUnfolded - kFolded);
        tray_->SetActive(out > 0.2f);
        tray_->transform.size.y = trayHeight_ * out;
        arrow_->transform.rotation = 180 * (1 - out);
    }

private:
    Handle<GameObject> tray_;
    Handle<GameObject> arrow_;
    float trayHeight_;
};

/// Shades a board's picture. Only the padlock's tag takes taps; the rest fall through to the board.
Button& LockOverlay(GameObject& picture, const std::string& mapName) {
    const bool byShare = mapName == kSharedBoard;
    const Vec2 size = picture.transform.size;
    // A large card's picture is 334.8 high, which would give 113.8, so the tag is held to 92. A
    // small card's is about 206.5 high and gets 70.2.
    const float height = std::min(size.y * 0.34f, 92.0f);
    Button& lock =
        BareButton(picture, "Lock:" + mapName, At(kBottom, {0, height / 2 + 18}, {size.x - 44, height}));

    // The shade belongs to the lock, so it goes when the lock is hidden. The lock's lower edge is
    // 18 above the picture's, hence the 18 taken off to centre the shade on the picture. Index 0
    // puts it behind the tag.
    GameObject& shade = Box(lock.Object(), "Shade", At(kBottom, {0, size.y / 2 - 18}, size - 20.0f));
    shade.Add<Image>(kDim.WithAlpha(0.36f));
    shade.SetSiblingIndex(0);
    Picture(shade, "menus/padlock", At(kTopRight, Vec2(-0.24f, -0.29f) * size.y, Vec2(size.y * 0.46f)));

    // Above the frame and below the emblem, which tells what there is to unlock.
    lock.Object().SetSiblingIndex(2);

    lock.face->Add<Image>(shapes::Plate(kYellow, height / 2));
    Icon(*lock.face, byShare ? "share" : "video", At(kLeft, {height * 0.62f, 0}, Vec2(height * 0.7f)),
         kYellow);
    Label(*lock.face, Tr(byShare ? "Share" : "Watch to unlock"), Inset(height * 1.05f, 0, 20, 4),
          {.size = 32, .color = kInk});
    return lock;
}

// The picture keeps 4:3 whatever the card's size, and the title gets the strip left beneath it. A
// card of 480 x 470 has a margin of 16.8 and a picture of 446.4 x 334.8, which leaves 118.4 less
// the button's depth.
Button& PictureCard(GameObject& parent, std::string id, const std::string& mapName, std::string title,
                    Vec2 size) {
    const Hue& hue = ThemeOf(mapName).hue;
    const float margin = size.x * 0.035f;
    const Vec2 picture = Vec2(1, 0.75f) * (size.x - 2 * margin);
    const float strip = size.y - shapes::kButtonDepth - picture.y - margin;
    Button& card = BlankButton(parent, std::move(id), Sized(size), hue, 38);
    BoardPicture(*card.face, mapName, At(kTop, {0, -margin - picture.y / 2}, picture), hue);
    Label(*card.face, std::move(title), At(kBottom, {0, strip / 2 + 3}, {picture.x - 16, strip + 8}),
          Outlined(std::min(strip * 0.62f, 52.0f), hue));
    return card;
}

void BoardCard(GameObject& parent, LevelSelectionUi& screen, const std::string& mapName, std::string title,
               Vec2 size) {
    Button& card = PictureCard(parent, "Board:" + mapName, mapName, std::move(title), size);
    card.OnClick(screen, &LevelSelectionUi::OnClick_SelectLevel, mapName);
    // RewardAdCheck hides the locks of the boards that are free.
    if (mapName != kSharedBoard && VariantOf(mapName).suffix.empty()) return;
    // Find relies on the name that BoardPicture gives its box, so the two must change together.
    // Lock and card call the same handler with the same map name: the handler cannot tell from the
    // call which was tapped.
    screen.rewardAdCheck->lockButtons[mapName] =
        LockOverlay(*card.face->Find("BoardPicture"), mapName)
            .OnClick(screen, &LevelSelectionUi::OnClick_SelectLevel, mapName);
}

DisableScreen& CoveringPanel(LevelSelectionUi& screen, std::string name, std::string_view backdrop) {
    GameObject& page = Box(screen.Object(), std::move(name), Fill());
    page.Add<Image>(Sprite(backdrop), Image::Fit::Cover);
    // Catches the taps that would otherwise reach the cards below.
    page.Add<PointerTarget>();
    page.SetActive(false);
    auto& panel = page.Add<DisableScreen>();
    panel.avatarSelectionButton = screen.avatarSelectionButton;
    panel.backButton = screen.backButton;
    return panel;
}

DisableScreen& ThemePanel(LevelSelectionUi& screen, const BoardTheme& theme) {
    DisableScreen& panel = CoveringPanel(screen, fmt::format("LS_{}", theme.word),
                                         fmt::format("backgrounds/{}", theme.background));
    GameObject& page = panel.Object();
    PageTitle(page, Tr(theme.word), theme.hue);
    BackButton(page).OnClick(panel, &DisableScreen::Disablescreen);
    IconButton(page, "MoreApps", "gift", At(kTopRight, {-100, -110}, {124, 138}), kPurple)
        .OnClick(&DisableScreen::OpenMoreApp);

    GameObject& stage = Stage(page);
    GameObject& grid = Grid(stage, "Boards", At(kCentre, {0, 180}, {1000, 980}), 2, 30);
    grid.Add<PopIn>();
    for (const BoardVariant& variant : kVariants)
        BoardCard(grid, screen, theme.MapName() + std::string(variant.suffix), Tr(variant.title), kLargeCard);
    for (const AvatarColor color : kAvatarColors) {
        // Places 0 to 3 give x = -360, -120, 120 and 360. The right-hand pair is mirrored, so that
        // both pairs face the middle.
        const int place = static_cast<int>(color);
        Character(stage, theme.character, color, place % 2 == 0 ? "Wave" : "Cheer",
                  {(place - 1.5f) * 240, -730}, 1.05f, place >= 2);
    }
    return panel;
}

void SingleBoardsGroup(GameObject& column, LevelSelectionUi& screen) {
    GameObject& group = Box(column, "SingleBoards", Sized({990, FoldoutLevelSelection::kUnfoldedHeight}));
    group.Add<LayoutElement>().preferredLength = FoldoutLevelSelection::kUnfoldedHeight;
    GameObject& tray =
        Shape(group, "Tray", At(kTop, {0, -20}, {990, 436}), shapes::Plate(kNight, 44)).Object();
    // With the pivot at the top, the tray shortens from below while its upper edge stays 20 under
    // the group's.
    tray.transform.pivot = kTop;
    GameObject& window = Box(tray, "Window", Fill(8));
    // Cuts off the boards that a shortened tray has no room for. The row hangs from the window's
    // top, so the cards stand still while the lower edge passes over them.
    window.clipsChildren = true;
    GameObject& row = Row(window, "Boards", At(kTop, {0, -106 - kSmallCard.y / 2}, {960, kSmallCard.y}), 22);
    for (const BoardTheme& board : kSingleBoards)
        BoardCard(row, screen, board.MapName(), Tr(board.word), kSmallCard);

    // Added after the tray, so that it is drawn over the tray's upper edge.
    Button& header =
        TextButton(group, "MoreBoards", Tr("More boards"), "", At(kTop, {0, -56}, {990, 120}), kPurple);
    group.Add<FoldMotion>(tray, Icon(*header.face, "up", At(kRight, {-70, 0}, {64, 64}), kPurple).Object());
    auto& foldout = header.Object().Add<FoldoutLevelSelection>();
    // The link between tap and motion: the foldout holds the element whose preferredLength
    // FoldMotion follows.
    foldout.layoutElement = group.Get<LayoutElement>();
    header.OnClick(foldout, &FoldoutLevelSelection::OnPointerClick);
}

void CustomizationPanel(LevelSelectionUi& screen) {
    DisableScreen& background = CoveringPanel(screen, "Customization_BgPanel", "menus/meadow");
    // Beside the background, not below it: it must be active once, to hide itself.
    PlayerCostomization& panel = BuildCustomizationPanel(Box(screen.Object(), "Customization", Fill()));
    panel.hidden.Subscribe(background, &DisableScreen::Disablescreen);
    // One tap reaches both parts, the background and the panel. The way back runs through the
    // panel's hidden event, which closes the background too.
    screen.avatarSelectionButton->OnClick(background, &DisableScreen::Enablescreen)
        .OnClick(panel, &PlayerCostomization::Onclick_avatarselect);
}

}  // namespace

void BuildLevelSelection(GameObject& root) {
    auto& screen = root.Add<LevelSelectionUi>();
    screen.rewardAdCheck = root.Add<RewardAdCheck>();
    SkyPage(root);
    PageTitle(root, Tr("Choose a board"));
    screen.backButton = BackButton(root).OnClick(screen, &LevelSelectionUi::OnClick_Back);
    screen.avatarSelectionButton =
        IconButton(root, "Avatar", "person", At(kTopRight, {-100, -110}, {124, 138}), kYellow);

    GameObject& column = Column(Stage(root), "Boards", At(kCentre, {0, -30}, {1000, 1480}), 40);
    column.Get<Layout>()->gravity = 0;
    column.Add<PopIn>();
    // The grid takes 970 of the column's 1480 and the gap 40, which leaves 470 for the single
    // boards.
    GameObject& themes = Grid(column, "Themes", Sized({1000, 2 * kLargeCard.y + 30}), 2, 30);
    SingleBoardsGroup(column, screen);
    for (const BoardTheme& theme : kThemes) {
        Button& card = PictureCard(themes, fmt::format("Theme:{}", theme.word), theme.MapName(),
                                   Tr(theme.word), kLargeCard);
        card.OnClick(ThemePanel(screen, theme), &DisableScreen::Enablescreen);
        Character(*card.face, theme.character, AvatarColor::Red, "Idle_Front", {-160, -130}, 0.62f);
    }
    CustomizationPanel(screen);
    screen.loadingImage = LoadingVeil(root);
}

}  // namespace pellamora::menus
