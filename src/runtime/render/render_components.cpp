// SPDX-License-Identifier: MIT
#include "runtime/render/render_components.hpp"

#include "runtime/data/type_builder.hpp"
#include "runtime/render/line_renderer.hpp"
#include "runtime/render/particle_system.hpp"
#include "runtime/render/sprite_renderer.hpp"
#include "runtime/render/text_renderer.hpp"

namespace cj {

namespace {
// Adds the members inherited from Renderer and hands back the builder still typed for T, so the
// caller can go on with T's own members.
template <class T>
TypeBuilder<T> RendererFields(TypeBuilder<T> b) {
  return b.Field("Color", &Renderer::Color)
      .Field("SortingOrder", &Renderer::SortingOrder)
      .Field("Material", &Renderer::Material);
}
}  // namespace

void RegisterRenderComponents(Registry& r) {
  if (!r.FirstRegistration(RegisterRenderComponents)) return;
  RendererFields(r.Add<SpriteRenderer>("SpriteRenderer"))
      .Field("Sprite", &SpriteRenderer::Sprite)
      .Field("Pivot", &SpriteRenderer::Pivot)
      .Field("Size", &SpriteRenderer::Size)
      .Range(-1000, 1000)
      .Field("FlipX", &SpriteRenderer::FlipX)
      .Field("FlipY", &SpriteRenderer::FlipY)
      .Field("RunOn", &SpriteRenderer::RunOn);
  RendererFields(r.Add<TextRenderer>("TextRenderer"))
      .Field("Text", &TextRenderer::Text)
      .Field("FontSize", &TextRenderer::FontSize)
      .Range(0, 100)
      .Field("Alignment", &TextRenderer::Alignment)
      .Field("MaxWidth", &TextRenderer::MaxWidth)
      .Range(0, 100)
      .Method("SetText", &TextRenderer::SetText);
  RendererFields(r.Add<LineRenderer>("LineRenderer"))
      .Field("Points", &LineRenderer::Points)
      .Field("Width", &LineRenderer::Width)
      .Field("UseWorldSpace", &LineRenderer::UseWorldSpace)
      .Field("Loop", &LineRenderer::Loop);
  RendererFields(r.Add<ParticleSystem>("ParticleSystem"))
      .Field("Rate", &ParticleSystem::Rate)
      .Range(0, 10000)
      .Field("Lifetime", &ParticleSystem::Lifetime)
      .Range(0, 3600)
      .Field("Speed", &ParticleSystem::Speed)
      .Range(-1000, 1000)
      .Field("Direction", &ParticleSystem::Direction)
      .Field("Spread", &ParticleSystem::Spread)
      .Field("Gravity", &ParticleSystem::Gravity)
      .Field("StartColor", &ParticleSystem::StartColor)
      .Field("EndColor", &ParticleSystem::EndColor)
      .Field("StartSize", &ParticleSystem::StartSize)
      .Range(0, 100)
      .Field("EndSize", &ParticleSystem::EndSize)
      .Range(0, 100)
      .Field("Duration", &ParticleSystem::Duration)
      .Range(0, 3600)
      .Field("MaxParticles", &ParticleSystem::MaxParticles)
      .Range(0, 10000)
      .Field("PlayOnStart", &ParticleSystem::PlayOnStart)
      .Field("Sprite", &ParticleSystem::Sprite)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop)
      .Method("Emit", &ParticleSystem::Emit)
      .Method("Clear", &ParticleSystem::Clear);
  RegisterRenderAnimTracks(r.GetRuntime());
}

}  // namespace cj
