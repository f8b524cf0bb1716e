/*
 * Shows the step from one level to the next and holds the lobby meanwhile. GetNum_ receives the
 * old level and fills the texts, while Start takes the hold and starts the timer. Button, back key
 * and timer all end in DesThis, which releases the lobby and passes Numb_next on, so GetNum_ has
 * to run before closing.
 */
#include "lobby/UI_LV_Up.h"

#include "core/EffectManager.h"
#include "engine/input/Input.h"
#include "lobby/LobbyPopup.h"
#include "lobby/Lobby_Thornwhisk.h"
#include "lobby/Unlock_Lv_Manager.h"

void UI_LV_Up::GetNum_(int old) {
  Numb_now = old;
  // Old level 0 gives next level 1, which hides the reward object below; old level 1 gives 2 and
  // shows it.
  Numb_next = old + 1;
  if (engine::UILabel* l = Label_value.get())
    l->SetText("Lv." + std::to_string(Numb_now) + " ->  [99ff00]Lv." + std::to_string(Numb_next));
  getstring = Unlock_Lv_Manager::InstanceOrDefault().Get_Unlock_String_By_Level(Numb_next);
  for (std::size_t i = 0; i < Label_Unlock_Data.size() && i < getstring.size(); ++i)
    if (engine::UILabel* l = Label_Unlock_Data[i].get()) l->SetText(getstring[i]);
  if (engine::GameObject* go = OB_REWARD.get()) go->SetActive(Numb_next > 1);
}

void UI_LV_Up::Start() {
  HoldLobbyForPopup(gameObject());
  StartCoroutine("WaitDelete", WaitDelete());
}

void UI_LV_Up::Update() {
  // The key is consumed only by the top popup, so one lying beneath another stays open.
  if (closed_ || !EffectManager::IsTopBackPopup(gameObject())) return;
  if (engine::Input::ConsumeKeyDown(engine::KeyCode::Escape)) DesThis();
}

engine::Routine UI_LV_Up::WaitDelete() {
  co_await engine::WaitForSeconds(kHold);
  DesThis();
}

void UI_LV_Up::DesThis() {
  if (closed_) return;
  closed_ = true;
  ReleaseLobbyFromPopup(gameObject());
  if (Lobby_Thornwhisk* p = Lobby_Thornwhisk::instance.get()) p->Open_New_Lv(Numb_next);
  engine::Destroy(gameObject());
}

const engine::MessageTable& UI_LV_Up::Messages() const {
  static const engine::MessageTable t{
      {EffectManager::kGetNum_, &UI_LV_Up::GetNum_},
      {"DesThis", &UI_LV_Up::DesThis},
  };
  return t;
}
