/*
 * Fills the table of numbered scenes and reads names from it.
 */
#include "engine/world/scenes.h"

#include <stdexcept>

namespace engine {

void Scenes::add(int number, std::string name, Builder builder) {
  scenes_[number] = Entry{std::move(name), std::move(builder)};
}

const std::string& Scenes::name(int number) const {
  auto it = scenes_.find(number);
  // Throws because there is no stored string to refer to.
  if (it == scenes_.end()) throw std::out_of_range("no scene " + std::to_string(number));
  return it->second.name;
}

}  // namespace engine
