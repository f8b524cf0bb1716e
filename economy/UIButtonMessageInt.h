#pragma once
// UIButtonMessageInt: a plain number button: sends the number its row gave it ("SetNum").
#include <string_view>

#include "economy/CellButton.h"

class UIButtonMessageInt : public CellButton {
 public:
  static constexpr std::string_view kMsgSetNum = "SetNum";

  int num = 0;

  void Start() override;
  void OnEnable() override;
  void SetNum(int n) { num = n; }
  int Payload() const override { return num; }

  const engine::MessageTable& Messages() const override;
};
