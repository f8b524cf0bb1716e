#pragma once
// RewardManager: the reward log, the last ten reward lines (newest first), kept in the
// preferences "RM_01" to "RM_10".
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class RewardManager : public engine::Component {
 public:
  static constexpr int kLines = 10;
  static inline engine::Ref<RewardManager> instance;

  std::array<std::string, kLines> DebugText;
  bool ShowText = false;  // also draw the log as an overlay

  // "RM_01" for line 0 ... "RM_10" for line 9.
  static std::string KeyOf(int line);

  void Start() override;
  void Update() override;

  void GetData(const std::string& text);
  void SaveDataIn_PP();
};
