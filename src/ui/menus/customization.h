#pragma once

// The two windows in which the player picks a name and a colour.

#include "ui/menus/profile_form.h"

namespace pellamora {

/// A window that lies over a screen, takes on the chosen colour, and hides on the back key.
class CustomizationWindow : public Component, public ProfileForm {
public:
    /// The characters below it are dressed in the chosen colour too.
    Handle<GameObject> costumizationwindow;
    PerColor<Sprite> bgimages;
    Event<> hidden;

    void ChangeSprite(int colorNo) override;

protected:
    void OnEnable() override { ApplyStoredColor(); }
    void OnStart() override { SetDefaultPlayerName(); }
    void OnUpdate() override;

    void Hide();
};

/// Greets a new player over the main menu, and leads into the tutorial.
class CustomizationScreen final : public CustomizationWindow {
public:
    static inline Event<> OnStartGame;

    Handle<GameObject> LoadingImage;

    void Onclick_done();

protected:
    void OnUpdate() override;
};

/// The name-and-colour panel of the board selection. It starts hidden.
class PlayerCostomization final : public CustomizationWindow {
public:
    void Onclick_avatarselect() { Object().SetActive(true); }
    void Onclick_done() { Hide(); }

protected:
    void OnCreate() override { Object().SetActive(false); }
};

}  // namespace pellamora
