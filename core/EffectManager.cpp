/*
 * Makes the game's toasts, popups and upgrade effects from named templates, plays the effect
 * sounds, and keeps the pile of popups that decides which one is on top. Most public methods
 * create an object through Make or MakeAt, which log and return null when no template is set, and
 * then hand it its data with a message sent by name. Methods with a slot member destroy the
 * previous object of that slot first, so one of the kind is up at a time; the others can pile up.
 * Toasts made in the same frame are moved apart by Stack. PossibleMessage and State_enough are
 * gates that start open.
 */
#include "core/EffectManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "rules/DataBaseScript.h"

namespace {

std::string Text(int id) { return DataBaseScript::Text(id); }

// Ignores a null object, so callers can pass the result of Make straight in; Make has already
// logged a missing template.
void Send(engine::GameObject* go, std::string_view message, engine::MessageArg arg) {
  if (go) go->SendMessage(message, std::move(arg), engine::SendOptions::RequireReceiver);
}

// The rectangle every widget of the object covers, in UI units; false when it has none.
bool Bounds(engine::GameObject* go, engine::UIRect& out) {
  bool any = false;
  for (engine::UIWidget* w : go->GetComponentsInChildren<engine::UIWidget>(true)) {
    const engine::UIRect r = w->uiRect();
    if (!any) {
      out = r;
      any = true;
      continue;
    }
    // Grows the box to hold both: x 0 to 10 joined with x 5 to 30 gives x 0 and width 30. Both
    // corners are worked out before out is overwritten, since the new size depends on the old one.
    const float x = std::min(out.x, r.x), y = std::min(out.y, r.y);
    out = {x, y, std::max(out.xMax(), r.xMax()) - x, std::max(out.yMax(), r.yMax()) - y};
  }
  return any;
}

// The first component of go that answers the message, or none.
engine::Component* Receiver(engine::GameObject* go, std::string_view message) {
  // Looks through the message tables without calling anything, so a popup can be checked for a
  // receiver before data is sent to it.
  for (const auto& c : go->components())
    for (const engine::MessageBinding& b : c->Messages())
      if (b.name == message && !c->IsDestroyed()) return c.get();
  return nullptr;
}

// Colour parts travel as whole numbers because the message carries a list of ints: 0.5 becomes
// 500000, and anything above 1 is held at 1000000.
int Millionths(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 1e6f)); }

// The comparisons are strict, so rectangles that only share an edge do not overlap: 0 to 10 and 10
// to 20 are apart.
bool Overlap(const engine::UIRect& a, const engine::UIRect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

// Moves a new toast below those already made in this frame. A toast without widgets has no
// rectangle, so it stays put, but it is still listed. Null is accepted and ignored.
void EffectManager::Stack(engine::GameObject* toast) {
  if (!toast) return;
  // The list covers one frame only; the first toast of a later frame empties it, so older toasts
  // still on screen are not avoided.
  if (toastFrame_ != engine::Time::frameCount) {
    toastFrame_ = engine::Time::frameCount;
    toastsThisFrame_.clear();
  }
  engine::UIRect mine;
  if (Bounds(toast, mine)) {
    // Earlier toasts never move, so one pass in making order settles each new one.
    for (bool moved = true; moved;) {
      // Moving clear of one toast can land on another, so passes repeat until one of them shifts
      // nothing. Each shift goes downwards, so the toast cannot swing back and forth between two
      // others.
      moved = false;
      for (const auto& ref : toastsThisFrame_) {
        engine::GameObject* other = ref.get();
        engine::UIRect theirs;
        if (!other || other == toast || !Bounds(other, theirs) || !Overlap(mine, theirs)) continue;
        // Here y grows upwards. With mine at 100 to 140 and theirs at 90 to 130, down is 140 - 90
        // plus the gap, which puts the new top edge at 90 minus the gap.
        const float down = mine.yMax() - theirs.y + kToastGap;
        toast->transform().localPosition.y -= down;
        // The measured rectangle follows the object, so the next comparisons use the new place
        // without measuring again.
        mine.y -= down;
        moved = true;
      }
    }
  }
  toastsThisFrame_.emplace_back(toast);
}

// Makes this the current instance and opens both message gates.
void EffectManager::Start() {
  instance = this;
  PossibleMessage = true;
  State_enough = true;
}

// Without a set popup parent, objects go under the first UI root; with neither, the result is
// null.
engine::GameObject* EffectManager::Parent() const {
  if (engine::GameObject* p = PopupParent.get()) return p;
  if (engine::UIRoot* root = engine::UIRoot::First()) return root->gameObject();
  return nullptr;
}

// The second argument only names the thing in the error text. Callers must be ready for null.
engine::GameObject* EffectManager::Make(std::string_view templateName, std::string_view what) {
  if (templateName.empty()) {
    engine::Debug::LogError("EffectManager: no template set for " + std::string(what));
    return nullptr;
  }
  return engine::Instantiate(templateName, Parent());
}

// Picks a template by number. An index outside the list is logged and gives null; an empty name
// inside the list is caught by Make.
engine::GameObject* EffectManager::MakeAt(const std::vector<std::string>& templates, int index,
                                          std::string_view what) {
  if (index < 0 || index >= static_cast<int>(templates.size())) {
    engine::Debug::LogError("EffectManager: " + std::string(what) + " index " +
                            std::to_string(index) + " has no template");
    return nullptr;
  }
  return Make(templates[static_cast<size_t>(index)], what);
}

// Runs before the new object is made, so the old one goes away even when the new one cannot be
// created.
void EffectManager::Replace(engine::Ref<engine::GameObject>& slot) {
  if (engine::GameObject* old = slot.get()) engine::Destroy(old);
  slot.reset();
}

// ---- toasts ----

void EffectManager::SystemMessage(const std::string& text, int kind) {
  // All system messages share this slot, so a second message takes the place of the first,
  // whatever its kind.
  Replace(OB_INS_TXTUP);
  engine::GameObject* go = MakeAt(SystemMessageOb, kind, "toast kind");
  if (!go) return;
  OB_INS_TXTUP = go;
  Stack(go);
  Send(go, kSetLabelMessage, text);
}

// These shorthands look up the text by id and choose the toast template by number: 1 for the
// success messages, 2 for the refusals and notices. SystemMessageOb therefore needs at least three
// entries.
void EffectManager::MSG_BUY_SUCCESS() { SystemMessage(Text(kTextBuySuccess), 1); }
void EffectManager::MSG_JUST_SUCCESS() { SystemMessage(Text(kTextJustSuccess), 1); }
void EffectManager::MSG_UPGRADE_SUCCESS() { SystemMessage(Text(kTextUpgradeSuccess), 1); }
void EffectManager::MSG_NOT_ENOUGH_MATERIAL() { SystemMessage(Text(kTextNotEnough), 2); }
void EffectManager::MSG_INVENFULL() { SystemMessage(Text(kTextInvenFull), 2); }
void EffectManager::MSG_FAIL() { SystemMessage(Text(kTextFail), 2); }
void EffectManager::SYS_MSG_NEED_LOGIN() { SystemMessage(Text(kTextNeedLogin), 2); }
void EffectManager::SYS_MSG_WAIT() { SystemMessage(Text(kTextWait), 2); }

void EffectManager::SystemMessage_Gold(const std::string& text) {
  // No slot is kept, so several gold toasts can be up together. A failed Make needs no check here,
  // because both Stack and Send accept null. The gem toast below works the same way.
  engine::GameObject* go = Make(SystemMessageOb_Gold, "gold toast");
  Stack(go);
  Send(go, kSetLabelMessage, text);
}

void EffectManager::SystemMessage_Gem(const std::string& text) {
  engine::GameObject* go = Make(SystemMessageOb_Gem, "gem toast");
  Stack(go);
  Send(go, kSetLabelMessage, text);
}

void EffectManager::Make_Popup_Text(const std::string& text, const engine::Color& colour) {
  Replace(Ob_Ins_Msg);
  engine::GameObject* go = Make(Ob_SystemMsg, "text popup");
  if (!go) return;
  Ob_Ins_Msg = go;
  Stack(go);
  // The receiver is looked up by the colour message and kept in Script_Msg. When none answers, the
  // popup stays up and held in its slot, but gets neither colour nor text.
  Script_Msg = Receiver(go, kSetLabelColor);
  if (!Script_Msg) {
    engine::Debug::LogError("EffectManager: text popup '" + Ob_SystemMsg + "' has no text receiver");
    return;
  }
  // The order red, green, blue, alpha is fixed by the list; the colour is sent before the text.
  go->SendMessage(kSetLabelColor, std::vector<int>{Millionths(colour.r), Millionths(colour.g), Millionths(colour.b),
                                                   Millionths(colour.a)});
  go->SendMessage(kSetLabelMessage, text);
}

// The notice is neither kept in a slot nor stacked. The caller gets the object, or null, and has
// to track it if it must be closed or not shown twice.
engine::GameObject* EffectManager::Make_Notice(const std::string& text) {
  engine::GameObject* go = Make(Ob_Notice, "notice");
  if (go) go->SendMessage(kSetLabelMessage, text);
  return go;
}

// ---- popups and effects ----

void EffectManager::Make_Popup_Wave(int n) {
  // Joins the translated word and the number, so wave 3 ends in " - 3".
  Send(Make(SysMsg_Wave, "wave banner"), kSetLabelMessage, Text(kTextWave) + " - " + std::to_string(n));
}

void EffectManager::Make_Popup_Ingame_Get_Wp(int weapon) {
  Send(Make(SysMsg_inGame_Get_Wp, "weapon-found popup"), kSetUI_Weapon, weapon);
}

void EffectManager::MakeMaterialPopup(const std::string& templateName, int index, int count) {
  // The in-game and the ordinary material popup share this slot, so either one closes the other.
  Replace(OB_POPUP_INGAME_GETMAT);
  engine::GameObject* go = Make(templateName, "material popup");
  if (!go) return;
  OB_POPUP_INGAME_GETMAT = go;
  // A message carries one argument, so the two numbers are packed into a list as index, then
  // count; the receiver has to read them in that order.
  Send(go, kSetUI_Get_Material, std::vector<int>{index, count});
}

void EffectManager::Make_Popup_Ingame_Get_Material(int index, int count) {
  MakeMaterialPopup(SysMsg_inGame_Get_Material, index, count);
}

void EffectManager::Make_Popup_Get_Material(int index, int count) {
  MakeMaterialPopup(SysMsg_Get_Material, index, count);
}

// Shared by both sweep popups, which differ only in their template. The receiver is checked first,
// so a template without one is reported by name and the items are not sent.
void EffectManager::MakeGetItem3(const std::string& templateName, int weapon, int count1,
                                 int count2, int count3) {
  engine::GameObject* go = Make(templateName, "sweep popup");
  if (!go) return;
  Script_Ins_Item_3 = Receiver(go, kSet_Items);
  if (!Script_Ins_Item_3) {
    engine::Debug::LogError("EffectManager: sweep popup '" + templateName + "' has no items receiver");
    return;
  }
  go->SendMessage(kSet_Items, std::vector<int>{weapon, count1, count2, count3});
}

void EffectManager::Make_Popup_Get_Item_3_Wp_Item1_Item2_bcoin(int weapon, int count1, int count2,
                                                               int count3) {
  MakeGetItem3(UI_POPUP_GETITEM_4_WP_BCOIN, weapon, count1, count2, count3);
}

void EffectManager::Make_Popup_Get_Item_3_Wp_Item1_Item2_m32(int weapon, int count1, int count2,
                                                             int count3) {
  MakeGetItem3(UI_POPUP_GETITEM_4_WP_M32, weapon, count1, count2, count3);
}

void EffectManager::Make_Popup_Get_Eq_1x(int weapon) {
  engine::GameObject* go = Make(MSG_POPUP_EQ_1X, "draw popup");
  if (!go) return;
  // The card component belongs to the draw screen, a layer above: it hears the call by name.
  Script_Ins_Draw_1x.reset();
  go->BroadcastMessage(kSetUI_Eq, weapon);
}

// Serves the ten-draw and the fifty-draw popup: the whole list of ids goes out in one message, and
// its length is not checked here.
void EffectManager::MakeEq10x(const std::string& templateName, const std::vector<int>& ids,
                              std::string_view what) {
  engine::GameObject* go = Make(templateName, what);
  if (!go) return;
  // Drops the reference left from an earlier draw, since the new popup is reached by message name
  // and not through this member.
  Script_Ins_Draw_10x.reset();
  go->SendMessage(kSetEq_10x, ids);
}

void EffectManager::Make_Popup_Get_Eq_10x(const std::vector<int>& ids) {
  MakeEq10x(MSG_POPUP_EQ_10X, ids, "ten-draw popup");
}

void EffectManager::Make_Popup_Get_Eq_50x(const std::vector<int>& ids) {
  MakeEq10x(MSG_POPUP_EQ_50X, ids, "fifty-draw popup");
}

void EffectManager::Make_Popup_Weapon_Success(int index, int levels) {
  // The success and failure popups share one slot, so a new upgrade result takes the place of the
  // last one, whichever it was.
  Replace(INS_OB_UPGRADE);
  engine::GameObject* go = MakeAt(UI_UPGRADE_SUCCESS, index, "upgrade result");
  if (!go) return;
  INS_OB_UPGRADE = go;
  // The label shows the number of levels gained with a plus sign: 3 gives "+3".
  Send(go, kSetLabelMessage, "+" + std::to_string(levels));
}

void EffectManager::Make_Popup_Weapon_Fail() {
  Replace(INS_OB_UPGRADE);
  if (engine::GameObject* go = Make(UI_UPGRADE_FAIL, "upgrade failure")) INS_OB_UPGRADE = go;
}

// The star count is used directly as the index into the effect list, so the list needs an entry
// for star 0 if that can occur. The break effect below follows the same rule.
void EffectManager::Make_Fx_Upgrade_Wp(int star) { MakeAt(FX_UPGRADE_COLOR, star, "upgrade effect"); }

void EffectManager::Make_Fx_Break_Wp(int star) { MakeAt(FX_BREAK_WP, star, "break effect"); }

void EffectManager::TO_NGUI_EF_UPGRADE(int index, engine::GameObject* parent) {
  if (!parent) {
    engine::Debug::LogError("EffectManager: TO_NGUI_EF_UPGRADE without a parent");
    return;
  }
  // Checks the range and the empty name itself because the effect goes under the given parent,
  // while Make would put it under the common popup parent.
  if (index < 0 || index >= static_cast<int>(NGUI_EF_UPGRADE.size()) || NGUI_EF_UPGRADE[index].empty()) {
    engine::Debug::LogError("EffectManager: UI upgrade effect " + std::to_string(index) + " has no template");
    return;
  }
  engine::GameObject* go = engine::Instantiate(NGUI_EF_UPGRADE[static_cast<size_t>(index)], parent);
  if (!go) return;
  // Attaches the effect without keeping its world placement, then resets place and scale, so it
  // sits exactly at the parent's origin at its normal size.
  go->transform().SetParent(&parent->transform(), false);
  go->transform().localPosition = {0, 0, 0};
  go->transform().localScale = {1, 1, 1};
}

void EffectManager::SysMsg_Break_Weapon(int silverKeys, int goldKeys, int material1, int count1,
                                        int material2, int count2) {
  Replace(OB_UI_INS);
  engine::GameObject* go = Make(UI_Message_KeyGet, "break result");
  if (!go) return;
  OB_UI_INS = go;
  // The receiver gets six numbers in a fixed order: silver keys, gold keys, then each material
  // followed by its count.
  Send(go, kSetLabelMessage,
       std::vector<int>{silverKeys, goldKeys, material1, count1, material2, count2});
}

void EffectManager::SystemMessage_LVUP(int level) {
  // The popup is sent one less than the level passed in: level 5 sends 4.
  Send(Make(SystemMessageOb_LVUP, "level-up popup"), kGetNum_, level - 1);
}

void EffectManager::SystemMessage_Tuto_View(int n) { MakeAt(SystemMessageOb_Tuto, n, "tutorial"); }

void EffectManager::MakeNotenough(int n) {
  // While a notice has the gate closed, further calls are dropped without a log line, so notices
  // do not pile up.
  if (!State_enough) return;
  // Only a notice that actually opened closes the gate; otherwise nothing would reopen it.
  if (MakeAt(UI_NotenoughMeg, n, "not-enough notice")) State_enough = false;
}

void EffectManager::WaitPossible() { StartCoroutine("WaitPossible", WaitPossibleRoutine()); }

engine::Routine EffectManager::WaitPossibleRoutine() {
  // Closes the PossibleMessage gate for one and a half seconds and then opens it again. It is
  // separate from State_enough, which has no timer.
  PossibleMessage = false;
  co_await engine::WaitForSeconds(1.5f);
  PossibleMessage = true;
}

// ---- sounds ----

void EffectManager::PlayClip(const engine::AudioClip& clip) {
  // The mute preference is read for each sound, so a change counts from the next one on. It is
  // tested first, so a muted game does not log a missing audio source.
  if (engine::PlayerPrefs::GetInt("effectoff", 0) != 0) return;
  engine::AudioSource* source = Audio_This.get();
  if (!source) {
    engine::Debug::LogError("EffectManager: no audio source for '" + clip.name + "'");
    return;
  }
  // An unset clip is passed over silently, unlike a missing source or a sound number out of range,
  // which are logged.
  if (!clip) return;
  source->PlayOneShot(clip);
}

// Common path of the numbered sounds: a number outside the list is logged with the kind of sound
// and nothing is played.
void EffectManager::PlayFrom(const std::vector<engine::AudioClip>& clips, int n, std::string_view kind) {
  if (n < 0 || n >= static_cast<int>(clips.size())) {
    engine::Debug::LogError("EffectManager: no " + std::string(kind) + " sound " + std::to_string(n));
    return;
  }
  PlayClip(clips[static_cast<size_t>(n)]);
}

void EffectManager::AudioPlay(int n) { PlayFrom(AudioSound_, n, "general"); }
void EffectManager::AudioPlay_Click(int n) { PlayFrom(AudioSound_Click, n, "click"); }
void EffectManager::AudioPlay_Success(int n) { PlayFrom(AudioSound_Success, n, "success"); }
void EffectManager::AudioPlay_Buy(int n) { PlayFrom(AudioSound_Buy, n, "buy"); }
void EffectManager::AudioPlay_Upgrade(int n) { PlayFrom(AudioSound_Upgrade, n, "upgrade"); }
void EffectManager::AudioPlay_Craft(int n) { PlayFrom(AudioSound_Craft, n, "craft"); }
void EffectManager::AudioPlay_Break(int n) { PlayFrom(AudioSound_Break, n, "break"); }
void EffectManager::AudioPlay_Equip(int n) { PlayFrom(AudioSound_Equip, n, "equip"); }
void EffectManager::AudioPlay_Drop(int n) { PlayFrom(AudioSound_Drop, n, "drop"); }
// These two have a single clip each, so they take no number and skip the range check.
void EffectManager::AudioPlay_Error() { PlayClip(AudioSound_Error); }
void EffectManager::AudioPlay_Elect() { PlayClip(AudioSound_Elect); }

// Lists the methods that can be called by message name. The table is built once, on first use. A
// method missing here cannot be found by name, and the strings must stay the same if a method is
// renamed.
const engine::MessageTable& EffectManager::Messages() const {
  static const engine::MessageTable t{
      {"AudioPlay", &EffectManager::AudioPlay},
      {"AudioPlay_Click", &EffectManager::AudioPlay_Click},
      {"AudioPlay_Success", &EffectManager::AudioPlay_Success},
      {"AudioPlay_Buy", &EffectManager::AudioPlay_Buy},
      {"AudioPlay_Upgrade", &EffectManager::AudioPlay_Upgrade},
      {"AudioPlay_Craft", &EffectManager::AudioPlay_Craft},
      {"AudioPlay_Break", &EffectManager::AudioPlay_Break},
      {"AudioPlay_Equip", &EffectManager::AudioPlay_Equip},
      {"AudioPlay_Drop", &EffectManager::AudioPlay_Drop},
      {"AudioPlay_Error", &EffectManager::AudioPlay_Error},
      {"AudioPlay_Elect", &EffectManager::AudioPlay_Elect},
      {"MSG_BUY_SUCCESS", &EffectManager::MSG_BUY_SUCCESS},
      {"MSG_FAIL", &EffectManager::MSG_FAIL},
      {"MakeNotenough", &EffectManager::MakeNotenough},
      {"WaitPossible", &EffectManager::WaitPossible},
  };
  return t;
}

namespace {
// One list shared by the whole program, oldest popup first. Each access first removes entries
// whose object is gone, so the last entry is a live popup.
std::vector<engine::Ref<engine::GameObject>>& BackPopups() {
  static std::vector<engine::Ref<engine::GameObject>> popups;
  std::erase_if(popups, [](const engine::Ref<engine::GameObject>& r) { return r.get() == nullptr; });
  return popups;
}
}  // namespace

// The newest popup goes to the end and becomes the top one. Null is ignored; a popup pushed twice
// is listed twice.
void EffectManager::PushBackPopup(engine::GameObject* popup) {
  if (popup) BackPopups().emplace_back(popup);
}

// Removes every entry of this popup wherever it stands in the pile, not just at the top. One that
// was not listed changes nothing.
void EffectManager::RemoveBackPopup(const engine::GameObject* popup) {
  std::erase_if(BackPopups(), [popup](const engine::Ref<engine::GameObject>& r) { return r.get() == popup; });
}

// Lets a popup ask whether it is the one on top. With A pushed and then B, only B gets true; once
// B is removed or destroyed, A does. Null and an empty pile give false.
bool EffectManager::IsTopBackPopup(const engine::GameObject* popup) {
  auto& popups = BackPopups();
  return popup && !popups.empty() && popups.back().get() == popup;
}
