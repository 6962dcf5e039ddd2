#pragma once

// The steps that the lobbies and their popups share.

#include "ui/framework/popup.h"

namespace pellamora {

/// Unless the room service is ready: connects to it behind the waiting popup.
void ConnectIfNeeded();
/// Closes the current popup and forgets it.
void DismissPopup();
/// For a lobby that is left. Its waits must not time out over the next screen, nor its join seat the player
/// in a room that nobody watches.
void StopWaitingForConnection();

/// For every frame of a screen that needs the internet: without it, sets PlayerHud::wifiDisconnected and
/// shows the reconnecting popup. Returns whether the internet is there.
bool RequireInternet();

/// Takes the size and the board of the room that a code led to, and opens its waiting room.
void EnterWaitingRoomAsGuest();
/// What a list shows for a player, who may have given no name.
std::string ShownName(const std::string& nickname);

}  // namespace pellamora
