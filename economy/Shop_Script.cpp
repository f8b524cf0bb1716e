/*
 * Runs the shop screen on top of the saved record. Start takes the opening pages from the
 * preferences, a tab press stores a checked index and redraws, and Update drives the countdown
 * labels, the busy overlay and the back key. An offer changes the record, saves it and then
 * redraws, so the buttons follow what the record holds. The static grants need just the record and
 * refresh the screen if one is open. A product's count in INAPP later decides what shows as bought
 * and which goal packs pay.
 */
#include "economy/Shop_Script.h"

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "core/IAds.h"
#include "core/Main_Vip.h"
#include "core/SceneNames.h"
#include "core/State_Main.h"
#include "core/IShopServices.h"
#include "economy/Shop_Red_On.h"
#include "economy/Shop_Tint.h"
#include "economy/Weapon_Draw.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"

namespace {

constexpr engine::Color kTabGrey{0.45f, 0.45f, 0.48f, 1.0f};
constexpr int kTextShortOfGems = 160;
constexpr int kFreeGems = 5;
constexpr int kTextNoStore = 2438;
constexpr float kResetSeconds = 20.0f;
// 0001-01-01 to 2000-01-01 in 100 ns ticks: earlier stamps are no valid time.
constexpr std::int64_t kTicksYear2000 = 630822816000000000LL;

EffectManager* Fx() { return EffectManager::instance.get(); }
void Sound(int n) {
  if (EffectManager* fx = Fx()) fx->AudioPlay(n);
}
void GoldToast(const std::string& t) {
  if (EffectManager* fx = Fx()) fx->SystemMessage_Gold(t);
}
void GemToast(const std::string& t) {
  if (EffectManager* fx = Fx()) fx->SystemMessage_Gem(t);
}
std::string Grouped(double n) { return DataBaseScript::InstanceOrDefault().Get_String_Number_Gold(n); }

// Without a State_Main the interface counts as active, so the buttons still work.
bool UiActive() {
  State_Main* s = State_Main::instance.get();
  return !s || s->UI_ACTIVE;
}

// The pointer leads into the live record, so a write through it is the change itself. It is null
// when there is no DataManager, and callers return early on that.
GameData* Record() {
  DataManager* dm = DataManager::Instance();
  return dm ? &dm->gameData : nullptr;
}

// A page index from the hand-off or a tab, kept to a page the list holds.
int ClampPage(int page, const Shop_Script::Objects& pages, std::string_view what) {
  const int n = static_cast<int>(pages.size());
  // The page must be in the list and its object must be set. With 3 pages, 2 passes, while -1 and
  // 3 fall back to 0.
  if (page >= 0 && page < n && pages[static_cast<std::size_t>(page)]) return page;
  // An empty list gives 0 without a log entry, since no index could be right for it.
  if (n > 0)
    engine::Debug::LogError("Shop: no " + std::string(what) + " page " + std::to_string(page) + "; page 0 shown");
  return 0;
}

void ShowTabs(const Shop_Script::Objects& pages, const Shop_Script::Sprites& tabs, int chosen) {
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  // Pages and tabs are first reset and then one of each is picked out, so the page shown before
  // needs no tracking.
  for (const auto& p : pages) engine::SetActive(p, false);
  for (const auto& t : tabs) Shop_Tint(t, kTabGrey);
  const auto i = static_cast<std::size_t>(chosen);
  // Tabs and pages are checked apart, as the two lists may differ in length.
  if (i < tabs.size()) Shop_Tint(tabs[i], db.Get_Color_Orange_New());
  if (i < pages.size()) engine::SetActive(pages[i], true);
}

void ShowPair(const engine::Ref<engine::GameObject>& ready, const engine::Ref<engine::GameObject>& spent, bool on) {
  engine::SetActive(ready, on);
  engine::SetActive(spent, !on);
}

bool SlotReady(int slot) { return DataStream_PFB::SlotReady(slot); }

void StartSlot(int slot) {
  DataStream_PFB::StartSlot(slot, true);
}

void RedDots() {
  if (Shop_Red_On* r = Shop_Red_On::instance.get()) r->Check_Red_On();
}

// An index outside the list is skipped, so the list never grows here.
void Own(std::vector<bool>& have, int i, const char* what) {
  if (numeric::InRange(have, i, what)) have[static_cast<std::size_t>(i)] = true;
}

struct CostumeSet {
  int skin, wing, helmet, shield;
};

// Marks the four pieces as owned and also puts them on, replacing what was worn.
void Dress(GameData& d, const CostumeSet& c) {
  Own(d.SkinHave, c.skin, "SkinHave");
  Own(d.WingHave, c.wing, "WingHave");
  Own(d.HelmetHave, c.helmet, "HelmetHave");
  Own(d.ShieldHave, c.shield, "ShieldHave");
  d.Equiped_Character = c.skin;
  d.Equiped_Wing = c.wing;
  d.Equiped_Helmet = c.helmet;
  d.Equiped_Shield = c.shield;
}

void AddChests(GameData& d, int star, int count) {
  // Chests are stored in the material list; the star count is turned into an index there.
  const int i = DataBaseScript::InstanceOrDefault().Get_Chest_Index_by_Star(star);
  if (numeric::InRange(d.material, i, "material (chest)")) d.material[static_cast<std::size_t>(i)] += count;
}

void AddMaterial(GameData& d, int i, int count) {
  if (numeric::InRange(d.material, i, "material")) d.material[static_cast<std::size_t>(i)] += count;
}

// What one goal-pack step gives besides gold and gems.
struct GoalStep {
  int gold, gems;
  // A plain function pointer, so the lambdas in the tables below can capture nothing and must
  // reach the record through their argument.
  void (*goods)(GameData&);
};

// The row is the step, counted from 0: step 1 pays 10000 gold, 500 gems and 100 Sliver_Key.
constexpr GoalStep kPack1[Shop_Script::kGoalSteps] = {
    {2000, 250, [](GameData& d) { AddChests(d, 3, 2); }},
    {10000, 500, [](GameData& d) { d.Sliver_Key += 100; }},
    {50000, 750, [](GameData& d) { AddChests(d, 4, 1); }},
    {200000, 1000, [](GameData& d) { d.Gold_Key += 20; }},
};
constexpr GoalStep kPack2[Shop_Script::kGoalSteps] = {
    {5000, 500, [](GameData& d) { AddMaterial(d, 74, 100); }},
    {20000, 1000, [](GameData& d) { d.Gold_Key += 100; }},
    {100000, 1500, [](GameData& d) { d.Rare_Book += 120; }},
    {500000, 2000, [](GameData& d) { AddChests(d, 5, 1); }},
};

}  // namespace

// ---- lifecycle ----

void Shop_Script::Awake() {
  instance = this;
  // Lets code that knows only IShopVideoRedraw reach RedrawVideoButtons on this screen. OnDestroy
  // takes it out again.
  redraw_ = engine::Service<IShopVideoRedraw>::Install(*this);
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  for (int i = 0; i < 4; ++i) {
    const std::vector<int> pack = db.GetData_Goldpack(i);
    // A row holds the price first and the gold second. A short row gives 0 for what it lacks
    // instead of reading past its end.
    Goldpack_Price[static_cast<std::size_t>(i)] = pack.size() > 0 ? pack[0] : 0;
    Goldpack_Gold[static_cast<std::size_t>(i)] = pack.size() > 1 ? pack[1] : 0;
  }
  // Fills the four steps in use; the arrays have room for five, and the last entry stays 0.
  for (int i = 0; i < kGoalSteps; ++i) {
    GOAL_LV[static_cast<std::size_t>(i)] = db.Get_GoalPack_Lv(i);
    GOAL_LV_2[static_cast<std::size_t>(i)] = db.Get_GoalPack2_Lv(i);
  }
}

void Shop_Script::Start() {
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
  // The stored page was written by other screens and may not fit this shop's lists, so it is
  // checked before it is used as an index.
  State_All = ClampPage(engine::PlayerPrefs::GetInt(kPrefShopAll, 0), UI_ALL, "section");
  Shop_State = ClampPage(engine::PlayerPrefs::GetInt(kPrefShop, 0), UI_SHOP, "gem-shop");
  State_1_DrawShop = ClampPage(engine::PlayerPrefs::GetInt(kPrefUpgrade, 0), UI_1_DRAWSHOP, "draw-shop");
  // The gift page has no preference of its own and starts from the field's value.
  State_2_Gift = ClampPage(State_2_Gift, UI_2_GIFT, "gift");
  SetUI_Inven();
  SetUI_Shop();
}

void Shop_Script::OnDestroy() {
  // Removed before the object goes, so a countdown that ends later does not call into a destroyed
  // screen.
  redraw_.Remove();
  if (instance.get() == this) instance = nullptr;
}

void Shop_Script::Update() {
  SetUI_Stream();
  Update_Stream();
  Update_Check_BackBtn();
}

// Closes the busy overlay by itself if toLoading_End has not been called in time. With the default
// Loading_Exit_Time that is after 10 seconds.
void Shop_Script::Update_Stream() {
  if (!Bool_Loading) return;
  Loading_Exit_Time_Stream -= engine::Time::deltaTime;
  if (Loading_Exit_Time_Stream > 0.0f) return;
  Bool_Loading = false;
  State_On = 0;
  SetUI_Inven();
}

void Shop_Script::Update_Check_BackBtn() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) tolobby();
}

void Shop_Script::tolobby() {
  // State_On is 1 while the busy overlay is up, so neither the button nor the back key can leave
  // the shop until it closes.
  if (!UiActive() || State_On != 0) return;
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
  // The countdowns are saved before the scene change is asked for.
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Save_Data_Time();
  engine::SceneManager::LoadScene(scene_names::kLobby);
}

// ---- tabs ----

void Shop_Script::totap_all(int section) {
  if (!UiActive()) return;
  // The section comes from a button's message, so it gets the same check as a stored one.
  State_All = ClampPage(section, UI_ALL, "section");
  SetUI_Inven();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Shop_Script::SelectBtn(int page) {
  if (!UiActive()) return;
  Shop_State = ClampPage(page, UI_SHOP, "gem-shop");
  SetUI_Inven();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Shop_Script::totap_1(int page) {
  if (!UiActive()) return;
  State_1_DrawShop = ClampPage(page, UI_1_DRAWSHOP, "draw-shop");
  SetUI_Inven();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

void Shop_Script::totap_2(int page) {
  if (!UiActive()) return;
  State_2_Gift = ClampPage(page, UI_2_GIFT, "gift");
  SetUI_Inven();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Click(0);
}

// Sets up all four tab groups, even those in hidden sections, so a section already shows its right
// page when it is opened.
void Shop_Script::SetUI_Inven() {
  for (const auto& o : UI_ON) engine::SetActive(o, false);
  if (State_On >= 0 && static_cast<std::size_t>(State_On) < UI_ON.size())
    engine::SetActive(UI_ON[static_cast<std::size_t>(State_On)], true);
  ShowTabs(UI_ALL, Sprite_Tap_All, State_All);
  ShowTabs(UI_SHOP, SPRITE_BTN, Shop_State);
  ShowTabs(UI_1_DRAWSHOP, Sprite_Tap_1_Drawshop, State_1_DrawShop);
  ShowTabs(UI_2_GIFT, Sprite_Tap_2_Gift, State_2_Gift);
}

// ---- redraws ----

void Shop_Script::SetUI_Shop() {
  const GameData* d = Record();
  if (!d) return;
  // Starts at 4 because products 0 to 3 are plain gem packs that can be bought again; the later
  // ones switch to a bought mark. The list index is the product number.
  for (std::size_t i = 4; i < BTN_INAPP_ONCE.size(); ++i) {
    const bool owned = numeric::At(d->INAPP, static_cast<int>(i), "INAPP") > 0;
    engine::SetActive(BTN_INAPP_ONCE[i], !owned);
    if (i < BTN_INAPP_ONCE_BUYED.size()) engine::SetActive(BTN_INAPP_ONCE_BUYED[i], owned);
  }
  Check_GoalPack_UI();
  SetUI_Video();
  Check_Goldpack();
  RedDots();
}

void Shop_Script::Check_GoalPack_UI() {
  const GameData* d = Record();
  if (!d) return;
  struct Pack {
    const Objects& get;
    const Sprites& sprite;
    const Objects& end;
    const Objects& locked;
    const std::array<int, 5>& levels;
    const std::vector<bool>& claimed;
    // The product whose INAPP count tells that the pack is owned: 7 for the first pack, 12 for the
    // second. ClaimGoalStep uses the same two numbers, so change them together.
    int counter;
  };
  const Pack packs[] = {
      {BTN_GOALPACK_GET, SPRITE_BTN_GOALPACK_GET, BTN_GOALPACK_GET_END, BTN_GOALPACK_LOCKED, GOAL_LV, d->GOALPACK_END, 7},
      {BTN_GOALPACK2_GET, SPRITE_BTN_GOALPACK2_GET, BTN_GOALPACK2_GET_END, BTN_GOALPACK2_LOCKED, GOAL_LV_2,
       d->GOALPACK_2_END, 12}};
  for (const Pack& p : packs) {
    const bool owned = numeric::At(d->INAPP, p.counter, "INAPP") > 0;
    for (int i = 0; i < kGoalSteps; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const bool reached = d->playerLevel >= p.levels[k];
      // A flag list shorter than the steps reads as unclaimed.
      const bool claimed = k < p.claimed.size() && p.claimed[k];
      // One of the three objects fits each state: get for reached and unclaimed, end for reached
      // and claimed, locked for not reached. With a step level of 10, player level 10 counts as
      // reached.
      if (k < p.get.size()) engine::SetActive(p.get[k], reached && !claimed);
      if (k < p.end.size()) engine::SetActive(p.end[k], reached && claimed);
      if (k < p.locked.size()) engine::SetActive(p.locked[k], !reached);
      // A pack not owned is dimmed but keeps its buttons; the refusal itself is in ClaimGoalStep.
      if (k < p.sprite.size()) Shop_Alpha(p.sprite[k], owned ? 1.0f : 0.3f);
    }
  }
}

void Shop_Script::Check_Goldpack() {
  const GameData* d = Record();
  if (!d) return;
  for (std::size_t i = 0; i < Goldpack_Price.size(); ++i) {
    if (i < Label_Price_Gold_Pack.size()) engine::SetText(Label_Price_Gold_Pack[i], Grouped(Goldpack_Price[i]));
    if (i < Label_Get_Gold_Pack.size()) engine::SetText(Label_Get_Gold_Pack[i], "+" + Grouped(Goldpack_Gold[i]));
    // Dims the button without blocking it: at a price of 100, 99 gems draw it at half opacity, and
    // GetGold then refuses the press.
    if (i < Sprite_Btn_Buy_Goldpack.size()) Shop_Alpha(Sprite_Btn_Buy_Goldpack[i], d->gem >= Goldpack_Price[i] ? 1.0f : 0.5f);
  }
}

void Shop_Script::SetUI_Video() {
  ShowPair(BTN_VIDEO_GEM, BTN_VIDEO_GEM_END, SlotReady(StreamSlot::ShopGemVideo));
  ShowPair(BTN_VIDEO_FREEGEM, BTN_VIDEO_FREEGEM_END, SlotReady(StreamSlot::ShopFreeGems));
  ShowPair(BTN_VIDEO_FREEKEY, BTN_VIDEO_FREEKEY_END, SlotReady(StreamSlot::ShopFreeKeyVideo));
}

// Called when a countdown ends, so the buttons change without waiting for a purchase or a tab
// press.
void Shop_Script::RedrawVideoButtons() {
  SetUI_Video();
  // The draw panel's free draw, video draw and ticket run on the same countdowns.
  if (Weapon_Draw* w = Weapon_Draw::instance.get()) w->SetUI_Video();
  RedDots();
}

void Shop_Script::SetUI_Stream() {
  const struct {
    int slot;
    const engine::Ref<engine::UILabel>* label;
  } rows[] = {{StreamSlot::ShopGemVideo, &Label_VIDEO_GEM_Time},
              {StreamSlot::ShopFreeGems, &Label_VIDEO_FREEGEM_Time},
              {StreamSlot::ShopFreeKeyVideo, &Label_VIDEO_FREEKEY_Time}};
  // Runs every frame from Update. An empty text is not written, so the label keeps its last one.
  for (const auto& r : rows)
    if (const std::string left = DataStream_PFB::SlotTimeText(r.slot); !left.empty()) engine::SetText(*r.label, left);
}

// ---- offers ----

void Shop_Script::GetGold(int pack) {
  GameData* d = Record();
  if (!d) return;
  // Read from the rules again and not from the Goldpack arrays, so the charge does not depend on
  // what the labels were filled with.
  const std::vector<int> data = DataBaseScript::InstanceOrDefault().GetData_Goldpack(pack);
  const int price = data.size() > 0 ? data[0] : 0;
  const int gold = data.size() > 1 ? data[1] : 0;
  // Tested before anything changes, so a refusal leaves the record as it was. Gems equal to the
  // price are enough.
  if (d->gem < price) {
    Sound(2);
    if (EffectManager* fx = Fx()) fx->SystemMessage(DataBaseScript::Text(kTextShortOfGems), 2);
    return;
  }
  d->gem -= price;
  d->gold += gold;
  // Redraws the pack buttons too, which dims those the remaining gems no longer cover.
  SaveData_Shop();
  Sound(1);
  GoldToast("+" + std::to_string(gold));
}

void Shop_Script::ViewViedeo_gem() { Ads().Show_Video_Ads_Admob(RewardedAdType::Gem, 0); }
// No video here: the press pays the free reward at once, while the other two buttons only ask for
// a video.
void Shop_Script::ViewViedeo_free_gem() { view_end_free_gem(); }
void Shop_Script::ViewViedeo_free_key() { Ads().Show_Video_Ads_Admob(RewardedAdType::FreeKey, 0); }

void Shop_Script::view_end_gem() {
  GameData* d = Record();
  if (!d) return;
  d->gem += Get_Video_Gem;
  // Needs no null check: Record returned a pointer, so there is a DataManager.
  DataManager::Instance()->SaveData();
  Sound(1);
  GemToast("+" + std::to_string(Get_Video_Gem));
  // The slot is started before SetUI_Video, which reads its state. In the other order the button
  // would still be drawn as ready.
  StartSlot(StreamSlot::ShopGemVideo);
  SetUI_Video();
}

void Shop_Script::view_end_free_gem() {
  GameData* d = Record();
  if (!d) return;
  // Overwrites the header's starting value of 10, so the free reward pays 5 gems.
  Get_FreeGem = kFreeGems;
  // The level part grows by 50 a level: at level 10 it adds 500 to the random amount.
  Get_FreeGold = engine::Random::Range(100, 600) + 50 * d->playerLevel;
  d->gem += Get_FreeGem;
  d->gold += Get_FreeGold;
  DataManager::Instance()->SaveData();
  Sound(1);
  GoldToast("+" + std::to_string(Get_FreeGold));
  GemToast("+" + std::to_string(Get_FreeGem));
  StartSlot(StreamSlot::ShopFreeGems);
  SetUI_Video();
  RedDots();
}

void Shop_Script::view_end_free_key() {
  GameData* d = Record();
  if (!d) return;
  d->Gold_Key += 1;
  DataManager::Instance()->SaveData();
  Sound(1);
  if (EffectManager* fx = Fx()) fx->SystemMessage("GOLD KEY +1", 1);
  StartSlot(StreamSlot::ShopFreeKeyVideo);
  SetUI_Video();
  RedDots();
}

// Both packs share one claim routine; pack 0 is the first and pack 1 the second.
void Shop_Script::get_reward_goalpack(int step) { ClaimGoalStep(0, step); }
void Shop_Script::get_reward_goalpack2(int step) { ClaimGoalStep(1, step); }

void Shop_Script::ClaimGoalStep(int pack, int step) {
  GameData* d = Record();
  if (!d) return;
  // Without a purchase of the pack nothing is paid, and no sound or message follows.
  if (numeric::At(d->INAPP, pack == 0 ? 7 : 12, "INAPP") <= 0) return;
  // The display offers only reached, unclaimed steps; the claim holds to that itself, so a
  // stale button or a second press never pays twice.
  if (step < 0 || step >= kGoalSteps) {
    engine::Debug::LogError("Goal pack: no step " + std::to_string(step));
    return;
  }
  // A reference into the record, so setting a flag through it is what gets saved.
  std::vector<bool>& claimed = pack == 0 ? d->GOALPACK_END : d->GOALPACK_2_END;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int level = pack == 0 ? db.Get_GoalPack_Lv(step) : db.Get_GoalPack2_Lv(step);
  // A step that has no flag in the record is refused, because its payment could not be marked as
  // made.
  if (!numeric::InRange(claimed, step, "goal pack flags")) return;
  if (claimed[static_cast<std::size_t>(step)] || d->playerLevel < level) {
    engine::Debug::Log("Goal pack " + std::to_string(pack + 1) + ": step " + std::to_string(step) +
                       (d->playerLevel < level ? " not reached" : " already claimed"));
    Sound(2);
    return;
  }
  // Flag, goods, gold and gems all change before the one save in SaveData_Shop, so a saved record
  // holds the claim together with its reward. Keep any new reward above that call.
  claimed[static_cast<std::size_t>(step)] = true;
  // Step 3 of the second pack gives 500000 gold, 2000 gems and, through goods, one chest of star
  // 5.
  const GoalStep& s = (pack == 0 ? kPack1 : kPack2)[step];
  s.goods(*d);
  d->gold += s.gold;
  d->gem += s.gems;
  GoldToast("+" + Grouped(s.gold));
  GemToast("+" + Grouped(s.gems));
  SaveData_Shop();
  Sound(1);
}

void Shop_Script::toyoutube() {
  Sound(0);
  if (Main_Vip* v = Main_Vip::instance.get()) engine::Device::OpenUrl(v->URL_YOUTUBE);
}

void Shop_Script::tobuy_inapp(int product) {
  engine::Debug::Log("Shop: product " + std::to_string(product) + " is not sold in this build");
  Sound(2);
  if (EffectManager* fx = Fx()) fx->SystemMessage(DataBaseScript::Text(kTextNoStore), 2);
}

void Shop_Script::toLoading_Ing() {
  Bool_Loading = true;
  State_On = 1;
  // Refilled on each call, so a second call while the overlay is up starts the wait again.
  Loading_Exit_Time_Stream = Loading_Exit_Time;
  SetUI_Inven();
}

void Shop_Script::toLoading_End() {
  Bool_Loading = false;
  State_On = 0;
  SetUI_Inven();
}

// ---- the product grant ----

void Shop_Script::SaveData_Shop() {
  // Saves first and then redraws whichever of the two screens exist. It is static and goes through
  // the instance pointers, so grants work with the shop closed.
  if (DataManager* dm = DataManager::Instance()) dm->SaveData();
  if (Shop_Script* s = instance.get()) s->SetUI_Shop();
  if (Weapon_Draw* w = Weapon_Draw::instance.get()) w->SetUI_DrawBox();
}

// Changes the record in memory and shows the toast. It neither saves nor counts the purchase;
// BuySuccess does both, so a direct caller has to take care of them.
bool Shop_Script::GrantProduct(GameData& d, int n) {
  EffectManager* fx = Fx();
  auto buyToast = [fx] {
    if (fx) fx->MSG_BUY_SUCCESS();
  };
  auto gems = [&d](int g) {
    d.gem += g;
    GemToast("+" + Grouped(g));
  };
  switch (n) {
    case 0: gems(200); return true;
    case 1: gems(550); return true;
    case 2: gems(1200); return true;
    case 3: gems(6500); return true;
    case 4: buyToast(); return true;
    case 5:
      gems(2000);
      d.gold += 300000;
      GoldToast("+" + Grouped(300000));
      return true;
    case 6:
      d.gem += 10000;
      AddChests(d, 4, 3);
      AddMaterial(d, 74, 20);
      buyToast();
      return true;
    // Products 7 and 12 carry no goods. What they give is their INAPP count, raised in BuySuccess,
    // which opens the first and the second goal pack.
    case 7: buyToast(); return true;
    // The order is skin, wing, helmet, shield: here skin 13, wing 13, helmet 16 and shield 19.
    case 8: Dress(d, {13, 13, 16, 19}); buyToast(); return true;
    case 9: Dress(d, {1, 10, 18, 13}); buyToast(); return true;
    case 10:
      d.gem += 100;
      d.gold += 20000;
      AddChests(d, 3, 5);
      AddMaterial(d, 73, 20);
      buyToast();
      return true;
    case 11:
      d.gem += 20000;
      AddChests(d, 5, 2);
      AddMaterial(d, 75, 20);
      buyToast();
      return true;
    case 12: buyToast(); return true;
    default: return false;
  }
}

void Shop_Script::BuySuccess(int itemnum) {
  Shop_Script* shop = instance.get();
  GameData* d = Record();
  // The limit is the number of counters, not of products with goods: 13 to 19 pass, get nothing
  // from GrantProduct and are still counted.
  if (!d || itemnum < 0 || itemnum >= kCounters) {
    engine::Debug::LogError("BuySuccess: no product " + std::to_string(itemnum));
    // Nothing to wait for any more.
    if (shop) shop->toLoading_End();
    return;
  }
  GrantProduct(*d, itemnum);
  // Raised before SaveData_Shop, whose redraw reads INAPP to swap the offer for its bought mark.
  if (numeric::InRange(d->INAPP, itemnum, "INAPP")) d->INAPP[static_cast<std::size_t>(itemnum)] += 1;
  d->INAPP_BUY += 1;
  engine::Debug::Log("BuySuccess: product " + std::to_string(itemnum));
  SaveData_Shop();
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Change_SetTimeData_Research_data();
  Sound(1);
  // Closes the overlay on success as well, so it does not stay up until its time runs out.
  if (shop) shop->toLoading_End();
}

void Shop_Script::Plus_Gem(int n) {
  GameData* d = Record();
  if (!d) return;
  d->gem += n;
  GemToast("+" + Grouped(n));
  SaveData_Shop();
  Sound(1);
}

void Shop_Script::GetReward_Reset() {
  DataStream_PFB* s = DataStream_PFB::instance.get();
  // Without the countdown object the rest of the reset still goes ahead.
  if (s) {
    // No reward is ready at once: each countdown is left with 20 seconds to run and the ready
    // flags are cleared to match.
    s->Stream_Time.fill(kResetSeconds);
    s->Stream_On.fill(false);
    s->Time_Ticket_T.fill(kResetSeconds);
    s->Save_Data_Time();
  }
  SaveData_Shop();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Success(0);
  // The 7-day stamp follows when network time answers; the frame never waits for it.
  IShopNetworkTime::Get().Request_Reset_Stamp();
}

void Shop_Script::Apply_Reset_Stamp(std::int64_t ticks) {
  GameData* d = Record();
  if (!d) return;
  // A tick count of 0 stops here, before the record is touched or saved.
  if (ticks < kTicksYear2000) {
    engine::Debug::Log("Reward reset: no network time; the 7-day stamp is kept");
    return;
  }
  d->Saved_7_Day_Time_long = ticks;
  SaveData_Shop();
}

const engine::MessageTable& Shop_Script::Messages() const {
  // Ties the names used in messages to the methods and is built once, on the first call. The
  // strings must stay as the senders write them, even if a method is renamed.
  static const engine::MessageTable t{
      {"totap_all", &Shop_Script::totap_all},
      {"SelectBtn", &Shop_Script::SelectBtn},
      {"totap_1", &Shop_Script::totap_1},
      {"totap_2", &Shop_Script::totap_2},
      {"GetGold", &Shop_Script::GetGold},
      {"ViewViedeo_gem", &Shop_Script::ViewViedeo_gem},
      {"ViewViedeo_free_gem", &Shop_Script::ViewViedeo_free_gem},
      {"ViewViedeo_free_key", &Shop_Script::ViewViedeo_free_key},
      {"get_reward_goalpack", &Shop_Script::get_reward_goalpack},
      {"get_reward_goalpack2", &Shop_Script::get_reward_goalpack2},
      {"toyoutube", &Shop_Script::toyoutube},
      {"tobuy_inapp", &Shop_Script::tobuy_inapp},
      {"tolobby", &Shop_Script::tolobby},
      {"view_end_gem", &Shop_Script::view_end_gem},
      {"view_end_free_gem", &Shop_Script::view_end_free_gem},
      {"view_end_free_key", &Shop_Script::view_end_free_key},
      {"toLoading_Ing", &Shop_Script::toLoading_Ing},
      {"toLoading_End", &Shop_Script::toLoading_End},
  };
  return t;
}
