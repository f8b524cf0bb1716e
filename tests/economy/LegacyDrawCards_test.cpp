// The older draw cards no draw makes any more: the ten-card popup hands each card its weapon
// by name, holds the screen while open and gives it back when closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/State_Main.h"
#include "economy/Draw_Weapon_10X.h"
#include "economy/SetGradeStar.h"
#include "economy/Weapon_Draw_Item.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "rules/DataBaseScript.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

// The case below reads UI_ACTIVE from the State_Main made here, so the popup has to change the
// flag on this object and not on one of its own.
class LegacyDrawCards : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Made after the base set-up and before any popup, so the run state is in place when the popup
    // is filled and when it closes.
    state = GameObject::Create("State")->AddComponent<State_Main>();
  }
  State_Main* state = nullptr;
};

TEST_F(LegacyDrawCards, TheTenCardPopupFillsItsCardsAndHoldsTheScreenUntilClosed) {
  GameObject* popup = GameObject::Create("Draw_Weapon_10X");
  auto* ten = popup->AddComponent<Draw_Weapon_10X>();
  std::vector<Weapon_Draw_Item*> cards;
  for (int i = 0; i < 10; ++i) {
    GameObject* go = GameObject::Create("Card_" + std::to_string(i), popup);
    auto* card = go->AddComponent<Weapon_Draw_Item>();
    card->is10x = true;
    card->Label_No = GameObject::Create("Label_No", go)->AddComponent<engine::UILabel>();
    card->Sprite_Weapon = GameObject::Create("Sprite_Weapon", go)->AddComponent<engine::UISprite>();
    // Five star sprites are the most the count below can reach, so a card can match rarities 0 to
    // 5.
    for (int s = 0; s < 5; ++s)
      card->Sprite_Star.emplace_back(GameObject::Create("Star", go)->AddComponent<engine::UISprite>());
    ten->WEAPONOB.emplace_back(go);
    cards.push_back(card);
  }
  // Positions 2 and 3 hold 16 and 26, so a card filled from its position would fail: card 2 must
  // read "no.16" and "S16". The last two ids, 9 and 10, find no card and must do no harm.
  const std::vector<int> ids = {1, 2, 16, 26, 3, 4, 5, 6, 7, 8, 9, 10};  // two more than cards
  ten->SetWeapon_10x(ids);
  EXPECT_FALSE(state->UI_ACTIVE);
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(cards[i]->Label_No->text(), "no." + std::to_string(ids[i]));
    EXPECT_EQ(cards[i]->Sprite_Weapon->spriteName, "S" + std::to_string(ids[i]));
    int full = 0;
    // The comparison adds 1 for a full star and 0 for any other picture.
    for (const auto& s : cards[i]->Sprite_Star) full += s->spriteName == SetGradeStar::kStarFull;
    EXPECT_EQ(full, db.Get_Rare_Weapon(ids[i])) << i;
  }
  ten->Desthis();
  EXPECT_TRUE(state->UI_ACTIVE);
}

}  // namespace
