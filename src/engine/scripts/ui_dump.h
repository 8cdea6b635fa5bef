#pragma once
// Text dump of the interface, for tests, replays and looking at a screen from the shell.
// One line per label, button, toggle and slider, depth first in creation order:
//
//   PATH \t KIND \t ACTIVE \t USABLE \t X \t Y \t W \t H \t VALUE
//
// PATH is the object's path as in the scene dump; KIND "label", "button", "toggle", "slider" or
// "textfield"; ACTIVE 1 when the object is active in the hierarchy; USABLE 1 for a usable control
// (always 1 for a label); X Y W H its screen rectangle in whole window pixels (top-left corner,
// width, height); VALUE a label's text, a button's caption (the first label in its subtree), a
// toggle's 1 or 0, a space and its caption, a slider's value, a text field's text. Texts are
// escaped for the dump.

#include <optional>
#include <string>

#include "engine/math.h"

namespace engine {

class Object;
class World;

std::string formatUiDump(const World& world);

/// A control to click, and where: the centre of its screen rectangle in window pixels.
struct UiClickTarget {
  Object* object = nullptr;
  Vec2 centre;
};

/// The first active, usable button, toggle or text field (depth first, creation order) whose
/// caption is exactly `text` (a text field has none).
std::optional<UiClickTarget> findControlByCaption(const World& world, const std::string& text);
/// The first active, usable button, toggle or text field on an object named `name` (a click on a
/// text field focuses it).
std::optional<UiClickTarget> findControlByName(const World& world, const std::string& name);

/// The caption of a control: the text of the first UiLabel on its object or below, or "".
std::string controlCaption(const Object& control);

/// What the first active object named `name` shows (depth first, creation order): the text of
/// the first UiLabel on it or below. None when no active object of that name has a label.
std::optional<std::string> shownText(const World& world, const std::string& name);

}  // namespace engine
