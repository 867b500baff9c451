#pragma once
namespace cj {
class Registry;
// SpriteRenderer, TextRenderer, LineRenderer, ParticleSystem.
void RegisterRenderComponents(Registry& registry);
// Animation tracks on colour, alpha, sprite and material floats of the renderers.
void RegisterRenderAnimTracks();
}  // namespace cj
