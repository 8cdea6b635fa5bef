/*
 * Demangles a type's name through the C++ ABI and cuts off its leading namespaces.
 */
#include "engine/world/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  // The ABI call allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
  // Strip namespaces, but not inside template arguments.
  auto angle = name.find('<');
  // Searching back from the first '<' turns a::B<c::D> into B<c::D>.
  auto colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  if (colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace engine
