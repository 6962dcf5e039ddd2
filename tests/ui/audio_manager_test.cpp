/*
 * Runs the music and effect switching of one audio manager without the rest of the app. A test
 * names a scene and a board, lets the fades run, and then asks which tune plays, how loud it is
 * and how far it has got. The starting point is the menu with its main tune.
 */
#include "ui/audio/audio_manager.h"

#include "core/locator.h"
#include "support/engine/engine_test.h"

namespace pellamora {
namespace {

class AudioManagerTest : public testing_support::EngineTest {
protected:
    AudioManagerTest() {
        Locator::GameSettings = NewObject().Add<GameSettings>();
        Enter("Menu");
        Seconds(0.1);
    }

    // The board must be set before the routine starts. The routine is not waited for, so a second
    // call can begin while an earlier fade is still running.
    void Enter(const std::string& scene, const std::string& board = "") {
        Locator::GameSettings->MapToLoad = board;
        audio.StartRoutine(audio.ChangeBgMusic(scene));
    }
    AudioSource& Tune(std::string_view name) { return *audio.SourceOf(SoundType::BgMusics, name); }
    // Joins the names of the playing tunes, so a comparison with one name also fails if two play
    // at once.
    std::string Playing() {
        std::string names;
        for (const char* name : {"MainBg", "SnowBg", "JungleBg"}) names += Tune(name).IsPlaying() ? name : "";
        return names;
    }

    // Members are built before the constructor's body, which already uses this one through Enter.
    AudioManager& audio = NewObject().Add<AudioManager>();
};

TEST_F(AudioManagerTest, MusicFollowsTheBoard) {
    Enter("Gameplay", "ChristmasTheme");
    Seconds(2);
    // A board without a tune of its own keeps the main one.
    EXPECT_EQ(Playing(), "MainBg");

    Enter("Gameplay", "SnowTheme_Ladders");
    Seconds(0.75);
    EXPECT_NEAR(Tune("MainBg").volume, 0.5, 0.05);
    Seconds(2);
    EXPECT_EQ(Playing(), "SnowBg");

    Enter("Gameplay", "SnowTheme_Ladders");
    Seconds(2);
    // A restart on entering would leave at most the two seconds just stepped, so more than 3 shows
    // that the tune played on.
    EXPECT_GT(Tune("SnowBg").PlaybackTime(), 3);
}

TEST_F(AudioManagerTest, LeavingAMatchDuringItsFadeEndsOnTheMainTune) {
    Enter("Gameplay", "JungleTheme");
    Seconds(0.5);
    Enter("Menu");
    Seconds(3);
    EXPECT_EQ(Playing(), "MainBg");
    EXPECT_EQ(Tune("MainBg").volume, 1);
}

TEST_F(AudioManagerTest, MusicAndEffectsAreMutedApartAndUnmutedMusicStartsOver) {
    const AudioSource& walk = *audio.SourceOf(SoundType::PlayerSounds, AudioManager::playerWalk);
    audio.Play(SoundType::PlayerSounds, AudioManager::playerWalk);
    audio.MusicOnOff("turnoff");
    Seconds(2);
    EXPECT_TRUE(Tune("MainBg").mute && Tune("SnowBg").mute && !walk.mute);

    audio.MusicOnOff("turnon");
    audio.SoundOnOff("turnoff");
    // This stops the walking sound but must leave the background tune running.
    audio.StopAllSounds();
    EXPECT_TRUE(!Tune("MainBg").mute && !Tune("SnowBg").mute && walk.mute);
    EXPECT_EQ(Tune("MainBg").PlaybackTime(), 0);
    EXPECT_EQ(Playing(), "MainBg");
    EXPECT_FALSE(walk.IsPlaying());
}

}  // namespace
}  // namespace pellamora
