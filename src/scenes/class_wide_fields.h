#pragma once
// The class-wide fields of the game live for the whole process and carry state from one scene,
// battle or run of the harness to the next. resetClassWideFields() puts every one of them back
// to the value it has when the process starts, as if the game had just been launched: the tests'
// harness calls it whenever it starts a game, so no test sees another's leftovers.
//
// It lives with the scenes because it reaches every subsystem. The fields are named once, in
// class_wide_list.h; a snapshot of them taken before main() holds the start values the reset
// puts back, so those are written only at the fields' own definitions. Call it only between
// frames, with no scene of a running engine relying on the fields (references it clears would
// dangle otherwise).

#include <memory>

namespace scenes {

void resetClassWideFields();

/// The values of every class-wide field of class_wide_list.h at one moment, to put back later:
/// a part of the game that must leave no trace (the menu's demo battle) takes one before and
/// restores it after, and the reset restores the one taken at start-up. References to components
/// are kept as references: put back, they reach the same components if those still exist. Take
/// and restore only between frames, like the reset.
class ClassWideSnapshot {
 public:
  static ClassWideSnapshot take();
  /// Puts every field back to the value it had when the snapshot was taken.
  void restore() const;
  /// Every field holds the same value (references: reach the same component) in both.
  friend bool operator==(const ClassWideSnapshot& a, const ClassWideSnapshot& b);

  struct Values;

 private:
  std::shared_ptr<const Values> values_;
};

}  // namespace scenes
