/*
 * Finds the components of an object that handle a pointer event and calls them. visit() tries each
 * created component through deliver(); a null pointer record turns the same walk into a question
 * that calls no handler, so asking and sending agree on what counts as handling. Sending upwards
 * first finds the nearest object that handles the event, then delivers to that object alone.
 */
#include "engine/ui/pointer_events.h"

#include "engine/world/object.h"

namespace engine {

namespace {

/// Calls `event` on `c` if it handles it; returns whether it does.
bool deliver(Component* c, PointerEvent event, PointerRecord* pointer) {
  auto call = [&](auto* handler, auto method) {
    if (!handler) return false;
    if (pointer) (handler->*method)(*pointer);
    return true;
  };
  switch (event) {
    case PointerEvent::Enter: return call(dynamic_cast<PointerEnterHandler*>(c), &PointerEnterHandler::onPointerEnter);
    case PointerEvent::Exit: return call(dynamic_cast<PointerExitHandler*>(c), &PointerExitHandler::onPointerExit);
    case PointerEvent::Down: return call(dynamic_cast<PointerDownHandler*>(c), &PointerDownHandler::onPointerDown);
    case PointerEvent::Up: return call(dynamic_cast<PointerUpHandler*>(c), &PointerUpHandler::onPointerUp);
    case PointerEvent::Click: return call(dynamic_cast<PointerClickHandler*>(c), &PointerClickHandler::onPointerClick);
    // PrepareDrag shares DragHandler with Drag, so a component that handles one handles the other;
    // BeginDrag and EndDrag have interfaces of their own.
    case PointerEvent::PrepareDrag: return call(dynamic_cast<DragHandler*>(c), &DragHandler::onPrepareDrag);
    case PointerEvent::BeginDrag: return call(dynamic_cast<BeginDragHandler*>(c), &BeginDragHandler::onBeginDrag);
    case PointerEvent::Drag: return call(dynamic_cast<DragHandler*>(c), &DragHandler::onDrag);
    case PointerEvent::EndDrag: return call(dynamic_cast<EndDragHandler*>(c), &EndDragHandler::onEndDrag);
    case PointerEvent::Drop: return call(dynamic_cast<DropHandler*>(c), &DropHandler::onDrop);
  }
  return false;
}

/// Walks the components present now by index: a handler may add components to its object.
bool visit(const Object* object, PointerEvent event, PointerRecord* pointer) {
  if (!object || !object->activeInHierarchy()) return false;
  bool any = false;
  const auto& list = object->components();
  // Fixed before the first call, so a component added by a handler doesn't get this event. The
  // active check is repeated in the loop because a handler may switch the object off, which ends
  // the walk.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n && object->activeInHierarchy(); ++i) {
    Component* c = list[i].get();
    if (c->created() && deliver(c, event, pointer)) {
      any = true;
      // One handler is enough to answer the question; a sent event goes on to the object's other
      // handlers.
      if (!pointer) return true;
    }
  }
  return any;
}

}  // namespace

bool handlesPointerEvent(const Object* object, PointerEvent event) { return visit(object, event, nullptr); }

bool sendPointerEvent(Object* target, PointerEvent event, PointerRecord& pointer) {
  return visit(target, event, &pointer);
}

Object* findPointerHandler(Object* target, PointerEvent event) {
  for (Object* o = target; o; o = o->parent())
    if (handlesPointerEvent(o, event)) return o;
  return nullptr;
}

Object* sendPointerEventUpwards(Object* target, PointerEvent event, PointerRecord& pointer) {
  Object* handler = findPointerHandler(target, event);
  if (handler) sendPointerEvent(handler, event, pointer);
  return handler;
}

}  // namespace engine
