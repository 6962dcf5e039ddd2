#include "engine/render/painter.h"

#include <array>
#include <utility>

#include "engine/render/raster_cache.h"

namespace engine {
namespace {

constexpr float kInvisible = 1.0f / 255;
// Beyond this a picture is a mistake, and its size would not fit an int.
constexpr float kAbsurdPixels = 1e6f;

Surface Wrap(const FrameBuffer& buffer) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer.pixels),
                                                       CAIRO_FORMAT_RGB24, buffer.width, buffer.height,
                                                       buffer.pixelsPerRow * 4));
}

bool IsUpright(const Affine& m) {
    return std::abs(m.x.y) + std::abs(m.y.x) < 1e-4f * std::abs(m.x.x);
}

Rect Rounded(const Rect& rect) {
    return {{std::round(rect.min.x), std::round(rect.min.y)},
            {std::round(rect.max.x), std::round(rect.max.y)}};
}

/// Rounded up, so that tiles laid side by side leave no seam.
int WholePixels(float length) {
    return static_cast<int>(std::clamp(std::ceil(length - 0.01f), 1.0f, kAbsurdPixels));
}

void Trace(cairo_t* cairo, std::span<const Vec2> polygon, const Affine& toScreen) {
    for (const Vec2& corner : polygon) {
        const Vec2 point = toScreen * corner;
        cairo_line_to(cairo, point.x, point.y);
    }
    cairo_close_path(cairo);
}

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
}

}  // namespace

Screenshot::Screenshot(Vec2 size)
    : width(static_cast<int>(size.x)),
      height(static_cast<int>(size.y)),
      pixels(std::size_t{1} * width * height) {}

bool Screenshot::SavePng(const std::string& path) {
    return cairo_surface_write_to_png(Wrap(Buffer()).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

struct Painter::State {
    RasterCache rasters;
    Surface target;
    Cairo cairo;
    Rect screen;
    Rect clip;

    void Paint(float alpha) const {
        alpha > 1 - kInvisible ? cairo_paint(cairo.get()) : cairo_paint_with_alpha(cairo.get(), alpha);
    }

    void Copy(cairo_surface_t* pixels, Vec2 topLeft, float alpha) const {
        cairo_set_source_surface(cairo.get(), pixels, topLeft.x, topLeft.y);
        Paint(alpha);
    }

    void Stretch(cairo_surface_t* pixels, const Affine& rasterToScreen, float alpha) const {
        const Affine m = rasterToScreen.Inverse();
        const cairo_matrix_t matrix{m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
        cairo_set_source_surface(cairo.get(), pixels, 0, 0);
        cairo_pattern_set_matrix(cairo_get_source(cairo.get()), &matrix);
        cairo_pattern_set_filter(cairo_get_source(cairo.get()), CAIRO_FILTER_BILINEAR);
        Paint(alpha);
    }
};

Painter::Painter() : state_(std::make_unique<State>()) {}

Painter::~Painter() = default;

void Painter::Begin(const FrameBuffer& target, Color background, bool alwaysSharp) {
    state_->rasters.BeginFrame(std::size_t{4} * target.width * target.height, alwaysSharp);
    state_->target = Wrap(target);
    state_->cairo.reset(cairo_create(state_->target.get()));
    state_->clip = state_->screen = {{}, {target.width, target.height}};
    Fill(state_->screen, {}, background);
}

std::size_t Painter::CachedBytes() const {
    return state_->rasters.Bytes();
}

void Painter::End() {
    state_->cairo.reset();
    cairo_surface_flush(state_->target.get());
    state_->target.reset();
}

void Painter::Draw(const Sprite& sprite, const Affine& toScreen, Color tint, Motion motion) {
    if (!sprite || tint.a < kInvisible || !toScreen.IsInvertible()) return;
    const Rect bounds = sprite.Bounds();
    const Vec2 shown = bounds.Size() * Vec2{Length(toScreen.x), Length(toScreen.y)};
    if (std::min(shown.x, shown.y) < 0.25f) return;

    // Mirroring is done once, in the raster: the fast ways to copy pixels all go left to right.
    const bool upright = IsUpright(toScreen);
    const RasterCache::Look wanted{WholePixels(shown.x), WholePixels(shown.y), tint.Rgb(),
                                   upright && toScreen.x.x < 0};
    const Rect covered = toScreen.Bounds(bounds);
    if (covered.Intersection(state_->clip).IsEmpty()) return state_->rasters.Prepare(sprite.Source(), wanted);

    const RasterCache::Raster& raster = state_->rasters.Get(sprite.Source(), wanted);
    if (motion == Motion::Snapped && upright && toScreen.y.y > 0 && raster.look == wanted) {
        return state_->Copy(raster.pixels.get(), Rounded(covered).min, tint.a);
    }
    const Vec2 pixel = bounds.Size() / Vec2{raster.look.width, raster.look.height};
    const Affine rasterToSprite = wanted.mirrored
                                      ? Affine::Placement(bounds.At({1, 0}), 0, {-pixel.x, pixel.y})
                                      : Affine::Placement(bounds.min, 0, pixel);
    state_->Stretch(raster.pixels.get(), toScreen * rasterToSprite, tint.a);
}

void Painter::Fill(const Rect& rect, const Affine& toScreen, Color color) {
    if (!IsUpright(toScreen)) return Fill(Corners(rect), toScreen, color);
    const Rect covered = Rounded(toScreen.Bounds(rect).Intersection(state_->clip));
    if (!covered.IsEmpty()) Fill(Corners(covered), {}, color);
}

void Painter::Fill(std::span<const Vec2> polygon, const Affine& toScreen, Color color) {
    if (color.a < kInvisible || !toScreen.IsInvertible()) return;
    cairo_t* cairo = state_->cairo.get();
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    Trace(cairo, polygon, toScreen);
    cairo_fill(cairo);
}

void Painter::SetClip(const Rect& screenRect) {
    const Rect clip = Rounded(screenRect.Intersection(state_->screen));
    if (std::exchange(state_->clip, clip) == clip) return;
    cairo_t* cairo = state_->cairo.get();
    cairo_reset_clip(cairo);
    Trace(cairo, Corners(clip.IsEmpty() ? Rect{} : clip), {});
    cairo_clip(cairo);
}

void Painter::PushClip(std::span<const Vec2> polygon, const Affine& toScreen) {
    cairo_save(state_->cairo.get());
    Trace(state_->cairo.get(), polygon, toScreen);
    cairo_clip(state_->cairo.get());
}

void Painter::PopClip() {
    cairo_restore(state_->cairo.get());
}

}  // namespace engine
