#pragma once

#include <map>

#include "online/service/network_view.h"
#include "rooms/client/listener.h"

namespace pellamora {

/// Objects that one client creates and all clients of the room get a copy of. The copies go when the original
/// is destroyed or its owner is gone for good.
class NetworkObjects final : rooms::Listener {
public:
    explicit NetworkObjects(rooms::Client& client);

    /// Which of the other players' objects get a copy here. Unset, none does.
    std::function<bool(const rooms::NetworkObject&)> accepts;
    /// Adds what only a networked object needs. Its view is known by then, and nothing is created yet.
    std::function<void(GameObject&)> equip;
    /// Copies then outlast their originals, and go with their scene.
    bool keepsCopies = false;

    /// A template in the active scene, given a NetworkView if it has none. Null outside a room.
    GameObject* Instantiate(const std::string& templatePath, rooms::List data = {});
    NetworkView* Find(int viewId) const;

private:
    GameObject& Create(const rooms::NetworkObject& identity);

    void OnRoomEntered() override;
    void OnObjectCreated(const rooms::NetworkObject& identity) override;
    void OnObjectUpdated(int id, const rooms::Value& state) override;
    void OnObjectDestroyed(int id) override;

    rooms::Client& client_;
    std::map<int, Handle<NetworkView>> views_;
    /// The room and the actor number that the ids belong to.
    std::pair<std::string, int> seat_;
};

}  // namespace pellamora
