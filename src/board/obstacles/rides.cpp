/*
 * Runs the rides through one fixed Move: it picks a sequence by the avatar's colour, hides the
 * piece, awaits the ride's own PlayAnimation, then shows the piece on the end cell and calls
 * OnRideOver. Rides without an idle picture stay at zero scale between plays, through HideClip and
 * PlayRevealed.
 */
#include "board/obstacles/rides.h"

#include "board/map/map.h"
#include "board/match.h"
#include "board/obstacles/views/avatars.h"
#include "board/piece/player.h"
#include "engine/animation/clip_player.h"

namespace pellamora {

std::string ColourSequence(std::string_view avatarName) {
    const auto color = ColorOfAvatar(avatarName);
    return color ? std::string(PaletteOf(*color)) : "";
}

Routine ColourRide::Move(Player& player) {
    GameObject& piece = player.Object();
    SetPlayerCamera();
    PanPlayerCamera(StartBlock(), kFocusSeconds);
    const std::string sequence =
        SequenceFor(piece.ChildCount() > 0 ? ColourSequence(piece.Child(0).name) : "");

    // Held across the ride, so that the renderer hidden here is the one shown again.
    const Handle<Renderer> figure = piece.GetInChildren<Renderer>();
    if (figure) figure->visible = false;
    PanPlayerCamera(EndBlock(), PanSeconds());
    co_await StartRoutine(PlayAnimation(sequence));

    if (figure) figure->visible = true;
    // Must come before OnRideOver, in which CableCar swaps its ends: EndBlock would then be the
    // cell the piece came from.
    PutOnEndBlock(player);
    OnRideOver();
}

void ColourRide::HideClip() {
    ctrl->autoPlay = false;
    ctrl->loopMode = ClipPlayer::LoopMode::Once;
    // Call this only at full scale. A second call in a row would store the zero scale as the
    // initial one, and the clip would stay hidden.
    initialScale_ = std::exchange(Object().transform.scale, Vec2());
}

Routine ColourRide::PlayRevealed(std::string sequence) {
    Object().transform.scale = initialScale_;
    co_await PlayOnce(sequence);
    HideClip();
}

Spring::Spring(int start, int end, ClipPlayer& board) : ColourRide(start, end), ctrl2_(board) {}

void Spring::OnCreate() {
    // Finds ctrl, which HideClip needs.
    ColourRide::OnCreate();
    HideClip();
}

Routine Spring::PlayAnimation(std::string sequence) {
    PlaySound();
    ctrl2_->Play("spring trap throw up");
    co_await PlayRevealed(sequence);
    ctrl2_->Play("idle");
}

Routine JetPack::PlayAnimation(std::string sequence) {
    PlaySound();
    co_await PlayOnce(sequence);
    PlayLooped("idle");
}

// "red" becomes "redup" or "reddown"; an empty colour stays empty.
std::string CableCar::SequenceFor(std::string colour) const {
    return colour.empty() ? colour : colour + (upIdleState_ ? "up" : "down");
}

Routine CableCar::PlayAnimation(std::string sequence) {
    PlaySound();
    co_await PlayOnce(sequence);
}

void CableCar::SetUsed(bool used) {
    // Without this, a repeated call would swap the ends back.
    if (used == IsUsed()) return;
    upIdleState_ = !used;
    PlayLooped(upIdleState_ ? "upidle" : "downidle");
    // Takes the old start and the new one, so it runs before the swap: a car from 5 to 20 passes 5
    // and 20, then starts at 20.
    MatchMap().ChangeStartBlockIndex(startBlockIndex, endBlockIndex, *this);
    std::swap(startBlockIndex, endBlockIndex);
}

void OtherObstacles::OnCreate() {
    ColourRide::OnCreate();
    containsIdle_ = ctrl->HasClip("idle");
    if (!containsIdle_) HideClip();
}

Routine OtherObstacles::PlayAnimation(std::string sequence) {
    PlaySound();
    if (containsIdle_) {
        co_await PlayOnce(sequence);
        PlayLooped("idle");
    } else {
        co_await PlayRevealed(sequence);
    }
}

}  // namespace pellamora
