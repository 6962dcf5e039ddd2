#include "online/service/network_view.h"

#include "online/service/multiplayer.h"

namespace pellamora {
namespace {

// In the server's time, so that a game that runs fast sends no more than one that does not.
constexpr int kSendIntervalMs = 50;

std::vector<INetworkState*> StatesOf(const GameObject& object) {
    std::vector<INetworkState*> states;
    for (const auto& component : object.Components()) {
        if (auto* state = dynamic_cast<INetworkState*>(component.get())) states.push_back(state);
    }
    return states;
}

}  // namespace

void NetworkView::SendState() {
    if (!IsShared()) return;
    rooms::List state;
    for (const INetworkState* part : StatesOf(Object())) state.push_back(part->WriteState());
    if (state == sentState_ || !RoomClient().UpdateObject(ViewId(), state)) return;
    sentState_ = std::move(state);
    sentAt_ = RoomClient().ServerTimestamp();
}

void NetworkView::OnLateUpdate() {
    if (!sentAt_ || rooms::MillisBetween(*sentAt_, RoomClient().ServerTimestamp()) >= kSendIntervalMs)
        SendState();
}

void NetworkView::OnDestroy() {
    if (IsShared()) RoomClient().DestroyObject(ViewId());
}

void NetworkView::ApplyState(const rooms::Value& state) {
    const std::vector<INetworkState*> parts = StatesOf(Object());
    const auto* values = state.As<rooms::List>();
    if (!values || values->size() != parts.size()) {
        return LogWarning("Ignored a state that does not fit {}", Object().name);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->ReadState((*values)[i]);
}

// An object left over from an earlier room has nobody to tell.
bool NetworkView::IsShared() const {
    return isMine_ && ViewId() != 0 && Multiplayer().objects.Find(ViewId()) == this;
}

}  // namespace pellamora
