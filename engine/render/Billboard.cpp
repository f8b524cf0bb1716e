/*
 * Registers each billboard from construction to destruction in one shared list, and turns its
 * text, or else its sprite, into picture names.
 */
#include "engine/render/Billboard.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Billboard*>& Live() {
  static std::vector<Billboard*> all;
  return all;
}

}  // namespace

Billboard::Billboard() { Live().push_back(this); }

Billboard::~Billboard() { std::erase(Live(), this); }

const std::vector<Billboard*>& Billboard::All() { return Live(); }

bool Billboard::isDrawn() const {
  return visible && color.a > 0.0f && height > 0.0f && (!sprite.empty() || !text.empty()) &&
         isActiveAndEnabled();
}

void Billboard::Glyphs(std::vector<std::string>& out) const {
  if (text.empty()) {
    if (!sprite.empty()) out.push_back(sprite);
    return;
  }
  for (char c : text) {
    // An empty name keeps the gap's place in the row: "1 2" with prefix "dmg_" gives "dmg_1", "",
    // "dmg_2".
    if (c == ' ') {
      out.emplace_back();  // a gap, no picture
      continue;
    }
    out.push_back(spritePrefix + c);
  }
}

}  // namespace engine
