/*
 * Shows the engine in an SDL window and feeds it the window's input. The window is opened on a
 * second thread while the first frame is drawn into memory; after that one loop measures the
 * window, handles events, steps the engine and presents the picture. Input goes through the
 * engine's report queue, and minimizing pauses the engine. The picture is drawn straight into the
 * window's surface, or into a staging surface when the pixel format differs. Pointer positions,
 * drawing and copying all rely on the size and game area measured at the start of the round.
 */
#include "engine/platform/window.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <thread>
#include <tuple>
#include <utility>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/own_locale.h"
#include "engine/base/quiet_errors.h"
#include "engine/base/sdl_library.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/picture.h"
#include "engine/render/text_block.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using SdlSurface = std::unique_ptr<SDL_Surface, SdlReleaser<&SdlLibrary::FreeSurface>>;

// Whole nanoseconds: 16,666,666 of them.
constexpr auto kFrameTime = std::chrono::nanoseconds(1'000'000'000 / 60);
/// After a hitch the game slows down rather than jump.
constexpr float kLongestStepSeconds = 0.1f;
constexpr std::uint32_t kBarColour = 0x1b1440;
constexpr int kIconSide = 128;

// Keeps SDL's video part running while it lives, so it has to outlive the window.
class Video {
public:
    Video() {
        if (!SdlLibrary::Get()) throw std::runtime_error("cannot open a window: SDL cannot be loaded");
        // SDL reads this hint when its video part starts, so it is set before that.
        Sdl().SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        const QuietErrors quiet;
        const bool started = Sdl().InitSubSystem(SDL_INIT_VIDEO) == 0;
        // With no display SDL falls back on a driver that shows nothing.
        const std::string_view driver = started ? Sdl().GetCurrentVideoDriver() : "";
        // A driver without a picture is accepted only when SDL_VIDEODRIVER is set.
        const bool blind = (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
        if (!started || blind) throw std::runtime_error("cannot open a window: no display was found");
        // The picture is finished in memory, and X11 takes it from there faster than through OpenGL.
        if (driver == "x11") Sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { Sdl().QuitSubSystem(SDL_INIT_VIDEO); }
};

// Keys that the engine does not know give nothing. Held keys repeat, except for back, which counts
// once for each press.
std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> kKeys{
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},   {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_HOME, Key::Home},     {SDLK_END, Key::End}};
    const SDL_Keysym& pressed = event.keysym;
    // The scancode finds the same key on layouts where it types another letter, such as a Cyrillic
    // one.
    const bool isV = pressed.sym == SDLK_v || pressed.scancode == SDL_SCANCODE_V;
    if ((isV && pressed.mod & KMOD_CTRL) || (pressed.sym == SDLK_INSERT && pressed.mod & KMOD_SHIFT))
        return Key::Paste;

    const auto found = kKeys.find(pressed.sym);
    if (found == kKeys.end() || (event.repeat && found->second == Key::Back)) return std::nullopt;
    return found->second;
}

Vec2 InitialSize(const WindowSettings& settings) {
    constexpr float kRoomForTitleBar = 60;
    SDL_Rect desktop;
    if (!settings.fitsDesktop || Sdl().GetDisplayUsableBounds(0, &desktop) != 0) return settings.size;
    // One factor for both sides keeps the proportions, and it never enlarges. A window of 540 x
    // 960 on a desktop with 780 usable rows gets (780 - 60) / 960 = 0.75, which makes 405 x 720.
    return settings.size *
           std::min(1.0f, (static_cast<float>(desktop.h) - kRoomForTitleBar) / settings.size.y);
}

using SdlWindow = std::unique_ptr<SDL_Window, SdlReleaser<&SdlLibrary::DestroyWindow>>;

SdlWindow OpenWindow(const WindowSettings& settings) {
    const Vec2 size = InitialSize(settings);
    SdlWindow window(Sdl().CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                        static_cast<int>(size.y), SDL_WINDOW_RESIZABLE));
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", Sdl().GetError()));
    Sdl().SetWindowMinimumSize(window.get(), 180, 320);
    return window;
}

class Window {
public:
    Window(Engine& engine, const WindowSettings& settings) : engine_(engine) {
        // Opening the display and the window takes about as long as the first frame, so the two are made side
        // by side. SDL starts its parts one at a time, so the sound card opens after the window.
        const OwnLocale ownLocale;
        std::promise<void> windowOpened;
        Mixer::Current().OpenInBackground(windowOpened.get_future().share());
        // What this thread throws is kept in the future and thrown again by get() below. The
        // promise is declared before the future, so if drawing ahead throws, the future's
        // destructor first waits for the thread, which still uses the promise.
        auto opening = std::async(std::launch::async, [&windowOpened, &settings] {
            // Declared first and so destroyed last, after this thread's other uses of SDL, even
            // when opening fails.
            const SdlThreadEnd end;
            auto video = std::make_unique<Video>();
            SdlWindow window = OpenWindow(settings);
            windowOpened.set_value();
            return std::pair(std::move(video), std::move(window));
        });
        // With no display named there most likely is none, which is said before anything else happens.
        if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) DrawAhead(settings.size);
        std::tie(video_, window_) = opening.get();
        icon_ = settings.icon;

        // These two replace the clipboard that PlatformState keeps in memory. They capture
        // nothing, so they hold no pointer to this window.
        Platform().writeClipboard = [](const std::string& text) { Sdl().SetClipboardText(text.c_str()); };
        Platform().readClipboard = [] {
            const std::unique_ptr<char, SdlReleaser<&SdlLibrary::free>> text(Sdl().GetClipboardText());
            return std::string(text.get());
        };
    }

    void Run() {
        while (!Platform().QuitRequested()) {
            // Without an event to fill, SDL leaves what arrives in the queue for PollEvent below.
            // The time-out lets a paused engine still be stepped about once a second.
            if (Platform().isPaused) Sdl().WaitEventTimeout(nullptr, 1000);
            // Comes before the events, whose positions are taken relative to the game area.
            Measure();
            for (SDL_Event event; Sdl().PollEvent(&event);) Handle(event);

            const auto now = SteadyClock::now();
            // The frame drawn ahead is shown only in a window of the size it was drawn for.
            if (ahead_.windowSize != size_ || Platform().isPaused) ahead_ = {};
            // A frame drawn ahead has had its step already. Input reported in this round then
            // waits for the next one.
            if (ahead_.pixels.empty()) Step(now);
            // No sleep is needed here, as the wait at the top of the loop paces a paused window.
            if (Platform().isPaused) continue;

            Present();
            ahead_ = {};
            if (!shown_) {
                Log("The first picture is on the screen");
                // Drawing the icon would hold that up.
                SetIcon(icon_);
            }
            shown_ = true;
            Platform().neverSleep ? Sdl().DisableScreenSaver() : Sdl().EnableScreenSaver();
            // Counted from the start of the round, so the work is part of the frame time: after 10
            // ms of it, some 6.7 ms are slept. A round that took longer goes on at once.
            std::this_thread::sleep_until(now + kFrameTime);
        }
    }

private:
    /// The game area of a window of `windowSize`, drawn before there is a window.
    struct Ahead {
        Vec2 windowSize;
        std::vector<std::uint32_t> pixels;
    };

    void Step(SteadyClock::time_point now) {
        const float elapsed = std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
        const float step = std::min(elapsed, kLongestStepSeconds);
        // The clock still learns of the time that is not played: after a hitch of 0.25 s the
        // engine steps 0.1 s and the other 0.15 s are skipped.
        Time().Skip(elapsed - step);
        engine_.Step(step);
    }

    /// Touches nothing of SDL's, which is opening the display meanwhile.
    void DrawAhead(Vec2 windowSize) {
        // Does the work of Measure with the size asked for, as the real one can only come from
        // SDL. The screen size has to be set before the step, so that the frame is laid out for
        // it.
        size_ = windowSize;
        area_ = GameArea(size_);
        Platform().SetScreenSize(area_.Size());
        Step(SteadyClock::now());
        const Vec2 game = area_.Size();
        // The rows are packed without gaps, so a row is exactly as long as the game area is wide.
        ahead_ = {windowSize, std::vector<std::uint32_t>(static_cast<std::size_t>(game.x * game.y))};
        engine_.Draw({.pixels = ahead_.pixels.data(),
                      .width = static_cast<int>(game.x),
                      .height = static_cast<int>(game.y),
                      .pixelsPerRow = static_cast<int>(game.x),
                      .fresh = true});
    }

    void ShowAhead(SDL_Surface& surface) const {
        const auto width = static_cast<std::size_t>(area_.Size().x);
        const auto* from = ahead_.pixels.data();
        // Copied row by row, because the surface's rows can be longer: they include the side bars
        // and any padding. The pitch counts bytes, so the row is found with a byte pointer and the
        // column with a pixel pointer.
        for (int row = 0; row < static_cast<int>(area_.Size().y); ++row, from += width) {
            auto* to = static_cast<std::uint8_t*>(surface.pixels) +
                       static_cast<std::ptrdiff_t>(area_.min.y + static_cast<float>(row)) * surface.pitch;
            std::memcpy(reinterpret_cast<std::uint32_t*>(to) + static_cast<int>(area_.min.x), from,
                        width * 4);
        }
    }

    void SetIcon(const Sprite& icon) {
        const SdlSurface surface(
            Sdl().CreateRGBSurfaceWithFormat(0, kIconSide, kIconSide, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!icon || !surface) return;
        // Cairo draws right in the SDL surface's memory, so that surface is declared first and
        // outlives both the view and the context.
        const Surface view(cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                               CAIRO_FORMAT_ARGB32, kIconSide, kIconSide,
                                                               surface->pitch));
        const Cairo cairo(cairo_create(view.get()));
        cairo_scale(cairo.get(), kIconSide / icon.Size().x, kIconSide / icon.Size().y);
        icon.Source()->Render(cairo.get());
        // Makes cairo finish its drawing before SDL reads the pixels.
        cairo_surface_flush(view.get());
        Sdl().SetWindowIcon(window_.get(), surface.get());
    }

    void Measure() {
        int width = 0;
        int height = 0;
        Sdl().GetWindowSize(window_.get(), &width, &height);
        // A side of zero would make the screen scale zero, and the canvas size is divided by that.
        size_ = {std::max(width, 1), std::max(height, 1)};
        area_ = GameArea(size_);
        Platform().SetScreenSize(area_.Size());
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Platform().Quit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_MOUSEMOTION: return MovePointer(event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return Handle(event.button);
            case SDL_MOUSEWHEEL: return Input().Report(input::Wheel{event.wheel.preciseY});
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return Handle(event.tfinger);
            case SDL_TEXTINPUT: return Input().Report(input::TextTyped{event.text.text});
            case SDL_KEYDOWN:
                if (const auto key = KeyOf(event.key)) Input().Report(input::KeyPressed{*key});
                return;
            default: return;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) engine_.SetPaused(true);
        if (event.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
        // More than one of these can follow a single return; SetPaused ignores the repeats.
        const bool isBack = event.event == SDL_WINDOWEVENT_RESTORED ||
                            event.event == SDL_WINDOWEVENT_MAXIMIZED || event.event == SDL_WINDOWEVENT_SHOWN;
        if (isBack) engine_.SetPaused(false);
    }

    void Handle(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        // SDL marks the mouse events that it makes from touches with this id, so the flag follows
        // whichever was used last.
        Platform().isTouchScreen = event.which == SDL_TOUCH_MOUSEID;
        // The position goes first, because the engine stops taking in reports at a press or
        // release and would otherwise handle it at the old place.
        MovePointer(event.x, event.y);
        Input().Report(input::PointerButton{event.state == SDL_PRESSED});
    }

    void Handle(const SDL_TouchFingerEvent& event) {
        // Touchpads are left out, as a place on them is no place in the window.
        if (Sdl().GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives fingers as fractions of the window. In one of 1000 x 900 the game area starts
        // at x 162, so 0.5 becomes 500 - 162 = 338.
        Input().Report(input::Finger{event.fingerId, Vec2{event.x, event.y} * size_ - area_.min,
                                     event.type != SDL_FINGERUP});
    }

    void MovePointer(int x, int y) { Input().Report(input::PointerMoved{Vec2{x, y} - area_.min}); }

    void Present() {
        // Asked for in each frame, since SDL replaces the surface when the window's size changes.
        SDL_Surface* screen = Sdl().GetWindowSurface(window_.get());
        // During a resize the surface can differ from what this frame was laid out for.
        if (!screen || Vec2(screen->w, screen->h) != size_) return;
        // A new surface holds nothing of the last frame, even at the same address.
        bool fresh = screen != lastScreen_ || Vec2(screen->w, screen->h) != lastSize_;
        lastScreen_ = screen;
        lastSize_ = size_;
        // This is the layout that the engine draws in. For any other the staging surface takes the
        // picture, and the blit below converts it.
        const bool direct = screen->format->format == SDL_PIXELFORMAT_RGB888;
        // Made anew along with the window's surface, so that the two have the same size.
        if (!direct && (fresh || !staging_)) {
            staging_.reset(
                Sdl().CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888));
            if (!staging_) return;
        }
        SDL_Surface& surface = direct ? *screen : *staging_;
        // The engine draws only inside the game area, so the bars are painted once for each new
        // surface and then stay.
        if (fresh && area_.Size() != size_) Sdl().FillRect(&surface, nullptr, kBarColour);

        std::vector<Rect> drawn;
        if (ahead_.pixels.empty()) {
            drawn = DrawOn(surface, fresh);
        } else {
            // The next frame is drawn whole, on this buffer.
            ShowAhead(surface);
            fresh = true;
        }
        std::vector<SDL_Rect> changed;
        for (const Rect& rect : drawn) {
            // The engine's rectangles start at the corner of the game area, SDL's at that of the
            // window.
            const Vec2 at = rect.min + area_.min;
            changed.push_back({static_cast<int>(at.x), static_cast<int>(at.y),
                               static_cast<int>(rect.Size().x), static_cast<int>(rect.Size().y)});
        }
        // The whole window includes the bars, which the engine's rectangles leave out.
        if (fresh || std::exchange(exposed_, false)) changed = {{0, 0, screen->w, screen->h}};
        if (changed.empty()) return;
        for (SDL_Rect& rect : changed) {
            // Only the changed parts are converted; the rest of the window's surface still holds
            // them from earlier frames.
            if (!direct) Sdl().UpperBlit(staging_.get(), &rect, screen, &rect);
        }
        Sdl().UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
    }

    std::vector<Rect> DrawOn(SDL_Surface& surface, bool fresh) {
        const int pixelsPerRow = surface.pitch / 4;
        // The index of the game area's first pixel. In a window of 540 x 1400 with 540 pixels to a
        // row the area starts at row 70, which gives 70 * 540 = 37800. The engine draws from there
        // and needs to know nothing of the bars.
        const auto corner =
            static_cast<std::ptrdiff_t>(area_.min.y) * pixelsPerRow + static_cast<int>(area_.min.x);
        return engine_.Draw({.pixels = static_cast<std::uint32_t*>(surface.pixels) + corner,
                             .width = static_cast<int>(area_.Size().x),
                             .height = static_cast<int>(area_.Size().y),
                             .pixelsPerRow = pixelsPerRow,
                             .fresh = fresh});
    }

    Engine& engine_;
    SteadyClock::time_point lastFrame_ = SteadyClock::now();
    Ahead ahead_;
    Sprite icon_;
    bool shown_ = false;
    /// The window was uncovered, so its whole picture is shown again.
    bool exposed_ = false;
    // SDL owns it. It is only compared with the current surface, never read through.
    SDL_Surface* lastScreen_ = nullptr;
    Vec2 lastSize_;
    // Kept between frames, because the engine redraws only what has changed and relies on the rest
    // being there.
    SdlSurface staging_;
    // Declared before the window, so the window is destroyed while SDL's video part still runs.
    std::unique_ptr<Video> video_;
    SdlWindow window_;
    Vec2 size_;
    Rect area_;
};

}  // namespace

Rect GameArea(Vec2 windowSize) {
    // Limits the width to 3/4 of the height and the height to 21/9 of the width. A window of 1000
    // x 900 gets an area of 675 x 900, and one of 540 x 1400 gets 540 x 1260.
    const Vec2 size{std::min(windowSize.x, std::ceil(windowSize.y * 3 / 4)),
                    std::min(windowSize.y, std::ceil(windowSize.x * 21 / 9))};
    // Rounded down to whole pixels, as the copying and drawing above use the corner as an index.
    // Of 325 spare columns, 162 go to the left and 163 to the right.
    const Vec2 corner{std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2)};
    return {corner, corner + size};
}

void RunInWindow(Engine& engine, const WindowSettings& settings) {
    // Comes before the window, whose constructor may already draw a frame.
    PrepareFonts();
    Window window(engine, settings);
    window.Run();
}

}  // namespace engine
