/*
 * Emits particles, moves and ages them in each update, and draws them through a Painter. Play
 * spawns the burst at once and OnUpdate adds the steady stream, both through Emit, which rolls a
 * particle's starting values. Draw works out scale and alpha afresh from age and life.
 */
#include "engine/render/particles.h"

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

float Within(ParticleSettings::Range range) {
    return CosmeticRng().Range(range.min, range.max);
}

template <class T>
T OneOf(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[CosmeticRng().Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

// Particles already in the air stay, and a rate of zero leaves just the burst.
void ParticleSystem::Play() {
    emitting_ = settings.rate > 0;
    elapsed_ = owed_ = 0;
    for (int i = 0; i < settings.burst; ++i) Emit();
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Emit() {
    const float direction = Radians(Within(settings.direction));
    const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
    particles_.push_back({.sprite = OneOf(settings.sprites),
                          .color = OneOf(settings.colors),
                          .position = settings.area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})},
                          .velocity = Vec2{std::cos(direction), std::sin(direction)} * Within(settings.speed),
                          .life = Within(settings.life),
                          .scale = Within(settings.scale),
                          .spin = Within(settings.spin),
                          .angle = spins ? Within({0, 360}) : 0});
}

void ParticleSystem::OnUpdate() {
    const float delta = Time().Delta();
    for (Particle& particle : particles_) {
        particle.age += delta;
        // The clamp keeps strong drag or a long frame from reversing the velocity; at most it
        // falls to zero before gravity is added.
        particle.velocity = particle.velocity * Clamp01(1 - settings.drag * delta) + settings.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    // The fraction left in owed_ carries over: a rate of 10 over 0.25 s owes 2.5, so two come now
    // and 0.5 waits.
    for (owed_ += settings.rate * delta; owed_ >= 1; --owed_) Emit();
    elapsed_ += delta;
    if (settings.duration > 0 && elapsed_ >= settings.duration) Stop();
}

void ParticleSystem::Draw(Painter& painter, const Placement& at) {
    const Affine toScreen = at.toScreen * Affine::Scaling({at.pixel, at.pixel});
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float scale = particle.scale * Lerp(1.0f, settings.endScale, progress);
        // With a fade of 0.3, alpha stays 1 until 0.7 of the life; at 0.85 it is 0.15 / 0.3 = 0.5.
        const float alpha = settings.fade > 0 ? Clamp01((1 - progress) / settings.fade) : 1;
        // The sprite's centre goes to the origin first, so it turns about its middle; the negative
        // scale flips its y-down pixels into y-up space.
        const Affine placed = Affine::Placement(particle.position, particle.angle, {scale, -scale}) *
                              Affine::Translation(-particle.sprite.Bounds().Centre());
        painter.Draw(particle.sprite, toScreen * placed,
                     ColorAt(at) * particle.color * kWhite.WithAlpha(alpha), Painter::Motion::Smooth);
    }
}

}  // namespace engine
