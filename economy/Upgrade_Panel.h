#pragma once
// Upgrade_Panel: what the potion and special panels share: per position a level label, an
// effect label, a price label, the upgrade button, its maximum marker and the price sprite,
// and one purchase of a position's upgrade slot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;

class Upgrade_Panel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::UILabel>> Label_LV_TEXT, Label_INFOR_TEXT, Label_Price_Upgrade;
  std::vector<engine::Ref<engine::GameObject>> BTN_UPGRADE, BTN_UPGRADE_MAX;
  std::vector<engine::Ref<engine::UISprite>> SPRITE_BTN_UPGRADE;
  std::vector<int> Price_Upgrade;
  int MaxLv_This = 0;

  virtual void SetUI() = 0;
  virtual void CheckButton() = 0;

 protected:
  enum class Pay { Gold, Gem };
  // The upgrade slot's level in the record (0 outside it).
  static int Level(const GameData& d, int slot);
  // Draws position pos of slot: level, price (with the sprite dimmed when short) and button.
  void DrawPosition(const GameData& d, int pos, int slot, int price, double held);
  void ShowButton(int pos, int slot, const GameData& d);
  // One level of slot for the price at position pos; refusals play sound 2 with their toast.
  void Buy(int pos, int slot, Pay pay);
};
