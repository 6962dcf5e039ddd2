/*
 * Turns sprite names and SVG text into pictures whose drawing is parsed only when its bounds,
 * elements or pixels are first asked for. A name is split into file, element and palettes; names
 * that agree on file and palettes share one parsed drawing, and each name has its own picture on
 * top of it. Pictures and drawings of stored files stay in static maps for the life of the
 * process, while those composed from text are held weakly and go with their last user. The maps
 * and the late parsing take no lock.
 */
#include "engine/render/sprite.h"

#include <map>
#include <optional>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "engine/render/picture.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

/// The three parts of "file#element@palettes".
struct SpriteName {
    // "ui/icons#star@red+snow" gives the file "art/ui/icons.svg", the element "#star" and the
    // palettes "red+snow". The element keeps its hash because librsvg takes ids in that form.
    explicit SpriteName(std::string_view name) {
        if (const auto at = name.find('@'); at != name.npos) palettes = name.substr(at + 1);
        name = name.substr(0, name.find('@'));
        if (const auto hash = name.find('#'); hash != name.npos) element = name.substr(hash);
        file = fmt::format("art/{}.svg", name.substr(0, name.find('#')));
    }
    std::string file, element, palettes;
};

/// Palette files are few and combined in many ways, so each is read once.
const std::string& Palette(std::string_view name) {
    static std::map<std::string, std::string, std::less<>> read;
    if (const auto found = read.find(name); found != read.end()) return found->second;
    // The text is read before anything is inserted, so a read that throws leaves no entry behind.
    // References into a std::map survive later insertions, so the one returned stays good.
    return read.emplace(name, assets::Read(fmt::format("palettes/{}.css", name))).first->second;
}

// Joins the palettes in the order they are named, so by the rules of CSS a later one wins over an
// earlier one of equal weight.
std::string Stylesheet(std::string_view palettes) {
    std::string css;
    while (!palettes.empty()) {
        const std::string_view palette = palettes.substr(0, palettes.find('+'));
        css += Palette(palette);
        // The last palette has no plus behind it, hence the limit: "red+snow" loses 4 characters,
        // then 4 again rather than 5.
        palettes.remove_prefix(std::min(palette.size() + 1, palettes.size()));
    }
    return css;
}

/// An SVG with its stylesheet, parsed on first use and shared by the sprites cut from it.
class Drawing {
public:
    Drawing(std::string origin, std::string svg, std::string css)
        : origin_(std::move(origin)), svg_(std::move(svg)), css_(std::move(css)) {}

    bool Has(const std::string& element) { return rsvg_handle_has_sub(Handle(), element.c_str()); }

    // Rounded outwards to whole pixels so that no edge is cut: ink from 1.2 to 4.3 gives 1 to 5.
    Rect BoundsOf(const std::string& element) {
        const RsvgRectangle page = Page();
        RsvgRectangle ink = page;
        if (!element.empty()) {
            // Asked first, since the geometry call below is given no place to report an error.
            if (!Has(element)) Fail("has no element " + element);
            rsvg_handle_get_geometry_for_layer(Handle(), element.c_str(), &page, &ink, nullptr, nullptr);
        }
        return {{std::floor(ink.x), std::floor(ink.y)},
                {std::ceil(ink.x + ink.width), std::ceil(ink.y + ink.height)}};
    }

    void Render(cairo_t* cairo, const std::string& element) {
        const RsvgRectangle page = Page();
        // Null makes librsvg draw the whole document. The page is the same one BoundsOf measures
        // with, so the bounds fit what is drawn.
        rsvg_handle_render_layer(Handle(), cairo, element.empty() ? nullptr : element.c_str(), &page,
                                 nullptr);
    }

private:
    RsvgHandle* Handle() {
        if (handle_) return handle_.get();
        const auto bytes = [](const std::string& text) {
            return reinterpret_cast<const guint8*>(text.data());
        };
        const std::string svg = svg_.empty() ? assets::Read(origin_) : std::move(svg_);
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_data(bytes(svg), svg.size(), &error));
        // Skipped after a failed parse, when there is no handle and `error` is already taken.
        if (handle_ && !css_.empty())
            rsvg_handle_set_stylesheet(handle_.get(), bytes(css_), css_.size(), &error);
        // Owns the error, so it is freed even though Fail leaves by throwing.
        if (const std::unique_ptr<GError, Releaser<g_error_free>> failure{error}) {
            const std::string_view message = failure->message;
            Fail(message.substr(0, message.find('\n')));
        }
        return handle_.get();
    }

    RsvgRectangle Page() {
        RsvgRectangle page{};
        if (!rsvg_handle_get_intrinsic_size_in_pixels(Handle(), &page.width, &page.height)) {
            Fail("needs a width and a height");
        }
        return page;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw AssetError(fmt::format("{}: {}", origin_, problem));
    }

    std::string origin_, svg_, css_;
    std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> handle_;
};

class SvgPicture final : public Picture {
public:
    SvgPicture(std::string name, std::shared_ptr<Drawing> drawing, std::string element)
        : Picture(std::move(name)), drawing_(std::move(drawing)), element_(std::move(element)) {}

    Rect Bounds() const override {
        // Kept only on success: when BoundsOf throws, the next call measures again.
        if (!bounds_) bounds_ = drawing_->BoundsOf(element_);
        return *bounds_;
    }
    void Render(cairo_t* cairo) const override { drawing_->Render(cairo, element_); }

private:
    std::shared_ptr<Drawing> drawing_;
    std::string element_;
    mutable std::optional<Rect> bounds_;
};

std::shared_ptr<Drawing> StoredDrawing(const SpriteName& name) {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<Drawing>> drawings;
    // The slot is made first and stays null if a file is missing, so a later call tries again.
    auto& drawing = drawings[{name.file, name.palettes}];
    if (!drawing) {
        assets::Require(name.file);
        drawing = std::make_shared<Drawing>(name.file, "", Stylesheet(name.palettes));
    }
    return drawing;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    // Stored pictures are few and stay, so that a screen opened again finds its rasters.
    static std::map<std::string, std::shared_ptr<const Picture>> pictures;
    auto& picture = pictures[std::string(name)];
    if (!picture) {
        const SpriteName parts(name);
        picture = std::make_shared<SvgPicture>(std::string(name), StoredDrawing(parts), parts.element);
    }
    picture_ = picture;
}

bool Sprite::Exists(std::string_view name) {
    const SpriteName parts(name);
    // A name without an element needs no parsing; with one, the drawing is opened to look for it.
    return assets::Exists(parts.file) && (parts.element.empty() || StoredDrawing(parts)->Has(parts.element));
}

Sprite Sprite::FromSvg(std::string svg, std::string_view palettes) {
    static std::map<std::string, std::weak_ptr<const Picture>> inUse;
    // The keys hold whole SVG texts, so dead entries are cleared at each call.
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });

    // The key has to be built before `svg` is moved from below.
    auto& known = inUse[svg + std::string(palettes)];
    if (!known.expired()) return Sprite(known.lock());
    auto drawing = std::make_shared<Drawing>("a composed drawing", std::move(svg), Stylesheet(palettes));
    Sprite sprite(std::make_shared<SvgPicture>("", std::move(drawing), ""));
    // Weak, so the picture lives only as long as someone else holds it.
    known = sprite.picture_;
    return sprite;
}

const std::string& Sprite::Name() const {
    // Gives a sprite without a picture something lasting to return a reference to.
    static const std::string kNone;
    return picture_ ? picture_->Name() : kNone;
}

Rect Sprite::Bounds() const {
    return picture_ ? picture_->Bounds() : Rect{};
}

}  // namespace engine
