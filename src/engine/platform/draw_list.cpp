/*
 * Fills a list of draw commands whose slots outlive each clear, and hands out pointers to the live
 * ones in drawing order.
 */
#include "engine/platform/draw_list.h"

#include <algorithm>
#include <atomic>

namespace engine {

std::uint64_t DrawList::newGeneration() {
  // Atomic, so lists made on different threads still get distinct numbers; the first one handed
  // out is 1.
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

void DrawList::add(const DrawCommand& command) {
  if (size_ < commands_.size()) {
    commands_[size_++] = command;  // the slot's string takes the text without allocating when it fits
  } else {
    commands_.push_back(command);
    ++size_;
  }
}

void DrawList::clear() {
  size_ = 0;
  generation_ = newGeneration();
}

std::vector<const DrawCommand*> DrawList::sorted() const {
  std::vector<const DrawCommand*> out;
  out.reserve(size_);
  for (const DrawCommand& c : commands()) out.push_back(&c);
  std::stable_sort(out.begin(), out.end(),
                   [](const DrawCommand* a, const DrawCommand* b) { return a->order < b->order; });
  return out;
}

}  // namespace engine
