/*
 * Poses the parts of a drawing from a clip's tracks and draws them with a Painter. SetClip and
 * AdvanceTo only move the playhead and raise events, and ApplySelfTracks writes to the scene
 * object. Draw, PartTransform and IsPartShown then work out the pose afresh through Poses, from
 * the clip and its time. Sprites are kept for each pair of art and palettes, in the order of the
 * parts, so one index serves part, pose and sprite.
 */
#include "engine/animation/rig.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

using Channel = RigDefinition::Channel;

/// What a clip does to one part at one moment.
struct Values {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    bool visible = true;

    // The scale channels multiply, so they combine in whatever order they come: Scale 2 with
    // ScaleX 0.5 gives {1, 2}. The others overwrite.
    void Apply(Channel channel, float value) {
        switch (channel) {
            case Channel::X: offset.x = value; break;
            case Channel::Y: offset.y = value; break;
            case Channel::Rotation: rotation = value; break;
            case Channel::Scale: scale *= value; break;
            case Channel::ScaleX: scale.x *= value; break;
            case Channel::ScaleY: scale.y *= value; break;
            case Channel::Alpha: alpha = Clamp01(value); break;
            case Channel::Visible: visible = value != 0; break;
        }
    }
};

}  // namespace

Rig::Rig(const std::string& name, std::string palettes)
    : Rig(RigDefinition::Load(name), std::move(palettes)) {}

Rig::Rig(std::shared_ptr<const RigDefinition> definition, std::string palettes)
    : definition_(std::move(definition)), palettes_(std::move(palettes)) {}

std::vector<std::string> Rig::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip& clip : definition_->clips) names.push_back(clip.name);
    return names;
}

// The new text sits at the same address as the old, and Sprites compares addresses, so shown_ must
// be reset too. It also points into the map being cleared.
void Rig::SetPalettes(std::string palettes) {
    palettes_ = std::move(palettes);
    sprites_.clear();
    shown_ = {};
}

// Counts as a change even for the same clip, so that AdvanceTo notices a handler that restarts it.
void Rig::SetClip(const Clip* clip, float time) {
    clip_ = clip;
    time_ = time;
    nextEvent_ = 0;
    ++clipChanges_;
}

// Needs a clip unless time goes back. The playhead and the event index move on before handlers
// run, so a handler sees the new time. Going back raises nothing and leaves the index, so events
// already raised come again only after SetClip.
bool Rig::AdvanceTo(float time) {
    const unsigned changes = clipChanges_;
    const bool forward = time >= std::exchange(time_, time);
    while (forward && nextEvent_ < clip_->events.size() && clip_->events[nextEvent_].first <= time) {
        animationEvent.Raise(clip_->events[nextEvent_++].second);
        // The handler has put another clip and index in place, so the loop must not go on with the
        // old time.
        if (clipChanges_ != changes) return false;
    }
    return true;
}

// Writes only the channels that have tracks; the object keeps its other values.
void Rig::ApplySelfTracks() {
    if (!clip_) return;
    Values values;
    Transform& transform = Object().transform;
    // They sort before the tracks of the parts.
    for (const auto& [target, track] : clip_->tracks) {
        if (target.first != RigDefinition::kSelf) break;
        values.Apply(target.second, track.ValueAt(time_));
        switch (target.second) {
            // Rotation changes sign because the drawing's y points down and the scene's up.
            case Channel::Rotation: transform.rotation = -values.rotation; break;
            case Channel::Scale:
            case Channel::ScaleX:
            case Channel::ScaleY: transform.scale = values.scale; break;
            case Channel::Alpha: Object().opacity = values.alpha; break;
            default: break;
        }
    }
}

// The centre is that of the rig's own art, even while a clip shows another, so the origin does not
// jump between clips.
Vec2 Rig::Origin() const {
    if (definition_->origin) return *definition_->origin;
    // Looked up by name once, rather than in every frame.
    if (!artCentre_)
        artCentre_ = definition_->art.empty() ? Vec2{} : Sprite(definition_->art).Bounds().Centre();
    return *artCentre_;
}

std::vector<Rig::Pose> Rig::Poses() const {
    const auto& parts = definition_->parts;
    std::vector<Values> values(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) values[i].visible = !parts[i].hidden;
    if (clip_) {
        for (const auto& [target, track] : clip_->tracks) {
            // Negative targets are no index into the parts. A Visible track overrides the part's
            // hidden flag.
            if (target.first >= 0) values[target.first].Apply(target.second, track.ValueAt(time_));
        }
    }

    const Vec2 origin = Origin();
    std::vector<Pose> own;
    own.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The pivot is moved to zero before the turn and scale and put back after, so that they
        // happen around it.
        const Vec2 pivot = parts[i].pivot.value_or(origin);
        const Values& each = values[i];
        own.push_back(
            {Affine::Placement(pivot + each.offset, each.rotation, each.scale) * Affine::Translation(-pivot),
             each.visible ? each.alpha : 0});
    }

    // Works on a copy because own must stay free of the parents' share: multiplying by finished
    // poses would count a grandparent twice. Alphas multiply, so a hidden ancestor hides the part.
    // A parent may stand later in the list than its child.
    std::vector<Pose> poses = own;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (int above = parts[i].parent; above != RigDefinition::kNone; above = parts[above].parent) {
            poses[i] = {own[above].transform * poses[i].transform, own[above].alpha * poses[i].alpha};
        }
    }
    return poses;
}

Rig::Pose Rig::PoseOf(std::string_view part) const {
    const int index = definition_->PartNamed(part);
    if (index == RigDefinition::kNone) Fatal("the rig has no such part");
    Pose pose = Poses()[index];
    // Makes the transform take point zero to the part's pivot.
    pose.transform = pose.transform * Affine::Translation(definition_->parts[index].pivot.value_or(Origin()));
    return pose;
}

// Flipping on both sides turns y-down coordinates into y-up ones: a pivot 10 pixels below the
// origin comes out at y = -10.
Affine Rig::PartTransform(std::string_view part) const {
    const Affine flip = Affine::Scaling({1, -1});
    return flip * Affine::Translation(-Origin()) * PoseOf(part).transform * flip;
}

bool Rig::IsPartShown(std::string_view part) const {
    return PoseOf(part).alpha > 0;
}

const std::vector<Sprite>& Rig::Sprites() {
    // These must be references to the stored strings, not copies, since shown_ keeps their
    // addresses.
    const std::string& art = clip_ && !clip_->art.empty() ? clip_->art : definition_->art;
    const std::string& palettes = clip_ && !clip_->palette.empty() ? clip_->palette : palettes_;
    // Every frame asks, most often for the look of the last one.
    if (shown_.sprites && shown_.art == &art && shown_.palettes == &palettes) return *shown_.sprites;
    shown_ = {&art, &palettes, &SpritesOf(art, palettes)};
    return *shown_.sprites;
}

const std::vector<Sprite>& Rig::SpritesOf(const std::string& art, const std::string& palettes) {
    const std::string look = art + "@" + palettes;
    if (const auto known = sprites_.find(look); known != sprites_.end()) return known->second;

    std::vector<Sprite> sprites;
    for (const RigDefinition::Part& part : definition_->parts) {
        std::string name = part.picture.starts_with('#') ? art + part.picture : part.picture;
        // With art "hero", picture "#arm" and palettes "red" the name is "hero#arm@red". A name
        // that already has an "@" keeps its own palettes.
        if (!palettes.empty() && name.find('@') == std::string::npos) name += "@" + palettes;
        // A part with no picture still takes a place, or the later sprites would shift against the
        // poses.
        sprites.push_back(part.picture.empty() ? Sprite() : Sprite(name));
    }
    return sprites_[look] = std::move(sprites);
}

void Rig::Draw(Painter& painter, const Placement& at) {
    const Affine toScreen = at.DrawingToScreen(Origin());
    const std::vector<Sprite>& sprites = Sprites();
    const std::vector<Pose> poses = Poses();
    // A clip of length 0 is a still pose, and is drawn snapped.
    const bool animated = clip_ && clip_->length > 0;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        painter.Draw(sprites[i], toScreen * poses[i].transform,
                     ColorAt(at) * kWhite.WithAlpha(poses[i].alpha),
                     animated ? Painter::Motion::Smooth : Painter::Motion::Snapped);
    }
}

}  // namespace engine
