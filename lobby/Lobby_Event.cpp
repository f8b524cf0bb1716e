/*
 * Reads the stored EVENT1 number at Start, raises the matching flag on Event_Main and builds the
 * banner from a name and a date.
 */
#include "lobby/Lobby_Event.h"

#include "engine/prefs/PlayerPrefs.h"
#include "lobby/Event_Main.h"
#include "rules/DataBaseScript.h"

void Lobby_Event::Start() { CheckUI(); }

void Lobby_Event::CheckUI() {
  auto text = [](int id) { return DataBaseScript::Text(id); };
  // Object and label are cleared first, so a stored 0, or no stored value, leaves no banner
  // behind.
  if (engine::GameObject* go = OB_EVENT.get()) go->SetActive(false);
  const int k = engine::PlayerPrefs::GetInt("EVENT1", 0);
  if (engine::UILabel* l = Label_Event.get()) l->SetText("");
  if (k == 0) return;
  if (engine::GameObject* go = OB_EVENT.get()) go->SetActive(true);
  String_Get_Date = engine::PlayerPrefs::GetString("NOTICE1", "");
  // The banner is still drawn when Event_Main is absent; only the flag is skipped.
  Event_Main* events = Event_Main::instance.get();
  // A flag once raised stays up for the run.
  if (k == 3) {
    if (events) events->ON_Event_Exp2x = true;
    String_Get_Name = text(103) + " : " + text(104) + " 2X";
  } else if (k == 2) {
    if (events) events->ON_Event_Gold2x = true;
    String_Get_Name = text(103) + " : " + text(483);
  } else if (k == 1) {
    if (events) events->ON_Event_Drop2x = true;
    String_Get_Name = text(103) + " : " + text(372);
  }
  if (engine::UILabel* l = Label_Event.get()) l->SetText(String_Get_Name + " " + String_Get_Date);
}
