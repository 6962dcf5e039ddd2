/*
 * Keeps one local copy for each networked object and finds it by the object's id. Objects made
 * here and objects reported by the room both end in Create, which gives the copy its identity
 * before any component is told. Later updates and removals go through the same table of views.
 */
#include "online/service/network_objects.h"

#include "rooms/client/client.h"

namespace pellamora {

NetworkObjects::NetworkObjects(rooms::Client& client) : client_(client) {
    ListenTo(client);
}

// Returns null when the client gives no identity. The `accepts` test is not applied here, only to
// objects that the room reports.
GameObject* NetworkObjects::Instantiate(const std::string& templatePath, rooms::List data) {
    const std::optional<rooms::NetworkObject> identity = client_.CreateObject(templatePath, std::move(data));
    return identity ? &Create(*identity) : nullptr;
}

NetworkView* NetworkObjects::Find(int viewId) const {
    const auto view = views_.find(viewId);
    return view == views_.end() ? nullptr : view->second.Get();
}

GameObject& NetworkObjects::Create(const rooms::NetworkObject& identity) {
    GameObject& object = Templates().Instantiate(identity.templateName, nullptr, [&](GameObject& copy) {
        NetworkView& view = copy.Get<NetworkView>() ? *copy.Get<NetworkView>() : copy.Add<NetworkView>();
        // Set while the copy is being built, so `equip` and the callbacks below can already rely
        // on the id and the owner.
        view.identity_ = identity;
        view.isMine_ = identity.owner == client_.LocalActorNumber();
        views_[identity.id] = view;
        if (equip) equip(copy);
    });
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* told = dynamic_cast<INetworkInstantiated*>(object.Components()[i].get())) {
            told->OnNetworkInstantiate(*object.Get<NetworkView>());
        }
    }
    return object;
}

void NetworkObjects::OnRoomEntered() {
    const std::pair seat(client_.CurrentRoom()->name, client_.LocalActorNumber());
    // The same room name and actor number mean a rejoin, and the views are kept. Coming back as
    // actor 3 after being actor 2 clears the table, though this does not destroy the objects.
    if (std::exchange(seat_, seat) != seat) views_.clear();
}

void NetworkObjects::OnObjectCreated(const rooms::NetworkObject& identity) {
    // After a rejoin the server lists what we already have.
    if (Find(identity.id)) return;
    if (!Templates().Contains(identity.templateName) || !accepts || !accepts(identity)) {
        return LogWarning("Ignored the networked object \"{}\" of player {}", identity.templateName,
                          identity.owner);
    }
    Create(identity);
}

void NetworkObjects::OnObjectUpdated(int id, const rooms::Value& state) {
    // State for our own objects is ignored, so a report from the room cannot overwrite what the
    // owner has locally.
    if (NetworkView* view = Find(id); view && !view->IsMine()) view->ApplyState(state);
}

void NetworkObjects::OnObjectDestroyed(int id) {
    // Returns before the erase as well, so a kept copy can still be found by its id.
    if (keepsCopies) return;
    if (NetworkView* view = Find(id)) view->Object().Destroy();
    views_.erase(id);
}

}  // namespace pellamora
