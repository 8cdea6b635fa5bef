#pragma once
// A template: a named description that builds a fresh object tree with its settings.
// World::copy() makes an object from it at a position and rotation.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Object;

class ObjectTemplate {
 public:
  /// `build` fills the fresh root object (already placed): components, settings, children.
  using Build = std::function<void(Object& root)>;
  ObjectTemplate(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

  const std::string& name() const { return name_; }
  void build(Object& root) const { build_(root); }

 private:
  std::string name_;
  Build build_;
};

/// Templates are shared by every component that copies them.
using TemplateRef = std::shared_ptr<const ObjectTemplate>;

inline TemplateRef makeTemplate(std::string name, ObjectTemplate::Build build) {
  return std::make_shared<const ObjectTemplate>(std::move(name), std::move(build));
}

}  // namespace engine
