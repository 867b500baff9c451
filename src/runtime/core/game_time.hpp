// SPDX-License-Identifier: MIT
#pragma once
namespace cj {

// Frame time and game time. Game time advances by the frame time at the start of each frame.
class GameTime {
 public:
  float DeltaTime() const { return _deltaTime; }
  // Seconds of game time since the start of the run.
  double TimeSinceStart() const { return _time; }
  long long FrameCount() const { return _frameCount; }
  // The fixed physics step, seconds.
  static constexpr float kPhysicsStep = 1.0f / 60.0f;
  // A long frame takes at most this many steps; the rest of its time is dropped, so that the
  // game never freezes catching up.
  static constexpr int kMaxPhysicsStepsPerFrame = 5;
  float FixedDeltaTime() const { return kPhysicsStep; }
  // How far the frame's end lies past the last physics step, in steps (0 to 1): for drawing
  // moving bodies between their last two poses.
  float PhysicsStepFraction() const { return _physicsStepFraction; }
  void SetPhysicsStepFraction(float fraction) { _physicsStepFraction = fraction; }

  void BeginFrame(float dt) {
    _deltaTime = dt;
    _time += dt;
    ++_frameCount;
  }

 private:
  float _deltaTime = 0;
  float _physicsStepFraction = 0;
  double _time = 0;
  long long _frameCount = 0;
};

}  // namespace cj
