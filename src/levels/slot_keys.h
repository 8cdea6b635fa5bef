#pragma once
// Custom level slots in the persistent store: slot n (from 1) holds a level when the string
// key of keys::kLevelsSlotPrefix followed by n in decimal exists; its value is the level text.

#include <string>
#include <string_view>

namespace engine {
class Store;
}

namespace levels {

/// "Levels1", "Levels2", ... "Levels12": no leading zeros.
std::string slotKey(int n);
/// Whether slot `n` holds a level.
bool slotHoldsLevel(const engine::Store& store, int n);
/// The slot number written on a slot button's label: its text as a decimal number, spaces
/// around it allowed; 0 for a text that is not one.
int slotNumber(std::string_view labelText);

}  // namespace levels
