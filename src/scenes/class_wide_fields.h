#pragma once
// The class-wide fields of the game live for the whole process and carry state from one scene,
// battle or run of the harness to the next. resetClassWideFields() puts every one of them back
// to the value it has when the process starts, as if the game had just been launched: the tests'
// harness calls it whenever it starts a game, so no test sees another's leftovers.
//
// It lives with the scenes because it reaches every subsystem. Every class-wide field under
// src/ outside the engine is listed in it (checked by tests/check_class_wide_reset.cmake); a new
// field gets its line there. Call it only between frames, with no scene of a running engine
// relying on the fields (references it clears would dangle otherwise).

namespace scenes {

void resetClassWideFields();

}  // namespace scenes
