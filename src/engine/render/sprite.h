#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

class Picture;

/// A picture to draw, or none. Cheap to copy; the drawing is read when it is first needed.
class Sprite {
public:
    Sprite() = default;
    /// "folder/file" below assets/art, with "#id" for one element of the drawing and "@red" or "@red+snow"
    /// for stylesheets of assets/palettes. Throws AssetError when a file is missing.
    explicit Sprite(std::string_view name);
    explicit Sprite(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    static bool Exists(std::string_view name);
    /// A drawing composed in code. Equal texts share one picture. Never for text from outside.
    static Sprite FromSvg(std::string svg, std::string_view palettes = {});
    /// A PNG or JPEG from anywhere; none when it does not decode or is larger than 4096 on a side.
    static Sprite Decode(std::string_view bytes, std::string name = {});

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In the drawing's own pixels, y down. Throws AssetError when the drawing or the element is bad.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }

    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    const std::shared_ptr<const Picture>& Source() const { return picture_; }

private:
    std::shared_ptr<const Picture> picture_;
};

}  // namespace engine
