/*
 * Runs a modal reward popup. It hides its slots on waking, lowers the shared UI_ACTIVE flag while
 * it is open and raises it again on closing. A reward message is checked for size, written to the
 * card and labels, and then starts the coroutine that reveals the slots. The button's message and
 * the Escape key both end in the same close routine.
 */
#include "lobby/UI_Get_Items_3.h"

#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "rules/DataBaseScript.h"

void UI_Get_Items_3::Awake() {
  for (auto& ob : Invens)
    if (engine::GameObject* go = ob.get()) go->SetActive(false);
}

void UI_Get_Items_3::Start() {
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = false;
}

void UI_Get_Items_3::Update() {
  State_Main* s = State_Main::instance.get();
  // The press is taken so a back handler later in the frame does not also leave the screen.
  if (s && !s->UI_ACTIVE && engine::Input::ConsumeKeyDown(engine::KeyCode::Escape)) Desthis();
}

void UI_Get_Items_3::Set_Items_wp_item1_item2_item_3(int weapon, int count1, int count2, int count3) {
  if (engine::Component* card = Script_Eq.get()) {
    // Whatever card the template holds hears the call by name.
    card->gameObject()->BroadcastMessage(EffectManager::kSetUI_Eq, weapon);
  } else {
    engine::Debug::LogError("UI_Get_Items_3: no weapon card");
  }
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int counts[3] = {count1, count2, count3};
  const engine::Ref<engine::UILabel>* labels[3] = {&Label_Numb_1, &Label_Numb_2, &Label_Numb_3};
  for (int i = 0; i < 3; ++i)
    if (engine::UILabel* l = labels[i]->get()) l->SetText(db.Get_String_Number_Gold(counts[i]));
  StartCoroutine("Wait_Active_Eq", Wait_Active_Eq());
}

// With three slots and the default times 0.2 and 0.1, they appear about 0.2, 0.3 and 0.4 seconds
// after the call. A slot with no object still costs its pause.
engine::Routine UI_Get_Items_3::Wait_Active_Eq() {
  co_await engine::WaitForSeconds(Start_Active_Times);
  for (size_t i = 0; i < Invens.size(); ++i) {
    if (engine::GameObject* go = Invens[i].get()) go->SetActive(true);
    co_await engine::WaitForSeconds(Active_Times);
  }
}

void UI_Get_Items_3::Desthis() {
  // A second request stops here, so the click sound and the return of UI_ACTIVE happen once.
  if (closed_) return;
  closed_ = true;
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay_Click(0);
  if (State_Main* s = State_Main::instance.get()) s->UI_ACTIVE = true;
  engine::Destroy(gameObject());
}

void UI_Get_Items_3::Set_Items(const std::vector<int>& values) {
  // Checked before indexing, because values[3] on a shorter vector is undefined behaviour.
  if (values.size() != 4) {
    engine::Debug::LogError("UI_Get_Items_3: the sweep reward needs four values");
    return;
  }
  Set_Items_wp_item1_item2_item_3(values[0], values[1], values[2], values[3]);
}

const engine::MessageTable& UI_Get_Items_3::Messages() const {
  static const engine::MessageTable t{{"Desthis", &UI_Get_Items_3::Desthis},
                                      {EffectManager::kSet_Items, &UI_Get_Items_3::Set_Items}};
  return t;
}
