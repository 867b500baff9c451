// SPDX-License-Identifier: MIT
#pragma once
// Builds the frame's draw list from the scene: every active and enabled renderer, with the alpha
// of the groups above it, sorted by sorting order, then z (nearer on top), then scene order.
#include "runtime/render/draw_list.hpp"

namespace cj {

class Runtime;
class Renderer;

class RenderQueue {
 public:
  explicit RenderQueue(Runtime& runtime) : _runtime(runtime) {}
  const DrawList& Build();
  const DrawList& Last() const { return _list; }

 private:
  struct Item {
    Renderer* renderer;
    float alpha;
    int order;
    float z;
    size_t sequence;
  };
  Runtime& _runtime;
  DrawList _list;
  std::vector<Item> _items;
};

}  // namespace cj
