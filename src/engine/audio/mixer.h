#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/subsystem.h"

namespace engine {

/// The sound card. Until it has opened, everything plays silently.
class Mixer : public Subsystem<Mixer> {
public:
    /// One playing of a clip. It sounds until the clip ends or its last owner lets go of it.
    struct Voice {
        std::atomic<float> gain = 1;
        std::atomic<bool> loops = false;
    };

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Opens the sound card on a thread of its own, so that a slow or missing one holds up no frame. Sounds
    /// started meanwhile begin once it is open. With `after`, it waits for that, and gives up if it failed.
    void OpenInBackground(std::shared_future<void> after = {});
    /// Takes the sound card on once it has opened; every frame.
    void Poll();
    void SetPaused(bool paused);
    std::shared_ptr<Voice> Start(const AudioClip& clip, float fromSeconds, float gain, bool loops);
    /// The clips started with some gain since the last call, for whoever cannot hear; the first 256 of them.
    std::vector<std::string> TakeStarted();

private:
    struct Waiting {
        std::weak_ptr<Voice> voice;
        AudioClip clip;
        float fromSeconds;
    };

    void TakeOn(bool opened);

    std::vector<std::string> started_;
    std::future<bool> opening_;
    std::vector<Waiting> waiting_;
    bool paused_ = false;
    class Output;
    std::unique_ptr<Output> output_;
};

}  // namespace engine
