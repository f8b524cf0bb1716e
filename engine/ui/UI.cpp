/*
 * Names objects in the hierarchy by text paths, resolves such paths back, clicks widgets by path,
 * and flattens the visible widgets into a text dump or a sorted draw list. PathOf and FindByPath
 * are two halves of one scheme: both count same-named live siblings in the same order, so a change
 * to the numbering in one must be matched in the other. Click resolves a path and then goes
 * through the UICamera hit test, so widgets on top get in its way as they do for a pointer.
 * DumpTree and CollectDrawList both walk ForEachWidget and keep no state here.
 */
#include "engine/ui/UI.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/AssetNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITraversal.h"

namespace engine {
namespace {

// The order of AllGameObjects decides the "#n" numbers of parentless objects. Destroyed ones are
// not filtered here, so Segment and Pick each skip them.
std::vector<GameObject*> TopLevel() {
  std::vector<GameObject*> out;
  for (GameObject* go : AllGameObjects())
    if (!go->transform().parent()) out.push_back(go);
  return out;
}

// The path segment of go among siblings (same-named earlier siblings make "#n").
std::string Segment(const GameObject* go, const std::vector<GameObject*>* topLevel) {
  // Counts live siblings of the same name that come before go. With three siblings named Cell, the
  // third counts two and becomes "Cell#2", while the first counts none and keeps the bare name.
  int same = 0;
  auto count = [&](const GameObject* other) {
    if (other == go) return true;
    // Destroyed siblings must be left out here just as Pick leaves them out, or the numbers would
    // not lead back to the same object.
    if (other->name() == go->name() && !other->IsDestroyed()) ++same;
    return false;
  };
  if (const Transform* p = go->transform().parent()) {
    for (const Transform* c : p->children())
      if (count(c->gameObject())) break;
  } else if (topLevel) {
    for (const GameObject* o : *topLevel)
      if (count(o)) break;
  } else {
    for (const GameObject* o : TopLevel())
      if (count(o)) break;
  }
  return same == 0 ? go->name() : go->name() + "#" + std::to_string(same);
}

// A caller that builds many paths passes one topLevel list. With null, Segment scans all game
// objects again for the root segment of each path.
std::string PathWith(const GameObject* go, const std::vector<GameObject*>* topLevel) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = &go->transform(); t; t = t->parent()) chain.push_back(t->gameObject());
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path.push_back('/');
    path += Segment(*it, topLevel);
  }
  return path;
}

// Picks the object a segment names among candidates: an exact name first (the first of
// them), else "Name#n" as the n-th further one of that name.
template <class Range, class Get>
GameObject* Pick(const Range& candidates, Get get, std::string_view seg) {
  // The exact pass runs first, so an object whose real name is "Cell#1" is found before that text
  // is read as a number.
  for (const auto& c : candidates) {
    GameObject* go = get(c);
    if (!go->IsDestroyed() && go->name() == seg) return go;
  }
  const size_t hash = seg.rfind('#');
  if (hash == std::string_view::npos) return nullptr;
  int n = 0;
  const std::string_view digits = seg.substr(hash + 1);
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The whole tail must be a number of at least 1: "Cell#", "Cell#2x" and "Cell#0" name nothing,
  // since the first sibling is written without a number.
  if (ec != std::errc() || ptr != digits.data() + digits.size() || n < 1) return nullptr;
  const std::string_view base = seg.substr(0, hash);
  int seen = 0;
  for (const auto& c : candidates) {
    GameObject* go = get(c);
    if (go->IsDestroyed() || go->name() != base) continue;
    // seen is 0 at the first object of that name, so for "Cell#2" the matches at 0 and 1 are
    // passed over and the third is returned.
    if (seen++ == n) return go;
  }
  return nullptr;
}

std::string TypesOf(const GameObject* go) {
  std::string types;
  auto add = [&](const char* t) {
    if (!types.empty()) types.push_back(',');
    types += t;
  };
  for (const auto& c : go->components()) {
    const Component* p = c.get();
    if (p->IsDestroyed()) continue;
    // Only the first matching cast adds a name, so a class that derives from another in this chain
    // has to be tested before it. Components of other kinds are left out.
    if (auto* w = dynamic_cast<const UIWidget*>(p)) add(w->typeName());
    else if (dynamic_cast<const UIButton*>(p)) add("UIButton");
    else if (dynamic_cast<const UISlider*>(p)) add("UISlider");
    else if (dynamic_cast<const UIProgressBar*>(p)) add("UIProgressBar");
    else if (dynamic_cast<const UIInput*>(p)) add("UIInput");
    else if (dynamic_cast<const UIEventTrigger*>(p)) add("UIEventTrigger");
    else if (dynamic_cast<const TouchButton*>(p)) add("TouchButton");
  }
  return types;
}

std::string Quote(std::string_view s) {
  std::string q = "\"";
  for (char c : s) {
    // Escaping newlines keeps each object on a single line of the dump, even when its label has
    // several.
    if (c == '\n') q += "\\n";
    else if (c == '"') q += "\\\"";
    else q.push_back(c);
  }
  q.push_back('"');
  return q;
}

}  // namespace

std::string UI::PathOf(const GameObject* go) { return go ? PathWith(go, nullptr) : std::string(); }

GameObject* UI::FindByPath(std::string_view path) {
  if (path.empty()) return nullptr;
  GameObject* cur = nullptr;
  size_t start = 0;
  // The bound is inclusive so that a path ending in '/' still yields its last, empty segment,
  // which matches only an object with an empty name instead of being ignored.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    const std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!cur) {
      cur = Pick(TopLevel(), [](GameObject* g) { return g; }, seg);
    } else {
      cur = Pick(cur->transform().children(), [](Transform* t) { return t->gameObject(); }, seg);
    }
    if (!cur || slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return cur;
}

bool UI::Click(std::string_view path) {
  GameObject* go = FindByPath(path);
  if (!go) {
    Debug::LogError("click " + std::string(path) + ": nothing has that path");
    return false;
  }
  if (!go->activeInHierarchy()) {
    Debug::LogError("click " + std::string(path) + ": the object is not active");
    return false;
  }
  const UIWidget* w = go->GetComponent<UIWidget>();
  if (!w) {
    Debug::LogError("click " + std::string(path) + ": the object has no widget");
    return false;
  }
  const Vector2 at = w->screenCenter();
  // The hit test comes before the click because handlers may move, hide or destroy widgets; the
  // result must describe what lay at the point beforehand.
  GameObject* hit = UICamera::HitTest(at);
  if (hit != go) {
    Debug::LogError("click " + std::string(path) + ": " +
                    (hit ? "the point is covered by " + PathOf(hit) : std::string("the widget takes no touches")));
  }
  // Sent even after a mismatch was logged, so a covering object really receives the click while
  // the caller gets false.
  UICamera::SimulateClick(at);
  return hit == go;
}

std::vector<std::string> UI::DumpTree() {
  std::vector<std::string> lines;
  const std::vector<GameObject*> top = TopLevel();
  const GameObject* lastObject = nullptr;
  ui_detail::ForEachWidget([&](UIWidget* w, const ui_detail::DrawKey&) {
    // Comparing with the previous object only is enough as long as widgets of one object are
    // visited one after another. Invisible widgets return before lastObject is set, so a visible
    // one further on still gets the line.
    if (!w->isVisible() || w->gameObject() == lastObject) return;  // one line per object
    lastObject = w->gameObject();
    const GameObject* go = w->gameObject();
    const UIRect r = w->uiRect();
    // A line looks like "UI Root/Panel/BTN_PLAY [UILabel,UIButton] (540,300 200x60)". lround takes
    // halves away from zero, so 10.5 prints as 11.
    std::string line = PathWith(go, &top) + " [" + TypesOf(go) + "] (" +
                       std::to_string(static_cast<long>(std::lround(r.x))) + "," +
                       std::to_string(static_cast<long>(std::lround(r.y))) + " " +
                       std::to_string(static_cast<long>(std::lround(r.width))) + "x" +
                       std::to_string(static_cast<long>(std::lround(r.height))) + ")";
    if (const UILabel* l = go->GetComponent<UILabel>()) line += " " + Quote(l->PlainText());
    if (const UIInput* in = go->GetComponent<UIInput>()) line += " input=" + Quote(in->value());
    if (const UIProgressBar* bar = go->GetComponent<UIProgressBar>()) {
      char buf[16];
      // Two fixed decimals, so 0.5 prints as 0.50. If the number does not fit the buffer, the text
      // after "value=" is empty.
      auto [p, ec] = std::to_chars(buf, buf + sizeof buf, bar->value(), std::chars_format::fixed, 2);
      line += " value=" + std::string(buf, ec == std::errc() ? p : buf);
    }
    if (const UIButton* b = go->GetComponent<UIButton>(); b && !b->isEnabled()) line += " disabled";
    lines.push_back(std::move(line));
  });
  return lines;
}

// Clearing keeps the vector's capacity, so a caller that passes the same one every frame avoids
// most reallocation. Items hold views and pointers into the widgets, not copies, and must not
// outlive them.
void UI::CollectDrawList(std::vector<UIDrawItem>& out) {
  out.clear();
  ui_detail::ForEachWidget([&](UIWidget* w, const ui_detail::DrawKey& key) {
    const auto* sprite = dynamic_cast<const UISprite*>(w);
    const auto* label = sprite ? nullptr : dynamic_cast<const UILabel*>(w);
    if ((!sprite && !label) || !w->isVisible()) return;
    UIDrawItem item;
    item.widget = w;
    item.uiRect = w->uiRect();
    item.screenRect = w->screenRect();
    item.color = w->finalColor();
    item.panelDepth = key.panel;
    item.depth = key.depth;
    item.order = key.order;
    if (sprite) {
      item.kind = UIDrawKind::Sprite;
      AssetNames::Check(AssetKind::Sprite, sprite->spriteName);
      item.atlas = sprite->atlasName;
      item.sprite = sprite->spriteName;
      item.spriteType = sprite->type;
      item.fillDirection = sprite->fillDirection;
      item.fillAmount = sprite->fillAmount();
      item.invertFill = sprite->invertFill;
    } else {
      // Font sizes are in UI units and have to be turned into display dots. A rect 200 units wide
      // that covers 300 dots gives 1.5, so size 24 is drawn at 36. A label of zero width has no
      // ratio to take and uses its root's scale, or 1 without a root.
      const float scale = item.uiRect.width > 0.0f ? item.screenRect.width / item.uiRect.width
                                                   : w->root() ? w->root()->scale() : 1.0f;
      item.kind = UIDrawKind::Label;
      // Calling lines() lays the text out first if it is stale, so the pointer refers to current
      // lines.
      item.lines = &label->lines();
      item.font = label->fontName();
      item.fontSize = label->drawnFontSize() * scale;
      item.lineHeight = label->lineHeight() * scale;
      item.alignment = label->alignment;
    }
    out.push_back(item);
  });
  // std::sort does not keep equal items in place; the hierarchy order as last key is what fixes
  // the result for widgets of equal panel and depth.
  std::sort(out.begin(), out.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
    return ui_detail::DrawKey{a.panelDepth, a.depth, a.order} < ui_detail::DrawKey{b.panelDepth, b.depth, b.order};
  });
}

std::vector<UIDrawItem> UI::CollectDrawList() {
  std::vector<UIDrawItem> out;
  CollectDrawList(out);
  return out;
}

void UI::Reset() { UICamera::Reset(); }

}  // namespace engine
