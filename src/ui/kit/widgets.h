#pragma once

#include "core/sorting_layers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "ui/kit/motion.h"
#include "ui/kit/palette.h"
#include "ui/kit/place.h"
#include "ui/kit/shapes.h"
#include "ui/text/string_table.h"

/// What screens are built from. Each call adds one child to `parent`. Texts are shown as they are given, so
/// pass them through Tr. An icon is the id of a glyph in art/kit/icons.svg. A control is named after its id.
namespace pellamora::kit {

/// An empty rectangle, to group things.
GameObject& Box(GameObject& parent, std::string name, const Transform& place);
/// A box that lines up its children.
GameObject& Row(GameObject& parent, std::string name, const Transform& place, float spacing);
GameObject& Column(GameObject& parent, std::string name, const Transform& place, float spacing);
GameObject& Grid(GameObject& parent, std::string name, const Transform& place, int columns, float spacing);
/// A scrolling column. Add the items to its `content`.
ScrollView& List(GameObject& parent, std::string name, const Transform& place, float spacing);

Image& Picture(GameObject& parent, std::string_view sprite, const Transform& place);
Image& Shape(GameObject& parent, std::string name, const Transform& place, shapes::Composer shape);
/// A white glyph, outlined in `hue`.
Image& Icon(GameObject& parent, std::string_view icon, const Transform& place, const Hue& hue = kNight);
Sprite IconSprite(std::string_view icon, const Hue& hue = kNight);
/// A left-aligned label turns right in a right-to-left language.
Text& Label(GameObject& parent, std::string text, const Transform& place, const TextStyle& style);

/// Paper in a frame; keep its contents about 50 from the edges.
GameObject& Panel(GameObject& parent, std::string name, const Transform& place, const Hue& frame = kOrange);
/// A title on a banner, about 170 high.
Text& Ribbon(GameObject& parent, std::string title, const Transform& place, const Hue& hue = kPurple);
/// Returns the part whose fillAmount shows the progress.
Image& ProgressBar(GameObject& parent, std::string name, const Transform& place, const Hue& hue = kGreen);

// Buttons are at least 120 high.

/// A thick button with nothing on it yet: add to its `face`.
Button& BlankButton(GameObject& parent, std::string id, const Transform& place, const Hue& hue,
                    float radius = 40);
Button& TextButton(GameObject& parent, std::string id, std::string label, std::string_view icon,
                   const Transform& place, const Hue& hue = kGreen);
/// Round. Its glyph is the object "Icon".
Button& IconButton(GameObject& parent, std::string id, std::string_view icon, const Transform& place,
                   const Hue& hue = kBlue);
/// No looks of its own: whatever is added to its `face` shrinks under the finger.
Button& BareButton(GameObject& parent, std::string id, const Transform& place);
/// The round "Back" in the top left corner of a screen.
Button& BackButton(GameObject& screen);
/// Changes the colour of a button made by BlankButton, TextButton or IconButton.
void SetHue(Button& button, const Hue& hue, float radius = 40);

TextField& Field(GameObject& parent, std::string id, std::string placeholder, const Transform& place);

// These make `root` a canvas.

/// A screen: a picture that covers it, and that takes the taps which miss its controls.
void Page(GameObject& root, std::string_view backdrop = "kit/backdrop", Sorting sorting = {layer::Screen});
/// Dims what lies behind and takes its taps.
void Modal(GameObject& root, Sorting sorting = {layer::Popup});
/// A modal panel that pops in, with its title on a ribbon. Returns the panel; its top 130 are the title's.
GameObject& Dialog(GameObject& root, std::string title, Vec2 size, const Hue& hue = kPurple,
                   Sorting sorting = {layer::Popup});

}  // namespace pellamora::kit
