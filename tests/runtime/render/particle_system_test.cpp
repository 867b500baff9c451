// SPDX-License-Identifier: MIT
#include "runtime/render/particle_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render_test_support.hpp"
#include "runtime/render/render_queue.hpp"

namespace cj {
namespace {

struct ParticleTest : ::testing::Test {
  RenderHarness r;
  ParticleSystem* Load(const std::string& fields) {
    r.h.Load(
        R"({"objects": [{"name": "P", "position": [1, 2], "components": [{"type": "ParticleSystem", )" +
        fields + "}]}]}");
    return r.h.Get<ParticleSystem>("P");
  }
};

TEST_F(ParticleTest, EmitBurstsAtOnceAndParticlesLiveTheirLifetime) {
  ParticleSystem* p = Load(R"("Lifetime": 0.5, "Rate": 100, "Gravity": [0, 0])");
  r.h.Step(0.1f);
  EXPECT_FALSE(p->IsPlaying());
  p->Emit(12);
  EXPECT_EQ(p->ParticleCount(), 12);
  EXPECT_TRUE(p->IsPlaying());
  // A burst leaves the rate unused: at 100 a second, each 0.1 s step would otherwise add 10
  // particles to the 12. Those live through 0.4 s and are gone at 0.5 s.
  EXPECT_FALSE(p->IsEmitting());
  r.h.Steps(4, 0.1f);
  EXPECT_EQ(p->ParticleCount(), 12);
  r.h.Step(0.1f);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsPlaying());
}

TEST_F(ParticleTest, PlayEmitsAtTheRateUntilStopOrDuration) {
  ParticleSystem* p = Load(R"("Lifetime": 10, "Rate": 20, "PlayOnStart": true, "Duration": 1)");
  r.h.Steps(5, 0.1f);  // the first frame starts it
  EXPECT_TRUE(p->IsEmitting());
  // 20 a second over 0.1 s is 2 particles a frame, so 5 frames give 10. The next 10 frames would
  // bring 30, but the 1 s duration stops at 20. The 10 s lifetime keeps any from expiring during
  // the test.
  EXPECT_EQ(p->ParticleCount(), 10);
  r.h.Steps(10, 0.1f);
  EXPECT_FALSE(p->IsEmitting()) << "a duration of 1 s ends the emission";
  EXPECT_EQ(p->ParticleCount(), 20);
  p->Play();
  r.h.Steps(2, 0.1f);
  p->Stop();
  r.h.Steps(3, 0.1f);
  EXPECT_EQ(p->ParticleCount(), 24);
  EXPECT_TRUE(p->IsPlaying()) << "stopped, but particles are still in flight";
}

TEST_F(ParticleTest, AHugeRateFillsThePoolInOneFrame) {
  ParticleSystem* p = Load(R"("Lifetime": 10, "PlayOnStart": true, "MaxParticles": 50)");
  r.h.Step(0.1f);
  // above 2^24 a float debt no longer changes when one particle is taken from it
  for (float rate : {1e10f, 3e38f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    // Empties the pool so each rate starts from 0; otherwise the 50 of the previous rate would
    // hide a rate that emits nothing.
    p->Clear();
    p->Rate = rate;
    r.h.Step(0.1f);
    EXPECT_EQ(p->ParticleCount(), std::isfinite(rate) ? 50 : 0) << rate;
  }
  p->Rate = 20;
  // NaN came last and left the pool empty, so 5 frames of 2 give exactly 10; a leftover debt would
  // fill all 50 places.
  r.h.Steps(5, 0.1f);
  EXPECT_EQ(p->ParticleCount(), 10) << "an absurd rate leaves no debt behind";
}

TEST_F(ParticleTest, ParticlesStartAtTheObjectAndDrawAsSquares) {
  ParticleSystem* p = Load(R"("Speed": 0, "StartSize": 0.4, "EndSize": 0.4, "MaxParticles": 3)");
  p->Emit(5);
  EXPECT_EQ(p->ParticleCount(), 3) << "no more than MaxParticles";
  const DrawList& list = r.h.Rt().Service<RenderQueue>().Build();
  // Three squares of two triangles are 18 vertices. With no speed they stay at (1, 2), and half
  // the size of 0.4 puts the first corner at (0.8, 2.2).
  ASSERT_EQ(list.Vertices.size(), 18u);
  EXPECT_NEAR(list.Vertices[0].x, 0.8f, 1e-5);
  EXPECT_NEAR(list.Vertices[0].y, 2.2f, 1e-5);
}

}  // namespace
}  // namespace cj
