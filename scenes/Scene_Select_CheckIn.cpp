// The 7-day check-in panel: seven prize cards with their claimed marks, the claim, locked and
// no-time buttons, the time label and the close button.
#include "scenes/Scene_Select_CheckIn.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/Check_7.h"
#include "lobby/Check_Day.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Builds the check-in popup and, beside it, a separate object with the Check_7 logic. The cards
// are laid out from the prize table, and each claimed mark is stored under its day's index. The
// claim button sends to the logic object, the close button to the lobby. The caller gets the panel
// back, while the logic is already switched on.
constexpr Color kCard{0.18f, 0.2f, 0.28f, 1.0f};
constexpr int kPanelDepth = 300;

// What a card shows and nothing more: the amount is display text, not a number to compute with.
struct Prize {
  const char* sprite;
  const char* amount;
};
// Day 0 to 6: chests of 2 and 3 stars, gems, gold, two 3-star chests, gold, a 4-star chest.
constexpr Prize kPrizes[Check_7::kDays] = {{"m92", "x1"},       {"m93", "x1"},  {"gem", "500"},  {"gold", "50000"},
                                           {"m93", "x2"},       {"gold", "100000"}, {"m94", "x1"}};

// Looks like a button but has no UIButton and no target, so a press sends nothing. It serves for
// the two states in which claiming is impossible.
GameObject* PlainButton(GameObject* parent, std::string_view name, int textId, Vector2 pos, Color face) {
  engine::UISprite* s = MakeSprite(parent, name, kUiAtlas, "btn_base", 300.0f, 60.0f, pos, face, 5);
  MakeLangLabel(s->gameObject(), "Label", textId, 24.0f, {}, palette::kCaption, 6, 290.0f);
  return s->gameObject();
}

}  // namespace

GameObject* PlaceCheckIn(GameObject* uiRoot, GameObject* lobby, GameObject* redDot) {
  // The logic hangs beside the panel, not inside it, so hiding the panel does not switch the logic
  // off.
  GameObject* logic = MakeUINode(uiRoot, "Check_7");
  logic->SetActive(false);
  auto* check = logic->AddComponent<Check_7>();
  logic->AddComponent<Check_Day>();
  check->RedIcon_Event = redDot;

  // Above the lobby's content and top bar, like the lobby's other overlays.
  GameObject* panel = MakePopupRoot(uiRoot, "UI_DAY7", kPanelDepth);
  MakeDimmer(panel, 0);
  MakeSprite(panel, "Panel", kUiAtlas, "popup_large", 1000.0f, 520.0f, {}, Color::white, 1);
  MakeLangLabel(panel, "Label_Title", 1509, 34.0f, {0.0f, 210.0f}, palette::kGold, 3, 600.0f);
  for (int i = 0; i < Check_7::kDays; ++i) {
    // Cards are 118 wide and 130 apart, so the seven run from x = -390 to 390, centred on the
    // panel.
    const Vector2 pos{-390.0f + 130.0f * static_cast<float>(i), 40.0f};
    GameObject* card =
        MakeSprite(panel, "DAY_" + std::to_string(i), kUiAtlas, "white", 118.0f, 170.0f, pos, kCard, 2)->gameObject();
    MakeTextLabel(card, "Label_Day", std::to_string(i + 1), 26.0f, 100.0f, {0.0f, 62.0f}, palette::kGold, 4);
    MakeSprite(card, "Icon", kUiAtlas, kPrizes[i].sprite, 70.0f, 70.0f, {0.0f, 4.0f}, Color::white, 4);
    MakeTextLabel(card, "Label_Amount", kPrizes[i].amount, 22.0f, 110.0f, {0.0f, -56.0f}, Color::white, 4);
    // The claimed mark covers the whole card in 60 percent black. Depth 5 puts it over the icon
    // and texts at 4, and its own caption at 6 stays readable.
    GameObject* end = MakeSprite(card, "UI_REWARD_END", kUiAtlas, "white", 118.0f, 170.0f, {},
                                 Color{0.0f, 0.0f, 0.0f, 0.6f}, 5)
                          ->gameObject();
    MakeLangLabel(end, "Label", 1511, 22.0f, {}, palette::kGold, 6, 110.0f);
    check->UI_REWARD_END[i] = end;
  }
  engine::UIButton* get = MakeCaptionButton(panel, "BTN_GET", 1510, 300.0f, 60.0f, {0.0f, -120.0f}, logic,
                                            "toGetReward", {}, 5);
  check->BTN_GET = get->gameObject();
  // The claim, locked and no-time buttons share one size and position, so only one should be
  // visible at a time; Check_7 holds all three.
  check->BTN_LOCK = PlainButton(panel, "BTN_LOCK", 1512, {0.0f, -120.0f}, Color{0.35f, 0.35f, 0.38f, 1.0f});
  check->BTN_NOTCONNECT = PlainButton(panel, "BTN_NOTCONNECT", 1513, {0.0f, -120.0f}, Color{0.45f, 0.25f, 0.25f, 1.0f});
  check->Label_LastTime = MakeTextLabel(panel, "Label_LastTime", "", 24.0f, 200.0f, {0.0f, -170.0f}, Color::white, 3);
  MakeCaptionButton(panel, "BTN_CLOSE", kTextClose, 200.0f, 56.0f, {0.0f, -222.0f}, lobby, "Btn_Lobby_", 0, 5);
  // Switched on only now, when every mark, button and label that Check_7 refers to has been
  // assigned.
  logic->SetActive(true);
  return panel;
}
