/*
 * Calls the registration function of each part of the game in one fixed sequence; the Application
 * constructor relies on it having run before it loads "FirstScene".
 */
#include "app/application.h"
#include "board/map/views/map_views.h"
#include "board/obstacles/views/avatars.h"
#include "board/states/gameplay_view.h"
#include "core/main_object.h"
#include "online/chat/views/chat_views.h"
#include "online/lobby/views/lobby_views.h"
#include "online/match/views.h"
#include "publisher/views/scene_views.h"
#include "tankgame/views/scenes.h"
#include "ui/home/home_views.h"
#include "ui/match/views/match_views.h"
#include "ui/menus/views/menu_views.h"

namespace pellamora {

// The order of the scenes gives their build indexes, and the home scene's must be 0.
void RegisterContent() {
    // A scene registered ahead of the home scene would take index 0 from it, and a call put in
    // between others shifts the index of each scene after it.
    RegisterMainTemplate();
    RegisterHomeViews();
    RegisterMenuViews();
    RegisterLobbyViews();
    RegisterGameplayViews();
    RegisterMatchViews();
    RegisterMapViews();
    RegisterAvatarTemplates();
    RegisterOnlineMatchViews();
    RegisterChatViews();
    publisher::RegisterTemplates();
    Brastow::RegisterTankViews();
}

}  // namespace pellamora
