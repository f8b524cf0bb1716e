/*
 * Keeps the player record's level, potions, stat points and prizes up to date and shows them on
 * the lobby panel. Grants change the record held by DataManager first; a save and redraw follows,
 * either in Savedata_Lobby or by the caller. Awake publishes the panel and its adapter for the
 * upgrade screens, and Start runs the level check before drawing, so a level gained there is
 * already on the labels. The level check also works without a panel, in which case it saves the
 * record directly.
 */
#include "lobby/Lobby_Thornwhisk.h"

#include <algorithm>
#include <string>

#include "core/IAnalytics.h"
#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/SceneNames.h"
#include "core/State_Main.h"
#include "economy/Upgrade_Lobby.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "core/IGameServices.h"
#include "lobby/Lobby_Infor_New.h"
#include "lobby/Lobby_Script.h"
#include "lobby/Lobby_State.h"
#include "lobby/Lobby_UI_Script.h"
#include "lobby/Quest_Script.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "rules/DataBaseScript.h"
#include "rules/Database_etc.h"

namespace {

constexpr int kTextPower = 352;
// Shown as the potion maximum only when the rules give a cap of zero or less; it never limits the
// potions held.
constexpr int kPotionCapFallback = 15;

EffectManager* Fx() { return EffectManager::instance.get(); }
DataManager* Dm() { return DataManager::Instance(); }

// The level rewards on the live record; the panel, when there is one, saves and redraws.
void GrantLevel(int level) {
  DataManager* dm = Dm();
  if (!dm) return;
  GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // LevelCheck passes the level just reached, so going from 1 to 2 passes 2 and adds a draw. The
  // same counter lights the shop's red dot in Lobby_UI_Script.
  if (level > 1) d.DRAW_BOX_11X += 1;
  const int cap = db.Get_Total_Potion_Max_End(d);
  // Refills up to the cap but never takes potions away: with a cap of 15, 3 becomes 15 while 20
  // stays 20.
  if (d.PotionHave < cap) d.PotionHave = cap;
  // The stat point is added before the save on both paths, so it is stored together with the draw
  // and the potions.
  if (Lobby_Thornwhisk* p = Lobby_Thornwhisk::instance.get()) {
    p->Plus_Sp(1);
    p->Savedata_Lobby();
  } else {
    d.Now_Sp += 1;
    dm->SaveData();
  }
  // Needed for the path without a panel, since Savedata_Lobby has already refreshed the dots on
  // the other one.
  if (Lobby_UI_Script* ui = Lobby_UI_Script::instance.get()) ui->Check_Red_Icon();
}

}  // namespace

void Lobby_Thornwhisk::Awake() {
  instance = this;
  // Lets upgrade screens save and change stat points through ILobbyPanel without knowing this
  // class. The adapter holds a reference to this panel, so OnDestroy withdraws it.
  upgradeLobbyInstalled_ = engine::Service<ILobbyPanel>::Install(upgradeLobby_);
  if (State_Main* s = State_Main::instance.get()) s->State_Scene_This = STATE_SCENE::LOBBY;
}

void Lobby_Thornwhisk::OnDestroy() {
  // Cleared only if it still points here, so a newer panel that has already registered itself
  // keeps its place.
  if (instance.get() == this) instance = nullptr;
  upgradeLobbyInstalled_.Remove();
}

void Lobby_Thornwhisk::Start() {
  Check_Lvup();
  SetUI_INFOR();
  SetUI_Lobby_Material();
}

int Lobby_Thornwhisk::LevelCheck() {
  DataManager* dm = Dm();
  if (!dm) return 0;
  GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int L = d.playerLevel;
  // Tested before Need_Exp, so no requirement is looked up for a level beyond the top one.
  if (L >= db.Max_Level) {
    d.playerExp = 0;
    dm->SaveData();
    return 0;
  }
  if (d.playerExp >= db.Need_Exp(L)) {
    // One level per check; the experience above the need is dropped.
    d.playerLevel = L + 1;
    d.playerExp = 0;
    // Level and experience are written before this call because GrantLevel saves the record, and
    // because the potion cap is then worked out for the new level.
    GrantLevel(L + 1);
    Analytics().Level_Up_Event(L + 1);
    if (EffectManager* fx = Fx()) fx->SystemMessage_LVUP(L + 1);
    return L + 1;
  }
  // Reached only when no level was gained, so the prompt does not compete with the level-up popup.
  // A Maxstageclear of 5 is the first value that passes, and the preference keeps it from showing
  // twice.
  if (engine::PlayerPrefs::GetInt(Lobby_Script::kPrefReview, 0) == 0 && d.Maxstageclear > 4) {
    engine::PlayerPrefs::SetInt(Lobby_Script::kPrefReview, 1);
    if (Lobby_Script* lobby = Lobby_Script::instance.get()) lobby->Lobby_State = lobby_state::kReview;
  }
  return 0;
}

// The season message goes out whatever LevelCheck returned, after any level reward has been
// granted.
void Lobby_Thornwhisk::Check_Lvup() {
  LevelCheck();
  SendToScene(kCheck_Data_Season_Version);
}

float Lobby_Thornwhisk::ExpShare(const GameData& d) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  if (d.playerLevel >= db.Max_Level) return 0.0f;
  const int need = db.Need_Exp(d.playerLevel);
  // Guards the division below against a zero requirement and shows the bar as full instead.
  if (need <= 0) return 1.0f;
  const float f = static_cast<float>(d.playerExp / need);
  return std::clamp(f, 0.0f, 1.0f);
}

std::string Lobby_Thornwhisk::ExpText(const GameData& d) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // Tested here as well because ExpShare returns 0 at the top level, which would otherwise read as
  // no progress.
  if (d.playerLevel >= db.Max_Level) return "(MAX LV)";
  return db.View_Persent_Exp_String(ExpShare(d)) + "%";
}

// Redraws from the live record; a label or bar that is not assigned is skipped, so a scene may
// leave some out.
void Lobby_Thornwhisk::SetUI_INFOR() {
  DataManager* dm = Dm();
  if (!dm) return;
  const GameData& d = dm->gameData;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  if (engine::UILabel* l = PlayerExp.get()) l->SetText(ExpText(d));
  if (engine::UIProgressBar* b = ExpBar.get()) b->SetValue(ExpShare(d));
  if (engine::UILabel* l = PlayerLv.get()) l->SetText("Lv." + std::to_string(d.playerLevel));
  if (engine::UILabel* l = Label_Power.get()) {
    std::string text = DataBaseScript::Text(kTextPower) + " : " + db.Get_String_Number_Gold(db.Get_Total_Power(d));
    const IGameServices& social = GameServices();
    // The rank is appended only once the services side reports one; until then the label shows
    // power alone.
    if (social.Bool_Get_Score_Rank()) text += " (" + social.Get_String_Rank_Score() + ")";
    l->SetText(text);
  }
  if (engine::UILabel* l = Label_Now_Potion.get()) {
    // Without Database_etc the text is built here: 4 potions and a cap of 0 give "4 / 15".
    const int cap = db.Get_Total_Potion_Max_End(d);
    if (const Database_etc* etc = Database_etc::instance())
      l->SetText(etc->Get_String_Txt_Now_Need_Full_Potion(d.PotionHave, cap, true));
    else
      l->SetText(std::to_string(d.PotionHave) + " / " + std::to_string(cap > 0 ? cap : kPotionCapFallback));
  }
}

void Lobby_Thornwhisk::SetUI_Lobby_Material() {
  DataManager* dm = Dm();
  if (!dm) return;
  // The panel's Now_Sp is a copy for display. Plus_Sp, Minus_Sp and Set_Sp change only the record,
  // so this must run after them. Zero or less is drawn in red, more in green.
  Now_Sp = dm->gameData.Now_Sp;
  if (engine::UILabel* l = Label_Sp.get())
    l->SetText((Now_Sp <= 0 ? "[ff0000]" : "[99ff00]") + std::to_string(Now_Sp) + "[-]");
}

void Lobby_Thornwhisk::Levelup_Get_Item(int level) { GrantLevel(level); }

// Call after changing the record: the save comes first, then each display is redrawn from the new
// values.
void Lobby_Thornwhisk::Savedata_Lobby() {
  // Saves, and redraws the stat-point panel and ability summary when they are up.
  upgrade_lobby::SaveAndRedrawEconomy();
  SetUI_Lobby_Material();
  SendToScene(kSetUI_CheckIn);
  if (Quest_Script* q = Quest_Script::instance.get()) {
    q->SetUI_Invens();
    q->Check_Red_Icon();
  }
  if (Lobby_UI_Script* ui = Lobby_UI_Script::instance.get()) ui->Check_Red_Icon();
  if (Lobby_Infor_New* infor = Player_Ability_Infors.get()) infor->SetUI();
  SetUI_INFOR();
}

void Lobby_Thornwhisk::Open_New_Lv(int level) {
  const int k = Unlock_Lv_Manager::InstanceOrDefault().Tutorial_By_Level(level);
  // Zero means that no tutorial belongs to this level.
  if (k == 0) return;
  if (EffectManager* fx = Fx()) fx->SystemMessage_Tuto_View(k);
}

void Lobby_Thornwhisk::tomagicshop(int page) {
  if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
  // The page travels through the preferences because LoadScene is given only the scene name, so it
  // is stored before the change.
  engine::PlayerPrefs::SetInt(Lobby_Script::kPrefUpgrade, page);
  engine::SceneManager::LoadScene(std::string(scene_names::kUpgrade));
}

// Days count from 0, so day 2 is the third prize and pays 500 gems. Get_Gold and Get_Gem are reset
// first, which leaves both at zero on chest days.
void Lobby_Thornwhisk::Get_Day_7(int day) {
  Get_Gold = 0;
  Get_Gem = 0;
  DataManager* dm = Dm();
  if (!dm) return;
  GameData& d = dm->gameData;
  EffectManager* fx = Fx();
  auto chest = [&](int star, int count) {
    dm->toplus_wp_chest(star, count);
    if (fx) fx->MSG_JUST_SUCCESS();
  };
  switch (day) {
    case 0: chest(2, 1); break;
    case 1: chest(3, 1); break;
    case 2:
      Get_Gem = 500;
      d.gem += Get_Gem;
      if (fx) fx->SystemMessage_Gem("+500");
      break;
    case 3:
      Get_Gold = 50000;
      d.gold += Get_Gold;
      if (fx) fx->SystemMessage_Gold("+50000");
      break;
    case 4: chest(3, 2); break;
    case 5:
      Get_Gold = 100000;
      d.gold += Get_Gold;
      if (fx) fx->SystemMessage_Gold("+100000");
      break;
    case 6: chest(4, 1); break;
    default: break;
  }
  // Saved once after the switch and before the message, so check-in objects redraw from a record
  // that already holds the prize.
  dm->SaveData();
  SendToScene(kSetUI_CheckIn);
  if (fx) fx->AudioPlay_Success(0);
}

// Changes the record in memory only; the caller must save, for example through Savedata_Lobby. The
// same holds for the gold, material and stat-point helpers below.
void Lobby_Thornwhisk::Plus_Gem(int amount, bool toast) {
  DataManager* dm = Dm();
  if (!dm) return;
  dm->gameData.gem += amount;
  if (toast)
    if (EffectManager* fx = Fx()) fx->SystemMessage_Gem("+" + std::to_string(amount));
}

void Lobby_Thornwhisk::Plus_Gold(int amount, bool toast) {
  DataManager* dm = Dm();
  if (!dm) return;
  dm->gameData.gold += amount;
  if (toast)
    if (EffectManager* fx = Fx()) fx->SystemMessage_Gold("+" + std::to_string(amount));
}

void Lobby_Thornwhisk::Plus_Material(int index, int amount, bool popup) {
  DataManager* dm = Dm();
  if (!dm) return;
  std::vector<int>& m = dm->gameData.material;
  // The negative test must come first, since a negative index cast to size_t would turn into a
  // huge number. A bad index is logged and grants nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= m.size()) {
    engine::Debug::LogError("Lobby_Thornwhisk: no material " + std::to_string(index));
    return;
  }
  m[static_cast<std::size_t>(index)] += amount;
  if (popup)
    if (EffectManager* fx = Fx()) fx->Make_Popup_Get_Material(index, amount);
}

void Lobby_Thornwhisk::Plus_Sp(int amount) {
  if (DataManager* dm = Dm()) dm->gameData.Now_Sp += amount;
}

void Lobby_Thornwhisk::Minus_Sp(int amount) {
  // Stops at zero: taking 5 from 3 leaves 0, not -2.
  if (DataManager* dm = Dm()) dm->gameData.Now_Sp = std::max(0, dm->gameData.Now_Sp - amount);
}

void Lobby_Thornwhisk::Set_Sp(int value) {
  if (DataManager* dm = Dm()) dm->gameData.Now_Sp = std::max(0, value);
}

void Lobby_Thornwhisk::SendToScene(std::string_view message) {
  // Copied first: a receiver may make or destroy objects.
  const std::vector<engine::GameObject*> all = engine::AllGameObjects();
  for (engine::GameObject* go : all)
    if (go && go->activeInHierarchy()) go->SendMessage(message);
}

const engine::MessageTable& Lobby_Thornwhisk::Messages() const {
  // Built once on first use. Other objects reach these methods by the text name, so renaming a
  // method means keeping its string or changing the senders too.
  static const engine::MessageTable t{
      {"SetUI_INFOR", &Lobby_Thornwhisk::SetUI_INFOR},
      {"Savedata_Lobby", &Lobby_Thornwhisk::Savedata_Lobby},
      {"Open_New_Lv", &Lobby_Thornwhisk::Open_New_Lv},
      {"tomagicshop", &Lobby_Thornwhisk::tomagicshop},
      {"Get_Day_7", &Lobby_Thornwhisk::Get_Day_7},
  };
  return t;
}
