#pragma once
// Walks the widgets of every active UI root in hierarchy order (engine-internal).
#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui_detail {

// The order widgets are drawn and hit: panel depth, then depth, then hierarchy order.
struct DrawKey {
  int panel = 0, depth = 0, order = 0;
  bool operator<(const DrawKey& o) const {
    if (panel != o.panel) return panel < o.panel;
    if (depth != o.depth) return depth < o.depth;
    return order < o.order;
  }
};

template <class F>
void VisitSubtree(Transform& t, int panelDepth, int& order, F& f) {
  GameObject* go = t.gameObject();
  if (!go->activeSelf() || go->IsDestroyed()) return;
  if (const UIPanel* p = go->GetComponent<UIPanel>()) panelDepth = p->depth;
  for (const auto& c : go->components()) {
    if (c->IsDestroyed()) continue;
    if (auto* w = dynamic_cast<UIWidget*>(c.get())) f(w, DrawKey{panelDepth, w->depth, order++});
  }
  // Children may be added or removed by nothing here; iterate by index all the same.
  for (int i = 0; i < t.childCount(); ++i) VisitSubtree(*t.GetChild(i), panelDepth, order, f);
}

// f(UIWidget*, DrawKey) for every widget on an active object under an active root.
template <class F>
void ForEachWidget(F&& f) {
  int order = 0;
  const auto& roots = UIRoot::All();  // nothing below wakes a root while we walk
  for (size_t i = 0; i < roots.size(); ++i) {
    UIRoot* r = roots[i];
    if (r->IsDestroyed() || !r->gameObject() || !r->gameObject()->activeInHierarchy()) continue;
    // A root below another root is walked as part of the outer one.
    const Transform* up = r->transform().parent();
    bool nested = false;
    for (; up && !nested; up = up->parent()) nested = up->gameObject()->GetComponent<UIRoot>() != nullptr;
    if (nested) continue;
    VisitSubtree(r->transform(), 0, order, f);
  }
}

}  // namespace engine::ui_detail
