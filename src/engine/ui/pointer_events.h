#pragma once
// Pointer event handlers and their delivery.
//
// A component takes a pointer event by also deriving from the matching handler interface:
//
//   class Knob : public engine::Component, public engine::PointerDownHandler,
//                public engine::DragHandler { … };
//
// Events go only to created components of active objects. Widgets that can be made unusable
// still receive them and ignore what an unusable control must not do (press, click, drag); an
// unusable button therefore still covers what lies under it.

#include "engine/ui/pointer_record.h"

namespace engine {

class Object;

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(PointerRecord& pointer) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void onPointerExit(PointerRecord& pointer) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(PointerRecord& pointer) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(PointerRecord& pointer) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(PointerRecord& pointer) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(PointerRecord& pointer) = 0;
};

/// Makes its object draggable: a press under it makes it the pointer's drag target.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(PointerRecord& pointer) = 0;
  /// At the press that made this object the drag target, before any movement; may clear
  /// pointer.useDragThreshold to follow the pointer at once.
  virtual void onPrepareDrag(PointerRecord& pointer) { (void)pointer; }
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(PointerRecord& pointer) = 0;
};

class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void onDrop(PointerRecord& pointer) = 0;
};

enum class PointerEvent { Enter, Exit, Down, Up, Click, PrepareDrag, BeginDrag, Drag, EndDrag, Drop };

/// Whether `object` (active) has a created component that handles `event`.
bool handlesPointerEvent(const Object* object, PointerEvent event);
/// Sends `event` to every handler on `target` itself. Returns whether any took it.
bool sendPointerEvent(Object* target, PointerEvent event, PointerRecord& pointer);
/// The nearest object from `target` up through its ancestors that handles `event`, or nullptr.
Object* findPointerHandler(Object* target, PointerEvent event);
/// Sends `event` to the nearest handling object from `target` upwards; returns that object.
Object* sendPointerEventUpwards(Object* target, PointerEvent event, PointerRecord& pointer);

}  // namespace engine
