#pragma once
// The replaceable part of pointer dispatch. Once per frame the event system calls process() on
// its input module, which turns that frame's input (engine.input(): touches, the mouse) into
// pointer records and pointer events. StandaloneInputModule is the default; a game may derive
// its own module from this class and install it with PointerEventSystem::setInputModule.
//
// The building blocks below are the usual steps of such a module; a module may use them as they
// are or do its own steps with the records and the delivery functions of pointer_events.h.
//
//   process(), per pointer and frame:
//     PointerRecord& p = pointerRecord(id);   // found or made
//     updatePointer(p, position);             // movement and the element under it
//     if (went down) pressPointer(p);
//     if (went up) releasePointer(p, true);   // true: it also leaves what it was over
//     processMove(p); processDrag(p);         // enter and exit; drag
//     removePointerRecord(id) once the pointer is gone for good (a lifted finger).

#include <map>

#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_record.h"

namespace engine {

class Input;
class PointerEventSystem;

class InputModule {
 public:
  InputModule() = default;
  InputModule(const InputModule&) = delete;
  InputModule& operator=(const InputModule&) = delete;
  virtual ~InputModule() = default;

  /// Called by the event system once per frame, in the pointer dispatch phase of the frame.
  virtual void process() = 0;
  /// Called when this module stops being the event system's module (not when the scene ends).
  /// The default lets go of every pointer, so no control stays pressed: release, end of drag,
  /// exit; then forgets the records.
  virtual void deactivate();

  /// The records of the pointers this module tracks, by id.
  const std::map<int, PointerRecord>& pointerRecords() const { return pointers_; }
  /// The event system that runs this module; valid from its installation on.
  PointerEventSystem& eventSystem() const { return *system_; }

 protected:
  Input& input() const;
  /// The record of pointer `id`, made fresh if there is none; `created` tells which.
  PointerRecord& pointerRecord(int id, bool* created = nullptr);
  PointerRecord* findPointerRecord(int id);
  void removePointerRecord(int id);

  /// Moves the pointer (delta from its last position; none for a fresh record) and finds the
  /// element under it.
  void updatePointer(PointerRecord& pointer, Vec2 position, bool fresh);
  /// The pointer went down: a fresh gesture (eligible for a click, no movement, not dragging,
  /// the press position and element remembered), enter if it was not over that element yet,
  /// down to the nearest handler upwards (else the nearest click handler takes the press), and
  /// the nearest draggable object becomes the drag target and is prepared.
  void pressPointer(PointerRecord& pointer);
  /// The pointer went up: release to the pressed object; a click if the nearest click handler
  /// under the pointer is the pressed object and the gesture is still eligible, else a drop on
  /// what is under it after a drag; the end of the drag. With `leave` it also exits what it was
  /// over (a lifted finger is no longer anywhere); a mouse stays where it is.
  void releasePointer(PointerRecord& pointer, bool leave);
  /// Sends exit and enter as the pointer moves from its entered element to `pointer.hit`.
  void processMove(PointerRecord& pointer);
  /// Starts a drag once a moving pressed pointer passes the drag threshold (at once without
  /// the threshold) and sends drag while it moves; a drag takes the press away from a pressed
  /// object that is not the drag target.
  void processDrag(PointerRecord& pointer);
  /// Exit from the elements the pointer was over that are not above `target`, enter into those
  /// from `target` up to the common ancestor. `target` null: exit from everything.
  void moveHover(PointerRecord& pointer, Object* target);

 private:
  friend class PointerEventSystem;
  PointerEventSystem* system_ = nullptr;
  std::map<int, PointerRecord> pointers_;
};

}  // namespace engine
