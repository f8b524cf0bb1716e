// The stat-point panel: strength, dexterity, intelligence and vitality rows, each spending
// one point, the points earned so far and the free reset.
#include <string>

#include "economy/Btn_Upgrade_Stat.h"
#include "economy/Status_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/UIEF_Lobby_Script.h"
#include "lobby/UI_MOVE.h"
#include "scenes/Scene_Lobby_Parts.h"
#include "scenes/Scene_Upgrade_Parts.h"
#include "scenes/UiBuild.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace lobby_scene;

namespace {
constexpr int kTextReset = 1814, kTextLocked = 1337, kTextPlus = 1804;
// Slots are numbered from 1 in this code, and the number also goes into the row's name, its icon
// and Numb.
constexpr int kStatSlots = 4;
}  // namespace

// Builds the panel under page and returns its Status_Manager. The panel and its rows are put
// together while inactive and switched on at the end, rows first, so a component wakes with its
// references already set.
Status_Manager* PlaceStatPointPanel(GameObject* page) {
  GameObject* panel = MakeUINode(page, "Status_Manager");
  panel->SetActive(false);
  auto* stats = panel->AddComponent<Status_Manager>();
  UIEF_Lobby_Script* fx = upgrade_scene::Effects(panel);
  // Effects are indexed by slot, 1 to 4, so element 0 stays unassigned here. Without the extra
  // element slot 4 would write past the end.
  fx->UI_MOVE_Status.resize(kStatSlots + 1);

  stats->Label_Total_Sp = MakeTextLabel(panel, "Label_Total_Sp", "", 24.0f, 220.0f, {-220.0f, 160.0f}, palette::kGold, 3);
  // Reset and its greyed twin below share one spot and size, so they replace each other. This one
  // sends "toreset_stat" to the panel, where Status_Manager sits; the twin has no target and is
  // disabled as well.
  GameObject* reset = MakeFittedButton(panel, "Btn_On_Reset_Sp", kTextReset, 170.0f, 48.0f, {240.0f, 160.0f}, panel, "toreset_stat", {}, 3, 22.0f)->gameObject();
  stats->Btn_On_Reset_Sp = reset;
  fx->UI_MOVE_Status_Reset = upgrade_scene::Pulse(reset);
  GameObject* locked = MakeFittedButton(panel, "Btn_Locked_Reset_Sp", kTextLocked, 170.0f, 48.0f, {240.0f, 160.0f}, nullptr, "", {}, 3, 22.0f)->gameObject();
  locked->GetComponent<engine::UISprite>()->color = palette::kDisabled;
  locked->GetComponent<engine::UIButton>()->SetIsEnabled(false);
  stats->Btn_Locked_Reset_Sp = locked;

  for (int slot = 1; slot <= kStatSlots; ++slot) {
    // Rows are 76 high and 84 apart, which leaves a gap of 8: slot 1 sits at y 95, slot 4 at 95 -
    // 84 * 3 = -157.
    GameObject* row = MakeUINode(panel, "Btn_Upgrade_Stat_" + std::to_string(slot),
                                 {0.0f, 95.0f - 84.0f * static_cast<float>(slot - 1)});
    row->SetActive(false);
    Row(row, 680.0f, 76.0f);
    MakeSprite(row, "Icon", kUiAtlas, "stat_" + std::to_string(slot), 62.0f, 62.0f, {-300.0f, 0.0f}, Color::white, 3);
    auto* r = row->AddComponent<Btn_Upgrade_Stat>();
    r->Numb = slot;
    // Strength and vitality give flat damage and health; dexterity and intelligence percents.
    if (slot == 1 || slot == 4) r->b_string.clear();
    r->Label_Infor = FitLabel(MakeTextLabel(row, "Label_Infor", "", 22.0f, 190.0f, {-160.0f, 14.0f}, palette::kGold, 3), 190.0f);
    r->Label_Lv = MakeTextLabel(row, "Label_Lv", "", 20.0f, 190.0f, {-160.0f, -18.0f}, Color::white, 3);
    r->Label_Value = FitLabel(MakeTextLabel(row, "Label_Value", "", 22.0f, 230.0f, {70.0f, 0.0f}, Color::white, 3), 230.0f);
    // "toplus" goes to the row itself, so the Btn_Upgrade_Stat there acts for its own Numb.
    GameObject* plus = MakeFittedButton(row, "Btn_Upgrade", kTextPlus, 140.0f, 56.0f, {260.0f, 0.0f}, row, "toplus", {}, 3, 22.0f)->gameObject();
    r->Btn_Upgrade = plus;
    r->Sprite_Upgrade = plus->GetComponent<engine::UISprite>();
    r->Btn_Max = upgrade_scene::MaxMarker(row, "Btn_Max", 140.0f, 56.0f, {260.0f, 0.0f});
    fx->UI_MOVE_Status[static_cast<std::size_t>(slot)] = upgrade_scene::Pulse(row);
    row->SetActive(true);
    // Counted from 0, unlike UI_MOVE_Status: slot 1 lands at index 0 here but at index 1 there.
    stats->Invens_Stats.emplace_back(r);
  }
  panel->SetActive(true);
  return stats;
}
