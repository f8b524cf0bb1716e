#pragma once
// FastQuest: the lobby's chained quest panel: one goal at a time from the chain table, paying
// its reward, after which the next goal of the chain is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

class GameData;
struct RefFastquest;

class FastQuest : public engine::Component {
 public:
  static inline engine::Ref<FastQuest> instance;
  static constexpr const char* kPrefPopup = "LOBBY_FASTQUEST_POPUP";

  int MAX_INDEX_QUEST = 99;
  int State_Open_FQ = 0;  // 0 open, 1 closed, 2 every step done
  engine::Ref<engine::GameObject> UI_INVENS_OPEN, UI_INVENS_CLOSE;
  engine::Ref<engine::GameObject> BTN_REWARD_ON, BTN_REWARD_OFF;
  engine::Ref<engine::UILabel> Label_Quest_Name;
  engine::Ref<engine::UISprite> Sprite_Icon_Quest;
  engine::Ref<engine::UILabel> Label_Quest_Reward;
  engine::Ref<engine::GameObject> OB_RED_ICON;
  bool Bool_Clear_This_Quest = false;
  bool Bool_All_Clear = false;
  int now_quest = 1;
  int fq_quest_type_1 = 0, fq_quest_type_2 = 0, fq_need_value = 0, fq_now_value = 0,
      fq_reward_type_1 = 0, fq_reward_type_2 = 0, fq_reward_price = 0;
  std::string fq_quest_text;
  int QUEST_TYPE_INS = 0;
  int ins_kill_enemy = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Check_Fast_Quest_Clear();
  void toopenclose(int state);
  void toget_reward();

  // The first step not done (1 to 99), or 100 when every step is.
  static int CurrentStep(const GameData& d);
  // The value a step of these types measures, and its title.
  static int MeasuredValue(const GameData& d, int type1, int type2);
  static std::string Title(int type1, int type2);
  // The sprite of a reward kind ("" for none).
  static std::string RewardIcon(int kind);
  // Grants a step's reward as its row says; false (logged) for a kind nothing grants.
  static bool GrantReward(GameData& d, int kind, int amount);

  const engine::MessageTable& Messages() const override;

 private:
  void SetPanelState();
  // The current step's row, or null when the table has none (logged once per step).
  const RefFastquest* Row(int step);
  int rowLoggedFor_ = 0;
};
