#pragma once

#include "core/prelude.h"
#include "rooms/client/room.h"

namespace pellamora {

class NetworkView;

/// For a component on the root of a networked template.
class INetworkInstantiated {
public:
    /// On every client, the creator included, once the copy's components have been created.
    virtual void OnNetworkInstantiate(NetworkView& view) = 0;

protected:
    ~INetworkInstantiated() = default;
};

/// For a component beside a NetworkView that makes the copies follow the original.
class INetworkState {
public:
    /// Asked of the original. It is sent when it has changed, at most twenty times a second.
    virtual rooms::Value WriteState() const = 0;
    /// Told to the copies. It comes from another player: check it.
    virtual void ReadState(const rooms::Value& state) = 0;

protected:
    ~INetworkState() = default;
};

/// An object's identity in a room. One that was not made through NetworkObjects has none, and is simply ours.
class NetworkView final : public Component {
public:
    /// The same on every client; 0 for a local object.
    int ViewId() const { return identity_.id; }
    int OwnerActor() const { return identity_.owner; }
    /// A list; from another player unless the view is ours.
    rooms::Value InstantiationData() const { return identity_.data; }
    bool IsMine() const { return isMine_; }

    /// Sends a changed state now, so that it arrives before whatever is raised next.
    void SendState();

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    friend class NetworkObjects;

    void ApplyState(const rooms::Value& state);
    bool IsShared() const;

    rooms::NetworkObject identity_;
    bool isMine_ = true;
    rooms::List sentState_;
    std::optional<int> sentAt_;
};

}  // namespace pellamora
