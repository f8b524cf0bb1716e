#pragma once
// MineManager: the gem mine's running state for the whole run: while working, one gem every
// production interval up to the capacity, mirrored in the preference "MineGem" so a restart
// finds the mine working again with what it had mined.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MineManager : public engine::Component {
 public:
  static inline engine::Ref<MineManager> Instance;
  static constexpr std::string_view kPrefMineGem = "MineGem";
  static constexpr std::string_view kPrefFirstMineGet = "FirstMineGet";
  // However high the speed upgrade goes, a gem takes at least this long.
  static constexpr float kMinInterval = 1.0f;

  bool Mine_Active = false;
  int GetGem = 0;
  float StreamInterval = 0.0f;
  float GetInterval = 60.0f;
  int MaxGetGem = 10;
  bool TestMode = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetMine();
  void Mine_Mining(float dt);
  void TouchMine();

  // The run's mine, made (persistent) when none exists yet.
  static MineManager* Ensure();
};
