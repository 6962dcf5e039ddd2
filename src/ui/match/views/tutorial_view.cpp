#include "ui/match/views/tutorial_view.h"

#include "board/effects/change_animation.h"
#include "ui/audio/audio_manager.h"
#include "ui/kit/widgets.h"
#include "ui/text/localization.h"

namespace pellamora {
namespace {

using namespace kit;

constexpr Vec2 kLessonSize{800, 200};
constexpr float kSpacing = 22;

struct Lesson {
    /// A group of art/match/lessons.svg.
    const char* picture;
    const char* text;
};

void AddLesson(GameObject& list, const Lesson& lesson) {
    GameObject& row = Box(list, lesson.picture, Sized(kLessonSize));
    const float side = IsRightToLeft() ? -1 : 1;
    // In the place and at the size that it has on the sheet, whatever its own bounds.
    const Sprite picture(fmt::format("match/lessons#{}", lesson.picture));
    const Vec2 offCentre = (picture.Bounds().Centre() - Sprite("match/lessons").Size() / 2.0f) * Vec2{1, -1};
    Box(row, "Picture", At(kCentre, Vec2{-280 * side, 0} + offCentre, picture.Size())).Add<Image>(picture);
    Label(row, Tr(lesson.text), At(kCentre, {136 * side, 0}, {528, 190}), Ink(38, HorizontalAlign::Left));
}

GameObject& AddPage(GameObject& tutorial, const char* title, std::initializer_list<Lesson> lessons) {
    GameObject& page = Box(tutorial, title, Fill());
    const float height = static_cast<float>(lessons.size()) * (kLessonSize.y + kSpacing) + 390;
    GameObject& panel = Dialog(page, Tr(title), {940, height}, kTeal, {layer::Hud, 2});
    GameObject& list = Column(panel, "Lessons", Inset(0, 130, 0, 250), kSpacing);
    for (const Lesson& lesson : lessons) AddLesson(list, lesson);

    GameObject& pulse = Box(panel, "Pulse", At(kBottom, {0, 160}));
    pulse.Add<Animator>("match/instruction_panel");
    pulse.Add<ChangeAnimation>();
    TextButton(pulse, "CloseTutorial", Tr("Let's play!"), "play", Sized({560, 156})).OnClick([&tutorial] {
        PlayButtonSound(AudioManager::btnPlay);
        tutorial.SetActive(false);
    });
    page.SetActive(false);
    return page;
}

}  // namespace

void AddTutorial(GameHud& hud) {
    GameObject& tutorial = Box(hud.Object(), "Tutorial", Fill());
    hud.tutorial1 = AddPage(tutorial, "How to play",
                            {{"roll", "Tap your dice. A six gets you onto the board."},
                             {"ladder", "Land on a ladder to climb up."},
                             {"snake", "Mind the snakes: they send you back down."},
                             {"goal", "Be the first to land exactly on the last cell!"}});
    hud.tutorial2 = AddPage(tutorial, "Handy tips",
                            {{"look", "Drag and zoom to look around the board."},
                             {"speed", "Watch a video to unlock faster walking."},
                             {"six", "Against the computer, a video earns you a six."}});
    tutorial.SetActive(false);
    hud.tutorialPanel = tutorial;
}

}  // namespace pellamora
