/*
 * Makes store keys from slot numbers and reads slot numbers back from button labels.
 */
#include "levels/slot_keys.h"

#include <charconv>

#include "core/stored_keys.h"
#include "engine/store/store.h"

namespace levels {

std::string slotKey(int n) { return std::string(core::keys::kLevelsSlotPrefix) + std::to_string(n); }

bool slotHoldsLevel(const engine::Store& store, int n) { return store.hasKey(slotKey(n)); }

int slotNumber(std::string_view labelText) {
  while (!labelText.empty() && labelText.front() == ' ') labelText.remove_prefix(1);
  while (!labelText.empty() && labelText.back() == ' ') labelText.remove_suffix(1);
  int n = 0;
  const auto [end, error] = std::from_chars(labelText.data(), labelText.data() + labelText.size(), n);
  // The end check refuses trailing characters, so "12a" gives 0 and not 12; an empty label or a
  // number too large for int sets the error.
  if (error != std::errc{} || end != labelText.data() + labelText.size()) return 0;
  return n;
}

}  // namespace levels
