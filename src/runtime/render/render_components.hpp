// SPDX-License-Identifier: MIT
#pragma once
namespace cj {
class Registry;
class Runtime;
// SpriteRenderer, TextRenderer, LineRenderer, ParticleSystem, and their animation tracks.
void RegisterRenderComponents(Registry& registry);
// Animation tracks "color", "alpha", "sprite" and "material.<float>" on the renderers of the
// animated objects.
void RegisterRenderAnimTracks(Runtime& runtime);
}  // namespace cj
