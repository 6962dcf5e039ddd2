#pragma once

#include <memory>
#include <string>

#include <cairo.h>

#include "engine/base/math.h"

namespace engine {

/// What stands behind a Sprite: something that can draw itself at any size. Private to the engine.
class Picture {
public:
    explicit Picture(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Picture() = default;

    const std::string& Name() const { return name_; }
    /// In the picture's own pixels, y down.
    virtual Rect Bounds() const = 0;
    virtual void Render(cairo_t* cairo) const = 0;

private:
    std::string name_;
};

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Cairo = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;

}  // namespace engine
