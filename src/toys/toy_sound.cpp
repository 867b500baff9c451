// SPDX-License-Identifier: MIT
#include "toys/toy_sound.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/audio/audio_source.hpp"
#include "runtime/core/errors.hpp"
#include "runtime/core/game_time.hpp"
#include "runtime/core/object.hpp"
#include "runtime/physics/rigidbody_2d.hpp"

namespace cj {

void ToySound::OnStart() {
  _body.Reset(GetObject().GetComponent<Rigidbody2D>());
  if (!_body)
    throw InvalidOperationError(GetObject().Path() +
                                ": ToySound needs a Rigidbody2D on its object");
  _restAngle = _body->Rotation();
}

void ToySound::OnPhysicsStep() {
  Rigidbody2D* body = _body.Get();
  if (!body) return;
  const Vec2 v = body->Velocity();
  if (_started) _hit = std::max(_hit, Vec2::Distance(v, _lastVelocity));
  _lastVelocity = v;
  _started = true;
  if (RingAngle <= 0) return;
  float off = std::fmod(std::fabs(body->Rotation() - _restAngle), 360.0f);
  off = std::min(off, 360.0f - off);
  if (_armed && off >= RingAngle) {
    _swing = true;
    _armed = false;
  } else if (off < RingAngle / 2) {
    _armed = true;
  }
}

void ToySound::OnUpdate() {
  _sinceSound += Time().DeltaTime();
  const float hit = _hit;
  const bool swing = _swing;
  _hit = 0;
  _swing = false;
  if (_sinceSound < MinInterval) return;
  if (swing) {
    Play(RingSound ? RingSound.Get() : Sound.Get(),
         std::fabs(_body ? _body->AngularVelocity() : 0.0f) / 360.0f);
  } else if (hit >= MinSpeedChange) {
    Play(Sound.Get(), hit / FullSpeedChange);
  }
}

double ToySound::NextChangeIn() const {
  // hits and swings come from bodies, which keep the frames going while awake
  return _hit > 0 || _swing || !_started ? 0 : FrameDue::kNever;
}

void ToySound::Play(AudioSource* source, float strength) {
  if (!source) return;
  // the volume group may have set the source's full volume since the last sound
  if (source->Volume != _setVolume) _fullVolume = source->Volume;
  source->Volume = _fullVolume * std::clamp(strength, MinVolume, 1.0f);
  _setVolume = source->Volume;
  source->Play();
  _sinceSound = 0;
  ++_count;
}

}  // namespace cj
