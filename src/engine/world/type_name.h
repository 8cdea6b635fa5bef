#pragma once
// Readable class names of components, for dumps and logs.

#include <string>
#include <typeinfo>

namespace engine {

/// The unqualified class name of a type ("GameManager"), without namespaces.
std::string readableTypeName(const std::type_info& type);

}  // namespace engine
