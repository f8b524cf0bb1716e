/*
 * Runs the weapon draw shop: weapons for gold, gems, boxes or chests, free and video draws, and
 * raid tickets. The weapon draws go through CHECK_DRAW_AND_GET_WP_DRAW, which fills empty bag
 * slots and shows the result; the caller then takes the payment or starts the wait slot, and
 * SaveData_Weapon_Draw stores the record and redraws. That order matters: a draw refused for lack
 * of room costs nothing, and the save includes the payment. Update switches the shop's visibility
 * by State_WeaponDraw and refreshes the waiting times.
 */
#include "economy/Weapon_Draw.h"

#include <algorithm>
#include <string>

#include "core/DB_Dungeon_Manager.h"
#include "core/DataManager.h"
#include "core/DataStream_PFB.h"
#include "core/EffectManager.h"
#include "core/IAds.h"
#include "core/State_Main.h"
#include "core/IShopServices.h"
#include "economy/Shop_Red_On.h"
#include "economy/Shop_Tint.h"
#include "engine/core/Debug.h"
#include "engine/core/Numeric.h"
#include "rules/DataBaseScript.h"
#include "rules/QuestCounters.h"

namespace {

constexpr float kHalf = 0.5f;
constexpr int kTicketMode = 1;  // the boss raid

// Without a State_Main the shop counts as active, so the handlers still work.
bool UiActive() {
  State_Main* s = State_Main::instance.get();
  return !s || s->UI_ACTIVE;
}

EffectManager* Fx() { return EffectManager::instance.get(); }

void SetAlpha(const engine::Ref<engine::UISprite>& s, bool on) { Shop_Alpha(s, on ? 1.0f : kHalf); }

template <class T>
const engine::Ref<T>* At(const std::vector<engine::Ref<T>>& v, int i) {
  // A null result means the list has no such entry, and the drawing code skips it; lists may
  // therefore be shorter than the loops over them.
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
}

void ShowPair(const engine::Ref<engine::GameObject>& ready, const engine::Ref<engine::GameObject>& spent, bool on) {
  engine::SetActive(ready, on);
  engine::SetActive(spent, !on);
}

bool SlotReady(int slot) { return DataStream_PFB::SlotReady(slot); }

void StartSlot(int slot) { DataStream_PFB::StartSlot(slot, false); }

}  // namespace

GameData* Weapon_Draw::Record() {
  DataManager* dm = DataManager::Instance();
  return dm ? &dm->gameData : nullptr;
}

void Weapon_Draw::Awake() {
  instance = this;
  // The prices are set in Awake because Start already draws them and compares them with what the
  // player holds.
  SetPrice();
}

void Weapon_Draw::Start() {
  SetUI_Video();
  SetUI_DrawBox();
}

void Weapon_Draw::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void Weapon_Draw::Update() {
  if (State_WeaponDraw == 0) engine::SetActive(SHOPUI, true);
  else if (State_WeaponDraw == 1) engine::SetActive(SHOPUI, false);
  SetUI_Stream();
}

void Weapon_Draw::SetPrice() {
  // Gives 50, 500 and 2500 gems for 1, 10 and 50 weapons, so a weapon costs 50 gems in any size of
  // draw.
  Price_Draw_Wp_Gem[0] = 50;
  Price_Draw_Wp_Gem[1] = 10 * Price_Draw_Wp_Gem[0];
  Price_Draw_Wp_Gem[2] = 50 * Price_Draw_Wp_Gem[0];
  Price_Draw_Wp_Box[0] = 1;
  Price_Draw_Wp_Box[1] = 1;
  Price_Draw_Wp_Box[2] = 5;
  Price_Ticket = 100;
}

void Weapon_Draw::Refuse(bool bagFull, bool sound) {
  EffectManager* fx = Fx();
  if (!fx) return;
  if (bagFull) fx->MSG_INVENFULL();
  else fx->MSG_NOT_ENOUGH_MATERIAL();
  if (sound) fx->AudioPlay_Error();
}

// Returns false before anything is written when there is no record, the count is not positive or
// the bag lacks room, so callers can refuse without undoing anything. With byStar the type is read
// as a star from 1 to 5, otherwise as a draw kind. Payment is left to the caller.
bool Weapon_Draw::CHECK_DRAW_AND_GET_WP_DRAW(int type, int count, bool byStar) {
  GameData* d = Record();
  if (!d || count <= 0) return false;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  if (!db.Check_Inven_Weapon_Draw(*d, count)) return false;
  DataManager* dm = DataManager::Instance();
  std::vector<int> ids;
  ids.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The empty slot is looked up again on each pass, because the weapon placed just before has
    // filled the last one found.
    const int slot = db.CheckArray_Weapon(*d);
    if (!numeric::InRange(d->WeaponHave, slot, "WeaponHave (draw)")) break;
    const int id = byStar ? db.Draw_With_Star(type) : db.Check_Draw_Index_By_Type(type);
    d->WeaponHave[static_cast<std::size_t>(slot)] = id;
    dm->Get_Weapon_Book_On_Redon_by_Index(id);
    ids.push_back(id);
  }
  if (EffectManager* fx = Fx()) {
    if (ids.size() == 1) fx->Make_Popup_Get_Eq_1x(ids[0]);
    else if (ids.size() <= 10) fx->Make_Popup_Get_Eq_10x(ids);
    else fx->Make_Popup_Get_Eq_50x(ids);
  }
  // The quest counter goes up by the number of weapons placed, not by one per draw.
  quest_counters::TRK_DRAW_EQUIPMENT(*d, static_cast<int>(ids.size()));
  engine::Debug::Log("Weapon draw: " + std::to_string(ids.size()) + " weapon(s)");
  return true;
}

// Call this after the record has its final values: it writes the record first, then draws counts,
// buttons and red dots from it.
void Weapon_Draw::SaveData_Weapon_Draw() {
  if (DataManager* dm = DataManager::Instance()) dm->SaveData();
  SetUI_DrawBox();
  SetUI_Video();
  if (Shop_Red_On* dots = Shop_Red_On::instance.get()) dots->Check_Red_On();
}

void Weapon_Draw::todraw_n() {
  if (!UiActive()) return;
  GameData* d = Record();
  if (!d) return;
  // The gold draw refuses in silence: only its toast.
  if (d->gold < Price_Normal) return Refuse(false, false);
  // The weapon is placed before the gold is taken; the gold check above has already made sure the
  // price can be paid.
  if (!CHECK_DRAW_AND_GET_WP_DRAW(kDrawNormal, 1, false)) return Refuse(true, false);
  d->gold -= Price_Normal;
  SaveData_Weapon_Draw();
  DataManager::Instance()->SaveData_Cloud_Auto();
}

void Weapon_Draw::tobuy_wp_gem(int t) {
  if (!UiActive()) return;
  GameData* d = Record();
  if (!d) return;
  // Size 2 is 50 weapons, size 1 is 10, and any other value falls back to a single draw. The same
  // test picks price and count, so the two lines must change together.
  const int price = t == 2 ? Price_Draw_Wp_Gem[2] : t == 1 ? Price_Draw_Wp_Gem[1] : Price_Draw_Wp_Gem[0];
  const int count = t == 2 ? 50 : t == 1 ? 10 : 1;
  if (d->gem < price) return Refuse(false);
  if (!CHECK_DRAW_AND_GET_WP_DRAW(kDrawPremium, count, false)) return Refuse(true);
  d->gem -= price;
  SaveData_Weapon_Draw();
  DataManager::Instance()->SaveData_Cloud_Auto();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Buy(0);
}

void Weapon_Draw::tobuy_wp_box(int t) {
  if (!UiActive()) return;
  GameData* d = Record();
  if (!d) return;
  const int price = t == 2 ? Price_Draw_Wp_Box[2] : t == 1 ? Price_Draw_Wp_Box[1] : Price_Draw_Wp_Box[0];
  const int count = t == 2 ? 50 : t == 1 ? 10 : 1;
  // Boxes are counted, not weapons: with size 2, five boxes pay for 50 weapons, and with size 1,
  // one box pays for 10.
  if (d->DRAW_BOX_11X < price) return Refuse(false);
  if (!CHECK_DRAW_AND_GET_WP_DRAW(kDrawNormal, count, false)) return Refuse(true);
  d->DRAW_BOX_11X -= price;
  SaveData_Weapon_Draw();
  DataManager::Instance()->SaveData_Cloud_Auto();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Buy(0);
}

void Weapon_Draw::todraw_star(int star) {
  if (!UiActive()) return;
  if (star < 1 || star > 5) {
    engine::Debug::LogError("todraw_star: no chest of star " + std::to_string(star));
    return;
  }
  GameData* d = Record();
  if (!d) return;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int chest = db.Get_Chest_Index_by_Star(star);
  // Room is checked before the chest count, so a player with a full bag and no chest is told about
  // the bag.
  if (!db.Check_Inven_Weapon_Draw(*d, 1)) return Refuse(true);
  if (numeric::At(d->material, chest, "material (chest)") <= 0) return Refuse(false);
  // The star goes in as the type, and the final true makes the draw use the star table instead of
  // a draw kind.
  if (!CHECK_DRAW_AND_GET_WP_DRAW(star, 1, true)) return Refuse(true);
  d->material[static_cast<std::size_t>(chest)] -= 1;
  SaveData_Weapon_Draw();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Buy(0);
  DataManager::Instance()->SaveData_Cloud_Auto();
}

void Weapon_Draw::todraw_star_10x(int star) {
  if (!UiActive()) return;
  if (star < 1 || star > 5) {
    engine::Debug::LogError("todraw_star_10x: no chest of star " + std::to_string(star));
    return;
  }
  GameData* d = Record();
  if (!d) return;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int chest = db.Get_Chest_Index_by_Star(star);
  if (!db.Check_Inven_Weapon_Draw(*d, 10)) return Refuse(true);
  // Ten chests of the same star are needed; nine are refused, not opened one by one. SetUI_DrawBox
  // lights the button by the same limit.
  if (numeric::At(d->material, chest, "material (chest)") < 10) return Refuse(false);
  if (!CHECK_DRAW_AND_GET_WP_DRAW(star, 10, true)) return Refuse(true);
  d->material[static_cast<std::size_t>(chest)] -= 10;
  SaveData_Weapon_Draw();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Buy(0);
  DataManager::Instance()->SaveData_Cloud_Auto();
}

void Weapon_Draw::tofree_wp_box() {
  if (!UiActive()) return;
  GameData* d = Record();
  if (!d) return;
  // Room is tested before toend_free_wp, which draws at once; no video is involved in this free
  // draw.
  if (!DataBaseScript::InstanceOrDefault().Check_Inven_Weapon_Draw(*d, 1)) return Refuse(true);
  toend_free_wp();
}

void Weapon_Draw::toend_free_wp() {
  if (!CHECK_DRAW_AND_GET_WP_DRAW(kDrawNormal, 1, false)) return Refuse(true);
  // The wait starts only after a successful draw, so a full bag does not use up the free one. It
  // also comes before SaveData_Weapon_Draw, whose SetUI_Video reads the slot's state.
  StartSlot(StreamSlot::FreeWeaponDraw);
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Save_Data_Time();
  SaveData_Weapon_Draw();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Buy(0);
}

void Weapon_Draw::tofree_wp_10_video() {
  if (!UiActive()) return;
  GameData* d = Record();
  if (!d) return;
  // Room for all ten is required before the video is offered, so the player does not watch one for
  // a draw that would be refused straight away.
  if (!DataBaseScript::InstanceOrDefault().Check_Inven_Weapon_Draw(*d, 10)) return Refuse(true);
  Ads().Show_Video_Ads_Admob(RewardedAdType::FreeDraw10, 0);
}

void Weapon_Draw::toend_video_wp_10x() {
  // The bag may have filled while the video played: the video is kept for later, unspent.
  if (!CHECK_DRAW_AND_GET_WP_DRAW(kDrawNormal, 10, false)) return Refuse(true);
  StartSlot(StreamSlot::TenWeaponDrawVideo);
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Save_Data_Time();
  SaveData_Weapon_Draw();
  if (EffectManager* fx = Fx()) fx->AudioPlay_Buy(0);
}

void Weapon_Draw::ViewViedeo_ticket() { Ads().Show_Video_Ads_Admob(RewardedAdType::Ticket, 0); }

namespace {

void AddTicket(GameData& d) {
  // Without a manager in place, a temporary one makes the same call on the record.
  if (DB_Dungeon_Manager* m = DB_Dungeon_Manager::instance()) {
    m->Get_Plus_Ticket(d, kTicketMode, 1);
    return;
  }
  DB_Dungeon_Manager rules;
  rules.Get_Plus_Ticket(d, kTicketMode, 1);
}

}  // namespace

void Weapon_Draw::view_end_ticket() {
  GameData* d = Record();
  if (!d) return;
  AddTicket(*d);
  SaveData_Weapon_Draw();
  if (EffectManager* fx = Fx()) {
    fx->AudioPlay(1);
    fx->SystemMessage(DataBaseScript::Text(EffectManager::kTextBuySuccess), 1);
  }
  StartSlot(StreamSlot::DungeonTicketVideo);
  if (DataStream_PFB* s = DataStream_PFB::instance.get()) s->Save_Data_Time_With_Save();
  // SaveData_Weapon_Draw drew the video buttons before the slot was started, so they are drawn
  // once more to show the wait.
  SetUI_Video();
}

void Weapon_Draw::buy_ticket() {
  GameData* d = Record();
  // Too few gems end the call without a toast; the faded button from SetUI_DrawBox is the hint.
  if (!d || d->gem < Price_Ticket) return;
  d->gem -= Price_Ticket;
  AddTicket(*d);
  SaveData_Weapon_Draw();
  if (EffectManager* fx = Fx()) {
    fx->AudioPlay(1);
    fx->SystemMessage(DataBaseScript::Text(EffectManager::kTextBuySuccess), 1);
  }
}

// Copies the boxes and gems held into Now_Box and Now_Gem, then rebuilds labels and fading from
// them. Fading does not block a tap, so the handlers test the price again. Run it after each
// change of the record, or the labels keep the old amounts.
void Weapon_Draw::SetUI_DrawBox() {
  GameData* d = Record();
  if (!d) return;
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  Now_Box = d->DRAW_BOX_11X;
  Now_Gem = d->gem;
  for (int i = 0; i < 3; ++i) {
    const int price = Price_Draw_Wp_Gem[static_cast<std::size_t>(i)];
    if (auto* l = At(Label_Price_Draw_Wp_Gem, i)) engine::SetText(*l, db.Get_String_Number_Gold(price));
    if (auto* s = At(Sprite_Btn_Draw_Wp_Gem, i)) SetAlpha(*s, Now_Gem >= price);
  }
  // Starts at 1, so the single box draw gets no label or fading here. With 3 boxes held, size 2
  // reads "3 / 5" and is faded.
  for (int i = 1; i < 3; ++i) {
    const int price = Price_Draw_Wp_Box[static_cast<std::size_t>(i)];
    if (auto* l = At(Label_Price_Draw_Wp_Box, i))
      engine::SetText(*l, std::to_string(Now_Box) + " / " + db.Get_String_Number_Gold(price));
    if (auto* s = At(Sprite_Btn_Draw_Wp_Box, i)) SetAlpha(*s, Now_Box >= price);
  }
  // These lists are indexed by the star itself, which leaves entry 0 unused.
  for (int star = 1; star <= 5; ++star) {
    const int held = numeric::At(d->material, db.Get_Chest_Index_by_Star(star), "material (chest)");
    if (auto* s = At(Sprite_Btn_Open_Weapon_Rare_1x, star)) SetAlpha(*s, held > 0);
    if (auto* s = At(Sprite_Btn_Open_Weapon_Rare_10x, star)) SetAlpha(*s, held > 9);
    if (auto* l = At(Label_Chest_Numb, star)) engine::SetText(*l, "x" + db.Get_String_Number_Gold(held));
  }
  engine::SetText(Label_Price_Ticket, db.Get_String_Number_Gold(Price_Ticket));
  SetAlpha(Sprite_Btn_Ticket, Now_Gem >= Price_Ticket);
  int have = 0;
  // An id of 0 marks an empty slot, so the non-zero ids are the weapons held.
  for (int id : d->WeaponHave) have += id != 0;
  engine::SetText(Label_Now_Weapon_Numb, std::to_string(std::min(have, kBagSize)) + " / 100");
}

void Weapon_Draw::SetUI_Video() {
  // Of each pair exactly one object is switched on: the first while the slot is ready, the second
  // while it waits.
  ShowPair(BTN_VIDEO_WEAPON, BTN_VIDEO_WEAPON_END, SlotReady(StreamSlot::TenWeaponDrawVideo));
  ShowPair(BTN_VIDEO_WEAPON_2, BTN_VIDEO_WEAPON_END_2, SlotReady(StreamSlot::FreeWeaponDraw));
  ShowPair(BTN_VIDEO_TICKET, BTN_VIDEO_TICKET_END, SlotReady(StreamSlot::DungeonTicketVideo));
}

void Weapon_Draw::SetUI_Stream() {
  const struct {
    int slot;
    const engine::Ref<engine::UILabel>* label;
  } rows[] = {{StreamSlot::TenWeaponDrawVideo, &Label_VIDEO_WEAPON_Time},
              {StreamSlot::FreeWeaponDraw, &Label_VIDEO_WEAPON_Time_2},
              {StreamSlot::DungeonTicketVideo, &Label_VIDEO_TICKET_Time}};
  for (const auto& r : rows)
    if (const std::string left = DataStream_PFB::SlotTimeText(r.slot); !left.empty()) engine::SetText(*r.label, left);
}

void Weapon_Draw::StartDrawing() { StartCoroutine("Drawing", Drawing()); }

engine::Routine Weapon_Draw::Drawing() {
  State_WeaponDraw = 1;
  co_await engine::WaitForSeconds(7.0f);
}

const engine::MessageTable& Weapon_Draw::Messages() const {
  // "Drawing" leads to StartDrawing, because the routine has to be handed to StartCoroutine; the
  // other names match their methods.
  static const engine::MessageTable t{
      {"todraw_n", &Weapon_Draw::todraw_n},
      {"tobuy_wp_gem", &Weapon_Draw::tobuy_wp_gem},
      {"tobuy_wp_box", &Weapon_Draw::tobuy_wp_box},
      {"todraw_star", &Weapon_Draw::todraw_star},
      {"todraw_star_10x", &Weapon_Draw::todraw_star_10x},
      {"tofree_wp_box", &Weapon_Draw::tofree_wp_box},
      {"tofree_wp_10_video", &Weapon_Draw::tofree_wp_10_video},
      {"ViewViedeo_ticket", &Weapon_Draw::ViewViedeo_ticket},
      {"buy_ticket", &Weapon_Draw::buy_ticket},
      {"toend_video_wp_10x", &Weapon_Draw::toend_video_wp_10x},
      {"view_end_ticket", &Weapon_Draw::view_end_ticket},
      {"SetUI_DrawBox", &Weapon_Draw::SetUI_DrawBox},
      {"Drawing", &Weapon_Draw::StartDrawing},
  };
  return t;
}
