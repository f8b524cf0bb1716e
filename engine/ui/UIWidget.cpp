/*
 * Works out a widget's rectangle, alpha and panel depth from its Transform chain on every call,
 * with nothing cached. uiRect gives the rectangle in root units, and screenRect maps it to display
 * dots with the same root's virtual size. finalAlpha multiplies its way up the parents and feeds
 * finalColor and isVisible.
 */
#include "engine/ui/UIWidget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"

namespace engine {
namespace {
float SaneAlpha(float a) { return std::isfinite(a) ? Clamp01(a) : 1.0f; }

// The alpha a UI object passes to its children: its widget's or its panel's.
float OwnAlpha(const GameObject* go) {
  float a = 1.0f;
  for (const auto& c : go->components()) {
    if (c->IsDestroyed()) continue;
    // An object with both a widget and a panel contributes both factors: 0.5 and 0.5 pass on 0.25.
    if (auto* w = dynamic_cast<const UIWidget*>(c.get())) a *= w->alpha();
    else if (auto* p = dynamic_cast<const UIPanel*>(c.get())) a *= p->alpha;
  }
  return a;
}
}  // namespace

void UIWidget::SetAlpha(float a) { color.a = SaneAlpha(a); }
void UIPanel::SetTweenAlpha(float a) { alpha = SaneAlpha(a); }

UIRoot* UIWidget::root() const {
  return gameObject() ? gameObject()->GetComponentInParent<UIRoot>() : nullptr;
}

UIRect UIWidget::uiRect() const {
  const Transform& t = transform();
  Vector3 p = t.position();
  Vector3 s = t.lossyScale();
  if (const UIRoot* r = root()) {
    const Transform& rt = r->transform();
    p = rt.InverseTransformPoint(p);
    const Vector3 rs = rt.lossyScale();
    // Dividing by the root's scale cancels it, leaving the scale relative to the root; a zero root
    // scale is skipped.
    s = {rs.x != 0.0f ? s.x / rs.x : s.x, rs.y != 0.0f ? s.y / rs.y : s.y, 1.0f};
  }
  // A negative scale still gives a positive size: width 100 at scale -2 is 200.
  const float w = width * std::fabs(s.x), h = height * std::fabs(s.y);
  return {p.x - pivot.x * w, p.y - pivot.y * h, w, h};
}

UIRect UIWidget::screenRect() const {
  const UIRect u = uiRect();
  const UIRoot* r = root();
  const int vw = r ? r->manualWidth : UIRoot::kVirtualWidth;
  const int vh = r ? r->manualHeight : UIRoot::kVirtualHeight;
  const float s = UIRoot::ScaleFor(vw, vh);
  const Vector2 o = UIRoot::UIToScreen({u.x, u.y}, vw, vh);
  return {o.x, o.y, u.width * s, u.height * s};
}

float UIWidget::finalAlpha() const {
  float a = color.a;
  for (const auto& c : gameObject()->components())
    if (auto* p = dynamic_cast<const UIPanel*>(c.get()); p && !c->IsDestroyed()) a *= p->alpha;
  // A widget on the root's own object stops here, since the walk below starts at the parent and
  // would go past the root.
  if (gameObject()->GetComponent<UIRoot>()) return a;
  for (const Transform* t = transform().parent(); t && a > 0.0f; t = t->parent()) {
    a *= OwnAlpha(t->gameObject());
    // Tested after the multiplication, so the root object's own alpha counts.
    if (t->gameObject()->GetComponent<UIRoot>()) break;
  }
  return a;
}

Color UIWidget::finalColor() const {
  Color c = color;
  c.a = finalAlpha();
  return c;
}

bool UIWidget::isVisible() const {
  return gameObject() && !IsDestroyed() && isActiveAndEnabled() && finalAlpha() > 0.001f;
}

int UIWidget::panelDepth() const {
  // Starts at the widget's own object, so a panel there wins.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (const UIPanel* p = t->gameObject()->GetComponent<UIPanel>()) return p->depth;
  return 0;
}

}  // namespace engine
