/*
 * Edits a single line of text and shows it with a caret or a full selection. OnUpdate passes each
 * typed text or key to an Apply overload, edits go through Replace, and Show then brings the
 * label, placeholder and caret up to date. Focus is the pointer router's selection, so selecting
 * another object ends the edit. Caret positions count characters, not bytes.
 */
#include "engine/ui/text_field.h"

#include "engine/base/clock.h"
#include "engine/base/utf8.h"
#include "engine/platform/platform.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

constexpr std::size_t kOwnLimit = 500;
constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::SetText(std::string_view text) {
    const std::string before = value_;
    SetTextWithoutNotify(text);
    // Compared after filtering, so text that is cut back to the old value raises nothing.
    if (value_ != before) valueChanged.Raise(std::string(value_));
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    std::string accepted = Acceptable(text, 0);
    // Setting the same text again leaves the caret where the user put it.
    if (accepted != value_) caretIndex_ = utf8::Length(accepted);
    value_ = std::move(accepted);
    Show();
}

bool TextField::IsFocused() const {
    return interactable && Pointer().Selected() == &Object();
}

void TextField::Focus() {
    Pointer().Select(&Object());
}

void TextField::OnCreate() {
    pointerDown.Subscribe(*this, &TextField::PlaceCaretAtPointer);
    Show();
}

void TextField::OnUpdate() {
    // Decided as long as the field was not focused in the last frame, and before the typing below,
    // so the first character already replaces the selection.
    if (!wasFocused_) allSelected_ = selectsOnFocus && IsFocused() && !value_.empty();
    // Focus is asked for each entry, since one can end it: what follows Enter in the same frame is
    // dropped unless the field is focused again.
    for (const InputState::Typing& typing : std::vector(Input().Typed())) {
        if (IsFocused()) std::visit([this](const auto& each) { Apply(each); }, typing);
    }
    // The exchange gives last frame's focus and stores the present one, so the event comes once,
    // when focus has gone.
    if (std::exchange(wasFocused_, IsFocused()) && !wasFocused_) editEnded.Raise(std::string(value_));
    Show();
}

void TextField::OnDisable() {
    if (IsFocused()) Pointer().Select(nullptr);
    // Cleared so that the field does not report an ended edit when it is enabled again.
    wasFocused_ = false;
}

std::string TextField::Acceptable(std::string_view text, std::size_t alreadyThere) const {
    std::string line = utf8::SingleLine(text);
    if (digitsOnly) std::erase_if(line, [](char each) { return each < '0' || each > '9'; });
    const std::size_t limit = characterLimit > 0 ? characterLimit : kOwnLimit;
    // With a limit of 10 and 8 characters there, 2 more fit. The min stops the unsigned
    // subtraction from wrapping when the text is already over the limit.
    return std::string(utf8::Prefix(line, limit - std::min(limit, alreadyThere)));
}

void TextField::Apply(const std::string& typed) {
    // The old text is about to go, so the new one has the whole limit to itself.
    if (std::exchange(allSelected_, false)) return Replace(0, utf8::Length(value_), Acceptable(typed, 0));
    Replace(caretIndex_, caretIndex_, Acceptable(typed, utf8::Length(value_)));
}

void TextField::Apply(Key key) {
    // The space key comes as text too, and a paste is typed.
    if (key != Key::Space && key != Key::Paste && std::exchange(allSelected_, false)) {
        // Other keys merely drop the selection and then act as usual.
        if (key == Key::Backspace || key == Key::Delete) return Replace(0, utf8::Length(value_), "");
    }
    // Both neighbours are clamped to the text. Backspace at the start thus asks Replace for an
    // empty change, which raises no event.
    const std::size_t before = caretIndex_ - (caretIndex_ > 0 ? 1 : 0);
    const std::size_t after = std::min(caretIndex_ + 1, utf8::Length(value_));
    caretMovedAt_ = Time().RealNow();
    switch (key) {
        case Key::Backspace: return Replace(before, caretIndex_, "");
        case Key::Delete: return Replace(caretIndex_, after, "");
        case Key::Paste: return Apply(Platform().readClipboard());
        case Key::Left: caretIndex_ = before; return;
        case Key::Right: caretIndex_ = after; return;
        case Key::Home: caretIndex_ = 0; return;
        case Key::End: caretIndex_ = utf8::Length(value_); return;
        // Focus goes first, so a handler of submitted can give it back or pass it on.
        case Key::Enter: Pointer().Select(nullptr); return submitted.Raise(std::string(value_));
        case Key::Back:
        case Key::Space: return;
    }
}

void TextField::Replace(std::size_t from, std::size_t to, std::string_view with) {
    if (from == to && with.empty()) return;
    // Turns character positions into byte positions: in "éa", position 1 is byte 2.
    const std::size_t start = utf8::Prefix(value_, from).size();
    value_.replace(start, utf8::Prefix(value_, to).size() - start, with);
    caretIndex_ = from + utf8::Length(with);
    caretMovedAt_ = Time().RealNow();
    // Raised last, when text and caret agree again, and with a copy that stays intact if a handler
    // sets new text.
    valueChanged.Raise(std::string(value_));
}

void TextField::PlaceCaretAtPointer() {
    caretMovedAt_ = Time().RealNow();
    caretIndex_ = utf8::Length(value_);
    allSelected_ = false;
    // The tap that gives the field the keyboard leaves the caret at the end, ready to go on typing.
    if (!label || !wasFocused_) return;
    const Rect rect = label->Object().LocalRect();
    const Affine toScreen = Platform().CanvasToScreen() * label->Object().LocalToWorld();
    // Goes from the screen back into the label's space, then measures from the left edge of the
    // laid-out text.
    const float x = (toScreen.Inverse() * Input().PointerPosition()).x - label->TopLeftIn(rect).x;
    // The label may still show an older, longer text, so the caret is capped at the end of the
    // value.
    caretIndex_ = std::min(caretIndex_, label->BlockIn(rect).CaretAt(x));
}

void TextField::Show() {
    if (!label) return;
    label->text = value_;
    const bool focused = IsActiveAndEnabled() && IsFocused();
    if (placeholder) placeholder->SetActive(value_.empty() && !focused);
    if (!caret) return;

    // Visible for the first 0.6 of each second since the last move, so it stays lit during steady
    // typing.
    caret->SetActive(focused &&
                     std::fmod(Time().RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds * 0.6);
    if (focused) ShowCaret();
}

void TextField::ShowCaret() {
    const Rect rect = label->Object().LocalRect();
    const TextBlock& block = label->BlockIn(rect);
    // The caret is placed by its middle, so a selection takes the middle of the text. For a text
    // 100 wide and a caret 2 wide, the scale is 52, which reaches 2 beyond either end.
    const float x = allSelected_ ? block.Size().x / 2 : block.CaretX(caretIndex_);
    caret->transform.position.x = label->TopLeftIn(rect).x + x - rect.Centre().x;
    // A selection is the caret, stretched over the text.
    caret->transform.scale.x = allSelected_ ? block.Size().x / caret->Size().x + 2 : 1;
    caret->opacity = allSelected_ ? 0.25f : 1;
    // Overrides the blink that Show has just applied: a selection stays lit.
    if (allSelected_) caret->SetActive(true);
}

}  // namespace engine
