/*
 * Runs the older selection screen, which shows one map at a time and starts normal battles only.
 * Start restores map and difficulty from the preferences before drawing. The arrows and difficulty
 * buttons change MAPNUM or Difficult_Int and redraw, with SetUI keeping the map in range.
 * Preference keys, texts and colours are shared with SelectMap_New, but the selected difficulty is
 * a separate static value.
 */
#include "lobby/Select_Script.h"

#include <algorithm>
#include <string>

#include "core/EffectManager.h"
#include "core/FrameManager.h"
#include "core/SceneNames.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lobby/Map_Manager.h"
#include "lobby/SelectMap_New.h"
#include "rules/DataBaseScript.h"

namespace {

void Click() {
  if (EffectManager* fx = EffectManager::instance.get()) fx->AudioPlay(0);
}

}  // namespace

void Select_Script::Start() {
  CheckStageSet();
  if (FrameManager* f = FrameManager::instance.get()) f->SetFrame();
  SetUI();
  SetDif();
}

// Must run before the first draw, since SetUI and SetDif work from the two values set here.
void Select_Script::CheckStageSet() {
  int s = engine::PlayerPrefs::GetInt(SelectMap_New::kPrefStage, 0);
  const int d = engine::PlayerPrefs::GetInt(SelectMap_New::kPrefDifficult, 0);
  // A difficulty from the preferences that names none starts again at stage 1 of the first.
  if (d >= 0 && d < SelectMap_New::kDifficulties) {
    Difficult_Int = d;
  } else {
    engine::Debug::LogError("Select_Script: DIFFICULT " + std::to_string(d) + " names no difficulty");
    Difficult_Int = 0;
    s = 1;
  }
  // Ten stages to a map, counted from 1: stage 10 gives map 0, 11 gives map 1, 90 gives 89 / 10 =
  // 8, and everything above 90 gives map 9. A missing preference reads as 0 and lands on map 0.
  MAPNUM = s <= 10 ? 0 : (s > 90 ? 9 : (s - 1) / 10);
}

void Select_Script::SetUI() {
  const int last = std::max(0, static_cast<int>(UIOB_MAP.size()) - 1);
  // Corrects the member itself, which lets the arrow handlers step past an end. An empty list
  // gives 0.
  MAPNUM = std::clamp(MAPNUM, 0, last);
  for (std::size_t i = 0; i < UIOB_MAP.size(); ++i) engine::SetActive(UIOB_MAP[i], static_cast<int>(i) == MAPNUM);
  engine::SetActive(BTN_LEFT, MAPNUM != 0);
  // With ten maps, right is shown on maps 0 to 8 and hidden on 9.
  engine::SetActive(BTN_RIGHT, MAPNUM == 0 || MAPNUM < last);
  if (engine::UILabel* l = Label_MapName.get()) {
    const Map_Manager* maps = Map_Manager::instance.get();
    // Without a Map_Manager, or with fewer entries than maps, the label keeps its previous text.
    if (maps && MAPNUM < static_cast<int>(maps->MapData_Manager.size())) l->SetText(maps->MapData_Manager[MAPNUM].MAPNAME);
  }
  // Sprite names count from 1, so map 0 uses "M1".
  if (engine::UISprite* s = Sprite_StageBG.get()) s->spriteName = "M" + std::to_string(MAPNUM + 1);
}

void Select_Script::SetDif() {
  if (Difficult_Int < 0 || Difficult_Int >= SelectMap_New::kDifficulties) Difficult_Int = 0;
  for (std::size_t i = 0; i < Sprite_Dif.size(); ++i)
    if (engine::UISprite* s = Sprite_Dif[i].get())
      s->color = static_cast<int>(i) == Difficult_Int ? engine::Color::green : engine::Color::white;
  if (engine::UILabel* l = Label_Dif.get()) {
    l->SetText(DataBaseScript::Text(SelectMap_New::kTextDifficulty[Difficult_Int]));
    l->color = SelectMap_New::kColourDifficulty[Difficult_Int];
  }
}

// Steps without a check: on the last of ten maps 9 becomes 10 and SetUI brings it back to 9.
void Select_Script::toright() {
  MAPNUM += 1;
  SetUI();
  Click();
}

void Select_Script::toleft() {
  MAPNUM -= 1;
  SetUI();
  Click();
}

void Select_Script::SetDifficult(int difficulty) {
  if (difficulty < 0 || difficulty >= SelectMap_New::kDifficulties) return;
  Difficult_Int = difficulty;
  SetDif();
  SetUI();
  Click();
}

// Refuses before writing any preference if the bag is full. Otherwise the three preferences must
// be set before the scene loads, as they carry the choice to the battle.
void Select_Script::tostart(int stage) {
  // Like every other start: a full bag would lose the stage's weapon.
  if (!DataBaseScript::InstanceOrDefault().Check_Inven_Possible(DataBaseScript::Record())) {
    if (EffectManager* fx = EffectManager::instance.get())
      fx->SystemMessage(DataBaseScript::Text(EffectManager::kTextInvenFull), 2);
    return;
  }
  Click();
  engine::Debug::Log("STAGE = " + std::to_string(stage));
  engine::PlayerPrefs::SetInt(SelectMap_New::kPrefMode, 0);
  engine::PlayerPrefs::SetInt(SelectMap_New::kPrefStage, stage);
  engine::PlayerPrefs::SetInt(SelectMap_New::kPrefDifficult, Difficult_Int);
  engine::SceneManager::LoadScene(scene_names::kLoadingToGame);
}

const engine::MessageTable& Select_Script::Messages() const {
  static const engine::MessageTable t{{"toright", &Select_Script::toright},
                                      {"toleft", &Select_Script::toleft},
                                      {"SetDifficult", &Select_Script::SetDifficult},
                                      {"tostart", &Select_Script::tostart}};
  return t;
}
