#pragma once
// The building blocks of ui_builder.h for the extra texts (text/extra_texts.h): a label and a
// button whose caption is one of them, in the current language, refreshed every frame.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/math.h"
#include "engine/platform/draw_list.h"
#include "scenes/ui_builder.h"

namespace engine {
class Object;
class UiButton;
class UiLabel;
class World;
}  // namespace engine

namespace scenes::ui {

/// A label showing extra text `index`.
engine::UiLabel& extraTextLabel(engine::World& world, engine::Object& parent, const std::string& name,
                                std::size_t index, engine::Vec2 centre, engine::Vec2 size, int enSize, int uaSize,
                                engine::Color color = kText);

/// A button captioned with extra text `index`; a click plays the click sound, then runs `onClick`.
engine::UiButton& extraTextButton(engine::World& world, engine::Object& parent, const std::string& name,
                                  std::size_t index, engine::Vec2 centre, engine::Vec2 size,
                                  std::function<void()> onClick, int enSize = 44, int uaSize = 36);

}  // namespace scenes::ui
