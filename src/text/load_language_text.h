#pragma once
// A label that shows one entry of the current text table in the current font, at the size that
// goes with the stored language; refreshed every frame, so a language change shows at once.

#include "engine/world/component.h"

namespace text {

class LoadLanguge_Text : public engine::Component {
 public:
  LoadLanguge_Text(int elementText, int enSize, int uaSize)
      : ElementText(elementText), EN_Size(enSize), UA_Size(uaSize) {}

  int ElementText;
  int EN_Size;
  int UA_Size;

  void onStart() override { refresh(); }
  void onFrame() override { refresh(); }

 private:
  void refresh();
};

}  // namespace text
