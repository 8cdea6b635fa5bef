/*
 * Sorts pointers, not commands; equal orders keep their list sequence, and the result must not
 * outlive the commands it points to.
 */
#include "engine/draw_list.h"

#include <algorithm>

namespace engine {

std::vector<const DrawCommand*> DrawList::sorted() const {
  std::vector<const DrawCommand*> out;
  out.reserve(commands_.size());
  for (const DrawCommand& c : commands_) out.push_back(&c);
  std::stable_sort(out.begin(), out.end(), [](const DrawCommand* a, const DrawCommand* b) { return a->order < b->order; });
  return out;
}

}  // namespace engine
