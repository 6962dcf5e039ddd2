#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <map>
#include <ranges>

#include "engine/storage/assets.h"

namespace engine {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (char byte : std::ranges::reverse_view(bytes)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The last page of an Ogg Vorbis file counts the samples, and the first header gives their rate.
float ReadLength(const std::string& assetName) {
    const std::string content = assets::Read(assetName);
    const std::string_view ogg = content;
    const std::size_t header = ogg.find("\x01vorbis");
    const std::size_t lastPage = ogg.rfind(std::string_view("OggS\0\x04", 6));
    const std::size_t continuedLastPage = ogg.rfind(std::string_view("OggS\0\x05", 6));
    const std::size_t page = lastPage != ogg.npos ? lastPage : continuedLastPage;

    const bool whole = header != ogg.npos && page != ogg.npos && header + 16 < page && page + 14 < ogg.size();
    const std::uint64_t rate = whole ? LittleEndian(ogg.substr(header + 12, 4)) : 0;
    if (rate == 0) throw AssetError(assetName + ": is not a whole Ogg Vorbis file");
    return static_cast<float>(LittleEndian(ogg.substr(page + 6, 8))) / static_cast<float>(rate);
}

}  // namespace

AudioClip::AudioClip(std::string name) : name_(std::move(name)) {
    static std::map<std::string, float> lengths;
    if (!lengths.contains(name_)) lengths.emplace(name_, ReadLength(AssetName()));
    length_ = lengths.at(name_);
}

}  // namespace engine
