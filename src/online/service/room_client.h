#pragma once

#include "rooms/client/client.h"

namespace pellamora {

/// The app's one room client, there from before the first scene until the end. To hear from it, derive from
/// rooms::Listener and call ListenTo(RoomClient()). Its callbacks come at the start of a frame.
rooms::Client& RoomClient();

}  // namespace pellamora
