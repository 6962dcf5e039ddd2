#pragma once

#include <string>

namespace engine {

/// A sound of assets/sounds, or none. It is decoded only when there is a sound card to play it on.
class AudioClip {
public:
    AudioClip() = default;
    /// "effects/BtnClick" for assets/sounds/effects/BtnClick.ogg. Throws AssetError.
    explicit AudioClip(std::string name);

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name_; }
    std::string AssetName() const { return "sounds/" + name_ + ".ogg"; }
    /// In seconds.
    float Length() const { return length_; }

private:
    std::string name_;
    float length_ = 0;
};

}  // namespace engine
