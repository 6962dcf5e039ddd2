// Sprites from and to PNG and JPEG.

#include <optional>
#include <vector>

#include <SDL_image.h>

#include "engine/base/late_library.h"
#include "engine/base/log.h"
#include "engine/base/sdl_library.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, SdlReleaser<&SdlLibrary::FreeSurface>>;
// Inclusive: a side of exactly 4096 still passes.
constexpr float kMaxSide = 4096;

// Holds premultiplied pixels, with its bounds starting at zero and one unit to the pixel.
class BitmapPicture final : public Picture {
public:
    BitmapPicture(std::string name, Surface pixels) : Picture(std::move(name)), pixels_(std::move(pixels)) {}

    Rect Bounds() const override {
        return {
            {},
            {cairo_image_surface_get_width(pixels_.get()), cairo_image_surface_get_height(pixels_.get())}};
    }
    void Render(cairo_t* cairo) const override {
        cairo_set_source_surface(cairo, pixels_.get(), 0, 0);
        // Repeats the border pixels outwards, so that a scaled picture does not fade into
        // transparency at its edges. The paint below then fills the whole clip, so whoever draws
        // onto something larger than Bounds has to clip first.
        cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
        cairo_paint(cairo);
    }

private:
    Surface pixels_;
};

// The bytes 01 2c give 1 * 256 + 44 = 300. The cast keeps bytes from 0x80 up from being widened as
// negative numbers.
unsigned BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Walks the segments behind the two-byte start marker until one declares the frame. Gives zero by
// zero when none is found, which Decode refuses.
Vec2 DeclaredJpegSize(std::string_view bytes) {
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';
         at += 2 + BigEndian(bytes, at + 2, 2)) {
        // A segment is 0xff, its marker and a two-byte length that counts itself but not the
        // marker, hence the 2 added in the step: a length of 16 at 2 leads to 20. Even a length of
        // zero moves on, so the loop ends.
        const unsigned marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
        const bool canBeSkipped = marker == 0xc4 || (marker >= 0xdb && marker <= 0xfe);
        // The height comes before the width in a JPEG frame header.
        if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        if (!canBeSkipped) break;
    }
    return {};
}

/// Read from the header, because a small file can unpack to gigabytes.
Vec2 DeclaredSize(std::string_view bytes) {
    if (bytes.starts_with("\xff\xd8")) return DeclaredJpegSize(bytes);
    // The signature takes 8 bytes and the chunk's length 4, so the name is at 12, the width at 16
    // and the height at 20. The size is tested first so that all of these can be read.
    const bool isPng = bytes.size() > 24 && bytes.starts_with("\x89PNG") && bytes.substr(12, 4) == "IHDR";
    return isPng ? Vec2{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)} : Vec2{};
}

// Cairo expects colours already multiplied by alpha, while SDL's are not. Both formats are 32-bit
// words with alpha on top, so no channels need swapping.
Surface Premultiplied(const SDL_Surface& argb) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb.w, argb.h));
    Sdl().PremultiplyAlpha(argb.w, argb.h, SDL_PIXELFORMAT_ARGB8888, argb.pixels, argb.pitch,
                           SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface.get()),
                           cairo_image_surface_get_stride(surface.get()));
    // Cairo has to be told of pixels written behind its back.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

Surface Flattened(const Picture& picture) {
    const Rect bounds = picture.Bounds();
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(bounds.Size().x),
                                               static_cast<int>(bounds.Size().y)));
    const Cairo cairo(cairo_create(surface.get()));
    // Brings the top left of the bounds to pixel 0, 0, since an element may lie anywhere on its
    // page.
    cairo_translate(cairo.get(), -bounds.min.x, -bounds.min.y);
    picture.Render(cairo.get());
    // Drawing has to be finished before callers read the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

/// Loaded when a picture is first decoded or encoded, since it brings the libraries of every format with it.
struct ImageLibrary {
    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_SaveJPG_RW) saveJpeg = nullptr;

    /// Null when it cannot be loaded.
    static const ImageLibrary* Get() {
        // Tried once: a failure is remembered too, so the warning is logged a single time.
        static const std::optional<ImageLibrary> library = [] {
            static LateLibrary file("libSDL2_image-2.0.so.0");
            ImageLibrary found;
            if (file.Find(found.load, "IMG_Load_RW") && file.Find(found.saveJpeg, "IMG_SaveJPG_RW"))
                return std::optional(found);
            LogWarning("Cannot load the picture library: {}", file.Error());
            return std::optional<ImageLibrary>();
        }();
        return library ? &*library : nullptr;
    }
};

}  // namespace

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    const Vec2 size = DeclaredSize(bytes);
    // Comes before any unpacking. The lower limit also turns away data whose size could not be
    // read, which counts as zero.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) return {};

    const ImageLibrary* library = ImageLibrary::Get();
    if (!library || !SdlLibrary::Get()) return {};
    // The 1 has the loader close the stream whether or not it succeeds.
    const SdlSurface decoded(
        library->load(Sdl().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // Brought to one format, whatever the file held, because Premultiplied reads no other.
    const SdlSurface argb(decoded ? Sdl().ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                  : nullptr);
    if (!argb) return {};
    return Sprite(std::make_shared<BitmapPicture>(std::move(name), Premultiplied(*argb)));
}

std::string Sprite::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo calls `append` piece by piece, and undoes the premultiplication itself as PNG
    // requires.
    if (picture_) cairo_surface_write_to_png_stream(Flattened(*picture_).get(), append, &bytes);
    return bytes;
}

std::string Sprite::EncodeJpeg(int quality) const {
    const ImageLibrary* library = ImageLibrary::Get();
    if (!picture_ || !library || !SdlLibrary::Get()) return {};
    const Surface pixels = Flattened(*picture_);
    const int width = cairo_image_surface_get_width(pixels.get());
    const int height = cairo_image_surface_get_height(pixels.get());
    // Borrows the pixels without a copy, so `pixels` has to outlive it. The format ignores alpha,
    // so what is transparent comes out as if over black.
    const SdlSurface view(Sdl().CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(pixels.get()), width, height, 32,
        cairo_image_surface_get_stride(pixels.get()), SDL_PIXELFORMAT_RGB888));

    constexpr std::size_t kRoomForHeaders = 4096;
    // The memory stream cannot grow, so room is made beforehand: 100 by 50 takes 20000 + 4096
    // bytes. Starting from size_t keeps the product out of int.
    std::string bytes(std::size_t{4} * width * height + kRoomForHeaders, '\0');
    const std::unique_ptr<SDL_RWops, SdlReleaser<&SdlLibrary::RWclose>> stream(
        Sdl().RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The 0 leaves the stream open, since its position is still needed for the length.
    if (!view || library->saveJpeg(view.get(), stream.get(), 0, quality) != 0) return {};
    bytes.resize(Sdl().RWtell(stream.get()));
    return bytes;
}

}  // namespace engine
