#pragma once
// A label whose text is fixed or written by other code: it takes only the current font and the
// size for the stored language, once, when created.

#include "engine/world/component.h"

namespace text {

class Load_Text : public engine::Component {
 public:
  Load_Text(int enSize, int uaSize) : EN_Size(enSize), UA_Size(uaSize) {}

  int ElementText = 0;  // not read
  int EN_Size;
  int UA_Size;

  void onCreate() override;
};

}  // namespace text
