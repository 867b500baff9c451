// SPDX-License-Identifier: MIT
#pragma once
// Simple CPU particles: emitted at a rate while playing (and in bursts by Emit), flying from the
// object's position with a speed in a cone, pulled by gravity, fading from the start colour to
// the end colour over their lifetime.
#include <random>
#include <vector>

#include "runtime/data/asset_path.hpp"
#include "runtime/render/renderer.hpp"
#include "runtime/render/texture.hpp"

namespace cj {

class ParticleSystem : public Renderer {
 public:
  float Rate = 10;       // particles per second while playing
  float Lifetime = 1;    // seconds
  float Speed = 2;       // world units per second at emission
  float Direction = 90;  // degrees, counterclockwise from +x (90: up)
  float Spread = 30;     // degrees, the full width of the cone
  Vec2 Gravity{0, -4};   // world units per second squared
  cj::Color StartColor{1, 1, 1, 1};
  cj::Color EndColor{1, 1, 1, 0};
  float StartSize = 0.2f;  // world units
  float EndSize = 0.05f;   // world units
  float Duration = 0;      // seconds of emission after Play; 0: until Stop
  int MaxParticles = 500;
  bool PlayOnStart = false;
  AssetPath Sprite;  // optional picture of a particle; empty: a plain square

  void Play();
  // Stops emitting; particles in flight live out their lifetime.
  void Stop();
  // Emits `count` particles at once (whether or not the system plays).
  void Emit(int count);
  // Emitting, or still has particles in flight.
  bool IsPlaying() const { return _playing || !_particles.empty(); }
  bool IsEmitting() const { return _playing; }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  void Clear() { _particles.clear(); }

  void OnLoad() override;
  void OnStart() override;
  void OnUpdate() override;
  double NextChangeIn() const override;
  void Draw(DrawList& list, float alpha) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
  };
  void Spawn();
  std::vector<Particle> _particles;
  bool _playing = false;
  float _emitDebt = 0;
  float _playedFor = 0;
  std::minstd_rand _random{
      7u};  // its own generator: particles never move the game's random numbers
  TextureRef _texture;
};

}  // namespace cj
