#include "ui/home/home_views.h"

#include "core/main_object.h"
#include "ui/audio/audio_manager.h"
#include "ui/kit/widgets.h"
#include "ui/text/localization.h"

namespace pellamora {
namespace {

using namespace kit;

class Boot final : public Component {
    void OnStart() override {
        static bool done = false;
        if (!std::exchange(done, true)) Templates().Instantiate("Main").Get<Main>()->Initialize();
    }
};

void BuildHome(Scene& scene) {
    scene.AddObject("AudioManager").Add<AudioManager>();
    scene.AddObject("Localization").Add<LocalizationMain>();

    GameObject& page = scene.AddObject("Home");
    Page(page);
    page.Add<Boot>();
    BackButton(page);
    GameObject& panel = Panel(page, "Panel", At(kCentre, {0, 0}, {920, 1300}));
    Ribbon(panel, Tr("Snakes and Ladders"), At(kTop, {0, -18}, {860, 170}));
    Field(panel, "Name", Tr("Your name"), At(kTop, {0, -220}, {700, 130}));
    Label(panel, Tr("Changing Snakes") + " " + Tr("Only Ladders") + " " + Tr("Only Snakes"),
          At(kTop, {0, -380}, {760, 160}), Ink(42, HorizontalAlign::Left));
    GameObject& icons = Grid(panel, "Icons", At(kCentre, {0, -30}, {800, 400}), 11, 4);
    for (const char* icon :
         {"play",   "back",   "next",   "left",   "right", "up",     "down",      "close", "check",
          "plus",   "home",   "replay", "exit",   "gear",  "music",  "music-off", "sound", "sound-off",
          "lock",   "video",  "share",  "copy",   "mail",  "star",   "heart",     "cup",   "dice",
          "person", "people", "robot",  "globe",  "wifi",  "phone",  "chat",      "smile", "send",
          "mic",    "fast",   "clock",  "search", "key",   "pencil", "gift",      "info"})
        Icon(icons, icon, Sized({70, 70}), kPurple);
    ProgressBar(panel, "Bar", At(kBottom, {0, 400}, {700, 54})).fillAmount = 0.6f;
    TextButton(panel, "Play", Tr("Play"), "play", At(kBottom, {-110, 220}, {520, 170}));
    IconButton(panel, "Settings", "gear", At(kBottom, {280, 220}, {150, 164}));
}

}  // namespace

void RegisterHomeViews() {
    Scenes().Register("FirstScene", BuildHome);
}

}  // namespace pellamora
