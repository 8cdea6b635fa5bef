#pragma once
// The extra texts (extra_texts.h) as the screens use them: in the current language, with the
// places "{1}", "{2}", ... of a text filled in, and a label that shows one.

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"

namespace text {

/// Extra text `index` in the language of the current table (TextLibrary::load); English while
/// none is chosen. Empty for an index past the texts.
std::string_view extraText(std::size_t index);

/// `pattern` with each "{n}" (n from 1 to 9) replaced by the n-th of `values`; a place with no
/// value, and every other brace, stays as written.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string fillIn(std::string_view pattern, const std::vector<std::string>& values);

/// A label that shows extra text `index` in the current font, at the size that goes with the
/// stored language (the rule of labels with fixed text); refreshed every frame, so a language
/// change shows at once. With `lead` the text follows that extra text and ": " ("HELMET: ..."),
/// and `values` fill its places.
class LoadExtra_Text : public engine::Component {
 public:
  LoadExtra_Text(std::size_t index, int enSize, int uaSize) : index_(index), enSize_(enSize), uaSize_(uaSize) {}

  std::optional<std::size_t> lead;
  std::vector<std::string> values;

  void onStart() override { refresh(); }
  void onFrame() override { refresh(); }

 private:
  void refresh();

  std::size_t index_;
  int enSize_;
  int uaSize_;
  bool written_ = false;
  const void* writtenFor_ = nullptr;  // the text table the label's text was made in
};

}  // namespace text
