#pragma once
// Check_7: the lobby's 7-day check-in: one prize per calendar day, cycling through seven. A
// claim after the first one ever is also the daily reset (daily quests, daily tickets, the
// daily parts of the packs). The clock is read once per panel; a year before 2000 is no time.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/device/Clock.h"
#include "engine/ui/UILabel.h"

class Check_7 : public engine::Component {
 public:
  static inline engine::Ref<Check_7> instance;
  static constexpr int kDays = 7;
  static constexpr int kFirstValidYear = 2000;

  std::array<bool, kDays> GetReward_7{};
  int Day_7 = 0;
  int64_t GetString_Time_Long = 0;
  int64_t Nowed_Time_Long = 0;
  bool Connected_Internet = false;
  bool Ready_Get_Reward = false;
  bool firstConnect = false;
  std::string Time_Left;
  std::string Saved_Time;

  std::array<engine::Ref<engine::GameObject>, kDays> UI_REWARD_END;
  engine::Ref<engine::GameObject> BTN_GET, BTN_LOCK, BTN_NOTCONNECT;
  engine::Ref<engine::UILabel> Label_LastTime;
  engine::Ref<engine::GameObject> RedIcon_Event;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void LoadData();
  void SaveData();
  void FirstConnect();
  void SetUI_CheckIn();
  void toGetReward();
  bool Check_Event_Active() const;

  // The "time left" text of a span between the last claim and now: 23 - hours, 60 - minutes,
  // 60 - seconds of its components.
  // The wait until the next claim opens, as "h:mm:ss": from `now` to the midnight that ends
  // the day of the last claim (a claim opens with a new calendar day); "0:00:00" once open.
  // The no-time button's caption: no valid clock, or the wait before the next claim.
  static constexpr int kTextNoValidTime = 1513;
  static std::string TimeLeftText(engine::DateTime last, engine::DateTime now);

  const engine::MessageTable& Messages() const override;
 private:
  void NoTimeCaption(int textId);
};
