/*
 * Runs the selection screen from a set of page indexes that are changed first and drawn
 * afterwards. Awake works out which difficulties are open, then reads the stored stage and
 * difficulty, then draws. The paging handlers check UiActive, change an index, call SetUI, which
 * clamps the indexes and shows the matching objects, and play a sound. A battle start checks the
 * bag, writes the mode, stage and difficulty preferences and loads the next scene. A sweep fights
 * no battle: it uses a ticket, adds the drops to the record, then saves and redraws through
 * SaveData_SelectMap.
 */
#include "lobby/MapSelect_UnlockManager.h"
#include "lobby/SelectMap_New.h"

#include <algorithm>
#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "core/SceneNames.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "core/IGameServices.h"
#include "rules/DataBaseScript.h"

// Indexed by difficulty in step with kTextDifficulty; Select_Script colours its own label from it
// too.
const std::array<engine::Color, SelectMap_New::kDifficulties> SelectMap_New::kColourDifficulty{
    engine::Color{0.3f, 1.0f, 0.3f, 1.0f}, engine::Color{1.0f, 0.92f, 0.2f, 1.0f},
    engine::Color{1.0f, 0.3f, 0.3f, 1.0f}, engine::Color{0.3f, 1.0f, 1.0f, 1.0f},
    engine::Color{1.0f, 0.35f, 1.0f, 1.0f}};

namespace {

constexpr engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// Null while no EffectManager exists; the helpers below then skip their sound or message and the
// handler carries on.
EffectManager* Fx() { return EffectManager::instance.get(); }
void Click() {
  if (EffectManager* fx = Fx()) fx->AudioPlay(0);
}
void Tab() {
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

// Only entry `index` of the list shown.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
  for (std::size_t i = 0; i < list.size(); ++i) engine::SetActive(list[i], static_cast<int>(i) == index);
}

// Only entry `index` shown, and shown afresh when it already was: its cells redraw on enable,
// so the castles and stages in view follow a newly chosen difficulty.
void ShowOnlyAfresh(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
  ShowOnly(list, index);
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  // A page under a hidden parent is left alone: it has no cells in view, and they are enabled when
  // the parent is shown.
  if (engine::GameObject* g = list[static_cast<std::size_t>(index)].get(); g && g->activeInHierarchy()) {
    g->SetActive(false);
    g->SetActive(true);
  }
}

// Gives 0 for an empty list, so the bounds Inside hands to std::clamp stay in order (an upper
// bound of -1 would be undefined behaviour).
int LastIndex(const std::vector<engine::Ref<engine::GameObject>>& list) {
  return std::max(0, static_cast<int>(list.size()) - 1);
}

// A page index kept inside its list.
int Inside(int index, const std::vector<engine::Ref<engine::GameObject>>& list) {
  return std::clamp(index, 0, LastIndex(list));
}

void BagFullToast() {
  if (EffectManager* fx = Fx()) fx->SystemMessage(DataBaseScript::Text(EffectManager::kTextInvenFull), 2);
}

// The record and the countdowns stored together.
void SaveWithTimers() {
  // DataStream_PFB is preferred because its save covers the countdowns as well; DataManager stores
  // the record only when there is no stream. With neither, nothing is saved.
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) {
    s->Save_Data_Time_With_Save();
    return;
  }
  if (DataManager* dm = Singleton<DataManager>::Instance()) dm->SaveData();
}

// Stops at both ends instead of wrapping: from page 0 a step of -1 stays on 0.
void PagesOfDungeon(int& page, int delta, const std::vector<engine::Ref<engine::GameObject>>& list) {
  page = Inside(page + delta, list);
}

}  // namespace

// The gate the handlers ask before acting. With no State_Main there is nothing to lock the screen,
// so it counts as active.
bool SelectMap_New::UiActive() {
  State_Main* s = State_Main::instance.get();
  return !s || s->UI_ACTIVE;
}

int SelectMap_New::BestStage(const GameData& d, int difficulty) {
  switch (difficulty) {
    case 0: return d.Maxstageclear;
    case 1: return d.Maxstageclear_normal;
    case 2: return d.Maxstageclear_hard;
    case 3: return d.Maxstageclear_hell;
    case 4: return d.Maxstageclear_firehell;
    default: return 0;
  }
}

// Stages count from 1, hence the -1 before dividing: 10 gives map 0, 11 gives 10 / 10 = 1, 140
// gives 139 / 10 = 13. Zero or less falls on map 0, and everything above 140 on map 14.
int SelectMap_New::MapOfStage(int stage) {
  if (stage <= 10) return 0;
  if (stage > 140) return kMaps - 1;
  return (stage - 1) / 10;
}

// Stage 50 is still page 0 and 51 starts page 1; anything above 100, even past 150, stays on page
// 2.
int SelectMap_New::WorldPageOfStage(int stage) {
  if (stage <= 50) return 0;
  if (stage <= 100) return 1;
  return 2;
}

// The order matters. CheckStageSet indexes Clear_Stage_On, which SetUI_Lock_Stage fills, and it
// replaces the world page zeroed here. SetUI then clamps that page before CheckRLBtn derives the
// arrows from it.
void SelectMap_New::Awake() {
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
  instance = this;
  Map_Inven_State = 0;
  Map_W_Inven_State = 0;
  Map_W_In = 0;
  Map_BR_State = 0;
  SetUI_Lock_Stage();
  CheckStageSet();
  SetDif();
  SetUI();
  CheckRLBtn();
  SetUI_Start_Once();
  SetUI_Pass();
}

void SelectMap_New::OnDestroy() {
  // Clears the shared reference only if it still points here, so a newer screen that has already
  // registered itself is not dropped.
  if (instance.get() == this) instance.reset();
}

// ---- redraws ----

void SelectMap_New::SetUI_Lock_Stage() {
  const GameData& d = DataBaseScript::Record();
  // assign sets both size and contents, so the indexing below holds whatever length the lists had
  // before.
  Clear_Stage.assign(kDifficulties, 0);
  Clear_Stage_On.assign(kDifficulties, false);
  for (int i = 0; i < kDifficulties; ++i) Clear_Stage[i] = BestStage(d, i);
  Clear_Stage_On[0] = true;
  // Each difficulty depends only on the best stage of the one before it: 149 at difficulty 0 keeps
  // difficulty 1 locked, 150 opens it. Difficulty 0 is open from the start, and the loop ends
  // early because the last one has no successor.
  for (int i = 0; i + 1 < kDifficulties; ++i) Clear_Stage_On[i + 1] = Clear_Stage[i] >= kOpenNextDifficulty;
  for (int i = 0; i < kDifficulties; ++i) {
    // The lock icon and the button are set as opposites. The widget lists may be shorter than
    // kDifficulties, so each is checked separately.
    const bool open = Clear_Stage_On[i];
    if (static_cast<std::size_t>(i) < Lock_Btn_Dif.size()) engine::SetActive(Lock_Btn_Dif[i], !open);
    if (static_cast<std::size_t>(i) < Lock_Collider_Dif.size())
      if (engine::UIButton* b = Lock_Collider_Dif[i].get()) b->SetIsEnabled(open);
  }
}

// Restores the position from the preferences of the last start. Needs Clear_Stage_On to be filled
// already.
void SelectMap_New::CheckStageSet() {
  int s = engine::PlayerPrefs::GetInt(kPrefStage, 0);
  const int d = engine::PlayerPrefs::GetInt(kPrefDifficult, 0);
  // A difficulty out of range or since locked (a cloud load, say) starts again at stage 1.
  if (d < 0 || d >= kDifficulties || !Clear_Stage_On[d]) {
    // Only a number outside the range is logged; a difficulty that is merely locked is reset
    // silently.
    if (d < 0 || d >= kDifficulties)
      engine::Debug::LogError("SelectMap_New: \"DIFFICULT\" " + std::to_string(d) +
                              " is no difficulty; stage 1 at difficulty 0");
    // Changes the local value only; the stored preferences stay as they are until a stage is
    // started.
    s = 1;
    Difficult_Int = 0;
  } else {
    // Overwrites the static value on each opening, so a difficulty that was picked but never
    // started does not survive a return to the screen.
    Difficult_Int = d;
  }
  MAPNUM = MapOfStage(s);
  Map_W_Inven_State = WorldPageOfStage(s);
}

void SelectMap_New::SetDif() {
  // Difficult_Int is static and public, so it is brought back into range before it indexes the
  // text and colour arrays.
  if (Difficult_Int < 0 || Difficult_Int >= kDifficulties) Difficult_Int = 0;
  for (std::size_t i = 0; i < Sprite_Dif.size(); ++i)
    if (engine::UISprite* s = Sprite_Dif[i].get())
      s->color = static_cast<int>(i) == Difficult_Int ? kYellow : engine::Color::white;
  if (engine::UILabel* l = Label_Dif.get()) {
    l->SetText(DataBaseScript::Text(kTextDifficulty[Difficult_Int]));
    l->color = kColourDifficulty[Difficult_Int];
  }
}

// Redraws all pages from the indexes, and is the one place that corrects them: handlers may store
// an unchecked page and rely on the clamping here. It does not touch the world arrows, which
// belong to CheckRLBtn.
void SelectMap_New::SetUI() {
  // The panels are switched before the pages because ShowOnlyAfresh looks at whether a page is
  // active in its hierarchy. An unknown state leaves the panels as they were.
  switch (Map_Inven_State) {
    case 0:
      engine::SetActive(UI_NORMAL, true);
      engine::SetActive(UI_SELECTED, false);
      engine::SetActive(UI_BAG, false);
      break;
    case 1:
      engine::SetActive(UI_NORMAL, false);
      engine::SetActive(UI_SELECTED, true);
      engine::SetActive(UI_BAG, false);
      break;
    case 2:
      engine::SetActive(UI_NORMAL, false);
      engine::SetActive(UI_SELECTED, false);
      engine::SetActive(UI_BAG, true);
      break;
    default: break;
  }
  Map_W_Inven_State = Inside(Map_W_Inven_State, UI_W_MAP);
  Map_W_In = Inside(Map_W_In, UI_W_IN);
  ShowOnlyAfresh(UI_W_MAP, Map_W_Inven_State);
  ShowOnlyAfresh(UI_W_IN, Map_W_In);
  if (engine::UILabel* l = Label_Numb_Now.get())
    l->SetText("(" + std::to_string(Map_W_Inven_State + 1) + "/" + std::to_string(UI_W_MAP.size()) + ")");
  State_Inven_Maps = Inside(State_Inven_Maps, UI_Inven_Maps);
  Map_IN_Inven_State = Inside(Map_IN_Inven_State, UI_IN_STAGE);
  ShowOnly(UI_Inven_Maps, State_Inven_Maps);
  ShowOnly(UI_IN_STAGE, Map_IN_Inven_State);

  // page is a reference to the member, so the clamped value is written back and not lost with this
  // local table.
  struct Dungeon {
    int& page;
    const std::vector<engine::Ref<engine::GameObject>>& pages;
    const engine::Ref<engine::GameObject>& left;
    const engine::Ref<engine::GameObject>& right;
  };
  const Dungeon dungeons[] = {{Map_BR_State, UI_INVEN_BOSSRAID, BTN_LEFT_BR, BTN_RIGHT_BR},
                              {Map_GOLEM_State, UI_INVEN_GOLEM, BTN_LEFT_GOLEM, BTN_RIGHT_GOLEM},
                              {Map_M3_State, UI_INVEN_M3, BTN_LEFT_M3, BTN_RIGHT_M3}};
  for (const Dungeon& g : dungeons) {
    g.page = Inside(g.page, g.pages);
    ShowOnly(g.pages, g.page);
    // Left is hidden on the first page and right on the last, so a list with one page or none
    // shows neither arrow.
    engine::SetActive(g.left, g.page > 0);
    engine::SetActive(g.right, g.page < LastIndex(g.pages));
  }
}

// Must follow SetUI, which clamps Map_W_Inven_State. With three pages, page 0 shows only the right
// arrow, page 1 both and page 2 only the left.
void SelectMap_New::CheckRLBtn() {
  engine::SetActive(BTN_LEFT, Map_W_Inven_State > 0);
  engine::SetActive(BTN_RIGHT, Map_W_Inven_State < LastIndex(UI_W_MAP));
}

void SelectMap_New::SetUI_Start_Once() {
  engine::UILabel* l = Label_Ticket_M3.get();
  const DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance();
  if (!l || !dungeon) return;
  l->SetText(std::to_string(dungeon->Get_Now_Ticket(BattleMode::DeathKnight)) + " / " +
             std::to_string(dungeon->Get_Max_Ticket(BattleMode::DeathKnight)));
}

// Prepares the sweep buttons and the stage each one sweeps; gostage_mode_pass later reads that
// stage from Now_Pass_Stage, so this has to run again whenever progress or tickets change.
void SelectMap_New::SetUI_Pass() {
  const DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance();
  if (!dungeon) return;
  if (Now_Pass_Stage.size() < ON_BTN_PASS.size()) Now_Pass_Stage.resize(ON_BTN_PASS.size(), 0);
  for (int m = 1; m < static_cast<int>(ON_BTN_PASS.size()); ++m) {
    const int best = dungeon->Get_Max_Cleared_Stage(m);
    const int max = dungeon->Get_Max_Stage(m);
    // The best cleared stage, held between 1 and the mode's maximum: with a maximum of 10, a best
    // of 12 gives 10. A best of 0 gives 1, but the button is hidden below in that case.
    int stage = best;
    if (best <= 0) stage = 1;
    if (best > max) stage = max;
    Now_Pass_Stage[m] = stage;
    if (static_cast<std::size_t>(m) < Label_Btn_Pass_Stage.size())
      if (engine::UILabel* l = Label_Btn_Pass_Stage[m].get())
        l->SetText(DataBaseScript::Text(kTextSweep) + " " + std::to_string(stage));
    // Having no ticket only fades the button to half opacity; visibility depends on a cleared
    // stage alone.
    if (static_cast<std::size_t>(m) < Sprite_Btn_Pass_Stage.size())
      if (engine::UISprite* s = Sprite_Btn_Pass_Stage[m].get())
        s->color.a = dungeon->Get_Now_Ticket(m) > 0 ? 1.0f : 0.5f;
    engine::SetActive(ON_BTN_PASS[m], best > 0);
  }
}

// Call this after the record has changed. It stores first, then refreshes what depends on tickets
// and progress, and last tells the Script_Redon object to check again.
void SelectMap_New::SaveData_SelectMap() {
  SaveWithTimers();
  SetUI_Pass();
  SetUI();
  SetUI_Start_Once();
  if (engine::GameObject* redon = Script_Redon.get()) redon->SendMessage(MapSelect_UnlockManager::kMsgCheck_Red_Icon);
}

// ---- handlers ----

void SelectMap_New::SetDifficult(int difficulty) {
  if (!UiActive()) return;
  if (difficulty < 0 || difficulty >= kDifficulties) return;
  // The choice lives in memory until gostage writes it to the preferences. SetUI is needed as well
  // as SetDif, because it re-enables the visible cells and so makes them redraw.
  Difficult_Int = difficulty;
  SetDif();
  SetUI();
  Click();
}

// map is not checked here, since SetUI clamps it to UI_W_IN. The inner page goes back to 0 so that
// a dungeon list opened earlier does not stay in view.
void SelectMap_New::toselectmap(int map) {
  if (!UiActive()) return;
  Map_IN_Inven_State = 0;
  Map_W_In = map;
  Map_Inven_State = 1;
  SetUI();
  Click();
}

void SelectMap_New::toselectmap_mode(int mode) {
  if (!UiActive()) return;
  Map_IN_Inven_State = mode;
  Map_Inven_State = 1;
  SetUI();
  Click();
}

void SelectMap_New::totap_maps(int tab) {
  if (!UiActive()) return;
  State_Inven_Maps = tab;
  SetUI();
  Tab();
}

// Leaves the world page untouched, so the player returns to the page the map was opened from.
void SelectMap_New::closetoselectmap() {
  if (!UiActive()) return;
  Map_IN_Inven_State = 0;
  Map_Inven_State = 0;
  SetUI();
  Click();
}

void SelectMap_New::open_bag() {
  if (!UiActive()) return;
  Map_Inven_State = 2;
  SetUI();
  Tab();
}

void SelectMap_New::toright_w() {
  if (!UiActive()) return;
  Map_W_Inven_State = Inside(Map_W_Inven_State + 1, UI_W_MAP);
  SetUI();
  // SetUI leaves the world arrows alone, so they are refreshed separately after the page has
  // moved.
  CheckRLBtn();
  Click();
}

void SelectMap_New::toleft_w() {
  if (!UiActive()) return;
  Map_W_Inven_State = Inside(Map_W_Inven_State - 1, UI_W_MAP);
  SetUI();
  CheckRLBtn();
  Click();
}

// Generates the six dungeon arrow handlers, which differ only in page member, list and direction.
// They need no CheckRLBtn, as SetUI sets the dungeon arrows itself.
#define KORV_DUNGEON_ARROW(NAME, PAGE, LIST, DELTA) \
  void SelectMap_New::NAME() {                      \
    if (!UiActive()) return;                        \
    PagesOfDungeon(PAGE, DELTA, LIST);              \
    SetUI();                                        \
    Tab();                                          \
  }
KORV_DUNGEON_ARROW(toright_br, Map_BR_State, UI_INVEN_BOSSRAID, 1)
KORV_DUNGEON_ARROW(toleft_br, Map_BR_State, UI_INVEN_BOSSRAID, -1)
KORV_DUNGEON_ARROW(toright_golem, Map_GOLEM_State, UI_INVEN_GOLEM, 1)
KORV_DUNGEON_ARROW(toleft_golem, Map_GOLEM_State, UI_INVEN_GOLEM, -1)
KORV_DUNGEON_ARROW(toright_m3, Map_M3_State, UI_INVEN_M3, 1)
KORV_DUNGEON_ARROW(toleft_m3, Map_M3_State, UI_INVEN_M3, -1)
#undef KORV_DUNGEON_ARROW

void SelectMap_New::gostage(int stage) {
  if (!UiActive()) return;
  // Checked before anything is written, so a refused start leaves the preferences of the previous
  // one intact.
  if (!DataBaseScript::InstanceOrDefault().Check_Inven_Possible(DataBaseScript::Record())) {
    BagFullToast();
    return;
  }
  Click();
  engine::PlayerPrefs::SetInt(kPrefMode, BattleMode::Normal);
  engine::PlayerPrefs::SetInt(kPrefStage, stage);
  engine::PlayerPrefs::SetInt(kPrefDifficult, Difficult_Int);
  // Saving comes after the preferences and before the scene change, while this screen is still
  // running.
  SaveWithTimers();
  engine::SceneManager::LoadScene(scene_names::kLoadingToGame);
}

// Shared start of the three dungeon modes. A mode that cannot be entered is refused without a
// message, a full bag with one.
void SelectMap_New::StartDungeon(int mode, int stage) {
  if (!UiActive()) return;
  const DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance();
  if (!dungeon || !dungeon->Can_Go_Dungeon(mode)) return;
  if (!DataBaseScript::InstanceOrDefault().Check_Inven_Possible(DataBaseScript::Record())) {
    BagFullToast();
    return;
  }
  Tab();
  engine::PlayerPrefs::SetInt(kPrefMode, mode);
  engine::PlayerPrefs::SetInt(kPrefStage, stage);
  // Dungeons hand over difficulty 0 whatever is selected; Difficult_Int itself is not changed.
  engine::PlayerPrefs::SetInt(kPrefDifficult, 0);
  // The ticket is spent at the clear, so nothing is stored here.
  engine::SceneManager::LoadScene(scene_names::kLoadingToGame);
}

void SelectMap_New::gostage_boss(int stage) { StartDungeon(BattleMode::BossRaid, stage); }
void SelectMap_New::gostage_m2(int stage) { StartDungeon(BattleMode::Golem, stage); }
void SelectMap_New::gostage_m3(int stage) { StartDungeon(BattleMode::DeathKnight, stage); }

// Grants a dungeon's drops without a battle. All refusals come before the ticket is used, and one
// save at the end stores the ticket and the rewards together.
void SelectMap_New::gostage_mode_pass(int m) {
  if (!UiActive()) return;
  if (m < BattleMode::BossRaid || m > BattleMode::DeathKnight) return;
  const DB_Dungeon_Manager* dungeon = DB_Dungeon_Manager::instance();
  if (!dungeon || !dungeon->Can_Go_Dungeon(m)) return;
  const DataBaseScript& rules = DataBaseScript::InstanceOrDefault();
  GameData& d = DataBaseScript::Record();
  if (!rules.Check_Inven_Possible(d)) {
    BagFullToast();
    return;
  }
  if (Now_Pass_Stage.size() <= static_cast<std::size_t>(m)) Now_Pass_Stage.resize(m + 1, 0);
  // The inner max keeps the clamp bounds in order if the mode reports no stages; an unset entry of
  // 0 becomes stage 1.
  const int stage = std::clamp(Now_Pass_Stage[m], 1, std::max(1, dungeon->Get_Max_Stage(m)));
  dungeon->toUse_Ticket(d, m);
  const std::vector<int> r = dungeon->Get_Drop_Item_Pass(d, m, stage);
  // The drops come by position: weapon, mode currency, material 0, gold. Missing entries count as
  // 0. For Golem, {0, 5, 20, 300} adds no weapon, 5 b_coin, 20 of material 0 and 300 gold.
  const int weapon = r.size() > 0 ? r[0] : 0;
  const int a = r.size() > 1 ? r[1] : 0, b = r.size() > 2 ? r[2] : 0, c = r.size() > 3 ? r[3] : 0;
  if (weapon >= 1) {
    const int slot = rules.CheckArray_Weapon(d);
    if (slot >= 0 && static_cast<std::size_t>(slot) < d.WeaponHave.size()) {
      d.WeaponHave[slot] = weapon;
      if (DataManager* dm = Singleton<DataManager>::Instance()) dm->Get_Weapon_Book_On_Redon_by_Index(weapon);
    }
  }
  d.gold += c;
  if (!d.material.empty()) d.material[0] += b;
  EffectManager* fx = Fx();
  // Only the mode currency differs: DeathKnight pays into material 32, the other two into b_coin.
  if (m == BattleMode::DeathKnight) {
    if (d.material.size() > 32) d.material[32] += a;
    if (fx) fx->Make_Popup_Get_Item_3_Wp_Item1_Item2_m32(weapon, a, b, c);
  } else {
    d.b_coin += a;
    if (fx) fx->Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(weapon, a, b, c);
  }
  SaveData_SelectMap();
  if (fx) fx->AudioPlay_Success(0);
}

void SelectMap_New::toweapon() {
  if (!UiActive()) return;
  Tab();
  engine::SceneManager::LoadScene(scene_names::kWeapon);
}

void SelectMap_New::torank() {
  GameServices().ShowRanks();
  Tab();
}

const engine::MessageTable& SelectMap_New::Messages() const {
  // Static because a reference is returned; the table is built on the first call and shared after
  // that.
  static const engine::MessageTable t{
      {"SetDifficult", &SelectMap_New::SetDifficult},
      {"toselectmap", &SelectMap_New::toselectmap},
      {"toselectmap_mode", &SelectMap_New::toselectmap_mode},
      {"totap_maps", &SelectMap_New::totap_maps},
      {"closetoselectmap", &SelectMap_New::closetoselectmap},
      {"open_bag", &SelectMap_New::open_bag},
      {"toright_w", &SelectMap_New::toright_w},
      {"toleft_w", &SelectMap_New::toleft_w},
      {"toright_br", &SelectMap_New::toright_br},
      {"toleft_br", &SelectMap_New::toleft_br},
      {"toright_golem", &SelectMap_New::toright_golem},
      {"toleft_golem", &SelectMap_New::toleft_golem},
      {"toright_m3", &SelectMap_New::toright_m3},
      {"toleft_m3", &SelectMap_New::toleft_m3},
      {"gostage", &SelectMap_New::gostage},
      {"gostage_boss", &SelectMap_New::gostage_boss},
      {"gostage_m2", &SelectMap_New::gostage_m2},
      {"gostage_m3", &SelectMap_New::gostage_m3},
      {"gostage_mode_pass", &SelectMap_New::gostage_mode_pass},
      {"toweapon", &SelectMap_New::toweapon},
      {"torank", &SelectMap_New::torank},
  };
  return t;
}
