#pragma once
// Check_Day: today's day and month in the preferences "DAY" and "MONTH" (0 when the clock
// reads no valid time), and the day copied into the record once per lobby entry.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Check_Day : public engine::Component {
 public:
  static inline engine::Ref<Check_Day> instance;
  static constexpr std::string_view kPrefDay = "DAY";
  static constexpr std::string_view kPrefMonth = "MONTH";

  int DAY = 0;
  int MONTH = 0;

  void Start() override;
  void OnDestroy() override;
  void Check_Data_Season_Version();

  const engine::MessageTable& Messages() const override;
};
