#pragma once
// The level editor's two marks: the cursor over the cell the next placement writes, and the
// no-entry marker shown over the cursor on a kept-clear cell. Neither has a collider.

#include "engine/world/object_template.h"
#include "levels/tile_look.h"

namespace levels {

/// "EditorCursor", drawn with "editor.cursor".
engine::TemplateRef makeCursorTemplate(const TileLook& look);
/// "EditorNoEntry", drawn with "editor.noentry" above the cursor.
engine::TemplateRef makeNoEntryTemplate(const TileLook& look);

}  // namespace levels
