#pragma once

#include <optional>

#include "engine/animation/rig_definition.h"
#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// Draws a rig at its own size, posed by a clip. Animator and ClipPlayer are the two ways to run one.
/// The pose is worked out only when someone looks, so an unseen rig costs next to nothing.
class Rig : public Renderer {
public:
    explicit Rig(const std::string& name, std::string palettes = {});
    explicit Rig(std::shared_ptr<const RigDefinition> definition, std::string palettes = {});

    /// An event of the clip, with its name, as its time passes.
    Event<const std::string&> animationEvent;

    bool HasClip(std::string_view name) const { return definition_->ClipNamed(name) != nullptr; }
    std::vector<std::string> ClipNames() const;
    /// Of the present clip; empty and 0 when there is none.
    std::string_view ClipName() const { return clip_ ? clip_->name : std::string_view(); }
    std::string_view ClipPalette() const { return clip_ ? clip_->palette : std::string_view(); }
    float ClipLength() const { return clip_ ? clip_->length : 0; }
    float ClipTime() const { return time_; }

    void SetPalettes(std::string palettes);
    /// Where a part's pivot is now, with the part's turn and scale: design pixels from the object, y up.
    Affine PartTransform(std::string_view part) const;
    bool IsPartShown(std::string_view part) const;

    void Draw(Painter& painter, const Placement& at) override;

protected:
    using Clip = RigDefinition::Clip;

    const RigDefinition& Definition() const { return *definition_; }
    const Clip* CurrentClip() const { return clip_; }
    void SetClip(const Clip* clip, float time = 0);
    /// Moves the playhead, raising the events on the way forward. False if a handler changed the clip.
    bool AdvanceTo(float time);
    void ApplySelfTracks();

private:
    struct Pose {
        Affine transform;
        float alpha = 1;
    };

    Vec2 Origin() const;
    std::vector<Pose> Poses() const;
    Pose PoseOf(std::string_view part) const;
    const std::vector<Sprite>& Sprites();
    const std::vector<Sprite>& SpritesOf(const std::string& art, const std::string& palettes);

    std::shared_ptr<const RigDefinition> definition_;
    std::string palettes_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned clipChanges_ = 0;
    /// Of each part, for each art and palette.
    std::map<std::string, std::vector<Sprite>> sprites_;
    /// Those drawn last, by the art and palettes that chose them.
    struct Shown {
        const std::string* art = nullptr;
        const std::string* palettes = nullptr;
        const std::vector<Sprite>* sprites = nullptr;
    } shown_;
    mutable std::optional<Vec2> artCentre_;
};

}  // namespace engine
