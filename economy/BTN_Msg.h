#pragma once
// BTN_Msg: an upgrade button that sends the row number its row gave it ("SetNum").
#include <string_view>

#include "economy/CellButton.h"

class BTN_Msg : public CellButton {
 public:

  int num = 0;
  bool Start_Bool = false;

  void Start() override;
  void OnEnable() override;
  void SetNum(int n) { num = n; }
  void SetData() {}  // kept for the rows that call it; draws nothing
  int Payload() const override { return num; }

  const engine::MessageTable& Messages() const override;
};
