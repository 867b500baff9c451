#pragma once
// The scene's 2D physics as game code queries it. Today it answers point queries over the
// colliders of the scene; the rigid-body simulation will live behind the same service.
#include <cstddef>
#include <vector>

namespace cj {

class Collider2D;
class Runtime;
struct Vec2;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Runtime& runtime);

  static constexpr int kAllLayers = ~0;

  // The first collider (in the order they were enabled) that contains `point` and whose
  // object's layer is in `layerMask`; null when there is none.
  Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers) const;
  // Every such collider, in the same order.
  std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers) const;

  // Called by colliders as they are enabled and disabled.
  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);
  size_t ColliderCount() const { return _colliders.size(); }

 private:
  static bool InMask(const Collider2D& collider, int layerMask);
  std::vector<Collider2D*> _colliders;
};

}  // namespace cj
