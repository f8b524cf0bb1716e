#include "economy/Skin_ScirptBox.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "economy/CostumeReload.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr int kTextNoSpecial = 601;
constexpr engine::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};

}  // namespace

void Skin_ScirptBox::Awake() {
  EquipmentBox::Awake();
  instance = this;
  if (DataManager* dm = Dm()) State_Skin = CheckedIndex(Family::Skin, dm->gameData.Equiped_Character, "The worn skin");
}

void Skin_ScirptBox::Start() {
  SetUI_Skin();
  DataManager* dm = Dm();
  if (dm && !dm->gameData.SkinHave.empty() && !dm->gameData.SkinHave[0]) {
    dm->gameData.SkinHave[0] = true;
    dm->SaveData();
  }
}

void Skin_ScirptBox::SetUI_Skin() {
  DataManager* dm = Dm();
  if (!dm) return;
  GameData& d = dm->gameData;
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  const int i = State_Skin = CheckedIndex(Family::Skin, State_Skin, "The chosen skin");
  if (Skin_Set_Player* preview = Player_Skin.get()) preview->SetRenderer(i);
  Price_Skin = std::max(rules.DataGet_SkinPrice(i), 0);
  buytype_ = rules.DataGet_Skin_Buy_Type(i);
  dataget_skin = rules.DataGet_Skin_Ability(i);
  dataget_skin.resize(4);
  ms_up = dataget_skin[0];
  sp_index = dataget_skin[1];
  sp_val = dataget_skin[2];
  p_damup = dataget_skin[3];
  if (!Label_AB.empty()) {
    Put(Label_AB[0], "+" + std::to_string(ms_up) + "%");
    Colour(Label_AB[0], ms_up > 0 ? kGreen : engine::Color::grey);
  }
  if (Label_AB.size() > 1) {
    Put(Label_AB[1], DataBaseScript::Text(kTextNoSpecial));
    Colour(Label_AB[1], engine::Color::grey);
  }
  Put(Label_Data_Passive, "+" + std::to_string(p_damup) + "%");
  Colour(Label_Data_Passive, p_damup > 0 ? kGreen : engine::Color::grey);
  Put(Label_SkinName, rules.DataGet_Skin_Name(i));
  Put(Label_Price, rules.Get_String_Number_Gold(Price_Skin));
  const bool owned = i < static_cast<int>(d.SkinHave.size()) && d.SkinHave[static_cast<size_t>(i)];
  const bool worn = d.Equiped_Character == i;
  Show(BTN_LOCKED, !owned);
  Show(BTN_EQUIPED, owned && worn);
  Show(BTN_EQUIP, owned && !worn);
  Show(BTN_BUY, !owned && buytype_ == 0);
  Show(BTN_CRAFT, !owned && buytype_ != 0);
  Alpha(Sprite_Btn_Buy, d.gem >= Price_Skin ? 1.0f : 0.3f);
  OnOff_Invens();
}

void Skin_ScirptBox::OnOff_Invens() { RedrawCells(Invens_Skins); }

void Skin_ScirptBox::setskin(int index) {
  if (!UiActive()) return;
  if (!HasRow(Family::Skin, index)) {
    engine::Debug::LogError("Skin cell " + std::to_string(index) + " names no skin of the table.");
    return;
  }
  State_Skin = index;
  SetUI_Skin();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

// Buying a skin is allowed while a popup holds the modal lock.
void Skin_ScirptBox::tobuy_skin() {
  DataManager* dm = Dm();
  if (!dm) return;
  costume_reload::ReloadKeepingCounters(*dm);
  SetUI_Skin();
  GameData& d = dm->gameData;
  EffectManager* fx = Fx();
  if (!InRange(d.SkinHave, State_Skin)) {
    engine::Debug::LogError("The stored record holds no flag for skin " + std::to_string(State_Skin) + ".");
    if (fx) fx->AudioPlay(2);
    return;
  }
  const bool owned = d.SkinHave[static_cast<size_t>(State_Skin)];
  if (owned || buytype_ != 0 || d.gem < Price_Skin) {
    if (fx) fx->AudioPlay(2);
    if (fx && !owned && buytype_ == 0) fx->MSG_NOT_ENOUGH_MATERIAL();
    return;
  }
  d.gem -= Price_Skin;
  d.SkinHave[static_cast<size_t>(State_Skin)] = true;
  dm->SaveData();
  engine::Debug::Log("Skin " + std::to_string(State_Skin) + " bought for " + std::to_string(Price_Skin) + " gems");
  SetUI_Skin();
  if (fx) fx->MSG_BUY_SUCCESS();
  TouchEffect();
  if (fx) fx->AudioPlay_Buy(0);
}

void Skin_ScirptBox::toequip_skin() {
  if (!UiActive()) return;
  DataManager* dm = Dm();
  if (!dm) return;
  costume_reload::ReloadKeepingCounters(*dm);
  GameData& d = dm->gameData;
  if (!InRange(d.SkinHave, State_Skin) || !d.SkinHave[static_cast<size_t>(State_Skin)]) {
    SetUI_Skin();
    if (EffectManager* fx = Fx()) fx->AudioPlay(2);
    return;
  }
  d.Equiped_Character = State_Skin;
  dm->SaveData();
  engine::Debug::Log("Skin " + std::to_string(State_Skin) + " equipped");
  SetUI_Skin();
  TouchEffect();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Equip(0);
}

const engine::MessageTable& Skin_ScirptBox::Messages() const {
  static const engine::MessageTable t{
      {"setskin", &Skin_ScirptBox::setskin},
      {"toequip_skin", &Skin_ScirptBox::toequip_skin},
      {"tobuy_skin", &Skin_ScirptBox::tobuy_skin},
      {"SetUI_Skin", &Skin_ScirptBox::SetUI_Skin},
      {"OnOff_Invens", &Skin_ScirptBox::OnOff_Invens},
      {"Set_AB_Label_Data", &Skin_ScirptBox::Set_AB_Label_Data},
  };
  return t;
}
