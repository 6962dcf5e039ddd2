// The game and the driver, as seen from a shell.

#include "support/app/app.h"

namespace testing_support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Game, EndsWithOneClearLineWhenItCannotStart) {
    // With these variables unset and the runtime folder empty, neither an X server nor a default
    // Wayland socket can be found, even on a desktop. The last case relies on that: its flags are
    // well formed, so it has to get as far as the display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    const TempFolder folder;
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    const std::pair<std::vector<std::string>, const char*> kCases[]{
        {{"--bogus"}, "--bogus"},
        {{"--size", "wide"}, "540x960"},
        {{"--lang", "xx"}, "--lang"},
        {{"--server", "http://host"}, "ws://"},
        {{"--assets", folder / "none"}, "missing asset"},
        {{"--server", "ws://127.0.0.1:1"}, "no display"}};
    for (auto [flags, expected] : kCases) {
        // Each case is taken by value because kCases is const and its flags grow here.
        flags.insert(flags.end(), {"--data-dir", folder.Path()});
        ChildProcess game("pellamora", flags, /*readsErrorsToo=*/true);
        std::vector<std::string> lines;
        while (const auto line = game.ReadLine()) lines.push_back(*line);
        // A single matcher in ElementsAre demands exactly one line, so an extra line of output
        // fails a case just as a missing one does.
        EXPECT_THAT(lines, ElementsAre(HasSubstr(expected)));
        EXPECT_THAT(game.Finish(), testing::AnyOf(1, 2));
    }
}

TEST(Driver, BuildsTheServicesOnTheFirstStepAndRefusesNonsense) {
    AppProcess app;
    for (const char* nonsense :
         {"", "dance", "step", "step -1", "step nan", "tap Nothing", "drag 1 2", "pref int key 1.5",
          "pause maybe", "type text", "shot /no/such/folder.png"}) {
        EXPECT_TRUE(app.Try(nonsense).contains("error")) << nonsense;
    }
    // The refused commands must not have started anything, so the scene is still null until the
    // step below.
    EXPECT_EQ(app.State()["scene"], nullptr);

    app.Step(0.1);
    EXPECT_EQ(app.State()["scene"], "FirstScene");
    std::vector<std::string> lines = app.Log();
    // Only lines that open with a bracket are compared, in order and in full.
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with('['); });
    EXPECT_THAT(lines, ElementsAre("[Info] Logger Initialized", "[Info] Services Initialized!"));
}

}  // namespace
}  // namespace testing_support
