// The components that wire up the networked objects of a piece, on its owner's client and on the others.
// Their creation data has passed IsNextObject.
#pragma once

#include "online/service/network_view.h"

namespace pellamora {

class Player;

/// On a piece. Its state is its latest roll, which the copies play for themselves: so they walk, climb and
/// ride just as it does, and leave the obstacles as it leaves them.
class PlayerNetworkSync final : public Component, public INetworkInstantiated, public INetworkState {
public:
    /// On a copy, with the owner's actor number. The roll is unchecked, and null if it is no number.
    Event<int, const int*> OnRoll;

    void OnNetworkInstantiate(NetworkView& view) override;
    rooms::Value WriteState() const override { return lastRoll_; }
    void ReadState(const rooms::Value& state) override;

protected:
    void OnUpdate() override;

private:
    Handle<NetworkView> view_;
    Handle<Player> player_;
    /// The count of rolls makes a state new even when the roll is the same.
    rooms::Value lastRoll_;
    int rollCount_ = 0;
    bool isRolling_ = false;
};

/// On an avatar: puts it on its piece.
class PlayerAvatarNetworkSync final : public Component, public INetworkInstantiated {
public:
    void OnNetworkInstantiate(NetworkView& view) override;
};

/// On a panel, the last of a player's objects: gives it to its piece.
class PlayerHudNetworkSync final : public Component, public INetworkInstantiated {
public:
    /// The corner, from 0 for our own.
    explicit PlayerHudNetworkSync(int seat) : seat_(seat) {}

    Event<Player&> OnPieceComplete;

    void OnNetworkInstantiate(NetworkView& view) override;

private:
    int seat_;
};

}  // namespace pellamora
