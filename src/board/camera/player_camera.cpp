/*
 * Keeps the match camera on the board. Setup fits it to the map; after that each frame either lets
 * the player steer or leaves a running glide in charge, and then clamps the position. Turn events
 * start the glides. The allowed range depends on the zoom, so it is worked out again at every
 * clamp.
 */
#include "board/camera/player_camera.h"

#include "board/camera/temp_camera.h"
#include "board/map/map.h"
#include "board/match.h"
#include "board/piece/player.h"
#include "board/states/gameplay_singleplayer.h"
#include "board/turn/check_player_status.h"
#include "core/locator.h"
#include "core/utility.h"
#include "engine/platform/platform.h"
#include "online/eventmatch/player_service_relay.h"
#include "online/match/turn_manager.h"
#include "online/service/network_view.h"

namespace pellamora {
namespace {

constexpr float kCameraZ = -10;
/// The room that a piece takes above the middle of its cell, in world units.
constexpr float kPieceHeight = 1.5f;

template <class Steering>
std::unique_ptr<Steering> SteeringFor(PlayerCamera& camera) {
    // Both classes implement panning and zooming, so either serves as either interface. Setup
    // makes two objects, and only the one that pans ever holds a point.
    if (Platform().isTouchScreen) return std::make_unique<CameraTouch>(camera);
    return std::make_unique<CameraMouse>(camera);
}

Span HeightOfCells(const Map& map) {
    // Starts inside out, so that the first block sets both ends. With no blocks it stays infinite,
    // and Reaching then returns its range unchanged.
    Span span{INFINITY, -INFINITY};
    for (const auto& block : map.Blocks()) {
        const BlockMeta& meta = block->BlockMeta();
        span.min = std::min(span.min, meta.Position.y - meta.Size.y / 2);
        span.max = std::max(span.max, meta.Position.y + kPieceHeight);
    }
    return span;
}

void SwitchOffAndOn(Camera& camera) {
    camera.SetEnabled(false);
    camera.SetEnabled(true);
}

}  // namespace

void PlayerCamera::OnEnable() {
    // The other events are static, but GameService may be null. It has to exist before this
    // component is enabled for its turns to be heard.
    if (Locator::GameService)
        Locator::GameService->OnTurnStart.Subscribe(*this, &PlayerCamera::PanToPlayerBlock);
    TurnManager::OnPlayTurn.Subscribe(*this, &PlayerCamera::PanToPlayerBlock);
    PlayerServiceRelay::OnGameComponentsLoaded.Subscribe(*this, &PlayerCamera::CameraViewAdjustment);
    GameplaySingleplayer::OnGameComponentsLoaded.Subscribe(*this, &PlayerCamera::CameraViewAdjustment);
    if (auto* placeholder = Scenes().FindComponent<TempCameraGameplayScene>()) {
        tempCameraGameplayScene_ = placeholder->Object().Get<Camera>();
    }
}

void PlayerCamera::OnDisable() {
    if (Locator::GameService) Locator::GameService->OnTurnStart.Unsubscribe(*this);
    TurnManager::OnPlayTurn.Unsubscribe(*this);
    PlayerServiceRelay::OnGameComponentsLoaded.Unsubscribe(*this);
    GameplaySingleplayer::OnGameComponentsLoaded.Unsubscribe(*this);
}

void PlayerCamera::Setup() {
    // The order matters: the cell heights and the camera size are read from the map, and the
    // extents from both of them. The camera then starts at the lower left end of its range.
    map_ = MatchMap();
    cells_ = HeightOfCells(*map_);
    cameraPan_ = SteeringFor<ICameraPan>(*this);
    cameraZoom_ = SteeringFor<ICameraZoom>(*this);
    UpdateCameraSize();
    CameraViewAdjustment();
    CalculateExtents();
    Object().SetPosition({xExtents_.min, yExtents_.min, kCameraZ});
}

void PlayerCamera::OnUpdate() {
    // The result screen takes the board away and leaves the camera.
    if (!map_) return;
    // A new screen size can change the aspect, so the view is fitted again, which also undoes the
    // zoom.
    if (Platform().ScreenSize() != fittedScreen_) UpdateCameraSize();
    if (!isFocusing_) {
        // Without a network, a bot match takes no steering. A glide that is under way is not held
        // up by this.
        if (IsBotMatch() && !Platform().IsReachable()) return;
        cameraPan_->Pan();
        cameraZoom_->Zoom();
    }
    ClampCameraToBounds();
}

void PlayerCamera::PanToPlayerBlock(Player& player) {
    if (!CheckPlayerStatus::gameOver) StartRoutine(PanToPlayer(player.Object().Position(), focusTime));
}

Routine PlayerCamera::PanToPlayer(Vec3 playerPos, float seconds) {
    // Keeps OnUpdate from steering until the glide has arrived, or a drag would pull against it.
    isFocusing_ = true;
    MainCamera->orthographicSize = CameraSize;
    // From where the wider view may be, or the first frames would look past the board's edge.
    ClampCameraToBounds();
    // By whole pixels of the screen until it arrives, so that the still board is copied rather than drawn.
    const float pixel = 2 * CameraSize / Platform().ScreenSize().y;
    // The target is clamped, since a cell near the edge cannot be centred. With CameraSize 8 on a
    // screen 960 pixels high, a pixel is 16 / 960, or 1/60 of a unit.
    co_await Utility::MoveTo(Object(), Object().Position(), Clamped(playerPos), seconds, /*jump=*/false,
                             pixel);
    isFocusing_ = false;
}

void PlayerCamera::ZoomIn(float amount) {
    float& size = MainCamera->orthographicSize;
    // With CameraSize 8 and MaxZoom 3 the size stays from 5 to 8. MaxZoom must not be negative,
    // since std::clamp needs its lower bound at or below the upper.
    size = std::clamp(size - amount * ZoomSpeed, CameraSize - static_cast<float>(MaxZoom), CameraSize);
}

void PlayerCamera::CameraViewAdjustment() {
    if (!tempCameraGameplayScene_) return;
    SwitchOffAndOn(*tempCameraGameplayScene_);
    // The network view is looked up only inside a room. Elsewhere, or on another player's camera,
    // just the placeholder is switched.
    if (!IsInRoom() || !Object().Get<NetworkView>()->IsMine()) return;
    SwitchOffAndOn(*MainCamera);
    SwitchOffAndOn(*tempCameraGameplayScene_);
}

void PlayerCamera::UpdateCameraSize() {
    if (!MainCamera) MainCamera = Object().Get<Camera>();
    fittedScreen_ = Platform().ScreenSize();
    CameraWidth = map_->MapData.WorldSize.x;
    CameraHeight = CameraWidth / Camera::Aspect();
    // The orthographic size is half the view's height: a board 10 wide at an aspect of 0.5 gives a
    // height of 20 and a size of 10.
    CameraSize = MainCamera->orthographicSize = CameraHeight / 2;
}

void PlayerCamera::CalculateExtents() {
    const MapData& board = map_->MapData;
    const float size = MainCamera->orthographicSize;
    const float designPixel = 2 * size / Platform().CanvasSize().y;
    // With size 10 and a canvas 1000 design pixels high, one is 0.02 units. Covering 200 below and
    // 100 above leaves -6 to 8 around the middle of the view.
    const Span uncovered{coveredBelow * designPixel - size, size - coveredAbove * designPixel};
    xExtents_ = CameraRange(board.MapCenter.x, board.WorldSize.x, size * Camera::Aspect());
    // Only the vertical range makes room for the panels. With that window, a lowest cell with its
    // foot at y 0 lets the camera go down to at least y 6, where the foot sits just above the
    // panel.
    yExtents_ = Reaching(CameraRange(board.MapCenter.y, board.WorldSize.y, size), cells_, uncovered);
}

void PlayerCamera::ClampCameraToBounds() {
    CalculateExtents();
    Object().SetPosition(Clamped(Object().Position()));
}

Vec3 PlayerCamera::Clamped(Vec3 position) const {
    return Extensions::ClampVector(position, Vec2(xExtents_.min, xExtents_.max),
                                   Vec2(yExtents_.min, yExtents_.max), Vec2(kCameraZ));
}

}  // namespace pellamora
