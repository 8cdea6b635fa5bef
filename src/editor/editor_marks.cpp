/*
 * Makes the templates of the editor's two marks; with an empty `look` the object is made without a
 * drawing.
 */
#include "editor/editor_marks.h"

#include "engine/world/object.h"

namespace levels {

engine::TemplateRef makeCursorTemplate(const TileLook& look) {
  // Captures `look` by value, since the template can outlive the caller's reference.
  return engine::makeTemplate("EditorCursor", [look](engine::Object& root) {
    if (look) look(root, "editor.cursor", kEditorMarkOrder);
  });
}

engine::TemplateRef makeNoEntryTemplate(const TileLook& look) {
  return engine::makeTemplate("EditorNoEntry", [look](engine::Object& root) {
    if (look) look(root, "editor.noentry", kEditorMarkOrder + 1);
  });
}

}  // namespace levels
