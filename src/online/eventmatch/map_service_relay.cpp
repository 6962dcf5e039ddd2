/*
 * Loads the map that the active room names and, only if there is one afterwards, reports to the
 * master, which counts these reports before it has pieces spawned.
 */
#include "online/eventmatch/map_service_relay.h"

#include "core/locator.h"
#include "online/eventmatch/event_messages.h"
#include "online/service/network_service.h"

namespace pellamora {

Routine MapServiceRelay::LoadMap() {
    const RoomData room = Locator::NetworkService->GetActiveRoomData().value_or(RoomData{});
    co_await LoadMapScene(room.MapName.value_or(""));
    if (GetMap()) SendMapLoadEvent();
}

void MapServiceRelay::SendMapLoadEvent() {
    Log("Event triggered");
    SendNetworkEvent(NetworkEvent::ON_MAP_LOAD, rooms::Receivers::Master);
}

}  // namespace pellamora
