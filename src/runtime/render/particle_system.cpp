// SPDX-License-Identifier: MIT
#include "runtime/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/core/runtime.hpp"
#include "runtime/render/draw_list.hpp"
#include "runtime/render/textures.hpp"

namespace cj {

void ParticleSystem::OnLoad() {
  if (!Sprite.Empty())
    _texture = GetRuntime().Service<Textures>().Acquire(
        Sprite.Path, {StartSize, StartSize}, 1,
        Sprite.FromOr(GetObject().Path() + ": ParticleSystem.Sprite"));
}

void ParticleSystem::OnStart() {
  if (PlayOnStart) Play();
}

void ParticleSystem::Play() {
  _playing = true;
  _playedFor = 0;
  _emitDebt = 0;
}

void ParticleSystem::Stop() {
  _playing = false;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // A full pool drops the request, so a burst beyond MaxParticles is cut short.
  if (static_cast<int>(_particles.size()) >= MaxParticles) return;
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const Transform& t = GetTransform();
  // The random term runs from -0.5 to 0.5: Direction 90 with Spread 30 gives 75 to 105 degrees,
  // before the object's own rotation.
  float angle = (Direction + Spread * (unit(_random) - 0.5f)) * kDeg2Rad;
  Vec3 dir = t.TransformDirection({std::cos(angle), std::sin(angle), 0});
  // Between 0.75 and 1.25 times Speed, so 2 gives 1.5 to 2.5.
  float speed = Speed * (0.75f + 0.5f * unit(_random));
  _particles.push_back({t.Position().xy(), dir.xy() * speed, 0});
}

void ParticleSystem::OnUpdate() {
  float dt = Time().DeltaTime();
  for (auto& p : _particles) {
    p.age += dt;
    // Velocity changes first, so this frame's gravity already counts in the move below.
    p.velocity = p.velocity + Gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(_particles, [this](const Particle& p) { return p.age >= Lifetime; });
  if (!_playing) return;
  _playedFor += dt;
  _emitDebt += Rate * dt;
  // An infinite debt would turn into NaN at the subtraction below and stay so; it restarts from
  // zero.
  if (!std::isfinite(_emitDebt) || _emitDebt < 0) _emitDebt = 0;
  // what is due is spent at once, as many as the pool has room for: a huge rate costs one
  // full pool a frame, never a loop of one particle at a time
  float due = std::floor(_emitDebt);
  // The fraction carries over: at Rate 10 and 0.016 s a frame the debt grows by 0.16, so the
  // seventh frame reaches 1.12, emits one and keeps 0.12.
  _emitDebt -= due;
  int room = std::max(0, MaxParticles - ParticleCount());
  // Compared as floats because converting a value too large for int is undefined; what exceeds the
  // room is discarded, not owed.
  int count = due < static_cast<float>(room) ? static_cast<int>(due) : room;
  for (int i = 0; i < count; ++i) Spawn();
  if (Duration > 0 && _playedFor >= Duration) _playing = false;
}

double ParticleSystem::NextChangeIn() const {
  // a system that plays with no rate emits nothing until told to
  return _particles.empty() && (!_playing || Rate <= 0) ? FrameDue::kNever : 0;
}

void ParticleSystem::Draw(DrawList& list, float alpha) {
  if (_particles.empty()) return;
  const Texture* texture = nullptr;
  if (!Sprite.Empty()) {
    // A named picture that cannot be drawn hides the particles; a null texture is kept for systems
    // without a Sprite.
    if (!_texture || !_texture->Drawable()) return;
    texture = _texture.get();
  }
  const cj::Material* material = DrawMaterial();
  if (!material) return;
  list.Use(texture, material, DrawOverrides());
  for (auto& p : _particles) {
    float k = Lifetime > 0 ? std::clamp(p.age / Lifetime, 0.0f, 1.0f) : 1.0f;
    float h = Lerp(StartSize, EndSize, k) / 2;
    cj::Color c = cj::Color::Lerp(StartColor, EndColor, k);
    c.r *= Color.r;
    c.g *= Color.g;
    c.b *= Color.b;
    c.a *= Color.a * alpha;
    Vec2 corners[4] = {{p.position.x - h, p.position.y + h},
                       {p.position.x + h, p.position.y + h},
                       {p.position.x + h, p.position.y - h},
                       {p.position.x - h, p.position.y - h}};
    list.Quad(corners, 0, 0, 1, 1, c);
  }
}

}  // namespace cj
