/*
 * Builds widgets by stacking small builders: Box makes the child object, and the others add
 * components to it or nest more boxes inside. Looks come from the composers in shapes or from
 * sprites, and SetHue is the one place that paints a thick button, both when BlankButton makes it
 * and when its colour changes later. Font, icon and margin sizes are worked out from `place.size`
 * when the widget is built, so that size must be the real one, not zero on a stretched transform.
 */
#include "ui/kit/widgets.h"

#include "engine/storage/assets.h"
#include "ui/text/localization.h"

namespace pellamora::kit {
namespace {

// Far above half the height of a control; passed as the radius wherever the ends are to be fully
// round.
constexpr float kRound = 1000;

GameObject& LaidOut(GameObject& parent, std::string name, const Transform& place, Layout::Flow flow,
                    float spacing) {
    GameObject& box = Box(parent, std::move(name), place);
    box.Add<Layout>(flow, spacing);
    return box;
}

/// Keeps an icon beside its label, and the two in the middle of the button, whatever the label's length.
class IconBesideLabel final : public Component {
public:
    IconBesideLabel(GameObject& icon, Text& label) : icon_(icon), label_(label) {}

protected:
    // Arranges the pair at once, so that it does not wait for the first late update.
    void OnStart() override { OnLateUpdate(); }

    void OnLateUpdate() override {
        // Measuring is done again only when the text differs from the one last arranged. The
        // remembered text starts empty, so a label that begins empty leaves the icon where it was
        // built.
        if (!label_ || !icon_ || arrangedFor_ == label_->text) return;
        arrangedFor_ = label_->text;
        const float side = IsRightToLeft() ? 1 : -1;
        const float iconRoom = icon_->Size().x + 16;
        const float width = label_->BlockIn(label_->Object().LocalRect()).Size().x;
        // The pair is centred as one block with a gap of 16. With an icon 80 wide and a text 200
        // wide, left to right, the icon's centre goes to -108 and the label's to 48: the icon
        // spans -148 to -68 and the text -52 to 148. Right to left, both signs flip.
        icon_->transform.position.x = side * (width + iconRoom - icon_->Size().x) / 2;
        label_->Object().transform.position.x = -side * iconRoom / 2;
    }

private:
    Handle<GameObject> icon_;
    Handle<Text> label_;
    std::string arrangedFor_;
};

}  // namespace

GameObject& Box(GameObject& parent, std::string name, const Transform& place) {
    GameObject& box = parent.AddChild(std::move(name));
    box.transform = place;
    return box;
}

GameObject& Row(GameObject& parent, std::string name, const Transform& place, float spacing) {
    return LaidOut(parent, std::move(name), place, Layout::Flow::Row, spacing);
}

GameObject& Column(GameObject& parent, std::string name, const Transform& place, float spacing) {
    return LaidOut(parent, std::move(name), place, Layout::Flow::Column, spacing);
}

GameObject& Grid(GameObject& parent, std::string name, const Transform& place, int columns, float spacing) {
    GameObject& grid = LaidOut(parent, std::move(name), place, Layout::Flow::Grid, spacing);
    // LaidOut has just added the Layout, so Get finds it.
    grid.Get<Layout>()->columns = columns;
    return grid;
}

ScrollView& List(GameObject& parent, std::string name, const Transform& place, float spacing) {
    GameObject& view = Box(parent, std::move(name), place);
    auto& list = view.Add<ScrollView>();
    // Anchored along the top edge with its pivot there, the column takes the width of the view and
    // grows downwards as items are added.
    list.content =
        Column(view, "Content", {.anchorMin = kTopLeft, .anchorMax = kTopRight, .pivot = kTop}, spacing);
    Layout& layout = *list.content->Get<Layout>();
    // The column's height has to follow its items, since its transform gives it none.
    layout.fitsContent = true;
    layout.padding = spacing;
    return list;
}

Image& Picture(GameObject& parent, std::string_view sprite, const Transform& place) {
    // The object is named after the sprite's path.
    return Box(parent, std::string(sprite), place).Add<Image>(Sprite(sprite));
}

Image& Shape(GameObject& parent, std::string name, const Transform& place, shapes::Composer shape) {
    return Box(parent, std::move(name), place).Add<Image>(std::move(shape));
}

Sprite IconSprite(std::string_view icon, const Hue& hue) {
    // The sheet has one glyph on each line; each is drawn twice, first fat and dark for its outline.
    static const std::string sheet = assets::Read("art/kit/icons.svg");
    // The quotes are part of the search, so an id that merely begins with `icon` does not match.
    const std::size_t start = sheet.find(fmt::format("<g id=\"{}\">", icon));
    if (start == sheet.npos) throw AssetError(fmt::format("art/kit/icons.svg: has no glyph \"{}\"", icon));
    const std::size_t glyph = sheet.find('>', start) + 1;
    // The glyph's text runs to the end of its line and so brings its own closing tag, which is why
    // each inner group seems to be left open here. The dark copy reaches 6 beyond the white one,
    // for fills (16 - 4) / 2 and for lines (24 - 12) / 2. The shifts of 1.5 down and 1 up then
    // make the outline 3.5 thick above and 8.5 below. Holes are left out of the dark copy and
    // painted over the white one in the outline's colour.
    return Sprite::FromSvg(fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" stroke-linecap="round" stroke-linejoin="round">)svg"
        R"svg(<style>.line {{ fill: none; stroke-width: 12 }} .edge .line {{ stroke-width: 24 }})svg"
        R"svg(.hole {{ fill: {1}; stroke: none }} .edge .hole {{ display: none }}</style>)svg"
        R"svg(<g class="edge" fill="{1}" stroke="{1}" stroke-width="16" transform="translate(0 1.5)"><g>{0}</g>)svg"
        R"svg(<g fill="#fff" stroke="#fff" stroke-width="4" transform="translate(0 -1)"><g>{0}</g></svg>)svg",
        std::string_view(sheet).substr(glyph, sheet.find('\n', glyph) - glyph), hue.outline.Css()));
}

Image& Icon(GameObject& parent, std::string_view icon, const Transform& place, const Hue& hue) {
    return Box(parent, "Icon", place).Add<Image>(IconSprite(icon, hue));
}

Text& Label(GameObject& parent, std::string text, const Transform& place, const TextStyle& style) {
    GameObject& box = Box(parent, "Label", place);
    Text& label = box.Add<Text>(std::move(text), style);
    if (style.align == HorizontalAlign::Left) box.Add<RTLTextAlignment>();
    return label;
}

GameObject& Panel(GameObject& parent, std::string name, const Transform& place, const Hue& frame) {
    return Shape(parent, std::move(name), place, shapes::Panel(frame)).Object();
}

Text& Ribbon(GameObject& parent, std::string title, const Transform& place, const Hue& hue) {
    GameObject& ribbon = Shape(parent, "Ribbon", place, shapes::Ribbon(hue)).Object();
    // For a height of 170 the title keeps 119 from either side, to clear the tails, and gets a
    // font size of 61.2.
    const float height = place.size.y;
    return Label(ribbon, std::move(title), Inset(height * 0.7f, 6, height * 0.7f, height * 0.2f + 12),
                 Outlined(height * 0.36f, hue));
}

Image& ProgressBar(GameObject& parent, std::string name, const Transform& place, const Hue& hue) {
    // The track carries the name, while the image returned is its child "Fill".
    GameObject& track = Shape(parent, std::move(name), place, shapes::Well(kNight, kRound)).Object();
    return Shape(track, "Fill", Fill(3), shapes::Plate(hue, kRound));
}

Button& BareButton(GameObject& parent, std::string id, const Transform& place) {
    // The box gets a copy of the id, because the next line moves it away.
    GameObject& box = Box(parent, id, place);
    auto& button = box.Add<Button>(std::move(id));
    button.face = Box(box, "Face", Fill());
    button.pressedScale = 0.92f;
    return button;
}

Button& BlankButton(GameObject& parent, std::string id, const Transform& place, const Hue& hue,
                    float radius) {
    GameObject& box = Box(parent, id, place);
    auto& button = box.Add<Button>(std::move(id));
    Box(box, "Base", Inset(0, shapes::kButtonDepth, 0, -8)).Add<Image>();
    // The face fills a "Top" that is shorter than the button by kButtonDepth, so the base shows
    // beneath it.
    button.face = Box(Box(box, "Top", Inset(0, 0, 0, shapes::kButtonDepth)), "Face", Fill());
    button.face->Add<Image>();
    // A pressed face sinks 11 of the 14, so a rim of 3 stays visible.
    button.sinkDepth = shapes::kButtonDepth - 3;
    // Comes last, as it looks up the images of both "Base" and the face.
    SetHue(button, hue, radius);
    return button;
}

void SetHue(Button& button, const Hue& hue, float radius) {
    // Finds the slab by its name, so the button must come from BlankButton; a BareButton has no
    // "Base". The radius is applied anew as well: pass the one the button was built with, or its
    // corners change.
    button.Object().Find("Base")->Get<Image>()->SetComposer(shapes::ButtonBase(hue, radius));
    button.face->Get<Image>()->SetComposer(shapes::ButtonFace(hue, radius));
    for (Text* label : button.face->GetAllInChildren<Text>()) label->style.outline = hue.outline;
}

Button& TextButton(GameObject& parent, std::string id, std::string label, std::string_view icon,
                   const Transform& place, const Hue& hue) {
    Button& button = BlankButton(parent, std::move(id), place, hue);
    const float height = place.size.y - shapes::kButtonDepth;
    const float iconSide = icon.empty() ? 0 : std::min(height * 0.66f, 110.0f);
    // Half the icon is kept free on both sides, because IconBesideLabel later shifts the label by
    // half the icon plus 8. Even a text that fills its width then ends 20 from the edge. For a
    // button 134 high, the face is 120, the icon 79.2, the margin 67.6 and the font 50.4.
    const float margin = 28 + iconSide / 2;
    Text& text = Label(*button.face, std::move(label), Inset(margin, 4, margin, 10),
                       Outlined(std::min(height * 0.42f, 72.0f), hue));
    if (!icon.empty()) {
        button.face->Add<IconBesideLabel>(Icon(*button.face, icon, Sized(Vec2(iconSide)), hue).Object(),
                                          text);
    }
    return button;
}

Button& IconButton(GameObject& parent, std::string id, std::string_view icon, const Transform& place,
                   const Hue& hue) {
    Button& button = BlankButton(parent, std::move(id), place, hue, kRound);
    Icon(*button.face, icon, Sized(Vec2(place.size.y * 0.58f)), hue);
    return button;
}

Button& BackButton(GameObject& screen) {
    // The height is the width plus kButtonDepth: 138 - 14 leaves a face of 124 by 124, which
    // kRound turns into a circle.
    return IconButton(screen, "Back", "back", At(kTopLeft, {100, -110}, {124, 138}), kOrange);
}

TextField& Field(GameObject& parent, std::string id, std::string placeholder, const Transform& place) {
    GameObject& well = Shape(parent, id, place, shapes::Well(kCream, 34)).Object();
    const float size = std::min(place.size.y * 0.4f, 64.0f);
    const Transform inside = Inset(28, 12, 28, 8);
    // Hint and typed text share one rectangle, so the text appears where the hint stood. A field
    // 120 high gets a font of 48, a hint of 43.2 and a caret 57.6 tall.
    Text& hint = Label(well, std::move(placeholder), inside, {.size = size * 0.9f, .color = kFaintInk});
    Text& label = Label(well, "", inside, {.size = size, .color = kInk});
    GameObject& caret = Box(label.Object(), "Caret", Sized({5, size * 1.2f}));
    caret.Add<Image>(kBlue.dark);

    auto& field = well.Add<TextField>(std::move(id));
    field.placeholder = hint.Object();
    field.label = label;
    field.caret = caret;
    return field;
}

void Page(GameObject& root, std::string_view backdrop, Sorting sorting) {
    root.Add<Canvas>(sorting);
    root.Add<Image>(Sprite(backdrop), Image::Fit::Cover);
    root.Add<PointerTarget>();
}

void Modal(GameObject& root, Sorting sorting) {
    root.Add<Canvas>(sorting);
    root.Add<Image>(kDim);
    root.Add<PointerTarget>();
}

GameObject& Dialog(GameObject& root, std::string title, Vec2 size, const Hue& hue, Sorting sorting) {
    Modal(root, sorting);
    GameObject& panel = Panel(root, "Panel", At(kCentre, {0, 20}, size), hue);
    // The ribbon leaves 30 free on either side of a narrow panel and stops growing at 860, which a
    // panel 920 wide reaches.
    Ribbon(panel, std::move(title), At(kTop, {0, -18}, {std::min(size.x - 60, 860.0f), 170}), hue);
    // Added to the panel and not to the root, so the dimmed backdrop does not pop with it.
    panel.Add<PopIn>();
    return panel;
}

}  // namespace pellamora::kit
