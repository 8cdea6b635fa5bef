/*
 * Turns the object tree of a World into tab-separated text, one row per object, a parent before
 * its children. The walk starts at each root with an empty path and hands the finished path down,
 * while the rows collect in one shared string. Inactive objects get a row too, marked 0.
 */
#include "engine/scripts/scene_dump.h"

#include <cmath>
#include <cstdio>

#include "engine/scripts/store_dump.h"
#include "engine/world/type_name.h"
#include "engine/world/world.h"

namespace engine {

std::string formatDumpNumber(double value) {
  double rounded = std::round(value * 1000.0) / 1000.0;
  if (rounded == 0) rounded = 0;  // no "-0"
  char buffer[64];
  // Three fixed decimals put a point before the zeros, so stripping them can't eat into the whole
  // part: 100 goes from "100.000" to "100." to "100".
  std::snprintf(buffer, sizeof buffer, "%.3f", rounded);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

namespace {

void dumpObject(const Object& o, const std::string& parentPath, std::string& out) {
  std::string path = parentPath.empty() ? escapeDumpText(o.name()) : parentPath + "/" + escapeDumpText(o.name());
  Vec3 p = o.position();
  out += path;
  out += '\t' + escapeDumpText(o.tag());
  out += '\t' + std::to_string(o.layer());
  out += o.activeInHierarchy() ? "\t1" : "\t0";
  out += '\t' + formatDumpNumber(p.x);
  out += '\t' + formatDumpNumber(p.y);
  out += '\t' + formatDumpNumber(o.angle());
  out += '\t';
  bool first = true;
  for (const auto& c : o.components()) {
    if (!first) out += ',';
    out += readableTypeName(typeid(*c));
    first = false;
  }
  out += '\n';
  for (const Object* child : o.children()) dumpObject(*child, path, out);
}

}  // namespace

std::string formatSceneDump(const World& world) {
  std::string out;
  for (const Object* root : world.roots()) dumpObject(*root, "", out);
  return out;
}

}  // namespace engine
