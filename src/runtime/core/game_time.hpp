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
  static constexpr float kPhysicsStep = 0.02f;
  float FixedDeltaTime() const { return kPhysicsStep; }

  void BeginFrame(float dt) {
    _deltaTime = dt;
    _time += dt;
    ++_frameCount;
  }

 private:
  float _deltaTime = 0;
  double _time = 0;
  long long _frameCount = 0;
};

}  // namespace cj
