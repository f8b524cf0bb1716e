/*
 * Stateless helpers that show one page of a list and match its tabs, label and arrows to it.
 * Callers keep the page number, counted from 0, get its next value from Turned, and then redraw.
 */
#include "economy/CostumePages.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"

namespace costume_pages {

namespace {

constexpr engine::Color kTabOn{0.3f, 0.72f, 0.36f, 1.0f};
constexpr engine::Color kTabOff{0.34f, 0.36f, 0.42f, 1.0f};

}  // namespace

void ShowTab(const Pages& pages, int n) {
  // Hiding all pages first means an n outside the list leaves nothing shown.
  for (const auto& p : pages) engine::SetActive(p, false);
  if (n >= 0 && n < static_cast<int>(pages.size())) engine::SetActive(pages[static_cast<size_t>(n)], true);
}

void TintTabs(const std::vector<engine::Ref<engine::UISprite>>& tabs, int n) {
  for (size_t i = 0; i < tabs.size(); ++i)
    if (engine::UISprite* s = tabs[i].get()) {
      const engine::Color c = static_cast<int>(i) == n ? kTabOn : kTabOff;
      s->color = c;
      // A tab that is also a button keeps its colour through hover and press.
      if (auto* b = s->gameObject()->GetComponent<engine::UIButton>()) b->SetDefaultColor(c);
    }
}

void ShowPage(const Pages& pages, int n, const engine::Ref<engine::UILabel>& label) {
  ShowTab(pages, n);
  engine::SetText(label, std::to_string(n + 1) + "/" + std::to_string(pages.size()));
}

void Arrows(const Pages& pages, int n, const engine::Ref<engine::GameObject>& left,
            const engine::Ref<engine::GameObject>& right) {
  engine::SetActive(left, n > 0);
  // The size is made signed before subtracting, so an empty list gives -1 and hides the arrow
  // instead of wrapping around.
  engine::SetActive(right, n < static_cast<int>(pages.size()) - 1);
}

int Turned(const Pages& pages, int n, int by) {
  // With three pages, turning right from page 2 gives 3, clamped back to 2. An empty list gives 0,
  // which keeps the clamp's bounds in order.
  const int last = std::max(static_cast<int>(pages.size()) - 1, 0);
  return std::clamp(n + by, 0, last);
}

}  // namespace costume_pages
