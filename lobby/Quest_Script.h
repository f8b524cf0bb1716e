#pragma once
// Quest_Script: the lobby's quest panel. Claims daily and gift quests, redraws their rows and
// shows the quest red dots.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Btn_Quest_Daily;
class Btn_Quest_Gift;

class Quest_Script : public engine::Component {
 public:
  static inline engine::Ref<Quest_Script> instance;

  std::vector<engine::Ref<Btn_Quest_Gift>> Invens_Quest_Gift;
  std::vector<engine::Ref<Btn_Quest_Daily>> Invens_Quest_Daily;
  int Max_Quest_1_DailyQuest = 7;
  engine::Ref<engine::GameObject> RedIcon_Quest;
  bool Bool_RedIcon_Quest = false;
  std::vector<engine::Ref<engine::GameObject>> RedIcon_Tap;
  std::vector<bool> Bool_RedIcon_Tap = std::vector<bool>(10, false);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void QuestEnd_Daily(int quest, bool doubled);
  void QuestEnd_Daily_Video(int quest);
  void QuestEnd_Gift(int gift);
  void SetUI_Invens();
  void Check_Red_Icon();
  void toyoutube();
  void moregame();

  // Whether a daily claim is allowed now (lock open, goal reached, not claimed today).
  static bool CanClaimDaily(int quest);

  const engine::MessageTable& Messages() const override;
};
