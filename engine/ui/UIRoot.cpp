/*
 * Maps between display dots and a root's virtual units, and keeps the list of roots. Both mappings
 * use ScaleFor and the screen centre, so for one virtual size they are each other's inverse. Awake
 * adds a root to the list and the destructor takes it out.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {
std::vector<UIRoot*>& Roots() {
  static std::vector<UIRoot*> roots;
  return roots;
}
}  // namespace

float UIRoot::ScaleFor(int vw, int vh) {
  if (vw <= 0 || vh <= 0) return 1.0f;
  // The smaller ratio lets both sides fit: 1920 x 1200 over 1280 x 720 gives min(1.5, 1.67) = 1.5,
  // leaving 60 dots free above and below.
  return std::min(static_cast<float>(Screen::width) / vw, static_cast<float>(Screen::height) / vh);
}

Vector2 UIRoot::ScreenToUI(Vector2 p, int vw, int vh) {
  const float s = ScaleFor(vw, vh);
  return {(p.x - Screen::width * 0.5f) / s, (p.y - Screen::height * 0.5f) / s};
}

Vector2 UIRoot::UIToScreen(Vector2 u, int vw, int vh) {
  const float s = ScaleFor(vw, vh);
  return {Screen::width * 0.5f + u.x * s, Screen::height * 0.5f + u.y * s};
}

UIRect UIRoot::virtualArea() const {
  return {-manualWidth * 0.5f, -manualHeight * 0.5f, static_cast<float>(manualWidth),
          static_cast<float>(manualHeight)};
}

Vector2 UIRoot::AnchorPoint(UIAnchor a, Vector2 offset) const {
  const float hw = manualWidth * 0.5f, hh = manualHeight * 0.5f;
  const int i = static_cast<int>(a);
  // Relies on UIAnchor listing a 3 x 3 grid row by row. BottomRight is 8: column 2, row 2, so (hw,
  // -hh).
  const float x = (i % 3 == 0) ? -hw : (i % 3 == 1 ? 0.0f : hw);
  const float y = (i / 3 == 0) ? hh : (i / 3 == 1 ? 0.0f : -hh);
  return {x + offset.x, y + offset.y};
}

const std::vector<UIRoot*>& UIRoot::All() { return Roots(); }

UIRoot* UIRoot::First() {
  for (UIRoot* r : Roots())
    if (!r->IsDestroyed() && r->gameObject() && r->gameObject()->activeInHierarchy()) return r;
  return nullptr;
}

void UIRoot::Awake() {
  auto& v = Roots();
  if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

UIRoot::~UIRoot() { std::erase(Roots(), this); }

}  // namespace engine
