#pragma once
// Upgrade_Pages: the upgrade screen's pages (special, potions): it opens at the page the
// "UPGRADE" preference names, kept inside the pages there are, and its tabs switch pages.
// It also keeps the potion count beside the potion page up to date.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class Upgrade_Pages : public engine::Component {
 public:
  static constexpr std::string_view kPrefUpgrade = "UPGRADE";

  // By page number; an empty entry is a number with no page here.
  std::vector<engine::Ref<engine::GameObject>> Pages;
  std::vector<engine::Ref<engine::UISprite>> Tabs;  // by page number, like Pages
  int State_Page = 0;
  engine::Ref<engine::UILabel> Label_Now_Potion;

  void Awake() override;
  void Update() override;
  void totap(int page);
  // The page a preference value opens: clamped to the pages, a number without a page opens
  // the first page.
  int PageOf(int value) const;

  const engine::MessageTable& Messages() const override;

 private:
  void ShowPage();
  int shownPotions_ = -1, shownCap_ = -1;
};
