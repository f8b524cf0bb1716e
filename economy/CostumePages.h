#pragma once
// CostumePages: the tab pages and paged lists the armour, character and craft screens share:
// one page shown, its label "n/pages", arrows only where there is a page to turn to.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace costume_pages {

using Pages = std::vector<engine::Ref<engine::GameObject>>;

// Every page hidden, then page n shown.
void ShowTab(const Pages& pages, int n);
// Every tab sprite grey, tab n green.
void TintTabs(const std::vector<engine::Ref<engine::UISprite>>& tabs, int n);
// ShowTab, and the label "n + 1/pages".
void ShowPage(const Pages& pages, int n, const engine::Ref<engine::UILabel>& label);
// The left arrow when a page lies before n, the right one when a page lies after it.
void Arrows(const Pages& pages, int n, const engine::Ref<engine::GameObject>& left,
            const engine::Ref<engine::GameObject>& right);
// n moved by `by`, kept on an existing page.
int Turned(const Pages& pages, int n, int by);

}  // namespace costume_pages
