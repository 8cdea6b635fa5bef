#pragma once
// Which built-in level set holds the chosen level: one flag per set, read by the board builder
// of the level battle and by anything that tells the sets apart. Exactly one flag is 1 once a
// level has been chosen, none before. The set components of levels/ (ClassicLevels, Levels)
// derive from these classes, so the flags keep their names `ClassicLevels::classiclevelload`
// and `Levels::newlevelload`; the chosen grids stay with those components.
//
// The flags live for the whole process and cross scene loads, so a restarted battle rebuilds the
// same level; resetClassWideFields() (scenes/) puts them back to 0.

namespace state {

class ClassicLevels {
 public:
  /// 1 while a classic level is the chosen one.
  static inline int classiclevelload = 0;
};

class Levels {
 public:
  /// 1 while a new level is the chosen one.
  static inline int newlevelload = 0;
};

enum class BuiltinSet { Classic, New };

/// Marks `set` as the chosen one and the other as not: the only writer of both flags.
inline void chooseLevelSet(BuiltinSet set) {
  ClassicLevels::classiclevelload = set == BuiltinSet::Classic ? 1 : 0;
  Levels::newlevelload = set == BuiltinSet::New ? 1 : 0;
}

}  // namespace state
