#pragma once

#include "board/map/map_service.h"

namespace pellamora {

/// Loads the board that the room names, and tells the master once it stands.
class MapServiceRelay final : public MapSceneService {
public:
    Routine LoadMap() override;

private:
    static void SendMapLoadEvent();
};

}  // namespace pellamora
