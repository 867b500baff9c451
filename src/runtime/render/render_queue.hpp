// SPDX-License-Identifier: MIT
#pragma once
// Builds the frame's draw list from the scene: every active and enabled renderer, with the alpha
// of the groups above it, sorted by sorting order, then z (nearer on top), then scene order.
//
// The queue is kept from frame to frame. The tree is walked again only when the runtime's
// hierarchy changed (an object or component made or gone, an object moved under another); a
// frame reads each kept renderer's switch, sorting order, alpha and (once anything moved) z from
// a dense array and sorts again only when an order changed. The queue holds the renderers of
// switched-off objects too, so that showing and hiding (a flip card's halves) keep it.
#include <cstdint>
#include <vector>

#include "runtime/render/draw_list.hpp"

namespace cj {

class AlphaGroup;
class Object;
class Runtime;
class Renderer;

class RenderQueue {
 public:
  explicit RenderQueue(Runtime& runtime) : _runtime(runtime) {}
  const DrawList& Build();
  const DrawList& Last() const { return _list; }
  // How often Build walked the whole tree (tests and benchmarks tell the kept frames by it).
  int Collections() const { return _collections; }

 private:
  struct Entry {
    Renderer* renderer;
    // the alpha groups above the renderer, root first, switched on or not:
    // _groups[firstGroup, firstGroup + groups)
    std::uint32_t firstGroup;
    std::uint32_t groups;
    float alpha;  // zero while the renderer or its object is switched off
    int order;
    float z;
  };
  // Walks the tree for every renderer that may draw, in scene order.
  void Collect();
  void Collect(Object& o);
  // Reads the orders, alphas and z of the kept entries; true when the drawing order may change.
  bool Refresh(bool moved);
  void Sort();
  bool Before(std::uint32_t a, std::uint32_t b) const;

  Runtime& _runtime;
  DrawList _list;
  std::vector<Entry> _entries;  // in scene order: an entry's index is its place in the scene
  std::vector<AlphaGroup*> _groups;
  std::vector<AlphaGroup*> _path;      // the groups above the object being walked
  std::vector<std::uint32_t> _sorted;  // entry indices in drawing order
  bool _collected = false;
  std::uint64_t _hierarchyVersion = 0;
  std::uint64_t _transformEpoch = 0;
  int _collections = 0;
};

}  // namespace cj
