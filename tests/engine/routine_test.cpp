/*
 * Starts coroutines on components, steps the clock by hand and compares the lines they log with
 * the expected ones. Routines belong to the component that started them, and a shared scheduler
 * resumes them while Frames or Seconds runs. A second is 60 frames, which is where the frame
 * numbers in the expectations come from. Between them the cases end routines by returning,
 * throwing, Stop, deactivation, destruction and a scene load.
 */
#include "engine/routines/scheduler.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoutineTest : public testing_support::EngineTest {
protected:
    static int Running() { return Scheduler::Current().RunningCount(); }

    Handle<Component> host = NewObject().Add<Component>();
};

// Takes the word by value, so the text lives in the coroutine frame across the wait even when the
// caller passed a temporary.
Routine Say(std::string word, double afterSeconds) {
    co_await WaitSeconds(afterSeconds);
    Log("{} at {}", word, Time().Frame());
}

Routine After(RoutineHandle other, std::string word) {
    co_await other;
    Log("{} at {}", word, Time().Frame());
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndWaitsInGameTime) {
    bool flag = false;
    // The flag goes in as a parameter because parameters are copied into the coroutine frame,
    // while captures of this temporary lambda would be gone after the statement.
    host->StartRoutine([](const bool* ready) -> Routine {
        Log("begun");
        co_await WaitUntil([] { return true; });
        co_await Say("part", 0.5);
        Log("whole at {}", Time().Frame());
        co_await WaitUntil([ready] { return *ready; });
        // With game time stopped, the real-time wait can still finish, but the 0.1 s wait after it
        // stays pending until the scale is raised.
        Time().scale = 0;
        co_await WaitRealSeconds(1);
        co_await Say("frozen", 0.1);
    }(&flag));
    EXPECT_THAT(log, ElementsAre("begun"));
    Seconds(2);
    flag = true;
    Seconds(5);
    EXPECT_THAT(log, ElementsAre("begun", "part at 30", "whole at 30"));
    Time().scale = 2;
    Frames(3);
    // Seven seconds are 420 frames, and at double scale 0.1 s of game time takes 3 more.
    EXPECT_EQ(log.back(), "frozen at 423");
}

TEST_F(RoutineTest, MayDestroyItsOwnObject) {
    host->StartRoutine([](GameObject& object) -> Routine {
        co_await NextFrame();
        object.Destroy();
        Log("still here: {}", object.name);
        co_await NextFrame();
        Log("never");
    }(host->Object()));
    Frames(3);
    EXPECT_THAT(log, ElementsAre("still here: Object"));
    EXPECT_FALSE(host);
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, ASceneLoadInTheMiddleOfAWaitEndsAllThatDependOnTheScene) {
    auto& kept = NewObject("Kept").Add<Component>();
    kept.Object().KeepAcrossScenes();
    const auto usesIt = [](GameObject& object) -> Routine {
        co_await WaitSeconds(1);
        Log("used {}", object.name);
    };
    const RoutineHandle inScene = host->StartRoutine(Say("scene", 1));
    kept.StartRoutine(After(inScene, "waiter"));
    // Runs on the kept component, yet ends with the load because it was given an object of the
    // scene that goes.
    kept.StartRoutine(usesIt(host->Object()));
    kept.StartRoutine(Say("kept", 1));

    Seconds(0.5);
    Scenes().Register("Next", [](Scene&) {});
    Scenes().Load("Next");
    Seconds(1);
    EXPECT_THAT(log, ElementsAre("kept at 60"));
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, EndsWithDeactivationButNotWithDisabling) {
    host->After(0.1, [] { Log("disabled"); });
    host->SetEnabled(false);
    Seconds(1);
    host->After(0.1, [] { Log("deactivated"); });
    host->Object().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Say("inactive", 0)).IsRunning());
    host->Object().SetActive(true);
    Seconds(1);
    EXPECT_THAT(log, ElementsAre("disabled"));
}

TEST_F(RoutineTest, MayStopItselfAndStoppingTakesItsPartsAlong) {
    RoutineHandle self;
    // The body runs up to its first wait inside StartRoutine, before self is assigned, so it may
    // use the handle only after that wait.
    self = host->StartRoutine([](RoutineHandle* own) -> Routine {
        co_await NextFrame();
        own->Stop();
        Log("runs on to its wait");
        co_await Say("part of the stopped", 0);
    }(&self));
    RoutineHandle whole = host->StartRoutine([]() -> Routine { co_await Say("part", 1); }());
    whole.Stop();
    Seconds(2);
    EXPECT_THAT(log, ElementsAre("runs on to its wait"));
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, WaitingOnOneThatHasEndedTakesAFrame) {
    const auto nothing = []() -> Routine { co_return; };
    int turns = 0;
    host->StartRoutine([](decltype(nothing) turn, int* count) -> Routine {
        // If a finished routine resumed its waiter at once, this loop would never leave the frame.
        for (;; ++*count) co_await turn();
    }(nothing, &turns));
    host->StartRoutine(After(host->StartRoutine(nothing()), "waiter"));
    EXPECT_THAT(log, IsEmpty());
    Frames(5);
    EXPECT_EQ(turns, 5);
    EXPECT_THAT(log, ElementsAre("waiter at 1"));
}

TEST_F(RoutineTest, AnErrorEndsARoutineOnceAndReachesWhoeverRunsTheFrame) {
    const auto held = std::make_shared<int>();
    host->StartRoutine([](const std::shared_ptr<int>* shared) -> Routine {
        const std::shared_ptr<int> local = *shared;
        co_await NextFrame();
        throw std::runtime_error("broken");
    }(&held));
    EXPECT_THROW(Frames(), std::runtime_error);
    // A count of 1 shows that the throw also destroyed the coroutine frame with its local copy.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(Running(), 0);
}

}  // namespace
}  // namespace engine
