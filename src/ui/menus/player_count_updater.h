#pragma once

#include "core/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellamora {

/// Picks the number of pieces, from 2 to 4. It begins on 2.
class PlayerCountUpdater : public Component {
public:
    /// The highlight and the label of each button.
    Handle<Image> blueButton2P, blueButton3P, blueButton4P;
    Handle<Text> text2P, text3P, text4P;
    Color selectedColor;
    Color notSelectedColor;

    virtual void OnClick_PlayerCount(int count);
    /// Marks the button of `count`; a count without a button changes nothing.
    void SetOutline(int count);

protected:
    void OnStart() override { OnClick_PlayerCount(2); }

    static void ChooseCount(int count);
};

/// The picker of pass and play, which also shows as many seats as there are players.
class PlayerCountUpdaterPnP final : public PlayerCountUpdater {
public:
    Handle<GameObject> container3Obj;
    Handle<GameObject> container4Obj;

    void OnClick_PlayerCount(int count) override { ChooseCount(count); }
    void OnClick_2P() { ShowSeats(2); }
    void OnClick_3P() { ShowSeats(3); }
    void OnClick_4P() { ShowSeats(4); }

private:
    void ShowSeats(int count);
};

}  // namespace pellamora
