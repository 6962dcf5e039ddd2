#pragma once

#include "core/prelude.h"
#include "tankgame/rules/team.h"

namespace pellamora::Brastow {

class Player;

// What the turn rules ask of, and tell to, the other devices of a game. This one is for a game on a
// single device, where there are none; an online game puts a link of its own in the scene instead.
class GameLink : public Component {
public:
    static GameLink& Current() { return *current_; }

    virtual bool IsOnline() const { return false; }
    // The team in turn is played at this device.
    virtual bool IsLocalTurn() const { return true; }
    // This device is playing a turn that its owner let run out.
    virtual bool IsBotTurn() const { return false; }

    // A person may now roll: at the start, after a switch, and when another roll is granted.
    virtual void OnRollOffered() {}
    // This device rolled.
    virtual void OnRolled(int /*value*/) {}
    // This device decided which tank moves, by a tap or by the rules.
    virtual void OnMoveChosen(const Player& /*tank*/, bool /*tapped*/) {}
    // Any move begins, whoever decided it.
    virtual void OnMoveBegun() {}
    // The team brought its last tank home and has joined `GameController::quickWinners`.
    virtual void OnTeamFinished(Team /*team*/) {}
    // Asked before every switch. False ends the matter: the game is over, or this device is out of it.
    virtual bool MayEndTurn() { return true; }
    // Ends the game when the teams still playing decide it; true once it has ended.
    virtual bool EndsTheGame() { return false; }
    // A dropped team keeps its place in the turn order and is skipped.
    virtual bool IsDropped(Team /*team*/) const { return false; }
    // The player leaves the game, by the exit panel or from the podium.
    virtual void Leave() {}

protected:
    void OnCreate() override { current_ = this; }

private:
    static inline Handle<GameLink> current_;
};

}  // namespace pellamora::Brastow
