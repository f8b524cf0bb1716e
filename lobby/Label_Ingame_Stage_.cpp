/*
 * Builds the stage and difficulty texts from preferences each time the object is enabled.
 */
#include "lobby/Label_Ingame_Stage_.h"

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "rules/DataBaseScript.h"

void Label_Ingame_Stage_::OnEnable() {
  // The first enabling comes before Start, which then fills the labels itself.
  if (started()) SetLabels();
}

void Label_Ingame_Stage_::Start() {
  SetLabels();
}

void Label_Ingame_Stage_::SetLabels() {
  // Other modes blank the difficulty and leave the stage label untouched.
  if (engine::PlayerPrefs::GetInt("MODE", 0) != 0) {
    if (engine::UILabel* l = Label_Diffi.get()) l->SetText("");
    return;
  }
  const DataBaseScript& db = DataBaseScript::InstanceOrDefault();
  const int d = engine::PlayerPrefs::GetInt("DIFFICULT", 0);
  if (engine::UILabel* l = Label_Diffi.get()) {
    l->SetText(db.Get_String_Name_Difficult(d));
    l->color = db.Get_Color_Difficult(d);
  }
  // Chapter and stage within it; the tenth stage of a chapter reads "n-10", not "n+1-0".
  if (engine::UILabel* l = Label_Stage.get()) {
    const long long stage = engine::PlayerPrefs::GetInt("STAGE", 0);
    if (stage < 1) return;
    // Stage 20 gives 2-10 and stage 21 gives 31 / 10 = 3 and 31 % 10 = 1, so 3-1.
    const long long chapter = stage % 10 == 0 ? stage / 10 : (stage + 10) / 10;
    const long long within = stage % 10 == 0 ? 10 : (stage + 10) % 10;
    l->SetText(std::to_string(chapter) + "-" + std::to_string(within));
  }
}
