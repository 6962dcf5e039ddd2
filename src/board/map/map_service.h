#pragma once

#include "board/map/map.h"

namespace pellamora {

/// Loads the board of a match and hands it out.
class IMapService : public Tracked {
public:
    virtual ~IMapService() = default;

    /// Null until LoadMap has ended, after a board was refused, and once its scene is gone.
    virtual Map* GetMap() const = 0;
    virtual Routine LoadMap() = 0;
};

/// What the map services share: they differ in who names the board.
class MapSceneService : public IMapService {
public:
    Map* GetMap() const override { return map_.Get(); }

protected:
    /// Refuses any name but a board's, so it may come from another player.
    Routine LoadMapScene(std::string sceneName);

private:
    void CacheMap(const Scene* scene);

    Handle<Map> map_;
};

/// Loads GameSettings::MapToLoad.
class MapServiceSinglePlayer final : public MapSceneService {
public:
    Routine LoadMap() override;
};

}  // namespace pellamora
