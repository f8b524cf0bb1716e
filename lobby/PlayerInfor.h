#pragma once
// PlayerInfor: a second level panel; when SaveLv is set it runs the level check each time it
// is shown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"

class PlayerInfor : public engine::Component {
 public:
  bool SaveLv = false;
  engine::Ref<engine::UILabel> PlayerLv, PlayerExp;
  engine::Ref<engine::UIProgressBar> ExpBar;
  std::string UserName_String;
  bool With_Infor = false;

  void OnEnable() override;
  void Save_Level();
};
