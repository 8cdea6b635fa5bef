/*
 * Puts the outcome of every request, refused or shown, in due_, so handlers run from
 * deliverResults() and not inside show() or finish().
 */
#include "engine/platform/advertisements.h"

#include <utility>

namespace engine {

void Advertisements::show(const std::string& placement, Handler handler) {
  ++requests_;
  lastPlacement_ = placement;
  if (!online_ || showing_ || secondsUntilAvailable(placement) > 0) {
    due_.push_back({std::move(handler), Result::Failed});
    return;
  }
  current_ = std::move(handler);
  // Set before begin(), since a form may call finish() inside it, and finish() does nothing unless
  // a showing is on.
  showing_ = true;
  begin(placement);
}

void Advertisements::finish(Result result) {
  if (!showing_) return;
  showing_ = false;
  due_.push_back({std::move(current_), result});
  current_ = nullptr;
}

void Advertisements::deliverResults() {
  // A handler may ask for the next advertisement: take the list first.
  std::vector<Due> due = std::move(due_);
  // A moved-from vector is not sure to be empty; clearing it keeps results from being delivered
  // twice.
  due_.clear();
  for (Due& d : due)
    if (d.handler) d.handler(d.result);
}

const char* resultName(Advertisements::Result result) {
  switch (result) {
    case Advertisements::Result::Finished: return "finished";
    case Advertisements::Result::Skipped: return "skipped";
    case Advertisements::Result::Failed: return "failed";
  }
  return "failed";
}

}  // namespace engine
