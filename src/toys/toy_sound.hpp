// SPDX-License-Identifier: MIT
#pragma once
// A toy that sounds as it moves: when it hits something (its velocity changes suddenly within
// one physics step: a bounce, a knock against a wall or another toy), and, with a RingAngle, when
// it swings that far from where it hung at the start (a bell on its rope). A softer hit sounds
// softer; never more often than once every MinInterval seconds.
#include "runtime/core/component.hpp"
#include "runtime/core/math.hpp"
#include "runtime/core/ref.hpp"

namespace cj {

class AudioSource;
class Rigidbody2D;

class ToySound : public Component {
 public:
  // The sound of a hit (or of a swing, when RingSound is not set).
  Ref<AudioSource> Sound;
  // Metres a second of sudden change within a step: less is no hit (gravity alone adds 0.16).
  float MinSpeedChange = 1.5f;
  // A change this strong plays at the sound's full volume; softer ones play softer.
  float FullSpeedChange = 8;
  // Degrees from the resting angle at which a swing sounds; 0: swings are silent.
  float RingAngle = 0;
  // Optional: the sound of a swing; without it the swing plays Sound.
  Ref<AudioSource> RingSound;
  // Seconds: the least time between two sounds.
  float MinInterval = 0.25f;
  // The quietest a sound plays, as a share of its full volume.
  float MinVolume = 0.25f;

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;
  double NextChangeIn() const override;

  // How many sounds it has made.
  int SoundCount() const { return _count; }

 private:
  void Play(AudioSource* source, float strength);

  Ref<Rigidbody2D> _body;
  Vec2 _lastVelocity;
  bool _started = false;
  float _restAngle = 0;
  bool _armed = true;  // a swing rings once, then waits until the bell comes back
  float _hit = 0;      // the strongest change since the last update
  bool _swing = false;
  float _sinceSound = 1e9f;
  float _fullVolume = -1, _setVolume = -1;
  int _count = 0;
};

}  // namespace cj
