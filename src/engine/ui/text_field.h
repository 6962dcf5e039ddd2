#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of editable text. It has the keyboard while it is the selected object.
class TextField final : public PointerTarget {
public:
    using PointerTarget::PointerTarget;

    /// In characters; 0 for no limit but a generous one of its own.
    int characterLimit = 0;
    bool digitsOnly = false;
    /// When it gets the keyboard its whole text is selected, so that typing replaces it.
    bool selectsOnFocus = false;

    /// Its views: the text, what shows while that is empty, and the caret, a child of the text's object.
    Handle<Text> label;
    Handle<GameObject> placeholder;
    Handle<GameObject> caret;

    /// On every change, by the user or by SetText.
    Event<const std::string&> valueChanged;
    /// When it loses the keyboard, and before that, if the cause is the enter key, `submitted`.
    Event<const std::string&> editEnded;
    Event<const std::string&> submitted;

    const std::string& Value() const { return value_; }
    /// Keeps only what could have been typed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    bool IsFocused() const;
    void Focus();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    std::string Acceptable(std::string_view text, std::size_t alreadyThere) const;
    void Apply(const std::string& typed);
    void Apply(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view with);
    void PlaceCaretAtPointer();
    void Show();
    void ShowCaret();

    std::string value_;
    std::size_t caretIndex_ = 0;
    double caretMovedAt_ = 0;
    bool wasFocused_ = false;
    bool allSelected_ = false;
};

}  // namespace engine
