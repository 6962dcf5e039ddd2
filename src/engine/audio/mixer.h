#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/subsystem.h"

namespace engine {

/// The sound card. Until Open has succeeded, everything plays silently.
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

    /// False when there is no sound card.
    bool Open();
    void SetPaused(bool paused);
    std::shared_ptr<Voice> Start(const AudioClip& clip, float fromSeconds, float gain, bool loops);
    /// The clips started with some gain since the last call, for whoever cannot hear; the first 256 of them.
    std::vector<std::string> TakeStarted();

private:
    std::vector<std::string> started_;
    class Output;
    std::unique_ptr<Output> output_;
};

}  // namespace engine
