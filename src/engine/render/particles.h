#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// What a particle system emits. Lengths are design pixels, y up; each particle draws from every range.
struct ParticleSettings {
    struct Range {
        float min = 0;
        float max = min;
    };

    std::vector<Sprite> sprites;
    std::vector<Color> colors{kWhite};
    /// How many come at once on Play, and how many a second after that, for `duration` (0: until Stop).
    int burst = 0;
    float rate = 0;
    float duration = 0;
    /// The box around the object that they start in.
    Vec2 area;
    Range life{1};
    Range speed;
    /// Degrees anticlockwise from the right.
    Range direction{0, 360};
    Range spin;
    Range scale{1};
    /// The share of its scale that a particle has at its end.
    float endScale = 1;
    /// The last share of its life, over which it fades.
    float fade = 0.3f;
    Vec2 gravity;
    /// The share of its speed that it loses in a second, roughly.
    float drag = 0;
    bool playOnEnable = true;
};

class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings emitted) : settings(std::move(emitted)) {}

    ParticleSettings settings;

    void Play();
    /// Emits no more; those in the air live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }

    void Draw(Painter& painter, const Placement& at) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position, velocity;
        float life, scale, spin, angle;
        float age = 0;
    };

    void Emit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace engine
