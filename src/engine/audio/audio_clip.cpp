#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>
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

/// No Ogg page is longer, so the last one starts within this many bytes of the end.
constexpr std::streamoff kLongestPage = 65307;

/// The start of a file and its end, joined: all that its length needs, without reading a whole tune.
std::string HeadAndTail(const std::string& assetName) {
    assets::Require(assetName);
    std::ifstream file(assets::PathOf(assetName), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (!file || size < 0) throw AssetError(assetName + ": cannot be read");
    const std::streamoff head = std::min(size, kLongestPage);
    const std::streamoff tail = std::min(size - head, kLongestPage);
    std::string bytes(static_cast<std::size_t>(head + tail), '\0');
    file.seekg(0).read(bytes.data(), head);
    file.seekg(size - tail).read(bytes.data() + head, tail);
    if (!file) throw AssetError(assetName + ": cannot be read");
    return bytes;
}

/// The last page of an Ogg Vorbis file counts the samples, and the first header gives their rate.
float ReadLength(const std::string& assetName) {
    const std::string content = HeadAndTail(assetName);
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
