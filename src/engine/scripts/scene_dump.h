#pragma once
// Text dump of the objects of the world, for tests and for looking at a scene from the shell.
// One line per object, depth first in creation order:
//   PATH \t TAG \t LAYER \t ACTIVE \t X \t Y \t ANGLE \t COMPONENTS

#include <string>

namespace engine {

class World;

std::string formatSceneDump(const World& world);

/// A number with at most three decimals and no trailing zeros ("1", "-0.5", "2.125").
std::string formatDumpNumber(double value);

}  // namespace engine
