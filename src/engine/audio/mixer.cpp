/*
 * Opens the sound card in the background and mixes the playing clips into its buffers by hand,
 * through the music hook of SDL_mixer. Start passes a clip to Output::Add, which has it decoded on
 * another thread and puts it on a list that the sound card's thread mixes in Fill. While the card
 * is still opening, starts wait in a list that Poll hands over in one go. An Output may be made
 * only after OpenDevice has returned true, since it calls the loaded library without checking.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/late_library.h"
#include "engine/base/log.h"
#include "engine/base/quiet_errors.h"
#include "engine/base/sdl_library.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kFramesInABuffer = 1024;
/// A longer clip is music: its samples are large, and are freed once nobody plays it.
constexpr float kLongestEffectSeconds = 10;

using Chunk = std::shared_ptr<Mix_Chunk>;
/// Decoded on a thread of its own, so that starting a tune costs no frame.
using Samples = std::shared_future<Chunk>;

/// The sound library is loaded by the thread that opens the sound card: it brings a dozen decoders and sound
/// servers with it.
struct SoundLibrary {
    decltype(&Mix_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_HookMusic) hookMusic = nullptr;

    /// Null when it cannot be loaded.
    static const SoundLibrary* Get() {
        // Loaded once: a second thread that asks meanwhile waits, and a failure is remembered
        // rather than tried again.
        static const std::optional<SoundLibrary> library = Load();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<SoundLibrary> Load() {
        static LateLibrary file("libSDL2_mixer-2.0.so.0");
        SoundLibrary library;
        const bool found =
            file.Find(library.openAudioDevice, "Mix_OpenAudioDevice") &&
            file.Find(library.closeAudio, "Mix_CloseAudio") && file.Find(library.loadWav, "Mix_LoadWAV_RW") &&
            file.Find(library.freeChunk, "Mix_FreeChunk") && file.Find(library.hookMusic, "Mix_HookMusic");
        if (found) return library;
        LogWarning("Cannot load the sound library: {}", file.Error());
        return std::nullopt;
    }
};

/// Only once the card is open, and so the library loaded.
const SoundLibrary& Sound() {
    return *SoundLibrary::Get();
}

Chunk Decode(const std::string& path) {
    // The 1 has the loader close the file. The samples come converted to the format of the open
    // card, which is what lets MixIn read them as 16-bit stereo.
    Mix_Chunk* chunk = Sound().loadWav(Sdl().RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk) LogWarning("Cannot play {}: {}", path, Sdl().GetError());
    return {chunk, Sound().freeChunk};
}

template <class Future>
bool IsReady(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// On any thread: it touches nothing of ours.
bool OpenDevice() {
    const SoundLibrary* library = SoundLibrary::Get();
    if (!library || !SdlLibrary::Get() || Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // With no changes allowed, SDL converts for a card that differs, so the hook gets 16-bit
    // stereo at 44100 whatever the hardware.
    if (library->openAudioDevice(kRate, AUDIO_S16SYS, kChannels, kFramesInABuffer, nullptr,
                                 /*allowed_changes=*/0) != 0) {
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

class Mixer::Output {
public:
    Output() {
        const auto fill = [](void* self, Uint8* bytes, int count) {
            static_cast<Output*>(self)->Fill(
                {reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(count) / 2});
        };
        Sound().hookMusic(fill, this);
    }

    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        // The order matters. Unhooking first stops Fill from running on a dying object. Clearing
        // the lists then waits for decoding still under way and frees the samples, both while the
        // card is still open.
        Sound().hookMusic(nullptr, nullptr);
        playing_.clear();
        decoded_.clear();
        Sound().closeAudio();
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Add(const std::shared_ptr<Voice>& voice, const AudioClip& clip, float fromSeconds) {
        Decoded& decoded = decoded_[clip.Name()];
        if (!decoded.samples.valid()) {
            decoded = {std::async(std::launch::async, Decode, assets::PathOf(clip.AssetName())),
                       clip.Length()};
        }
        decoded.lastVoice = voice;
        const Samples samples = decoded.samples;
        std::erase_if(decoded_, [](const auto& each) { return each.second.CanBeFreed(); });

        const std::scoped_lock lock(mutex_);
        // A dropped voice stays listed until MixIn has slid its gain to zero, or the sound would
        // be cut off with a click.
        std::erase_if(playing_, [](const Playing& each) { return each.voice.expired() && each.gain == 0; });
        // Cut to whole frames before the channels are counted, so the cursor lands on a left
        // sample: 1.5 s is frame 66150 and sample 132300.
        playing_.push_back(
            {voice, samples, static_cast<std::size_t>(fromSeconds * kRate) * kChannels, voice->gain});
    }

    std::atomic<bool> paused = false;

private:
    struct Decoded {
        Samples samples;
        float seconds = 0;
        std::weak_ptr<Voice> lastVoice;

        // A future that is not ready would make its destructor wait for the decoding, and so hold
        // up the caller. Clips still playing have their own share of the samples.
        bool CanBeFreed() const {
            return seconds > kLongestEffectSeconds && lastVoice.expired() && IsReady(samples);
        }
    };
    struct Playing {
        std::weak_ptr<Voice> voice;
        Samples samples;
        std::size_t cursor;
        float gain;
    };

    /// On the sound card's thread.
    void Fill(std::span<std::int16_t> output) {
        sum_.assign(output.size(), 0);
        if (!paused) {
            const std::scoped_lock lock(mutex_);
            for (Playing& each : playing_) MixIn(each);
        }
        for (std::size_t i = 0; i < output.size(); ++i) {
            // Summed as floats, since loud clips together can pass 16 bits: 30000 + 30000 is held
            // at 32767.
            output[i] = static_cast<std::int16_t>(std::clamp(sum_[i], -32768.0f, 32767.0f));
        }
    }

    void MixIn(Playing& playing) {
        const auto voice = playing.voice.lock();
        // The gain slides over one buffer, since a step would click.
        const float target = voice ? voice->gain.load() : 0;
        float gain = std::exchange(playing.gain, target);
        const float slide = (target - gain) / static_cast<float>(sum_.size());
        // The sound card's thread never waits for decoding: until the samples are ready the cursor
        // stays put, so nothing of the clip is skipped.
        if ((!voice && gain == 0) || !IsReady(playing.samples) || !playing.samples.get()) return;

        const Mix_Chunk& chunk = *playing.samples.get();
        const std::span samples(reinterpret_cast<const std::int16_t*>(chunk.abuf), chunk.alen / 2);
        const bool loops = voice && voice->loops;
        for (float& sum : sum_) {
            if (playing.cursor >= samples.size() && loops) playing.cursor = 0;
            // Also ends an empty clip, which is past its end even at cursor 0.
            if (playing.cursor >= samples.size()) return;
            sum += static_cast<float>(samples[playing.cursor++]) * (gain += slide);
        }
    }

    std::map<std::string, Decoded> decoded_;
    std::mutex mutex_;
    std::vector<Playing> playing_;
    std::vector<float> sum_;
};

Mixer::Mixer() = default;

// Waits for an opening still under way. An Output made here goes at once with the other members,
// and its destructor closes the card.
Mixer::~Mixer() {
    // A card that opened after the last frame is closed like any other.
    if (opening_.valid() && opening_.get()) output_ = std::make_unique<Output>();
}

void Mixer::OpenInBackground(std::shared_future<void> after) {
    if (output_ || opening_.valid()) return;
    opening_ = std::async(std::launch::async, [after = std::move(after)] {
        try {
            if (after.valid()) after.get();
        } catch (const std::exception&) {
            return false;
        }
        const SdlThreadEnd end;
        const QuietErrors quiet;
        return OpenDevice();
    });
}

void Mixer::Poll() {
    if (opening_.valid() && IsReady(opening_)) TakeOn(opening_.get());
}

void Mixer::TakeOn(bool opened) {
    const std::vector<Waiting> waiting = std::exchange(waiting_, {});
    if (!opened) return Log("No sound card: playing silently");
    output_ = std::make_unique<Output>();
    output_->paused = paused_;
    for (const Waiting& each : waiting) {
        // A voice let go of meanwhile is skipped; the others start at their own fromSeconds,
        // however long the wait was.
        if (const auto voice = each.voice.lock()) output_->Add(voice, each.clip, each.fromSeconds);
    }
}

void Mixer::SetPaused(bool paused) {
    paused_ = paused;
    if (output_) output_->paused = paused;
}

// The caller must keep the result: the lists hold only weak pointers, so a dropped voice fades
// out.
std::shared_ptr<Mixer::Voice> Mixer::Start(const AudioClip& clip, float fromSeconds, float gain, bool loops) {
    auto voice = std::make_shared<Voice>();
    voice->gain = gain;
    voice->loops = loops;
    constexpr std::size_t kKept = 256;
    if (output_) output_->Add(voice, clip, fromSeconds);
    if (opening_.valid()) {
        std::erase_if(waiting_, [](const Waiting& each) { return each.voice.expired(); });
        if (waiting_.size() < kKept) waiting_.push_back({voice, clip, fromSeconds});
    }
    // Bounded, since the game itself never takes them.
    if (gain > 0 && started_.size() < kKept) started_.push_back(clip.Name());
    return voice;
}

std::vector<std::string> Mixer::TakeStarted() {
    return std::exchange(started_, {});
}

}  // namespace engine
